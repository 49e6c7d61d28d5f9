// Help > Mouse and Keys: the table of the mouse and the keys
// (session/mouse_and_keys.h) in a small window of its own, not modal: a row a
// line, as wide as its texts where the screen allows; Escape closes it.
#pragma once

#include <QTableWidget>
#include <QWidget>

namespace virelap {

class MouseAndKeysWindow : public QWidget {
  public:
    explicit MouseAndKeysWindow(QWidget* parent);

    QTableWidget* Table() const { return table_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTableWidget* table_;
};

}  // namespace virelap
