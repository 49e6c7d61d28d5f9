// virelap-dump --profile against the same tool's --json and the files
// themselves: the CSV holds the numbers of the lines the build placed.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "model/lap_files.h"
#include "session/profile_table.h"
#include "support/temp_folder.h"
#include "tests/support/gapped_tracks.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

// A separator at the very end starts no further part, so a file that ends in a line break gives no
// empty last row, and the row counts compared below depend on that. An empty cell between two
// separators is kept: "a,,b" gives three parts. Empty text gives none.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// std::from_chars ignores the locale and must use up the whole text, so "12x" fails the test. The
// check is an EXPECT: the test goes on with the 12 read so far, or with 0 where no number could be
// read.
template <typename Number>
Number Parse(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// Puts the integer together from its lowest byte up, whatever the byte order of the host: 10 27 00
// 00 gives 10000. The inner cast to uint8_t keeps a char of 0x80 or more from being sign-extended
// over the higher bytes. The caller must make sure that four bytes follow.
int32_t LoadI32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(v);
}

// Copies the bits rather than converting the integer's value; memcpy does so without breaking the
// aliasing rules.
float LoadF32(const std::string& bytes, size_t at) {
    const int32_t v = LoadI32(bytes, at);
    float f = 0;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

struct SampleCase {
    const char* folder;
    const char* track;
    const char* trkFile;  // the bare track file, to read TrackLength from; none in an archive
};

class ProfileDumpTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ProfileDumpTest, CsvHoldsTheDumpsNumbers) {
    const SampleCase& c = GetParam();
    const fs::path folder = fs::path(VIRELAP_CHECK_SAMPLES_DIR) / c.folder;
    writer::TempFolder out;
    const std::string csvPath = (out / "profile.csv").string();
    const ToolRun run =
        RunTool(VIRELAP_DUMP_BINARY, {"--json", "--profile", csvPath, c.track}, folder);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    const std::vector<std::string> rows = SplitOn(ReadWholeFile(csvPath), '\n');

    // Two leading columns and two for each of seven lines make 16. The six names after CenterLine
    // must stand in the order of LapFileNames, because the loop below finds a lap's columns by its
    // index there.
    std::vector<std::string> header = {"record", "distance_m"};
    for (std::string_view name :
         {"CenterLine", "MinRace", "Pass1", "Race", "Pass2", "MaxRace", "Pit"}) {
        header.push_back(std::string(name) + "_dlat_m");
        header.push_back(std::string(name) + "_height_m");
    }
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(SplitOn(rows[0], ','), header);

    // One row per placed point: the line's nodes less the closing one.
    const nlohmann::json& center = report["centerLine"];
    // Were the centre line empty, this would wrap to the largest size_t and records + 1 to 0; the
    // row count, known to be at least 1, then stops the test before the loop.
    const size_t records = center.size() - 1;
    ASSERT_EQ(rows.size(), records + 1);

    std::vector<std::string> lapBytes;
    for (std::string_view name : LapFileNames) {
        lapBytes.push_back(ReadWholeFile(folder / std::string(name)));
    }
    int32_t stepUnits = 0;
    if (c.trkFile != nullptr) {
        const std::string trk = ReadWholeFile(folder / c.trkFile);
        // Whole units per record, with the remainder dropped: a length of 250000 over 100 gives
        // 2500. The divisor comes from the first lap file alone.
        stepUnits = LoadI32(trk, 8) / LoadI32(lapBytes[0], 4);
    }
    for (size_t k = 0; k < records; ++k) {
        SCOPED_TRACE(k);
        const std::vector<std::string> cells = SplitOn(rows[k + 1], ',');
        ASSERT_EQ(cells.size(), header.size());
        EXPECT_EQ(Parse<int>(cells[0]), static_cast<int>(k));
        const double distance = Parse<double>(cells[1]);
        if (c.trkFile != nullptr) {
            // With a step of 2500, record 3 lies at 7500 / 19685.0, about 0.381 m. The comparison
            // is exact, so the CSV must print enough digits to give back the same double.
            EXPECT_EQ(distance, static_cast<double>(k) * stepUnits / 19685.0);
        } else if (k > 0) {
            // With no bare track file to read a length from, the distance of record 1, in rows[2],
            // serves as the step, and the later rows must be even multiples of it. The tolerance
            // grows with the distance because the step is itself a rounded number.
            EXPECT_NEAR(distance, static_cast<double>(k) * Parse<double>(SplitOn(rows[2], ',')[1]),
                        1e-9 * distance);
        }
        // The centre line at DLat 0, at the height of its node.
        EXPECT_EQ(Parse<float>(cells[2]), 0.0f);
        // The report's number is narrowed to float before comparing, as the cell is read as one,
        // so both texts must lead to the same float.
        EXPECT_EQ(Parse<float>(cells[3]), center[k][2].get<float>());
        const float cx = center[k][0].get<float>();
        const float cy = center[k][1].get<float>();
        for (size_t i = 0; i < LapFileNames.size(); ++i) {
            const nlohmann::json& node = report["lapLines"][i][k];
            // Lap i has columns 4 + 2i and 5 + 2i, after the record, the distance and the centre
            // line's pair: lap 0 reads 4 and 5, lap 5 reads 14 and 15. The float it must equal
            // starts at byte 16 + 20k of the lap file, which is byte 76 for record 3.
            const float dlat = Parse<float>(cells[4 + 2 * i]);
            // The lap file's own record, and as far from the centre line.
            EXPECT_EQ(dlat, LoadF32(lapBytes[i], 16 + 20 * k)) << LapFileNames[i];
            // A distance in the plane has no sign, hence the absolute value; the sign of the cell
            // is held by the exact comparison with the file. The tolerance allows for coordinates
            // rounded to float before they are subtracted.
            EXPECT_NEAR(std::hypot(node[0].get<float>() - cx, node[1].get<float>() - cy),
                        std::abs(dlat), 1e-3)
                << LapFileNames[i];
            EXPECT_EQ(Parse<float>(cells[5 + 2 * i]), node[2].get<float>()) << LapFileNames[i];
        }
    }
}

// The folder becomes the end of the test's name, so it must be unique and made of characters that
// gtest accepts there. The null in the second case selects the distance check that needs no track
// file.
INSTANTIATE_TEST_SUITE_P(Samples, ProfileDumpTest,
                         ::testing::Values(SampleCase{"harbour", "HARBOUR.TRK", "HARBOUR.TRK"},
                                           SampleCase{"ridgeway", "RIDGEWAY.DAT", nullptr}),
                         [](const auto& info) { return std::string(info.param.folder); });

// Row by row the records the build placed, by their own numbers, each with
// the node the build made of it: none for a step that no segment holds.
TEST(ProfileDumpGapTest, RowsAreTheRecordsTheBuildPlacedAndNoOthers) {
    for (const GappedTrack& track : GappedTracks()) {
        SCOPED_TRACE(track.name);
        writer::TempFolder folder;
        writer::WriteBytes(folder / "TRACK.TRK", writer::Serialize(track.trk));
        const writer::LapSet laps = GappedLaps();
        writer::WriteLapFiles(folder.path(), laps);
        // The relative CSV name resolves against the tool's working folder, which is why it is
        // read back from the temporary folder.
        const ToolRun run =
            RunTool(VIRELAP_DUMP_BINARY, {"--json", "--profile", "profile.csv", "TRACK.TRK"},
                    folder.path());
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        const std::vector<std::string> rows = SplitOn(ReadWholeFile(folder / "profile.csv"), '\n');
        ASSERT_EQ(rows.size(), track.placed.size() + 1);
        ASSERT_EQ(report["centerLine"].size(), track.placed.size() + 1);  // and the closing node
        for (size_t i = 0; i < track.placed.size(); ++i) {
            // Row and record number part ways after a gap. With placed records 0, 1 and 4, the
            // third row must carry 4 and the distance 4 * 2500 / 19685.0, about 0.508 m.
            const int32_t k = track.placed[i];
            SCOPED_TRACE(k);
            const std::vector<std::string> cells = SplitOn(rows[i + 1], ',');
            ASSERT_EQ(cells.size(), 16u);
            EXPECT_EQ(Parse<int>(cells[0]), k);
            EXPECT_EQ(Parse<double>(cells[1]), static_cast<double>(k) * 2500 / 19685.0);
            // The report's nodes are packed without gaps, so they are indexed by i, while the
            // lap's DLat below holds an entry per record number and is indexed by k. Swapping the
            // two would agree only up to the first gap.
            EXPECT_EQ(Parse<float>(cells[3]), report["centerLine"][i][2].get<float>());
            for (size_t lap = 0; lap < laps.size(); ++lap) {
                EXPECT_EQ(Parse<float>(cells[4 + 2 * lap]), laps[lap].DLat[static_cast<size_t>(k)]);
            }
        }
    }
}

TEST(ProfileDumpFileTest, AProfileThatCannotBeWrittenIsAnError) {
    writer::TempFolder folder;
    const fs::path samples = fs::path(VIRELAP_CHECK_SAMPLES_DIR) / "harbour";
    // The parent folder "no" is not created, so opening the file fails for root too, whom file
    // permissions would not stop.
    const std::string path = (folder / "no" / "profile.csv").string();
    const ToolRun run = RunTool(VIRELAP_DUMP_BINARY, {"--profile", path, "HARBOUR.TRK"}, samples);
    EXPECT_EQ(run.exitStatus, 4);
    EXPECT_EQ(run.err, "error: cannot write " + path + ": No such file or directory\n");
}

}  // namespace
}  // namespace virelap::testing
