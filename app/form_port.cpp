#include "app/form_port.h"

#include <QScrollBar>
#include <QTextCursor>

namespace virelap {

std::optional<std::string> FormPort::ChooseTrackFile() {
    return dialogs_.ChooseTrackFile(&window_, startFolder_);
}

void FormPort::Beep() {
    dialogs_.Beep();
}

void FormPort::ShowError(const std::string& text) {
    dialogs_.ShowError(&window_, QString::fromStdString(text));
}

// The runtime's I/O error report looks like any other error box.
void FormPort::ShowIoError(const std::string& text) {
    ShowError(text);
}

// Each line goes below the last, so the log's first, empty line stays first.
void FormPort::AddLogLine(const std::string& line) {
    QScrollBar* bar = log_.verticalScrollBar();
    const bool followsEnd = bar->value() == bar->maximum();
    QTextCursor end(log_.document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertText(QString::fromStdString(line));
    if (followsEnd) bar->setValue(bar->maximum());
}

void FormPort::RepaintNow() {
    repaintNow_();
}

}  // namespace virelap
