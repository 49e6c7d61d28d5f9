// View > Lap Line Check: the contents of its dock beside the view, listing
// the findings of the lap line check on the track on screen, with a tick per
// lap line to judge it or leave it out. Choosing a row frames its finding.
#pragma once

#include <QCheckBox>
#include <functional>
#include <vector>

#include "app/row_table.h"
#include "session/session_output.h"

namespace virelap {

class LapLineCheckWindow : public RowTable {
  public:
    // A tick for each of the output's lap lines. chosen gets the index of
    // the row chosen, judged the lap file whose tick the user changed and
    // its new state.
    LapLineCheckWindow(const SessionOutput& output, std::function<void(int)> chosen,
                       std::function<void(int, bool)> judged);

    // The rows and the ticks as the output has them; the rows keep no selection.
    void Show(const SessionOutput& output);

    QCheckBox* Tick(int file) const { return ticks_[static_cast<size_t>(file)]; }

  private:
    std::vector<QCheckBox*> ticks_;
};

}  // namespace virelap
