#include "tests/support/open_fixture.h"

#include <algorithm>
#include <filesystem>

namespace virelap::testing {

namespace {
uint64_t SceneRevision(const Scene& scene) {
    uint64_t sum = scene.GLDummyCube1.PositionRevision() + scene.GLCamera1.PositionRevision();
    for (const auto& line : scene.TRKMesh.Children) sum += line->NodesRevision();
    return sum;
}
}  // namespace

int CountOpenFds() {
    int count = 0;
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
    port.choices.push_back(path);
    const int fdsBefore = CountOpenFds();
    const uint64_t revisionBefore = SceneRevision(state->scene);
    outcome = OpenTrack(*state, port);
    leakedFds = CountOpenFds() - fdsBefore;
    sceneChanged = SceneRevision(state->scene) != revisionBefore;
    return outcome;
}

void OpenFixture::ExpectStopped(OpenOutcome expected, const Dialog& dialog, bool beep) const {
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(port.dialogs, std::vector<Dialog>{dialog});
    EXPECT_EQ(port.beeps, beep ? 1 : 0);
    if (beep) {
        // The beep comes just before its dialog.
        const auto at = std::find(port.events.begin(), port.events.end(), "beep");
        ASSERT_NE(at, port.events.end());
        ASSERT_NE(at + 1, port.events.end());
        EXPECT_EQ(*(at + 1), "error:" + dialog.text);
    }
    // At most the repaint before "Pit.LP Loaded...": the rebuild's own never came.
    EXPECT_LE(port.repaints, 1);
    EXPECT_EQ(std::count(port.log.begin(), port.log.end(), "Cleaning TRK"), 0);
    EXPECT_FALSE(sceneChanged);
    EXPECT_EQ(leakedFds, 0);
}

void OpenFixture::ExpectCompleted() const {
    EXPECT_EQ(outcome, OpenOutcome::Completed);
    EXPECT_TRUE(port.dialogs.empty());
    EXPECT_EQ(port.beeps, 0);
    EXPECT_EQ(leakedFds, 0);
}

}  // namespace virelap::testing
