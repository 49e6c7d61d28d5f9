// Two hundred opens in one process: the samples and generated tracks of every
// shape, after the largest track the viewer takes. Nothing may pile up.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;
using writer::LapSet;

constexpr int kOpens = 200;

// Heap in use: small blocks and the large ones that live in their own mappings.
size_t HeapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// 16 traces and lap lines beyond both sides, so all 18 trace lines, the centre
// line and the lap lines reach their 10000 points: no later track needs more room.
void WriteLargest(const fs::path& dir) {
    std::vector<int32_t> dlats;
    for (int j = 0; j < kMaxTracesRead; ++j) dlats.push_back(800 * (j - 8));
    writer::TrackBuilder builder(dlats);
    for (int s = 0; s < 10; ++s) {
        if (s % 2 == 0) {
            builder.Straight(20000);
        } else {
            builder.Turn(20000, s % 4 == 1 ? 90000 : -90000);
        }
    }
    LapSet laps = writer::SameLaps(writer::UniformLap(kMaxLapRecords, 0.0f));
    laps[0] = writer::UniformLap(kMaxLapRecords, -0.5f);
    laps[4] = writer::UniformLap(kMaxLapRecords, 0.5f);
    writer::WriteLapFiles(dir, laps);
    writer::WriteBytes(dir / "LARGEST.TRK", Serialize(builder.Build()));
}

// Traces, segments, turns, heights, record counts and archive packing all
// change from one variant to the next.
std::string WriteVariant(const fs::path& dir, int v) {
    std::vector<int32_t> dlats;
    const int traces = 1 + v % kMaxTracesRead;
    for (int j = 0; j < traces; ++j) dlats.push_back(1000 * (2 * j - traces));
    writer::TrackBuilder builder(dlats);
    for (int s = 0; s < 1 + v % 9; ++s) {
        builder.Height(100 * ((v + s) % 5));
        if ((v + s) % 3 == 0) {
            builder.Straight(20000 + 1000 * (v % 7));
        } else {
            builder.Turn(15000, (s % 2 == 0 ? 1 : -1) * (40000 + 5000 * (v % 5)));
        }
        builder.Surface(dlats.front() - 500 * (v % 3), dlats.back() + 500 * (v % 2));
    }
    const int32_t records = 50 + (v * 137) % 3000;
    writer::WriteLapFiles(dir, writer::SameLaps(writer::UniformLap(records, 0.05f * (v % 5))));
    const writer::Bytes trk = Serialize(builder.Build());
    if (v % 3 == 0) {
        writer::WriteBytes(dir / "variant.dat", Serialize(writer::PackDat({{"VARIANT.TRK", trk}})));
        return (dir / "variant.dat").string();
    }
    writer::WriteBytes(dir / "VARIANT.TRK", trk);
    return (dir / "VARIANT.TRK").string();
}

std::vector<std::string> SampleTracks() {
    std::vector<std::string> tracks;
    const fs::path samples = VIRELAP_SAMPLES_DIR;
    if (!fs::is_directory(samples)) return tracks;
    for (const auto& entry : fs::recursive_directory_iterator(samples)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (entry.is_regular_file() && (extension == ".TRK" || extension == ".DAT")) {
            tracks.push_back(entry.path().string());
        }
    }
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

TEST(LongRunningTest, TwoHundredOpensLeaveNothingBehind) {
    auto state = MakeState();
    const std::vector<std::string> samples = SampleTracks();
    const int fdsAtStart = CountOpenFds();
    [[maybe_unused]] size_t afterFirst = 0;
    for (int i = 0; i < kOpens; ++i) {
        SCOPED_TRACE(i);
        writer::TempFolder dir;
        std::string path;
        if (i == 0) {
            WriteLargest(dir.path());
            path = (dir / "LARGEST.TRK").string();
        } else if (!samples.empty() && i % 5 == 0) {
            path = samples[static_cast<size_t>(i / 5) % samples.size()];
        } else {
            path = WriteVariant(dir.path(), i);
        }
        const int fdsBefore = CountOpenFds();
        ASSERT_TRUE(OpenTrack(*state, path).Completed()) << path;
        EXPECT_EQ(CountOpenFds(), fdsBefore);
        if (i == 0) {
            ASSERT_EQ(state->track->Tables.TrkHeader.TraceCount, kMaxTraces);
            ASSERT_EQ(state->FollowLast, kMaxLinePoints - 1);
            afterFirst = HeapInUse();
        }
    }
    EXPECT_EQ(CountOpenFds(), fdsAtStart);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps its own heap, which mallinfo2 does not see; its leak
    // checker watches this build instead.
#else
    const size_t afterLast = HeapInUse();
    RecordProperty("HeapAfterFirstOpen", std::to_string(afterFirst));
    RecordProperty("HeapAfterLastOpen", std::to_string(afterLast));
    EXPECT_LE(afterLast, afterFirst + afterFirst / 10);
    EXPECT_GE(afterLast, afterFirst - afterFirst / 10);
#endif
}

}  // namespace
}  // namespace virelap::testing
