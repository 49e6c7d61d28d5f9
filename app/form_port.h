// What the open command says to or asks of the user, as the window shows it:
// the dialogs, the beep, the log Memo1 and the immediate repaint.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

#include "app/dialogs.h"
#include "files/user_port.h"

namespace virelap {

class FormPort : public UserPort {
  public:
    FormPort(QWidget& window, QPlainTextEdit& log, Dialogs& dialogs,
             std::function<void()> repaintNow)
        : window_(window), log_(log), dialogs_(dialogs), repaintNow_(std::move(repaintNow)) {}

    std::optional<std::string> ChooseTrackFile() override;
    // Where the next file choice starts.
    void SetStartFolder(const QString& folder) { startFolder_ = folder; }
    void Beep() override;
    void ShowError(const std::string& text, const std::optional<std::string>& file) override;
    void ShowIoError(const std::string& text, const std::string& file) override;
    void AddLogLine(const std::string& line) override;
    void RepaintNow() override;

  private:
    QWidget& window_;
    QPlainTextEdit& log_;
    Dialogs& dialogs_;
    std::function<void()> repaintNow_;
    QString startFolder_;
};

}  // namespace virelap
