#include "app/changes_window.h"

#include <array>

namespace virelap {

namespace {

constexpr std::array<const char*, 3> kColumns = {"Where", "Change", "Largest move at"};

QString SummaryOf(const std::vector<ChangeRow>& rows, bool previous) {
    if (!previous) return "No previous version: the changes show after a reload.";
    if (rows.empty()) return "Nothing changed in the last reload.";
    return QString("%1 %2 in the last reload.")
        .arg(rows.size())
        .arg(rows.size() == 1 ? "change" : "changes");
}

}  // namespace

ChangesWindow::ChangesWindow(std::function<void(const ChangePlace&)> chosen)
    : RowTable("Changes", kColumns, [this, chosen = std::move(chosen)](int row) {
          chosen(places_[static_cast<size_t>(row)]);
      }) {
    setObjectName("ChangesWindow");
    setWindowTitle("Changes");
    Summary()->setText(SummaryOf({}, false));
}

void ChangesWindow::Show(const std::vector<ChangeRow>& rows, bool previous) {
    places_.clear();
    std::vector<std::vector<std::string>> cells;
    for (const ChangeRow& row : rows) {
        places_.push_back(row.Place);
        cells.push_back({row.Where, row.Change, row.At});
    }
    Fill(SummaryOf(rows, previous), cells);
}

}  // namespace virelap
