/*
 * Shows a fixed list of mouse and key actions as a read-only table in a window of its own. The
 * constructor does nearly all the work: it fills the table, fits rows and columns to their text,
 * and only then adds up their sizes to choose the window's size, limited to the free area of the
 * screen. Afterwards only the Escape key is handled here.
 */
#include "app/mouse_and_keys_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "session/mouse_and_keys.h"

namespace virelap {

namespace {
QTableWidgetItem* Cell(std::string_view text) {
    // A string_view need not end in a null character, so the length is passed along.
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    auto* item = new QTableWidgetItem(shown);
    // Enabled alone leaves out the flags for selecting and editing.
    item->setFlags(Qt::ItemIsEnabled);
    // Whole, should a narrow screen cut the cell short.
    item->setToolTip(shown);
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
    // A row a line: the window takes the width of the longest text instead.
    table_->setWordWrap(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int row = 0; row < static_cast<int>(kMouseAndKeys.size()); ++row) {
        const MouseOrKey& entry = kMouseAndKeys[static_cast<size_t>(row)];
        // The table takes ownership of each item.
        table_->setItem(row, 0, Cell(entry.Input));
        table_->setItem(row, 1, Cell(entry.Where));
        table_->setItem(row, 2, Cell(entry.Does));
    }
    // Only after the cells are filled, as the widths are measured from their contents.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(table_);

    // Every column and row shown whole, as far as the screen allows.
    const QMargins margins = column->contentsMargins();
    // The frame counts on both sides. With a frame of 1, margins of 9 and columns of 200, 150 and
    // 300, the width is 2 + 18 + 650 = 670; on a screen with 600 free it becomes 600.
    int width = table_->frameWidth() * 2 + margins.left() + margins.right();
    for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
    int height = table_->frameWidth() * 2 + margins.top() + margins.bottom() +
                 table_->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
    // The parent's screen, so that the limit fits the display the main window is on. With no
    // screen at all the room equals the wanted size, and the minimum below changes nothing.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room =
        screen != nullptr ? screen->availableGeometry().size() : QSize(width, height);
    resize(std::min(width, room.width()), std::min(height, room.height()));
}

void MouseAndKeysWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does. With a modifier held, the key
    // goes to the base class like any other.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace virelap
