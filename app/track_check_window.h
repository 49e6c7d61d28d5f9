// View > Track Check: the contents of its dock beside the view, listing the
// open joins of the track on screen with the figures virelap-dump --check
// prints. Choosing a row frames that join.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "geometry/track_check.h"

namespace virelap {

class TrackCheckWindow : public QWidget {
  public:
    // chosen gets the join of the row chosen, as the check holds it.
    TrackCheckWindow(QWidget* parent, std::function<void(const JoinFigures&)> chosen);

    // The joins of the check that are open; the rows keep no selection.
    void Show(const TrackCheck& check);

    QLabel* Summary() const { return summary_; }
    QTableWidget* Table() const { return table_; }

  private:
    void Choose(int row);

    std::function<void(const JoinFigures&)> chosen_;
    QLabel* summary_;
    QTableWidget* table_;
    std::vector<JoinFigures> open_;  // in the order of the rows
};

}  // namespace virelap
