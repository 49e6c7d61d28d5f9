#include "app/changes_window.h"

#include <array>

#include "session/status_text.h"

namespace virelap {

namespace {

constexpr std::array<const char*, 3> kColumns = {"Where", "Change", "Largest move at"};

}  // namespace

ChangesWindow::ChangesWindow(std::function<void(const ChangePlace&)> chosen)
    : RowTable("Changes", kColumns, [this, chosen = std::move(chosen)](int row) {
          chosen(places_[static_cast<size_t>(row)]);
      }) {
    setObjectName("ChangesWindow");
    setWindowTitle("Changes");
    Summary()->setText(QString::fromStdString(ChangeListSummary(std::nullopt)));
}

void ChangesWindow::Show(const std::optional<VersionChanges>& changes) {
    places_.clear();
    std::vector<std::vector<std::string>> cells;
    for (const ChangeRow& row : changes ? ChangeRows(*changes) : std::vector<ChangeRow>{}) {
        places_.push_back(row.Place);
        cells.push_back({row.Where, row.Change, row.At});
    }
    Fill(QString::fromStdString(ChangeListSummary(changes)), cells);
}

}  // namespace virelap
