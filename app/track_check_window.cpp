#include "app/track_check_window.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "geometry/join_figure_text.h"
#include "session/status_text.h"

namespace virelap {

namespace {

constexpr std::array<const char*, 6> kColumns = {"Segments", "Kinds",          "Gap",
                                                 "Heading",  "Trace distance", "Height step"};

QTableWidgetItem* Cell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

TrackCheckWindow::TrackCheckWindow(QWidget* parent, std::function<void(const JoinFigures&)> chosen)
    : QWidget(parent),
      chosen_(std::move(chosen)),
      summary_(new QLabel("No track open.", this)),
      table_(new QTableWidget(0, static_cast<int>(kColumns.size()), this)) {
    setObjectName("TrackCheckWindow");
    setWindowTitle("Track Check");
    summary_->setObjectName("TrackCheckSummary");
    table_->setObjectName("TrackCheckTable");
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
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { Choose(row); });

    auto* column = new QVBoxLayout(this);
    column->addWidget(summary_);
    column->addWidget(table_);
}

void TrackCheckWindow::Show(const TrackCheck& check) {
    summary_->setText(QString::fromStdString(TrackCheckSummary(check)));
    open_.clear();
    for (const JoinFigures& join : check.Joins) {
        if (join.Open) open_.push_back(join);
    }
    // Filling the table moves its current cell; that is no choice of the user's.
    const QSignalBlocker blocker(table_);
    table_->clearContents();
    table_->setRowCount(static_cast<int>(open_.size()));
    for (int row = 0; row < static_cast<int>(open_.size()); ++row) {
        const JoinTexts texts = TextsOf(open_[static_cast<size_t>(row)]);
        const std::array<const std::string*, 6> cells = {&texts.Segments,      &texts.Kinds,
                                                         &texts.Gap,           &texts.Heading,
                                                         &texts.TraceDistance, &texts.HeightStep};
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            table_->setItem(row, c, Cell(*cells[static_cast<size_t>(c)]));
        }
    }
    table_->setCurrentCell(-1, -1);
    table_->resizeColumnsToContents();
}

void TrackCheckWindow::Choose(int row) {
    if (row < 0 || row >= static_cast<int>(open_.size())) return;
    chosen_(open_[static_cast<size_t>(row)]);
}

}  // namespace virelap
