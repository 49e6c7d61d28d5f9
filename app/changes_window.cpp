/*
 * Turns the session's change rows into text cells and passes them, with the summary, to the base
 * class's Fill.
 */
#include "app/changes_window.h"

#include <array>
#include <string>
#include <vector>

namespace virelap {

namespace {

constexpr std::array<const char*, 3> kColumns = {"Where", "Change", "Largest move at"};

}  // namespace

ChangesWindow::ChangesWindow(std::function<void(int)> chosen)
    : RowTable("Changes", kColumns, std::move(chosen)) {
    setObjectName("ChangesWindow");
    setWindowTitle("Changes");
}

void ChangesWindow::Show(const SessionOutput& output) {
    std::vector<std::vector<std::string>> cells;
    // The three texts stand in the order of kColumns, which heads them; a change to one needs the
    // same change to the other.
    for (const ChangeRowShown& row : output.ChangeRows)
        cells.push_back({row.Where, row.Change, row.At});
    Fill(QString::fromStdString(output.ChangeSummary), cells);
}

}  // namespace virelap
