// View > Changes: a dock that lists what the last reload changed, one row per
// run or changed segment, with the texts virelap-dump --diff prints.
// Choosing a row frames it in the view.
#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "geometry/change_rows.h"

namespace virelap {

class ChangesDock : public QDockWidget {
  public:
    // chosen gets the place of the row chosen.
    ChangesDock(QWidget* parent, std::function<void(const ChangePlace&)> chosen);

    // The rows of a comparison, or none when there is no previous version;
    // the rows keep no selection.
    void Show(const std::vector<ChangeRow>& rows, bool previous);

    QLabel* Summary() const { return summary_; }
    QTableWidget* Table() const { return table_; }

  private:
    void Choose(int row);

    std::function<void(const ChangePlace&)> chosen_;
    QLabel* summary_;
    QTableWidget* table_;
    std::vector<ChangePlace> places_;  // in the order of the rows
};

}  // namespace virelap
