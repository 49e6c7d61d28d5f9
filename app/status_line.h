// The window's status line, below the client area, in two rows that never
// cut each other: what the viewer last did (an open or a reload, the folder
// gone, a measure), and below it the readout of the node under the cursor,
// both as the session says.
#pragma once

#include <QStatusBar>
#include <QString>

#include "app/status_field.h"
#include "session/session_output.h"

namespace virelap {

class StatusLine : public QStatusBar {
  public:
    explicit StatusLine(QWidget* parent);

    // Both rows as the output has them.
    void Show(const SessionOutput& output);
    // The first row's text.
    QString Text() const { return message_->text(); }

    StatusField* Message() const { return message_; }
    StatusField* Readout() const { return readout_; }

  private:
    // Widgets of their own rather than a temporary message, so that the
    // status tips of menu items passing over the bar do not wipe them.
    StatusField* message_;
    StatusField* readout_;
    StatusMessage shown_;
    std::string readoutText_;
};

}  // namespace virelap
