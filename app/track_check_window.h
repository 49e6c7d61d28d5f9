// View > Track Check: the contents of its dock beside the view, listing the
// open joins of the track on screen with the figures virelap-dump --check
// prints. Choosing a row frames that join.
#pragma once

#include <functional>

#include "app/row_table.h"
#include "session/session_output.h"

namespace virelap {

class TrackCheckWindow : public RowTable {
  public:
    // chosen gets the index of the row chosen.
    explicit TrackCheckWindow(std::function<void(int)> chosen);

    // The rows of the open joins as the output has them; the rows keep no
    // selection.
    void Show(const SessionOutput& output);
};

}  // namespace virelap
