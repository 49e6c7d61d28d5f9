// The window's status line, below the client area, in two rows that never
// cut each other: what the viewer last did (an open or a reload, the folder
// gone, a measure), and below it the readout of the node under the cursor.
// Any feature may post to the first row; the newest text replaces the last,
// and a measure shows while it lasts.
#pragma once

#include <QStatusBar>
#include <QString>

#include "app/status_field.h"
#include "session/status_text.h"

namespace virelap {

class StatusLine : public QStatusBar {
  public:
    explicit StatusLine(QWidget* parent);

    void Post(const QString& text);
    void Post(const StatusMessage& message);
    // A measure's text; an empty one gives the row back to the last post.
    void ShowMeasure(const QString& text);
    // The first row's text.
    QString Text() const { return message_->text(); }

    StatusField* Message() const { return message_; }
    StatusField* Readout() const { return readout_; }

  private:
    void Show();

    // Widgets of their own rather than a temporary message, so that the
    // status tips of menu items passing over the bar do not wipe them.
    StatusField* message_;
    StatusField* readout_;
    std::vector<StatusField::Part> posted_;
    QString measure_;
};

}  // namespace virelap
