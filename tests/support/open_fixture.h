// A track folder in a temporary directory, a zero state and what the opens
// told the user: the setting in which the open command's tests run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/open_command.h"
#include "session/state.h"
#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tests/support/told.h"

namespace virelap::testing {

int CountOpenFds();

class OpenFixture : public ::testing::Test {
  protected:
    // Two straights of 100000 along +X, traces at -1000, 0 and 1000.
    static writer::TrkFile SimpleTrk();
    // 100 records on the centre line in each of the six files.
    static writer::LapSet SimpleLaps();

    // Writes bytes under name in the folder and returns the path.
    std::string Put(const std::string& name, const writer::Bytes& bytes) const;
    // The track file and the six lap files.
    std::string PutTrack(const writer::TrkFile& trk, const std::string& name = "TRACK.TRK") const;

    // Runs File > Open on path and remembers what it left behind.
    OpenOutcome Open(const std::string& path);
    // The same through the one way a window reloads its track.
    OpenOutcome Reload(const std::string& path);
    // The command stopped with one dialog, the rebuild never ran, nothing of
    // the scene changed and no file stayed open.
    void ExpectStopped(OpenOutcome outcome, const Dialog& dialog, bool beep) const;
    void ExpectCompleted() const;

    writer::TempFolder dir;
    std::unique_ptr<State> state = MakeState();
    Told told;
    OpenResult result;
    OpenOutcome outcome = OpenOutcome::Refused;
    int leakedFds = 0;
    bool sceneChanged = false;
};

inline Dialog IoError(const std::string& text) {
    return {Dialog::Kind::Io, text};
}
inline Dialog Error(const std::string& text) {
    return {Dialog::Kind::Error, text};
}

}  // namespace virelap::testing
