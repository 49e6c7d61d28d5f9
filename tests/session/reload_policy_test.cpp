// The reload policy on a clock of its own: a change reloads once the files
// are quiet, a save that lands while a reload runs is read again, a folder
// that goes and comes back, a file still being written looked at again 1 s
// and 3 s later, and the switch; and the stamps of a listed folder.
#include "session/reload_policy.h"

#include <gtest/gtest.h>

namespace virelap::testing {
namespace {

using std::chrono::milliseconds;
using Ms = milliseconds;

constexpr const char* kPath = "/h/TRACK.TRK";

// The track's files with Race.LP at a version of its own.
TrackStamps Stamps(int64_t raceVersion) {
    TrackStamps stamps;
    stamps.FolderThere = true;
    for (size_t i = 0; i < stamps.Files.size(); ++i) {
        FileStamp& file = stamps.Files[i];
        file.Name = i == 0 ? "TRACK.TRK" : "lap" + std::to_string(i);
        file.Exists = file.Regular = true;
        file.Size = 100;
        file.Modified = 1;
    }
    stamps.Files[3].Modified = raceVersion;
    return stamps;
}

TrackStamps FolderGone() {
    return {};
}

// What a reload after a change found.
enum class Found { Whole, HalfWritten, Refused };

ReloadPolicy::End AfterChange(Found found) {
    return {OpenKind::ReloadAfterChange, kPath, found != Found::Refused,
            found == Found::HalfWritten};
}

class ReloadPolicyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(
            policy.Ended({OpenKind::Open, kPath, true, false}, Stamps(1), Stamps(1), Ms(0)).WakeAt);
    }
    // The shell's part: the reload advised, with the stamps as it read the
    // files and as it ended.
    ReloadAdvice Reload(Found found, const TrackStamps& read, const TrackStamps& atEnd, Ms at) {
        return policy.Ended(AfterChange(found), read, atEnd, at);
    }

    ReloadPolicy policy;
};

TEST_F(ReloadPolicyTest, AChangeReloadsOnceTheFilesHaveBeenQuietFor300Ms) {
    EXPECT_FALSE(policy.Observed(Stamps(1), Ms(100)).WakeAt);  // nothing changed
    EXPECT_EQ(policy.Observed(Stamps(2), Ms(1000)).WakeAt, Ms(1300));
    // Another write before the quiet time is over starts it again.
    EXPECT_EQ(policy.Observed(Stamps(3), Ms(1200)).WakeAt, Ms(1500));
    EXPECT_FALSE(policy.Tick(Ms(1499)).ReloadNow);
    EXPECT_TRUE(policy.Tick(Ms(1500)).ReloadNow);
    const ReloadAdvice after = Reload(Found::Whole, Stamps(3), Stamps(3), Ms(1510));
    EXPECT_FALSE(after.WakeAt);
    EXPECT_FALSE(after.StillBeingWritten);
    EXPECT_FALSE(policy.Observed(Stamps(3), Ms(1600)).WakeAt);
}

// Saves of three files about 300 ms apart: each lands while the reload of the
// one before runs. What the reload read is the baseline, not what lies on the
// disk as it ends, so each save is read.
TEST_F(ReloadPolicyTest, ASaveThatLandsWhileAReloadRunsIsReadAgain) {
    struct Case {
        const char* name;
        bool toldAtTheEnd;  // the window stamps the files as the reload ends; the page polls
    };
    for (const Case c : {Case{"told at the end", true}, Case{"told at the next look", false}}) {
        SCOPED_TRACE(c.name);
        policy = ReloadPolicy();
        SetUp();
        policy.Observed(Stamps(2), Ms(1000));
        ASSERT_TRUE(policy.Tick(Ms(1300)).ReloadNow);
        // The shell stamps the files as the reload starts to read them; the
        // next save lands before it ends.
        const ReloadAdvice ended = c.toldAtTheEnd
                                       ? Reload(Found::Whole, Stamps(2), Stamps(3), Ms(1305))
                                       : Reload(Found::Whole, Stamps(2), Stamps(2), Ms(1305));
        if (!c.toldAtTheEnd)
            EXPECT_EQ(policy.Observed(Stamps(3), Ms(1305)).WakeAt, Ms(1605));
        else
            EXPECT_EQ(ended.WakeAt, Ms(1605));
        // The notice of that save, heard after the reload, changes nothing more.
        EXPECT_EQ(policy.Observed(Stamps(3), Ms(1306)).WakeAt, Ms(1605));
        EXPECT_TRUE(policy.Tick(Ms(1605)).ReloadNow);
        EXPECT_FALSE(Reload(Found::Whole, Stamps(3), Stamps(3), Ms(1610)).WakeAt);
    }
}

// A reload that failed is no change by itself: the next change tries again.
TEST_F(ReloadPolicyTest, AFailedReloadWaitsForTheNextChange) {
    policy.Observed(Stamps(2), Ms(0));
    ASSERT_TRUE(policy.Tick(Ms(300)).ReloadNow);
    EXPECT_FALSE(Reload(Found::Refused, Stamps(2), Stamps(2), Ms(310)).WakeAt);
    EXPECT_FALSE(policy.Observed(Stamps(2), Ms(400)).WakeAt);
    EXPECT_EQ(policy.Observed(Stamps(3), Ms(500)).WakeAt, Ms(800));
}

TEST_F(ReloadPolicyTest, TheFolderGoneIsSaidOnceAndItsReturnReloads) {
    const ReloadAdvice gone = policy.Observed(FolderGone(), Ms(100));
    EXPECT_EQ(gone.Status, "TRACK.TRK: the folder is gone; the view keeps the track as it was");
    EXPECT_FALSE(gone.WakeAt);
    EXPECT_FALSE(policy.Observed(FolderGone(), Ms(200)).Status);
    // Back as it was, or another in its place: a change either way.
    EXPECT_EQ(policy.Observed(Stamps(1), Ms(300)).WakeAt, Ms(600));
    EXPECT_TRUE(policy.Tick(Ms(600)).ReloadNow);
}

// Found still being written by a reload after a change: looked at again 1 s
// and 3 s after that reload, and no more; a change seen meanwhile reloads as
// any change does; a reload by hand takes what it finds.
TEST_F(ReloadPolicyTest, AFileStillBeingWrittenIsLookedAtAgainOneAndThreeSecondsLater) {
    policy.Observed(Stamps(2), Ms(0));
    ASSERT_TRUE(policy.Tick(Ms(300)).ReloadNow);
    const ReloadAdvice found = Reload(Found::HalfWritten, Stamps(2), Stamps(2), Ms(310));
    EXPECT_TRUE(found.StillBeingWritten);
    EXPECT_EQ(found.WakeAt, Ms(1310));
    EXPECT_TRUE(policy.RecheckPending());
    EXPECT_FALSE(policy.Tick(Ms(1309)).ReloadNow);
    EXPECT_TRUE(policy.Tick(Ms(1310)).ReloadNow);
    EXPECT_EQ(Reload(Found::HalfWritten, Stamps(2), Stamps(2), Ms(1320)).WakeAt, Ms(3310));
    EXPECT_TRUE(policy.Tick(Ms(3310)).ReloadNow);
    const ReloadAdvice last = Reload(Found::HalfWritten, Stamps(2), Stamps(2), Ms(3320));
    EXPECT_TRUE(last.StillBeingWritten);
    EXPECT_FALSE(last.WakeAt);
    EXPECT_FALSE(policy.RecheckPending());
    // The whole file, once there, ends the looks.
    policy.Observed(Stamps(3), Ms(4000));
    ASSERT_TRUE(policy.Tick(Ms(4300)).ReloadNow);
    ASSERT_TRUE(Reload(Found::HalfWritten, Stamps(3), Stamps(3), Ms(4310)).StillBeingWritten);
    EXPECT_FALSE(Reload(Found::Whole, Stamps(4), Stamps(4), Ms(4500)).WakeAt);
    EXPECT_FALSE(policy.RecheckPending());
    // By hand, or an open: what it finds, no look again.
    const ReloadAdvice byHand =
        policy.Ended({OpenKind::Reload, kPath, true, true}, Stamps(4), Stamps(4), Ms(5000));
    EXPECT_FALSE(byHand.StillBeingWritten);
    EXPECT_FALSE(byHand.WakeAt);
}

// While a box of another open is up the reload waits; a look again that
// waited stays one.
TEST_F(ReloadPolicyTest, AReloadThatCannotRunNowIsAdvisedAgainAfterTheQuietTime) {
    policy.Observed(Stamps(2), Ms(0));
    ASSERT_TRUE(Reload(Found::HalfWritten, Stamps(2), Stamps(2), Ms(10)).StillBeingWritten);
    ASSERT_TRUE(policy.Tick(Ms(1010)).ReloadNow);
    EXPECT_EQ(policy.Postponed(Ms(1010)).WakeAt, Ms(1310));
    ASSERT_TRUE(policy.Tick(Ms(1310)).ReloadNow);
    // Still the first look: the second is due 3 s after the finding.
    EXPECT_EQ(Reload(Found::HalfWritten, Stamps(2), Stamps(2), Ms(1320)).WakeAt, Ms(3010));
}

TEST_F(ReloadPolicyTest, OffNothingReloadsAndOnAgainTheFilesAreComparedWithThoseOnScreen) {
    EXPECT_FALSE(policy.SetEnabled(false, std::nullopt, Ms(0)).WakeAt);
    EXPECT_FALSE(policy.Observed(Stamps(2), Ms(100)).WakeAt);
    EXPECT_FALSE(policy.Tick(Ms(1000)).ReloadNow);
    EXPECT_EQ(policy.SetEnabled(true, Stamps(2), Ms(2000)).WakeAt, Ms(2300));
    // Back as on screen while off: nothing to do.
    policy.SetEnabled(false, std::nullopt, Ms(3000));
    EXPECT_FALSE(policy.SetEnabled(true, Stamps(1), Ms(3100)).WakeAt);
}

// A folder listed with a stamp for each file, as the page lists it: the
// seven files are those the lookup chooses, a file not there has no stamp.
TEST(TrackStampsTest, TheStampsOfAListedFolderAreThoseOfTheSevenFilesTheLookupChooses) {
    const auto entry = [](std::string name, uint64_t size, int64_t modified) {
        FileStamp stamp;
        stamp.Name = std::move(name);
        stamp.Exists = stamp.Regular = true;
        stamp.Size = size;
        stamp.Modified = modified;
        return stamp;
    };
    const StampedListing listed = {entry("RACE.LP", 40008, 7), entry("notes.txt", 3, 9),
                                   entry("TRACK.TRK", 900, 5), entry("MinRace.LP", 40008, 6)};
    const TrackStamps stamps = StampsOf("h/TRACK.TRK", listed);
    EXPECT_TRUE(stamps.FolderThere);
    EXPECT_EQ(stamps.Files[0], listed[2]);
    EXPECT_EQ(stamps.Files[1], listed[3]);
    EXPECT_EQ(stamps.Files[3], listed[0]);  // Race.LP under the name it has
    EXPECT_EQ(stamps.Files[2].Name, "Pass1.LP");
    EXPECT_FALSE(stamps.Files[2].Exists);
    // A file written anew moves its stamp, and only its.
    StampedListing saved = listed;
    saved[0].Modified = 8;
    const TrackStamps after = StampsOf("h/TRACK.TRK", saved);
    EXPECT_NE(after, stamps);
    EXPECT_EQ(after.Files[0], stamps.Files[0]);
}

}  // namespace
}  // namespace virelap::testing
