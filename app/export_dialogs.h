// The file choice and the error box of the profiles' exports, behind one small
// interface so that a scripted stand-in can take their place.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

namespace virelap {

class ExportDialogs {
  public:
    virtual ~ExportDialogs() = default;
    // The file to write, or nothing when the user cancels. filter is a Qt name
    // filter, suffix the extension given to a name typed without one.
    virtual std::optional<std::string> ChooseExportFile(QWidget* parent, const QString& caption,
                                                        const QString& filter,
                                                        const QString& suffix) = 0;
    // The error box: title "Error", error icon, one OK button.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

// The desktop's own dialogs.
class DesktopExportDialogs : public ExportDialogs {
  public:
    std::optional<std::string> ChooseExportFile(QWidget* parent, const QString& caption,
                                                const QString& filter,
                                                const QString& suffix) override;
    void ShowError(QWidget* parent, const QString& text) override;
};

}  // namespace virelap
