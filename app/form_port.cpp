#include "app/form_port.h"

#include <QFile>
#include <QScrollBar>
#include <QTextCursor>

#include "files/track_path.h"

namespace virelap {

namespace {
// What an error box shows below a text that names no file: the file's name
// and folder, from the file system's own bytes as the file dialog shows them.
QString FileInformativeText(const std::string& path) {
    return "File: " + QFile::decodeName(QByteArray::fromStdString(FileNamePart(path))) +
           "\nFolder: " + QFile::decodeName(QByteArray::fromStdString(FolderPart(path)));
}
}  // namespace

std::optional<std::string> FormPort::ChooseTrackFile() {
    return dialogs_.ChooseTrackFile(&window_, startFolder_);
}

void FormPort::Beep() {
    dialogs_.Beep();
}

void FormPort::ShowError(const std::string& text, const std::optional<std::string>& file) {
    dialogs_.ShowError(&window_, QString::fromStdString(text),
                       file ? FileInformativeText(*file) : QString());
}

// The runtime's I/O error report looks like any other error box.
void FormPort::ShowIoError(const std::string& text, const std::string& file) {
    ShowError(text, file);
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
