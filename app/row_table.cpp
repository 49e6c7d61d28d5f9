/*
 * Shows rows of text under a summary line and reports the index of the row the user picks. The
 * constructor wires two table signals to one check that calls the callback; Fill replaces the
 * contents with those signals blocked, so refilling reports nothing.
 */
#include "app/row_table.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace virelap {

namespace {

QTableWidgetItem* Cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A long text reads in full where the cell cuts it.
    item->setToolTip(item->text());
    return item;
}

}  // namespace

RowTable::RowTable(const QString& name, std::span<const char* const> columns,
                   std::function<void(int)> chosen)
    : chosen_(std::move(chosen)),
      summary_(new QLabel(this)),
      table_(new QTableWidget(0, static_cast<int>(columns.size()), this)) {
    summary_->setObjectName(name + "Summary");
    table_->setObjectName(name + "Table");
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        table_->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[static_cast<size_t>(c)]));
    }
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The row is -1 when no cell is current, and that must not reach the callback: with three rows
    // only 0 to 2 pass.
    const auto choose = [this](int row) {
        if (row >= 0 && row < table_->rowCount()) chosen_(row);
    };
    // A click on another row fires this signal and cellClicked, so chosen_ has to bear the same
    // index twice running.
    connect(table_, &QTableWidget::currentCellChanged, this,
            [choose](int row, int, int, int) { choose(row); });
    connect(table_, &QTableWidget::cellClicked, this, [choose](int row, int) { choose(row); });

    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(table_);
}

void RowTable::Fill(const QString& summary, const std::vector<std::vector<std::string>>& rows) {
    summary_->setText(summary);
    // Filling the table moves its current cell; that is no choice of the user's.
    const QSignalBlocker blocker(table_);
    // Clears the cells but keeps the column headers, which are set only once, in the constructor.
    table_->clearContents();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::vector<std::string>& cells = rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            table_->setItem(r, c, Cell(cells[static_cast<size_t>(c)]));
        }
    }
    // With no current cell, moving to row 0 by the keys counts as a change and is reported.
    table_->setCurrentCell(-1, -1);
    table_->resizeColumnsToContents();
}

}  // namespace virelap
