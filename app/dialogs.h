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
    // OpenDialog1, starting in startFolder (the dialog's own choice when
    // empty): the chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseTrackFile(QWidget* parent,
                                                       const QString& startFolder) = 0;
    // The error box: title "Error", error icon, one OK button.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // The system's default beep.
    virtual void Beep() = 0;
};

// The desktop's own dialogs.
class DesktopDialogs : public Dialogs {
  public:
    std::optional<std::string> ChooseTrackFile(QWidget* parent,
                                               const QString& startFolder) override;
    void ShowError(QWidget* parent, const QString& text) override;
    void Beep() override;
};

// OpenDialog1 as shown: first the filter "Papyrus GPL DAT & TRK Files",
// matching .DAT and .TRK in any mix of letter case, then "All Files (*)"; a
// typed name of a file that does not exist is accepted too (the open then
// reports it).
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent);
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text);

}  // namespace virelap
