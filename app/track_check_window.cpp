/*
 * A RowTable with six fixed columns, filled anew from the session output's join summary and rows
 * at each Show.
 */
#include "app/track_check_window.h"

#include <array>

namespace virelap {

namespace {

constexpr std::array<const char*, 6> kColumns = {"Segments", "Kinds",          "Gap",
                                                 "Heading",  "Trace distance", "Height step"};

}  // namespace

TrackCheckWindow::TrackCheckWindow(std::function<void(int)> chosen)
    : RowTable("TrackCheck", kColumns, std::move(chosen)) {
    setObjectName("TrackCheckWindow");
    setWindowTitle("Track Check");
}

void TrackCheckWindow::Show(const SessionOutput& output) {
    // Summary and rows come from the same output, so they agree with each other.
    Fill(QString::fromStdString(output.JoinSummary), output.JoinRows);
}

}  // namespace virelap
