// The user as virelap-dump plays it: the file choice is the PATH at hand, and
// everything the open command says is recorded per open and, without --json,
// echoed as it happens.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/user_port.h"

namespace virelap::dump {

struct DialogRecord {
    enum class Kind { Error, Io };
    Kind kind;
    std::string text;
    std::optional<std::string> file;  // the path as opened, where the text names no file
    friend bool operator==(const DialogRecord&, const DialogRecord&) = default;
};

struct OpenRecord {
    std::string path;  // as given on the command line
    bool completed = false;
    int beeps = 0;
    std::vector<DialogRecord> dialogs;
};

class DumpPort : public UserPort {
  public:
    // Log lines go to logEcho and dialogs to dialogEcho as they happen; null
    // streams echo nothing.
    DumpPort(std::ostream* logEcho, std::ostream* dialogEcho)
        : logEcho_(logEcho), dialogEcho_(dialogEcho) {}

    // Starts the record of the next open; its file choice answers path once.
    void BeginOpen(const std::string& path);
    void EndOpen(bool completed) { opens_.back().completed = completed; }

    const std::vector<OpenRecord>& Opens() const { return opens_; }
    const std::vector<std::string>& Log() const { return log_; }

    std::optional<std::string> ChooseTrackFile() override;
    void Beep() override;
    void ShowError(const std::string& text, const std::optional<std::string>& file) override;
    void ShowIoError(const std::string& text, const std::string& file) override;
    void AddLogLine(const std::string& line) override;
    void RepaintNow() override {}

  private:
    void Record(DialogRecord record);

    std::ostream* logEcho_;
    std::ostream* dialogEcho_;
    std::optional<std::string> pendingChoice_;
    std::vector<OpenRecord> opens_;
    std::vector<std::string> log_{""};  // the log starts with one empty line
};

}  // namespace virelap::dump
