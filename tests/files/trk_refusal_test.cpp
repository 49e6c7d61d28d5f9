// TRK files that are refused or cannot be read, and the capacities at their limits.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

using writer::TrkFile;

// Runs tables of boundary cases, each a small change to a valid track, through a complete open.
class TrkRefusalTest : public OpenFixture {
  protected:
    struct LimitCase {
        const char* what;
        // Applied to a fresh copy of the base track, which it may alter or replace altogether.
        std::function<void(TrkFile&)> change;
        const char* refusal;  // nullptr: accepted
    };
    // Each case changes the simple track; accepted ones must open completely.
    void RunLimitCases(const std::vector<LimitCase>& cases, const TrkFile& base) {
        for (const LimitCase& c : cases) {
            SCOPED_TRACE(c.what);
            // Copied for each case, so no change carries over into the next one.
            TrkFile trk = base;
            c.change(trk);
            // Forgets the messages of the case before; otherwise the checks could judge an earlier
            // open.
            told = Told{};
            Open(PutTrack(trk));
            if (c.refusal == nullptr) {
                ExpectCompleted();
            } else {
                ExpectStopped(OpenOutcome::Refused, Error(c.refusal), true);
            }
        }
    }
};

// A header with no data behind it: a limit refused before anything is read
// shows its message, not "Read beyond end of file".
void HeaderOnly(TrkFile& trk) {
    // The counts in the header are separate fields and stay, so the header can promise records
    // that do not follow it.
    trk.SegmentWords.clear();
    trk.Traces.clear();
    trk.Surfaces.clear();
    trk.SegmentHeaders.clear();
}

TEST_F(TrkRefusalTest, MagicAndVersionMustBeExact) {
    struct Case {
        std::array<char, 4> magic;
        int32_t version;
    };
    // Three cases spoil only the magic and two only the version, one step to either side of 3000,
    // so each check has to refuse by itself.
    const Case cases[] = {{{'k', 'a', 'r', 't'}, 3000},
                          {{'K', 'A', 'R', 't'}, 3000},
                          {{'K', 'A', 'R', '\0'}, 3000},
                          {{'K', 'A', 'R', 'T'}, 3001},
                          {{'K', 'A', 'R', 'T'}, 2999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TrkFile trk = SimpleTrk();
        trk.Magic = c.magic;
        trk.Version = c.version;
        // A recognisable non-zero length: finding zero in the tables afterwards shows that the
        // header was not copied there.
        trk.TrackLength = 4321;
        told = Told{};
        Open(PutTrack(trk));
        ExpectStopped(OpenOutcome::Refused, Error("Not a valid GPL TRK file."), true);
        // The rejected header never reaches the tables, zero since start-up.
        EXPECT_EQ(state->track->Tables.TrkHeader.Magic, (std::array<char, 4>{}));
        EXPECT_EQ(state->track->Tables.TrkHeader.Version, 0);
        EXPECT_EQ(state->track->Tables.TrkHeader.TrackLength, 0);
    }
}

// The blocks start at bytes 0, 92, 100, 292 and 388, and the file ends at 492. The cuts fall
// inside each of them: 97 is in the words, 200 in the traces, 332 in the second surface record,
// 439 one byte short of the first segment header's end and 491 one byte short of the whole file.
TEST_F(TrkRefusalTest, AFileCutShortFailsAtTheFirstIncompleteBlock) {
    TrkFile trk = SimpleTrk();
    trk.Surfaces.assign(3, TSurfaceRecord{});
    trk.SurfaceBytes = 3 * 32;
    // Header 92, words 2 x 4, traces 6 x 32, surfaces 3 x 32, headers 2 x 52.
    const size_t cuts[] = {0, 50, 91, 92 + 5, 100 + 100, 292 + 40, 388 + 51, 388 + 103};
    const writer::Bytes bytes = Serialize(trk);
    // The cuts are fixed offsets; if the layout or the simple track changed, they would land in
    // other blocks, so the test stops here first.
    ASSERT_EQ(bytes.size(), 388u + 104u);
    // With lap files in place, the cut is the only thing wrong with the track.
    writer::WriteLapFiles(dir.path(), SimpleLaps());
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        told = Told{};
        Open(Put("TRACK.TRK", writer::Cut(bytes, cut)));
        ExpectStopped(OpenOutcome::IoFailed, IoError("Read beyond end of file"), false);
    }
}

// Accepted cases carry real data up to the limit, while refused ones are bare headers, which shows
// that the limits are checked before the data is read.
TEST_F(TrkRefusalTest, HeaderCapacities) {
    auto straights = [](int traces, int segments) {
        std::vector<int32_t> dlats;
        // Spaces the traces 1000 apart around zero in rising order: four traces give -2000, -1000,
        // 0 and 1000.
        for (int j = 0; j < traces; ++j) dlats.push_back(1000 * (j - traces / 2));
        writer::TrackBuilder builder(dlats);
        for (int s = 0; s < segments; ++s) builder.Straight(1000);
        return builder.Build();
    };
    // Ignores the base track and puts a ready-built one in its place.
    auto replace = [](TrkFile with) { return [with](TrkFile& trk) { trk = with; }; };
    auto header = [](int32_t segments, int32_t traces, int32_t surfaceBytes) {
        return [=](TrkFile& trk) {
            // Clears the data first; the counts set next are then claims with nothing behind them.
            HeaderOnly(trk);
            trk.SegmentCount = segments;
            trk.TraceCount = traces;
            trk.SurfaceBytes = surfaceBytes;
        };
    };
    TrkFile manySurfaces = SimpleTrk();
    manySurfaces.Surfaces.assign(kMaxSurfaceRecords, TSurfaceRecord{});
    // The 31 extra bytes do not make another 32-byte record, so the count rounds down to 20000 and
    // the file is still accepted.
    manySurfaces.SurfaceBytes = kMaxSurfaceRecords * 32 + 31;

    // Each refused header breaks a chosen limit: 1001 segments of one trace stay well below 4000
    // trace records, while 251 segments of 16 traces pass both single limits and fail on the
    // product, 4016. Both 1000 x 4 and 250 x 16 reach exactly 4000.
    RunLimitCases(
        {
            {"1000 segments of 4 traces", replace(straights(4, 1000)), nullptr},
            {"1001 segments", header(1001, 1, 0),
             "TRACK.TRK has 1001 segments; at most 1000 are supported."},
            {"16 traces", replace(straights(16, 2)), nullptr},
            {"17 traces", header(2, 17, 0),
             "TRACK.TRK has 17 traces per segment; 1 to 16 are supported."},
            {"no traces", header(2, 0, 0),
             "TRACK.TRK has 0 traces per segment; 1 to 16 are supported."},
            {"no traces, no segments", header(0, 0, 0),
             "TRACK.TRK has 0 traces per segment; 1 to 16 are supported."},
            {"-1 traces", header(2, -1, 0),
             "TRACK.TRK has -1 traces per segment; 1 to 16 are supported."},
            {"250 segments of 16 traces", replace(straights(16, 250)), nullptr},
            {"251 segments of 16 traces", header(251, 16, 0),
             "TRACK.TRK has 251 segments of 16 traces, 4016 trace records; at most 4000 are "
             "supported."},
            {"20000 surface records", replace(manySurfaces), nullptr},
            {"20001 surface records", header(2, 3, 20001 * 32),
             "TRACK.TRK has 20001 surface records (640032 bytes); at most 20000 are supported."},
        },
        SimpleTrk());
}

TEST_F(TrkRefusalTest, SegmentRecordsMustLieAmongTheRecordsRead) {
    // Two segments of three traces: six trace records; sixty surface records.
    TrkFile base = SimpleTrk();
    base.Surfaces.assign(60, TSurfaceRecord{});
    base.SurfaceBytes = 60 * 32;
    // Changes the second segment only; the first keeps valid ranges, so the message must name
    // segment 1.
    auto segment1 = [](int32_t firstTrace, int32_t surfaceCount, int32_t firstSurface) {
        return [=](TrkFile& trk) {
            trk.SegmentHeaders[1].FirstTrace = firstTrace;
            trk.SegmentHeaders[1].SurfaceCount = surfaceCount;
            trk.SegmentHeaders[1].FirstSurface = firstSurface;
        };
    };
    auto noSurfaceRecords = [](TrkFile& trk) {
        trk.Surfaces.clear();
        // One byte less than a record, so the file holds no surface records although its byte
        // count is not zero.
        trk.SurfaceBytes = 31;
        trk.SegmentHeaders[1].SurfaceCount = 1;
    };
    // A range ends at first + count - 1: traces from 3 end at 5, the last of six, and 50 surfaces
    // from 10 end at 59, the last of sixty. Starting one later is refused. The huge first trace
    // ends beyond INT32_MAX, so the sum needs more than 32 bits or it would overflow. With a count
    // of zero the first surface is not checked, hence -7 passes.
    RunLimitCases(
        {
            {"50 surfaces", segment1(3, 50, 10), nullptr},
            {"51 surfaces", segment1(3, 51, 0),
             "Segment 1 of TRACK.TRK has 51 surfaces; at most 50 are supported."},
            {"-1 surfaces", segment1(3, -1, 0),
             "Segment 1 of TRACK.TRK has -1 surfaces; 0 to 50 are supported."},
            {"last trace records", segment1(3, 0, 0), nullptr},
            {"shared trace records", segment1(0, 0, 0), nullptr},
            {"one trace record past", segment1(4, 0, 0),
             "Segment 1 of TRACK.TRK takes trace records 4 to 6; the file holds 6 (0 to 5)."},
            {"negative first trace", segment1(-1, 0, 0),
             "Segment 1 of TRACK.TRK takes trace records -1 to 1; the file holds 6 (0 to 5)."},
            {"huge first trace", segment1(INT32_MAX, 0, 0),
             "Segment 1 of TRACK.TRK takes trace records 2147483647 to 2147483649; the file "
             "holds 6 (0 to 5)."},
            {"last surface records", segment1(3, 50, 10), nullptr},
            {"one surface record past", segment1(3, 50, 11),
             "Segment 1 of TRACK.TRK takes surface records 11 to 60; the file holds 60 (0 to "
             "59)."},
            {"negative first surface", segment1(3, 2, -1),
             "Segment 1 of TRACK.TRK takes surface records -1 to 0; the file holds 60 (0 to "
             "59)."},
            {"no surfaces point nowhere", segment1(3, 0, -7), nullptr},
            {"no surface records", noSurfaceRecords,
             "Segment 1 of TRACK.TRK takes surface records 0 to 0; the file holds none."},
        },
        base);
}

// Failures of the file system itself end as IoFailed, not Refused, and each has its own text.
TEST_F(TrkRefusalTest, IoFailuresOfTheTrackFile) {
    const std::string folder = (dir / "FOLDER.TRK").string();
    // A folder may bear a track's name; the failure is then told by its number instead of in
    // words.
    std::filesystem::create_directory(folder);
    Open(folder);
    ExpectStopped(OpenOutcome::IoFailed, IoError("I/O error 21"), false);

    told = Told{};
    Open(Put("plain", {}) + "/x");  // a file taken for a folder
    ExpectStopped(OpenOutcome::IoFailed, IoError("File not found"), false);

    told = Told{};
    // 300 characters exceed the 255 bytes that Linux file systems commonly allow for one name.
    Open((dir / std::string(300, 'a')).string());
    ExpectStopped(OpenOutcome::IoFailed, IoError("Invalid filename"), false);
}

}  // namespace
}  // namespace virelap::testing
