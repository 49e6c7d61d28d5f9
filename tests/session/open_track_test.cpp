// Opening valid tracks: what the log shows and what the tables hold.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "files/track_path.h"
#include "tests/support/expected_log.h"
#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

using writer::Bytes;
using writer::TrkFile;

class OpenTrackTest : public OpenFixture {};

TEST_F(OpenTrackTest, TrkAndDatLogEveryStageInOrder) {
    const std::string trkPath = PutTrack(SimpleTrk());
    const std::string datPath =
        Put("track.dat", Serialize(writer::PackDat({{"TRACK.TRK", Serialize(SimpleTrk())}})));
    for (const std::string& path : {trkPath, datPath}) {
        SCOPED_TRACE(path);
        // told gathers across opens, so it is emptied before each one that is checked; otherwise
        // the second path's log would hold the first's lines too.
        told = Told{};
        Open(path);
        ExpectCompleted();
        // Nothing but the log and the build: every line the open added, in order.
        EXPECT_EQ(told.log, CompletedOpenLog(100, 99, false, false));
        EXPECT_EQ(result.Summary.Segments, 2);
        EXPECT_EQ(result.Summary.Records, 100);
        EXPECT_TRUE(result.Summary.ShortLapFiles.empty());
    }
}

// Three segments whose trace and surface records lie out of order in the file
// and are partly shared; the traces lie wide enough that no boundary trace is added.
TrkFile ScatteredTrack() {
    // Six traces, two per segment, and four surfaces of 32 bytes. Segment 0 takes the last ones,
    // traces 4 and 5 and surfaces 2 and 3; segments 1 and 2 share traces 0 and 1. Handing out the
    // records in file order instead of by each header's first index would thus give wrong tables.
    TrkFile trk;
    trk.TrackLength = 300000;
    trk.TraceCount = 2;
    trk.SegmentCount = 3;
    trk.Unknown6 = -77;
    // Two traces are in use, so only the first two entries place one; the rest are filled so that
    // comparing the whole array notices an entry lost or shifted.
    trk.TraceDLat = {-50000, 50000, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    trk.SegmentWords = {101, -102, 103};
    // Each field of each record is a different number, 41 to 48 in record 4, so swapped fields or
    // a wrong record show.
    for (int32_t i = 0; i < 6; ++i) {
        trk.Traces.push_back({i * 10 + 1, i * 10 + 2, i * 10 + 3, i * 10 + 4, i * 10 + 5,
                              i * 10 + 6, i * 10 + 7, i * 10 + 8});
    }
    for (int32_t i = 0; i < 4; ++i) {
        TSurfaceRecord surface;
        surface.DLatStart = -100 * i;
        surface.DLatEnd = 100 * i;
        // One byte value per record, 0xA2 throughout record 2, marks which record a segment
        // received.
        surface.Unknown.fill(static_cast<uint8_t>(0xA0 + i));
        trk.Surfaces.push_back(surface);
    }
    trk.SurfaceBytes = 4 * 32;
    //                 Kind Start   Length  Heading u4 CX CY TA u8 u9 FT SC FS
    trk.SegmentHeaders = {{1, 0, 100000, 0, 41, 0, 0, 0, 81, 91, 4, 2, 2},
                          {1, 100000, 100000, 0, 42, 0, 0, 0, 82, 92, 0, 0, 999},
                          {1, 200000, 100000, 0, 43, 0, 0, 0, 83, 93, 0, 1, 0}};
    return trk;
}

TEST_F(OpenTrackTest, TablesHoldWhatTheFileSaysRegroupedPerSegment) {
    const TrkFile trk = ScatteredTrack();
    Open(PutTrack(trk));
    ExpectCompleted();
    const TrackTables& t = state->track->Tables;
    // Stops the test here if a trace was added: the checks below count two traces per segment.
    ASSERT_EQ(t.TrkHeader.TraceCount, 2) << "no boundary trace expected";
    EXPECT_EQ(std::string(t.TrkHeader.Magic.data(), 4), "KART");
    EXPECT_EQ(t.TrkHeader.Version, 3000);
    EXPECT_EQ(t.TrkHeader.TrackLength, 300000);
    EXPECT_EQ(t.TrkHeader.SegmentCount, 3);
    EXPECT_EQ(t.TrkHeader.SurfaceBytes, 128);
    EXPECT_EQ(t.TrkHeader.Unknown6, -77);
    EXPECT_TRUE(
        std::equal(trk.TraceDLat.begin(), trk.TraceDLat.end(), t.TrkHeader.TraceDLat.begin()));
    EXPECT_EQ(t.SegmentWords[1], -102);
    auto traceEq = [](const TTraceRecord& a, const TTraceRecord& b) {
        return std::tie(a.C3, a.C2, a.C1, a.C0, a.Unknown4, a.Unknown5, a.X, a.Y) ==
               std::tie(b.C3, b.C2, b.C1, b.C0, b.Unknown4, b.Unknown5, b.X, b.Y);
    };
    auto surfaceEq = [](const TSurfaceRecord& a, const TSurfaceRecord& b) {
        return a.DLatStart == b.DLatStart && a.DLatEnd == b.DLatEnd && a.Unknown == b.Unknown;
    };
    struct Expect {
        int first_trace;
        int surface_count;
        int first_surface;
    };
    // Segment 1 has no surfaces and a first index of 999, past the four records; with a count of 0
    // that index must not be followed. It is still kept in the header as the file has it.
    const Expect expected[] = {{4, 2, 2}, {0, 0, 0}, {0, 1, 0}};
    for (size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const TSegmentRecord& segment = t.Segments[s];
        const TSegmentHeader& h = trk.SegmentHeaders[s];
        EXPECT_EQ(segment.Header.Start, h.Start);
        EXPECT_EQ(segment.Header.Unknown4, h.Unknown4);
        EXPECT_EQ(segment.Header.Unknown9, h.Unknown9);
        EXPECT_EQ(segment.Header.FirstSurface, h.FirstSurface);
        for (size_t j = 0; j < 2; ++j) {
            EXPECT_TRUE(traceEq(segment.Traces[j],
                                trk.Traces[static_cast<size_t>(expected[s].first_trace) + j]));
        }
        for (int k = 0; k < expected[s].surface_count; ++k) {
            EXPECT_TRUE(
                surfaceEq(segment.Surfaces[static_cast<size_t>(k)],
                          trk.Surfaces[static_cast<size_t>(expected[s].first_surface + k)]));
        }
    }
}

TEST_F(OpenTrackTest, SurfaceBytesRemainderIsNotSkipped) {
    struct Case {
        int32_t surfaceBytes;
        int records;
    };
    // The count is the size divided by 32, rounded toward zero: 100 gives 3 and leaves 4 over, 31
    // gives none. A negative size counts as none.
    const Case cases[] = {{100, 3}, {96, 3}, {31, 0}, {0, 0}, {-32, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surfaceBytes);
        TrkFile trk = SimpleTrk();
        trk.Surfaces.assign(static_cast<size_t>(c.records), TSurfaceRecord{});
        for (int i = 0; i < c.records; ++i) trk.Surfaces[static_cast<size_t>(i)].DLatStart = i - 1;
        // The file holds just the whole records, so with 100 bytes declared the headers still
        // begin 96 bytes after the surfaces do; a reader that skipped 100 would read them 4 bytes
        // late.
        trk.SurfaceBytes = c.surfaceBytes;
        trk.SegmentHeaders[1].SurfaceCount = c.records;
        told = Told{};
        Open(PutTrack(trk));
        ExpectCompleted();
        // The headers came from the bytes right after the last whole record.
        EXPECT_EQ(state->track->Tables.Segments[1].Header.Start, 100000);
        EXPECT_EQ(state->track->Tables.Segments[1].Header.SurfaceCount, c.records);
        for (int i = 0; i < c.records; ++i) {
            EXPECT_EQ(state->track->Tables.Segments[1].Surfaces[static_cast<size_t>(i)].DLatStart,
                      i - 1);
        }
    }
}

TEST_F(OpenTrackTest, NoSegmentsReadsOnlyTheHeader) {
    // A negative count is taken as no segments, not as an error. The log goes straight from the
    // track to the lap file.
    for (int32_t segments : {0, -5}) {
        SCOPED_TRACE(segments);
        TrkFile trk;
        trk.TraceCount = 1;
        trk.SegmentCount = segments;
        trk.TrackLength = 1000;
        told = Told{};
        Open(PutTrack(trk));
        ExpectCompleted();
        EXPECT_EQ(told.log[1], "TRK Loaded...");
        EXPECT_EQ(told.log[2], "MinRace.LP Loaded...");
    }
}

TEST_F(OpenTrackTest, ReadOnlyFilesOpen) {
    const std::string path = PutTrack(SimpleTrk());
    // Every file in the folder loses its write permission; an open that asked for write access
    // would be refused, unless the tests run as root.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ASSERT_EQ(::chmod(entry.path().c_str(), 0444), 0);
    }
    Open(path);
    ExpectCompleted();
}

TEST_F(OpenTrackTest, OnlyTheExtensionDatTakesTheArchiveBranch) {
    const Bytes trk = Serialize(SimpleTrk());
    const Bytes dat = Serialize(writer::PackDat({{"MONZA.TRK", trk}}));
    struct Case {
        const char* name;
        bool archive;
    };
    // Only the last extension counts, in upper or lower case: monza.dat.old is read as a plain
    // track. For an archive the name shown is the entry's, MONZA.TRK, followed by the archive's
    // own.
    const Case cases[] = {{"monza.trk", false}, {"monza", false},    {"monza.dat.old", false},
                          {"monza.dat", true},  {"Monza.Dat", true}, {"MONZA.DAT", true}};
    writer::WriteLapFiles(dir.path(), SimpleLaps());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told = Told{};
        Open(Put(c.name, c.archive ? dat : trk));
        ExpectCompleted();
        EXPECT_EQ(state->track->TrackDataName,
                  c.archive ? std::string("MONZA.TRK in ") + c.name : std::string(c.name));
    }
}

// The paths belong to the track on screen: a later open of it must find it.
TEST_F(OpenTrackTest, PathsAreThoseOfTheTrackOnScreen) {
    const std::string path = PutTrack(SimpleTrk(), "Shown.trk");
    Open(path);
    ExpectCompleted();
    // The path is kept in upper case, the folder and the name shown as they were given.
    EXPECT_EQ(state->track->TrackPath, UpperCaseAscii(path));
    EXPECT_EQ(state->track->TrackFolder, dir.path().string());

    told = Told{};
    // An open that fails must leave the names of the track already shown as they were, so new ones
    // may only stay once the open has succeeded. The dialog, by contrast, names the file that
    // failed.
    Open((dir / "sub" / "Missing.trk").string());
    ExpectStopped(OpenOutcome::IoFailed, IoError("File not found"), false);
    EXPECT_EQ(told.dialogFiles,
              std::vector<std::optional<std::string>>{(dir / "sub" / "Missing.trk").string()});
    EXPECT_EQ(state->track->TrackPath, UpperCaseAscii(path));
    EXPECT_EQ(state->track->TrackFolder, dir.path().string());
    EXPECT_EQ(state->track->TrackDataName, "Shown.trk");
}

// A shell that shows no lines opens into a state without them: the same log,
// check and points, and no lap or trace line filled.
TEST_F(OpenTrackTest, AStateWithoutLinesBuildsTheSamePoints) {
    const std::string path = PutTrack(SimpleTrk());
    const std::unique_ptr<State> lineless = MakeStateWithoutLines();
    const OpenResult without = OpenTrack(*lineless, path);
    Open(path);
    ExpectCompleted();
    ASSERT_TRUE(without.Completed());
    EXPECT_EQ(without.Log, result.Log);
    // Both checks are optional and are dereferenced next.
    ASSERT_TRUE(without.Check && result.Check);
    EXPECT_EQ(without.Check->Joins.size(), result.Check->Joins.size());
    EXPECT_EQ(without.Check->OpenCount, result.Check->OpenCount);

    const PointTables& a = lineless->Points;
    const PointTables& b = state->Points;
    // Asserted because the used counts of a set how much of b is compared below.
    ASSERT_EQ(a.LinePointsUsed, b.LinePointsUsed);
    ASSERT_EQ(a.TraceRowsUsed, b.TraceRowsUsed);
    // Compares the used points bit for bit; what lies beyond the count is left out, as it need not
    // be alike.
    const auto same = [](const PointLine& x, const PointLine& y, int32_t count) {
        return std::memcmp(x.data(), y.data(), sizeof(TLinePoint) * static_cast<size_t>(count)) ==
               0;
    };
    for (size_t line = 0; line < a.LinePoints.size(); ++line) {
        EXPECT_TRUE(same(a.LinePoints[line], b.LinePoints[line], a.LinePointsUsed)) << line;
    }
    for (size_t trace = 0; trace < a.TracePoints.size(); ++trace) {
        EXPECT_TRUE(same(a.TracePoints[trace], b.TracePoints[trace], a.TraceRowsUsed)) << trace;
    }
    // The centre line is there even without the others; a null entry stands for each lap or trace
    // line that was not made.
    EXPECT_EQ(lineless->scene.CenterLine()->Nodes().size(),
              state->scene.CenterLine()->Nodes().size());
    for (const Line* line : lineless->scene.LapLines()) EXPECT_EQ(line, nullptr);
    for (const Line* line : lineless->scene.TraceLines()) EXPECT_EQ(line, nullptr);
}

}  // namespace
}  // namespace virelap::testing
