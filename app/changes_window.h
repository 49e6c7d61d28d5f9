// View > Changes: the contents of its dock beside the view, listing what the
// last reload changed, one row per run or changed segment, with the texts
// virelap-dump --diff prints. Choosing a row frames it in the view.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/row_table.h"
#include "geometry/change_rows.h"

namespace virelap {

class ChangesWindow : public RowTable {
  public:
    // chosen gets the place of the row chosen.
    explicit ChangesWindow(std::function<void(const ChangePlace&)> chosen);

    // The rows of a comparison, or none when there is no previous version;
    // the rows keep no selection.
    void Show(const std::optional<VersionChanges>& changes);

  private:
    std::vector<ChangePlace> places_;  // in the order of the rows
};

}  // namespace virelap
