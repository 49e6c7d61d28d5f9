// The window's status line, below the client area: one line of text that
// says what the viewer last did. Any feature may post to it; the newest text
// replaces the last.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QString>

namespace virelap {

class StatusLine : public QStatusBar {
  public:
    explicit StatusLine(QWidget* parent);

    void Post(const QString& text);
    QString Text() const { return text_->text(); }

  private:
    // A normal widget rather than a temporary message, so that the status
    // tips of menu items passing over the bar do not wipe it.
    QLabel* text_;
};

}  // namespace virelap
