#include "app/track_check_window.h"

#include <array>

#include "geometry/join_figure_text.h"
#include "session/status_text.h"

namespace virelap {

namespace {

constexpr std::array<const char*, 6> kColumns = {"Segments", "Kinds",          "Gap",
                                                 "Heading",  "Trace distance", "Height step"};

}  // namespace

TrackCheckWindow::TrackCheckWindow(std::function<void(const JoinFigures&)> chosen)
    : RowTable("TrackCheck", kColumns, [this, chosen = std::move(chosen)](int row) {
          chosen(open_[static_cast<size_t>(row)]);
      }) {
    setObjectName("TrackCheckWindow");
    setWindowTitle("Track Check");
    Summary()->setText("No track open.");
}

void TrackCheckWindow::Show(const TrackCheck& check) {
    open_.clear();
    std::vector<std::vector<std::string>> rows;
    for (const JoinFigures& join : check.Joins) {
        if (!join.Open) continue;
        open_.push_back(join);
        rows.push_back(RowOf(join));
    }
    Fill(QString::fromStdString(TrackCheckSummary(check)), rows);
}

}  // namespace virelap
