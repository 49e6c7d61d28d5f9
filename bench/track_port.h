// A user port that answers the file choice with one path and shows nothing:
// the benchmarks time the open itself, not a window's log or dialogs.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "files/user_port.h"

namespace virelap::bench {

class TrackPort : public UserPort {
  public:
    explicit TrackPort(std::string path) : path_(std::move(path)) {}

    std::optional<std::string> ChooseTrackFile() override { return path_; }
    void Beep() override {}
    void ShowError(const std::string&) override { ++dialogs; }
    void ShowIoError(const std::string&) override { ++dialogs; }
    void AddLogLine(const std::string&) override {}
    void RepaintNow() override {}

    int dialogs = 0;

  private:
    std::string path_;
};

}  // namespace virelap::bench
