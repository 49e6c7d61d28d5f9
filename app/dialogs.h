// The modal dialogs and the beep of the window, behind one small interface so
// that a scripted stand-in can take their place.
#pragma once

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace virelap {

// File > Export View...: where to write the PNG, and whether at twice the
// view's size.
struct ExportChoice {
    std::string Path;
    bool TwiceTheSize = false;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // OpenDialog1, starting in startFolder (the dialog's own choice when
    // empty): the chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseTrackFile(QWidget* parent,
                                                       const QString& startFolder) = 0;
    // Which of the tracks of a zip to open (their paths, as the session
    // lists them): the one chosen, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseZipTrack(QWidget* parent,
                                                      const std::vector<std::string>& tracks) = 0;
    // The export dialog: nothing when the user cancels.
    virtual std::optional<ExportChoice> ChooseExportFile(QWidget* parent) = 0;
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
    std::optional<std::string> ChooseTrackFile(QWidget* parent,
                                               const QString& startFolder) override;
    std::optional<std::string> ChooseZipTrack(QWidget* parent,
                                              const std::vector<std::string>& tracks) override;
    std::optional<ExportChoice> ChooseExportFile(QWidget* parent) override;
    void ShowError(QWidget* parent, const QString& text, const QString& informativeText) override;
    void Beep() override;
};

// OpenDialog1 as shown: first the filter "Papyrus GPL DAT & TRK Files",
// matching .DAT and .TRK in any mix of letter case, then "Zip Archives of
// Tracks" (.zip in any case), then "All Files (*)"; a
// typed name of a file that does not exist is accepted too (the open then
// reports it).
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent);
// The export dialog: a PNG file to save, and below the file list the
// checkbox "TwiceTheSize".
std::unique_ptr<QFileDialog> MakeExportDialog(QWidget* parent);
// The list of a zip's tracks to choose from, each by its path in the zip.
std::unique_ptr<QInputDialog> MakeZipTrackDialog(QWidget* parent,
                                                 const std::vector<std::string>& tracks);
std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text,
                                          const QString& informativeText = {});

}  // namespace virelap
