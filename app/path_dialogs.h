// The dialogs of a window that runs unattended (the screenshot tools, the
// benchmarks): the file choice answers one path, a zip's first track is
// the one chosen, an export is cancelled, a
// beep is silent, and an error box is noted (and, with a program name,
// written to stderr) instead of shown.
#pragma once

#include <string>

#include "app/dialogs.h"

namespace virelap {

class PathDialogs : public Dialogs {
  public:
    explicit PathDialogs(std::string path, std::string program = {})
        : path_(std::move(path)), program_(std::move(program)) {}

    std::optional<std::string> ChooseTrackFile(QWidget*, const QString&) override { return path_; }
    std::optional<std::string> ChooseZipTrack(QWidget*,
                                              const std::vector<std::string>& tracks) override {
        return tracks.front();
    }
    std::optional<ExportChoice> ChooseExportFile(QWidget*) override { return std::nullopt; }
    void ShowError(QWidget* parent, const QString& text, const QString& informativeText) override;
    void Beep() override {}

    bool failed() const { return failed_; }

  private:
    std::string path_;
    std::string program_;
    bool failed_ = false;
};

}  // namespace virelap
