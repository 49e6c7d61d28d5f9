/*
 * Runs an open or a reload on the fixture's state and keeps its result for the Expect methods to
 * check. Open also compares the descriptor count and the scene's revision from before and after
 * the command. The Expect methods run nothing themselves, so an Open has to come first.
 */
#include "tests/support/open_fixture.h"

#include <algorithm>
#include <filesystem>

namespace virelap::testing {

namespace {
uint64_t SceneRevision(const Scene& scene) {
    return scene.Changes.Revision();
}
}  // namespace

int CountOpenFds() {
    int count = 0;
    // The iterator's own descriptor is counted too, but equally in both of Open's calls, so it
    // drops out of the difference.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

writer::TrkFile OpenFixture::SimpleTrk() {
    return writer::TrackBuilder({-1000, 0, 1000}).Straight(100000).Straight(100000).Build();
}

writer::LapSet OpenFixture::SimpleLaps() {
    return writer::SameLaps(writer::UniformLap(100, 0));
}

std::string OpenFixture::Put(const std::string& name, const writer::Bytes& bytes) const {
    writer::WriteBytes(dir / name, bytes);
    return (dir / name).string();
}

std::string OpenFixture::PutTrack(const writer::TrkFile& trk, const std::string& name) const {
    writer::WriteLapFiles(dir.path(), SimpleLaps());
    return Put(name, writer::Serialize(trk));
}

OpenOutcome OpenFixture::Open(const std::string& path) {
    const int fdsBefore = CountOpenFds();
    const uint64_t revisionBefore = SceneRevision(state->scene);
    result = told.Add(OpenTrack(*state, path));
    outcome = result.Outcome;
    leakedFds = CountOpenFds() - fdsBefore;
    sceneChanged = SceneRevision(state->scene) != revisionBefore;
    return outcome;
}

// Leaves leakedFds and sceneChanged as the last Open set them, so only outcome, result and told
// describe the reload.
OpenOutcome OpenFixture::Reload(const std::string& path) {
    result = told.Add(ReloadTrack(*state, path));
    outcome = result.Outcome;
    return outcome;
}

void OpenFixture::ExpectStopped(OpenOutcome expected, const Dialog& dialog, bool beep) const {
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(told.dialogs, std::vector<Dialog>{dialog});
    EXPECT_EQ(told.beeps, beep ? 1 : 0);
    if (beep) {
        // The beep comes just before its dialog.
        const auto at = std::find(told.events.begin(), told.events.end(), "beep");
        // A failed ASSERT returns from this method, so neither at nor at + 1 is read past the end
        // when the beep is absent or is the last event.
        ASSERT_NE(at, told.events.end());
        ASSERT_NE(at + 1, told.events.end());
        EXPECT_EQ(*(at + 1), "error:" + dialog.text);
    }
    EXPECT_EQ(std::count(told.log.begin(), told.log.end(), "Cleaning TRK"), 0);
    EXPECT_FALSE(result.Check.has_value());
    EXPECT_FALSE(sceneChanged);
    EXPECT_EQ(leakedFds, 0);
}

void OpenFixture::ExpectCompleted() const {
    EXPECT_EQ(outcome, OpenOutcome::Completed);
    EXPECT_TRUE(told.dialogs.empty());
    EXPECT_EQ(told.beeps, 0);
    EXPECT_TRUE(result.Check.has_value());
    EXPECT_EQ(leakedFds, 0);
}

}  // namespace virelap::testing
