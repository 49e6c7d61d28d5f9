// The modal dialogs and the beep of the window, behind one small interface so
// that a scripted stand-in can take their place.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

namespace virelap {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // OpenDialog1: the chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseTrackFile(QWidget* parent) = 0;
    // The error box: title "Error", error icon, one OK button; an informative
    // text that is not empty goes below the text.
    virtual void ShowError(QWidget* parent, const QString& text,
                           const QString& informativeText) = 0;
    // The system's default beep.
    virtual void Beep() = 0;
};

// The desktop's own dialogs.
class DesktopDialogs : public Dialogs {
  public:
    std::optional<std::string> ChooseTrackFile(QWidget* parent) override;
    void ShowError(QWidget* parent, const QString& text, const QString& informativeText) override;
    void Beep() override;
};

// OpenDialog1 as shown: one filter, "Papyrus GPL DAT & TRK Files", matching
// .DAT and .TRK in any mix of letter case; a typed name of a file that does
// not exist is accepted too (the open then reports it).
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent);
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text,
                                          const QString& informativeText = {});

}  // namespace virelap
