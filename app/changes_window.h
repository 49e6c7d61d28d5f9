// View > Changes: the contents of its dock beside the view, listing what the
// last reload changed, one row per run or changed segment, with the texts
// virelap-dump --diff prints. Choosing a row frames it in the view.
#pragma once

#include <functional>

#include "app/row_table.h"
#include "session/session_output.h"

namespace virelap {

class ChangesWindow : public RowTable {
  public:
    // chosen gets the index of the row chosen.
    explicit ChangesWindow(std::function<void(int)> chosen);

    // The rows of the changes as the output has them, none when there is
    // no previous version; the rows keep no selection.
    void Show(const SessionOutput& output);
};

}  // namespace virelap
