// Every way an open can end early leaves the previous track (its tables, lap
// slots and points), its view, the ride and the descriptors as they were, bit
// for bit, and the next valid open works as if it had not been tried.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "fuzz/targets/baseline_track.h"
#include "fuzz/targets/descriptors.h"
#include "fuzz/targets/view_snapshot.h"
#include "session/follow_commands.h"
#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;
using fuzz::FirstDifference;
using fuzz::TakeViewSnapshot;
using fuzz::ViewSnapshot;
using writer::LapSet;
using writer::TrkFile;

// Not an index into a LapSet, where Race.LP is element 2, as the message for nanLaps shows.
constexpr int32_t kRideLine = 3;  // the lap line "Race"
constexpr int kTicks = 5;

// Two straights of 100000, traces at -1000, 0 and 1000; 100 records per lap file.
TrkFile Plain() {
    return writer::TrackBuilder({-1000, 0, 1000}).Straight(100000).Straight(100000).Build();
}
LapSet PlainLaps() {
    return writer::SameLaps(writer::UniformLap(100, 0));
}

std::string PutFolder(const fs::path& dir, const writer::Bytes& track, const LapSet& laps,
                      const std::string& name = "TRACK.TRK") {
    writer::WriteLapFiles(dir, laps);
    writer::WriteBytes(dir / name, track);
    return (dir / name).string();
}
std::string PutTrk(const fs::path& dir, const TrkFile& trk, const LapSet& laps = PlainLaps()) {
    return PutFolder(dir, Serialize(trk), laps);
}
std::string PutDat(const fs::path& dir, const writer::DatArchive& dat) {
    return PutFolder(dir, Serialize(dat), PlainLaps(), "track.dat");
}

TrkFile Changed(const std::function<void(TrkFile&)>& change) {
    TrkFile trk = Plain();
    change(trk);
    return trk;
}
// A header with nothing behind it, so that only a check before reading can refuse it.
TrkFile Header(int32_t segments, int32_t traces, int32_t surfaceBytes) {
    // The counts are set by hand and no longer match the emptied vectors. A reader that went for
    // the records first would run out of file and end as IoFailed, not Refused. Each caller
    // exceeds one limit only: 251 segments and 16 traces are both permitted counts, but their
    // product, 4016, is over 4000.
    TrkFile trk = Plain();
    trk.SegmentWords.clear();
    trk.Traces.clear();
    trk.SegmentHeaders.clear();
    trk.SegmentCount = segments;
    trk.TraceCount = traces;
    trk.SurfaceBytes = surfaceBytes;
    return trk;
}
LapSet LapsWith(size_t index, const writer::LapFile& lap) {
    LapSet laps = PlainLaps();
    laps[index] = lap;
    return laps;
}
writer::LapFile Version(uint32_t version) {
    writer::LapFile lap = writer::UniformLap(100, 0);
    lap.Version = static_cast<int32_t>(version);
    return lap;
}
// ByteLength sets the size of the file apart from its records. Length 7 goes with 100 records and
// kLapFileMaxBytes + 1, 200009, with 10000; both counts are permitted, so only the size is out of
// bounds.
writer::LapFile OfLength(size_t length) {
    writer::LapFile lap = writer::UniformLap(length > 200000 ? 10000 : 100, 0);
    lap.ByteLength = length;
    return lap;
}

// One row of the table: prepare builds the folder and gives the path to open, and the other fields
// say how that open must end.
struct EarlyEnd {
    const char* what;
    // Writes the folder; nothing means the user cancels the dialog.
    std::function<std::string(const fs::path&)> prepare;
    OpenOutcome outcome;
    std::optional<Dialog> dialog;  // none for a cancel
    // Applies to the open alone; prepare has by then written its files, which needs descriptors
    // itself.
    bool fewDescriptors = false;   // the process may open no more files
};

// The rows aim at one fault apiece, and the exact dialog text shows which check ended the open.
// They hold functions and not folders, because every case writes into a temporary folder of its
// own later on.
std::vector<EarlyEnd> EarlyEnds() {
    // t and laps are captured by value: the writer runs after EarlyEnds has returned, when locals
    // such as manySurfaces and nanLaps are gone.
    auto trk = [](TrkFile t, LapSet laps = PlainLaps()) {
        return [t, laps](const fs::path& dir) -> std::string { return PutTrk(dir, t, laps); };
    };
    auto dat = [](writer::DatArchive archive) {
        return [archive](const fs::path& dir) -> std::string { return PutDat(dir, archive); };
    };
    auto refused = [](const std::string& text) { return std::optional<Dialog>(Error(text)); };
    auto io = [](const std::string& text) { return std::optional<Dialog>(IoError(text)); };
    const auto R = OpenOutcome::Refused;
    const auto F = OpenOutcome::IoFailed;

    writer::DatArchive noMember = writer::PackDat({{"OTHER.TRK", Serialize(Plain())}});
    writer::DatArchive manyEntries = writer::PackDat({{"TRACK.TRK", Serialize(Plain())}});
    // Raised after packing, so the archive claims 4001 entries though one was packed. The refusal
    // must come from the count itself.
    manyEntries.EntryCount = kMaxDatEntries + 1;
    writer::DatArchive farOffset = writer::PackDat({{"TRACK.TRK", Serialize(Plain())}});
    // 2^31 does not fit a signed 32-bit position, where its bits mean -2147483648. The expected
    // error 22 is EINVAL on Linux, which is what a seek to a negative position gives.
    farOffset.Entries[0].Offset = uint32_t{1} << 31;
    TrkFile manySurfaces = Changed([](TrkFile& t) {
        // Sixty records are more than the 51 that segment 1 claims, so the limit of 50 per segment
        // is what refuses it. SurfaceBytes is a separate field and must be kept in step with the
        // vector, at 32 bytes a record.
        t.Surfaces.assign(60, TSurfaceRecord{});
        t.SurfaceBytes = 60 * 32;
        t.SegmentHeaders[1].FirstTrace = 3;
        t.SegmentHeaders[1].SurfaceCount = 51;
    });
    TrkFile surfacesOutside = manySurfaces;
    // Fifty is permitted, but 50 records from 11 on end at 11 + 50 - 1 = 60, one past the last
    // index, 59.
    surfacesOutside.SegmentHeaders[1].SurfaceCount = 50;
    surfacesOutside.SegmentHeaders[1].FirstSurface = 11;
    TrkFile longSegment = writer::TrackBuilder({-1000, 0, 1000}).Straight(30000).Build();
    // The header's length sets the step: 20000 units over 10000 records make 2. The segment itself
    // is 30000 long and would take 15000 steps of 2, past the limit of 10000.
    longSegment.TrackLength = 20000;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LapSet nanLaps = PlainLaps();
    // One bad value among all the records is enough. NaN fails every ordered comparison, so a
    // range check written as "too large or too small" would let it pass.
    nanLaps[2].DLat[17] = nan;

    std::vector<EarlyEnd> ends = {
        // Refusals of the track file
        {"no member in the archive", dat(noMember), R, refused("Not a valid track DAT file.")},
        {"not a GPL TRK", trk(Changed([](TrkFile& t) {
             t.Magic = {'K', 'A', 'R', 'Z'};
         })),
         R, refused("Not a valid GPL TRK file.")},
        {"too many archive entries", dat(manyEntries), R,
         refused("track.dat lists 4001 entries; at most 4000 are supported.")},
        {"too many segments", trk(Header(1001, 3, 0)), R,
         refused("TRACK.TRK has 1001 segments; at most 1000 are supported.")},
        {"too many traces", trk(Header(2, 17, 0)), R,
         refused("TRACK.TRK has 17 traces per segment; 1 to 16 are supported.")},
        {"too many trace records", trk(Header(251, 16, 0)), R,
         refused("TRACK.TRK has 251 segments of 16 traces, 4016 trace records; at most 4000 "
                 "are supported.")},
        {"too many surface records", trk(Header(2, 3, 20001 * 32)), R,
         refused("TRACK.TRK has 20001 surface records (640032 bytes); at most 20000 are "
                 "supported.")},
        {"too many surfaces in a segment", trk(manySurfaces), R,
         refused("Segment 1 of TRACK.TRK has 51 surfaces; at most 50 are supported.")},
        {"trace records outside",
         trk(Changed([](TrkFile& t) { t.SegmentHeaders[1].FirstTrace = 4; })), R,
         refused("Segment 1 of TRACK.TRK takes trace records 4 to 6; the file holds 6 (0 to 5).")},
        {"surface records outside", trk(surfacesOutside), R,
         refused("Segment 1 of TRACK.TRK takes surface records 11 to 60; the file holds 60 (0 "
                 "to 59).")},
        // Refusals of the lap files
        {"an IndyCar lap file", trk(Plain(), LapsWith(0, Version(0))), R,
         refused("The file is more than likely an IndyCar 1/2, CART, or NASCAR 1/2/99/3 Lap "
                 "File")},
        {"a N4 lap file", trk(Plain(), LapsWith(2, Version(65539))), R,
         refused("The file is a N4/N2002/N2003 Lap File")},
        {"a lap file of no known type", trk(Plain(), LapsWith(5, Version(65540))), R,
         refused("The file is of an unkown type.")},
        {"a lap file too short", trk(Plain(), LapsWith(5, OfLength(7))), R,
         refused("Pit.LP is 7 bytes long; a lap file holds at least 8 bytes.")},
        {"a lap file too long", trk(Plain(), LapsWith(5, OfLength(kLapFileMaxBytes + 1))), R,
         refused("Pit.LP is 200009 bytes long; at most 200008 are supported.")},
        // What the build needs
        {"no lap records", trk(Plain(), LapsWith(0, writer::UniformLap(0, 0))), R,
         refused("MinRace.LP has 0 records; 1 to 10000 are supported.")},
        {"a lap position that is no number", trk(Plain(), nanLaps), R,
         refused("Race.LP record 17 has the lateral position nan; it must lie within 100000 of "
                 "the centre line.")},
        {"a step shorter than a unit",
         trk(writer::TrackBuilder({-1000, 0, 1000}).Straight(300).Build(),
             writer::SameLaps(writer::UniformLap(400, 0))),
         R,
         refused("TRACK.TRK is 300 units long, shorter than the 400 records of MinRace.LP: a "
                 "step must be at least 1 unit.")},
        {"too many steps", trk(longSegment, writer::SameLaps(writer::UniformLap(10000, 0))), R,
         refused("TRACK.TRK needs more than 10000 steps at a step of 2 units; at most 10000 "
                 "are supported.")},
        {"too many rows",
         trk(writer::TrackBuilder({-1000, 0, 1000}).Straight(5).Straight(99995).Build(),
             writer::SameLaps(writer::UniformLap(10000, 0))),
         R,
         refused("TRACK.TRK needs more than 10000 points per trace; at most 10000 are "
                 "supported.")},
        // I/O failures
        {"no such track file",
         [](const fs::path& dir) -> std::string { return (dir / "NONE.TRK").string(); }, F,
         io("File not found")},
        {"no such lap file",
         [](const fs::path& dir) -> std::string {
             const std::string path = PutTrk(dir, Plain());
             fs::remove(dir / "Pass1.LP");
             return path;
         },
         F, io("File not found")},
        {"a folder for a track",
         [](const fs::path& dir) -> std::string {
             // Linux lets a folder be opened for reading and fails the read with EISDIR, which is
             // 21.
             fs::create_directory(dir / "FOLDER.TRK");
             return (dir / "FOLDER.TRK").string();
         },
         F, io("I/O error 21")},
        {"a folder for a lap file",
         [](const fs::path& dir) -> std::string {
             const std::string path = PutTrk(dir, Plain());
             fs::remove(dir / "Pit.LP");
             fs::create_directory(dir / "Pit.LP");
             return path;
         },
         F, io("I/O error 21")},
        {"a name too long",
         [](const fs::path& dir) -> std::string { return (dir / std::string(300, 'A')).string(); },
         F, io("Invalid filename")},
        {"a track cut short",
         [](const fs::path& dir) -> std::
                                     string {
                                         return PutFolder(dir, writer::Cut(Serialize(Plain()), 200),
                                                          PlainLaps());
                                     },
         F, io("Read beyond end of file")},
        {"an archive cut short",
         [](const fs::path& dir) -> std::
                                     string {
                                         // This archive lists no member either, yet the read error
                                         // is expected and not the refusal for a missing member:
                                         // the file ends before that question is reached.
                                         return PutFolder(
                                             dir, writer::Cut(Serialize(writer::PackDat({})), 1000),
                                             PlainLaps(), "track.dat");
                                     },
         F, io("Read beyond end of file")},
        {"a member at no valid position", dat(farOffset), F, io("I/O error 22")},
        {"no descriptor left", trk(Plain()), F, io("Too many open files"), true},
    };
    // Permissions do not hold for the superuser.
    if (::geteuid() != 0) {
        ends.push_back({"a track that may not be read",
                        [](const fs::path& dir) -> std::string {
                            const std::string path = PutTrk(dir, Plain());
                            // Comes after the write, which needs the permission. Deleting the file
                            // later needs only rights on the folder, so it can still be cleared
                            // away.
                            fs::permissions(path, fs::perms::none);
                            return path;
                        },
                        F, io("File access denied")});
    }
    return ends;
}

// Holds the process to the descriptors it has open now, for one scope.
class DescriptorLimit {
  public:
    // The limit is one more than the highest descriptor number an open may return. With 0, 1, 2
    // and 4 open the lowest free one is 3; a limit of 3 makes the next open, which would get 3,
    // fail with EMFILE. Descriptors already open stay usable, even 4.
    DescriptorLimit() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // Starts from the saved values so that the hard limit stays; a process without privileges
        // could not raise that again.
        rlimit low = saved_;
        low.rlim_cur = static_cast<rlim_t>(fuzz::LowestFreeDescriptor());
        ::setrlimit(RLIMIT_NOFILE, &low);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

  private:
    rlimit saved_{};
};

class FailureAtomicityTest : public ::testing::Test {
  protected:
    // The previous track: opened and ridden for a few ticks on "Race".
    std::unique_ptr<State> RiddenState() {
        auto state = MakeState();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(OpenTrack(*state, previousPath).Completed());
        ToggleFollow(*state, kRideLine);
        for (int t = 0; t < kTicks; ++t) StepFollow(*state, kRideLine);
        return state;
    }
    // Goes on with the ride that RiddenState began, without toggling the follow again; a state is
    // then at 5 + 5 = 10 ticks.
    static void Ride(State& state) {
        for (int t = 0; t < kTicks; ++t) StepFollow(state, kRideLine);
    }
    static OpenOutcome OpenNext(State& state, const std::string& path) {
        const OpenResult result = OpenTrack(state, path);
        EXPECT_FALSE(result.Message.has_value());
        return result.Outcome;
    }

    // Both folders must be declared before the two paths: members are initialised in order, and
    // the path initialisers write into the folders.
    writer::TempFolder previousDir;
    writer::TempFolder nextDir;
    std::string previousPath =
        PutTrk(previousDir.path(), fuzz::BaselineTrk(), writer::SameLaps(fuzz::BaselineLap()));
    // A wider track with another record count, so nothing of it can pass for the previous one.
    std::string nextPath = PutTrk(nextDir.path(),
                                  writer::TrackBuilder({-3000, -1500, 0, 1500, 3000})
                                      .Turn(60000, -80000)
                                      .Height(700)
                                      .Straight(50000)
                                      .Build(),
                                  writer::SameLaps(writer::UniformLap(80, 0.1f)));
};

TEST_F(FailureAtomicityTest, EveryEarlyEndKeepsThePreviousTrack) {
    // What the view is after the previous track's ride goes on, and after the
    // next track is opened, when no open ends early in between.
    auto reference = RiddenState();
    Ride(*reference);
    const ViewSnapshot rodeOn = TakeViewSnapshot(*reference);
    // ASSERT, since all the cases below compare with the snapshot taken next, which means nothing
    // if this open failed.
    ASSERT_EQ(OpenNext(*reference, nextPath), OpenOutcome::Completed);
    const ViewSnapshot nextOpened = TakeViewSnapshot(*reference);

    for (const EarlyEnd& end : EarlyEnds()) {
        SCOPED_TRACE(end.what);
        auto state = RiddenState();
        const ViewSnapshot before = TakeViewSnapshot(*state);
        writer::TempFolder dir;
        Told told;
        const std::string path = end.prepare(dir.path());

        // Counted after prepare and before the open, so that only the open's own descriptors can
        // change the number.
        const int fdsBefore = CountOpenFds();
        OpenOutcome outcome;
        if (end.fewDescriptors) {
            DescriptorLimit limit;
            outcome = told.Add(OpenTrack(*state, path)).Outcome;
        } else {
            outcome = told.Add(OpenTrack(*state, path)).Outcome;
        }
        EXPECT_EQ(CountOpenFds(), fdsBefore);

        EXPECT_EQ(outcome, end.outcome);
        EXPECT_EQ(told.dialogs,
                  end.dialog ? std::vector<Dialog>{*end.dialog} : std::vector<Dialog>{});
        EXPECT_EQ(FirstDifference(before, TakeViewSnapshot(*state)), std::nullopt);
        // Ten ticks in all, like the reference when rodeOn was taken. This finds damage to the
        // state of the ride that shows only once it moves on.
        Ride(*state);
        EXPECT_EQ(FirstDifference(rodeOn, TakeViewSnapshot(*state)), std::nullopt);
        // The same open from the same point as in the reference, so leftovers of the failed
        // attempt would show as a difference from nextOpened.
        EXPECT_EQ(OpenNext(*state, nextPath), OpenOutcome::Completed);
        EXPECT_EQ(FirstDifference(nextOpened, TakeViewSnapshot(*state)), std::nullopt);
    }
}

}  // namespace
}  // namespace virelap::testing
