// The contents of a dock that lists rows to choose from, Track Check or
// Changes: a line that sums them up over a table of one row per item, read
// only, chosen one at a time. Choosing a row, by the keys or the mouse, tells
// its index; so does a click on the row already chosen, after the view was
// moved away from it.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace virelap {

class RowTable : public QWidget {
  public:
    // name: the start of the object names of the summary ("<name>Summary")
    // and the table ("<name>Table"). chosen gets the index of a chosen row.
    RowTable(const QString& name, std::span<const char* const> columns,
             std::function<void(int)> chosen);

    // The summary and the rows, a text per column; no row is left chosen.
    void Fill(const QString& summary, const std::vector<std::vector<std::string>>& rows);

    QLabel* Summary() const { return summary_; }
    QTableWidget* Table() const { return table_; }

  private:
    std::function<void(int)> chosen_;
    QLabel* summary_;
    QTableWidget* table_;
};

}  // namespace virelap
