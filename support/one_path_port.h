// A user port that answers the file choice with one path and only counts the
// dialogs, for programs that open tracks with nobody watching (benchmarks,
// fuzz harnesses).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "files/user_port.h"

namespace virelap {

class OnePathPort : public UserPort {
  public:
    explicit OnePathPort(std::string path = {}) : path_(std::move(path)) {}

    std::optional<std::string> ChooseTrackFile() override { return path_; }
    void Beep() override {}
    void ShowError(const std::string&, const std::optional<std::string>&) override { ++dialogs; }
    void ShowIoError(const std::string&, const std::string&) override { ++dialogs; }
    void AddLogLine(const std::string&) override {}
    void RepaintNow() override {}

    int dialogs = 0;

  private:
    std::string path_;
};

}  // namespace virelap
