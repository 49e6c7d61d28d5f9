// View > Track Check: the contents of its dock beside the view, listing the
// open joins of the track on screen with the figures virelap-dump --check
// prints. Choosing a row frames that join.
#pragma once

#include <functional>
#include <vector>

#include "app/row_table.h"
#include "geometry/track_check.h"

namespace virelap {

class TrackCheckWindow : public RowTable {
  public:
    // chosen gets the join of the row chosen, as the check holds it.
    explicit TrackCheckWindow(std::function<void(const JoinFigures&)> chosen);

    // The joins of the check that are open; the rows keep no selection.
    void Show(const TrackCheck& check);

  private:
    std::vector<JoinFigures> open_;  // in the order of the rows
};

}  // namespace virelap
