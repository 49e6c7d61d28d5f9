/*
 * Lists the changes of the last reload in a table under a one-line summary and hands the place of
 * a chosen row to a callback. The constructor builds the empty table and wires two of its signals
 * to Choose; Show then refills the summary, the table and places_ together. Row r of the table and
 * places_[r] must describe the same change, because Choose looks a place up by row number alone.
 */
#include "app/changes_dock.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace virelap {

namespace {

constexpr std::array<const char*, 3> kColumns = {"Where", "Change", "Largest move at"};

QTableWidgetItem* Cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A long list of fields reads in full where the cell cuts it.
    item->setToolTip(item->text());
    return item;
}

QString SummaryOf(const std::vector<ChangeRow>& rows, bool previous) {
    // Tested before the rows, so that an empty list without a previous version does not read as
    // "Nothing changed". After that, one row gives "1 change in the last reload." and three give
    // "3 changes in the last reload."
    if (!previous) return "No previous version: the changes show after a reload.";
    if (rows.empty()) return "Nothing changed in the last reload.";
    return QString("%1 %2 in the last reload.")
        .arg(rows.size())
        .arg(rows.size() == 1 ? "change" : "changes");
}

}  // namespace

ChangesDock::ChangesDock(QWidget* parent, std::function<void(const ChangePlace&)> chosen)
    : QDockWidget("Changes", parent),
      chosen_(std::move(chosen)),
      summary_(new QLabel(SummaryOf({}, false))),
      table_(new QTableWidget(0, static_cast<int>(kColumns.size()))) {
    setObjectName("ChangesDock");
    summary_->setObjectName("ChangesSummary");
    table_->setObjectName("ChangesTable");
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) {
        table_->setHorizontalHeaderItem(c, new QTableWidgetItem(kColumns[static_cast<size_t>(c)]));
    }
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A row chosen by the keys or the mouse, and a click on the row already
    // chosen, after the view was moved away from it.
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { Choose(row); });
    // A click on a row not yet current fires both signals, so chosen_ can run twice with the same
    // place and must bear that.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { Choose(row); });

    auto* contents = new QWidget(this);
    auto* column = new QVBoxLayout(contents);
    column->addWidget(summary_);
    column->addWidget(table_);
    setWidget(contents);
}

void ChangesDock::Show(const std::vector<ChangeRow>& rows, bool previous) {
    summary_->setText(SummaryOf(rows, previous));
    places_.clear();
    // Filling the table moves its current cell; that is no choice of the user's.
    const QSignalBlocker blocker(table_);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ChangeRow& row = rows[static_cast<size_t>(r)];
        table_->setItem(r, 0, Cell(row.Where));
        table_->setItem(r, 1, Cell(row.Change));
        table_->setItem(r, 2, Cell(row.At));
        places_.push_back(row.Place);
    }
    // Leaves no row current, so that moving to the first row by the keys is a change and reaches
    // Choose.
    table_->setCurrentCell(-1, -1);
    table_->resizeColumnsToContents();
}

void ChangesDock::Choose(int row) {
    // The row is -1 when the table loses its current cell, which is no place to frame.
    if (row < 0 || row >= static_cast<int>(places_.size())) return;
    chosen_(places_[static_cast<size_t>(row)]);
}

}  // namespace virelap
