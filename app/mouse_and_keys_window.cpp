#include "app/mouse_and_keys_window.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "session/mouse_and_keys.h"

namespace virelap {

namespace {
QTableWidgetItem* Cell(std::string_view text) {
    auto* item =
        new QTableWidgetItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
}  // namespace

MouseAndKeysWindow::MouseAndKeysWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      table_(new QTableWidget(static_cast<int>(kMouseAndKeys.size()), 3, this)) {
    setObjectName("MouseAndKeysWindow");
    setWindowTitle("Mouse and Keys");
    table_->setObjectName("MouseAndKeysTable");
    table_->setHorizontalHeaderLabels({"Mouse or key", "Where", "What it does"});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(true);
    for (int row = 0; row < static_cast<int>(kMouseAndKeys.size()); ++row) {
        const MouseOrKey& entry = kMouseAndKeys[static_cast<size_t>(row)];
        table_->setItem(row, 0, Cell(entry.Input));
        table_->setItem(row, 1, Cell(entry.Where));
        table_->setItem(row, 2, Cell(entry.Does));
    }
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeColumnToContents(0);
    table_->resizeColumnToContents(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(table_);
    resize(760, 420);
    table_->resizeRowsToContents();
}

}  // namespace virelap
