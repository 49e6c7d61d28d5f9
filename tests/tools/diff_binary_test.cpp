// virelap-dump --diff run as a program on copies of the samples changed in
// known ways: the lines it prints, the JSON object with the same rows, its
// exit status, a track or an archive on either side, and the usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "support/sample_edits.h"
#include "support/temp_folder.h"
#include "tools/strict_json.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;

// Each test copies sample folders into a temporary folder, may edit a copy there, and then runs
// the dump program on two paths with --diff, so the samples are only read. The copies are named
// relative to that folder, which is also the working folder of the runs, so a copy has to be made
// before the run that names it. One set of tests takes an edit together with its checks as
// parameter and compares the printed lines with the rows of a second run with --json. The rest
// cover equal tracks, archives, tracks that do not open and wrong command lines, and tell them
// apart by exit status: 0, 1, 3 and 2.
const fs::path kSamples = VIRELAP_CHECK_SAMPLES_DIR;
// Given in the units of the track file: adding 19685 to a straight of 85.2462 m makes it 86.2462 m
// in the case below.
constexpr int32_t kMetre = 19685;
const char* const kLapFiles[] = {"MinRace.LP", "Pass1.LP",   "Race.LP",
                                 "Pass2.LP",   "MaxRace.LP", "Pit.LP"};

std::vector<std::string> Rows(const JsonValue& report) {
    std::vector<std::string> rows;
    for (const JsonValue& row : report["rows"].items) rows.push_back(row.text);
    return rows;
}

// A new fixture, and so a new folder, is made for each test. Names such as "old" can therefore be
// used again in another test, but must differ within one.
class DiffBinaryTest : public ::testing::Test {
  protected:
    // The exit status is left to the caller, because the tests expect 0, 1, 2 and 3 from this
    // call.
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    // A copy of the sample in folder `name`, edited; its track's path.
    std::string Copy(const std::string& name, const std::string& sample, const char* track,
                     const std::function<void(const fs::path&)>& edit = {}) {
        writer::CopyFolder(kSamples / sample, folder_ / name);
        // An empty std::function tests as false, so the default argument leaves the copy as it is.
        // The edit gets the folder and not the track, because some edits change the lap files
        // beside it.
        if (edit) edit(folder_ / name);
        return name + "/" + track;
    }
    std::string Harbour(const std::string& name,
                        const std::function<void(const fs::path&)>& edit = {}) {
        return Copy(name, "harbour", "HARBOUR.TRK", edit);
    }
    // A report is parsed whatever the exit status, as failed opens are described in JSON too. The
    // status is checked with EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    JsonValue Json(const std::string& oldPath, const std::string& newPath, int exitStatus) {
        const ToolRun run = Dump({"--diff", oldPath, newPath, "--json"});
        EXPECT_EQ(run.exitStatus, exitStatus) << run.err;
        return ParseStrictJson(run.out);
    }

    writer::TempFolder folder_;
};

// One row of the parameterised test. The two checks return void so that they can use ASSERT, but a
// failed ASSERT leaves only the lambda: the test body goes on after it.
struct EditCase {
    const char* name;
    std::function<void(const fs::path&)> edit;
    // What the text says, and what the JSON object holds besides the same rows.
    std::function<void(const std::vector<std::string>& lines)> text;
    std::function<void(const JsonValue& report)> json;
};

class DiffEditTest : public DiffBinaryTest, public ::testing::WithParamInterface<EditCase> {};

// The checks common to the edits stand here, and those of one edit in its EditCase. The tool runs
// twice on the same pair of folders, first for text and then for JSON.
TEST_P(DiffEditTest, SaysTheChangeInLinesAndInJsonAndExitsWithOne) {
    const EditCase& edit = GetParam();
    const std::string before = Harbour("old");
    const std::string after = Harbour("new", edit.edit);
    const ToolRun run = Dump({"--diff", before, after});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = LinesOf(run.out);
    edit.text(lines);

    const JsonValue report = Json(before, after, 1);
    EXPECT_EQ(report["old"]["path"].text, before);
    EXPECT_TRUE(report["new"]["completed"].boolean);
    EXPECT_TRUE(report["changed"].boolean);
    // Ties the two forms together: same rows, same wording, same order. A text line without a row,
    // or a row without a line, fails here.
    EXPECT_EQ(Rows(report), lines);
    edit.json(report);
}

INSTANTIATE_TEST_SUITE_P(
    Harbour, DiffEditTest,
    ::testing::Values(
        EditCase{"RaceRecordsShifted",
                 [](const fs::path& folder) {
                     // Both ends belong to the range: 500 to 599 is expected back as first and
                     // last, which is 100 records.
                     writer::ShiftLapRecords(folder / "Race.LP", 500, 599, 1.0f);
                 },
                 [](const std::vector<std::string>& lines) {
                     ASSERT_EQ(lines.size(), 1u);
                     // Cutting at the last space drops the record number after "at record", so the
                     // test does not fix which of the moved records is named as the largest.
                     EXPECT_EQ(lines[0].substr(0, lines[0].rfind(' ')),
                               "Race.LP records 500\u2013599 moved, at most 1.00 m at record");
                 },
                 [](const JsonValue& report) {
                     const JsonValue& race = report["lines"][3];
                     EXPECT_EQ(race["line"].text, "Race");
                     EXPECT_EQ(race["file"].text, "Race.LP");
                     ASSERT_EQ(race["moved"].size(), 1u);
                     const JsonValue& run = race["moved"][0];
                     EXPECT_EQ(run["first"].number, 500);
                     EXPECT_EQ(run["last"].number, 599);
                     // Half a centimetre either way, which is half of the last digit in the
                     // printed "1.00 m".
                     EXPECT_NEAR(run["largest"]["metres"].number, 1.0, 0.005);
                     EXPECT_EQ(run["largest"]["trace"].type, JsonValue::Type::Null);
                     // The six other lines must report no moved run, so a shift in one lap file
                     // may not show up in another line.
                     for (size_t line : {0, 1, 2, 4, 5, 6}) {
                         EXPECT_EQ(report["lines"][line]["moved"].size(), 0u) << line;
                     }
                     EXPECT_EQ(report["segments"].size(), 0u);
                     EXPECT_EQ(report["movedSegments"].size(), 0u);
                 }},
        EditCase{"StraightOneMetreLonger",
                 [](const fs::path& folder) {
                     // Only segment 1 gets longer, but what follows it on the track is pushed
                     // along by up to a metre. That is why the first line speaks of segments 1 to
                     // 74.
                     writer::LengthenStraight(folder / "HARBOUR.TRK", 1, kMetre);
                 },
                 [](const std::vector<std::string>& lines) {
                     ASSERT_FALSE(lines.empty());
                     EXPECT_EQ(lines[0].substr(0, lines[0].find(" at segment")),
                               "Segments 1\u201374 moved, at most 1.00 m");
                     // Searched for among the lines, as only the place of the first line is fixed
                     // here.
                     EXPECT_NE(std::find(lines.begin(), lines.end(),
                                         "Segment 1, straight: Length 85.2462 m \u2192 86.2462 m"),
                               lines.end());
                 },
                 [](const JsonValue& report) {
                     const JsonValue& first = report["segments"][0];
                     EXPECT_EQ(first["segment"].number, 1);
                     EXPECT_EQ(first["kind"].text, "straight");
                     ASSERT_EQ(first["fields"].size(), 1u);
                     const JsonValue& length = first["fields"][0];
                     EXPECT_EQ(length["field"].text, "Length");
                     EXPECT_EQ(length["trace"].type, JsonValue::Type::Null);
                     EXPECT_EQ(length["scale"].text, "trackUnits");
                     // Compared in track units, where the difference is exactly 19685; in metres
                     // it would need a tolerance.
                     EXPECT_EQ(length["after"].number - length["before"].number, kMetre);
                     // There are 75 segments, numbered 0 to 74, so 74 entries starting at segment
                     // 1 leave out just segment 0, which lies before the longer straight.
                     EXPECT_EQ(report["segments"].size(), 74u);
                     ASSERT_EQ(report["movedSegments"].size(), 1u);
                     EXPECT_EQ(report["movedSegments"][0]["first"].number, 1);
                     EXPECT_EQ(report["movedSegments"][0]["last"].number, 74);
                     EXPECT_NEAR(report["movedSegments"][0]["largest"]["metres"].number, 1.0, 1e-3);
                     EXPECT_EQ(report["header"][0]["field"].text, "TrackLength");
                     EXPECT_EQ(report["segmentCount"]["after"].number, 75);
                 }},
        EditCase{"ARecordAddedToEveryLapFile",
                 [](const fs::path& folder) {
                     for (const char* lap : kLapFiles) writer::AppendLapRecord(folder / lap);
                 },
                 [](const std::vector<std::string>& lines) {
                     ASSERT_GE(lines.size(), 6u);
                     for (size_t k = 0; k < 6; ++k) {
                         // Records count from 0: a file of 2000 ends with record 1999, and the
                         // added one is record 2000.
                         EXPECT_EQ(lines[k], std::string(kLapFiles[k]) + " record 2000 added");
                     }
                 },
                 [](const JsonValue& report) {
                     for (size_t line = 1; line < 7; ++line) {
                         EXPECT_EQ(report["lines"][line]["records"]["before"].number, 2000);
                         EXPECT_EQ(report["lines"][line]["records"]["after"].number, 2001);
                     }
                     EXPECT_EQ(report["lines"][0]["records"].type, JsonValue::Type::Null);
                     EXPECT_EQ(report["steps"]["after"].number, 2001);
                     EXPECT_EQ(report["segments"].size(), 0u);
                     EXPECT_EQ(report["movedSegments"].size(), 0u);
                 }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// The two copies lie in different folders, so this also shows that a different path alone is no
// change.
TEST_F(DiffBinaryTest, TheSameTrackTwicePrintsNothingAndExitsWithZero) {
    const std::string harbour = Harbour("old");
    const std::string copy = Harbour("same");
    const ToolRun run = Dump({"--diff", harbour, copy});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const JsonValue report = Json(harbour, copy, 0);
    EXPECT_FALSE(report["changed"].boolean);
    EXPECT_EQ(report["rows"].size(), 0u);
    EXPECT_EQ(report["boundaryTraces"]["min"]["after"].boolean, true);
}

TEST_F(DiffBinaryTest, AnArchiveComparesWithAnArchiveOrATrackFile) {
    // The edit below changes a loose Pass1.LP beside the archive, and the diff finds it, so lap
    // files are read from the folder here.
    const std::string ridgeway = Copy("old", "ridgeway", "RIDGEWAY.DAT");
    const std::string shifted = Copy("new", "ridgeway", "RIDGEWAY.DAT", [](const fs::path& f) {
        writer::ShiftLapRecords(f / "Pass1.LP", 10, 19, -0.5f);
    });
    const ToolRun run = Dump({"--diff", ridgeway, shifted});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    // The length is in bytes: the text has 44 characters, and the dash takes three bytes in UTF-8,
    // which makes 46. The shift was -0.5, but the line gives its size without the sign.
    EXPECT_EQ(lines[0].substr(0, 46), "Pass1.LP records 10\u201319 moved, at most 0.50 m");

    // Two different circuits: what both hold is compared, the rest counted.
    const ToolRun other = Dump({"--diff", Harbour("harbour"), ridgeway});
    EXPECT_EQ(other.exitStatus, 1) << other.err;
    const JsonValue report = Json("harbour/HARBOUR.TRK", ridgeway, 1);
    EXPECT_NE(report["segmentCount"]["before"].number, report["segmentCount"]["after"].number);
    // Position 0 means that the first row starts with "Segment", which "Segments" does as well.
    EXPECT_EQ(Rows(report)[0].find("Segment"), 0u);
}

TEST_F(DiffBinaryTest, ATrackThatDoesNotOpenExitsWithThree) {
    const std::string harbour = Harbour("old");
    const ToolRun missing = Dump({"--diff", "gone/HARBOUR.TRK", harbour});
    EXPECT_EQ(missing.exitStatus, 3);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "error: HARBOUR.TRK (in " + (folder_ / "gone").string() + "): File not found\n");
    const JsonValue old = Json("gone/HARBOUR.TRK", harbour, 3);
    EXPECT_FALSE(old["old"]["completed"].boolean);
    // When the old side fails, the new one has no entry to look into, although its path is good.
    EXPECT_EQ(old["new"].type, JsonValue::Type::Null);
    // Asks the member map itself, so the key must be absent and not merely null.
    EXPECT_EQ(old.members.count("changed"), 0u);

    // The track file is still there. A missing lap file is enough to keep a track from opening,
    // this time on the new side.
    const std::string cut = Harbour("cut", [](const fs::path& f) { fs::remove(f / "Pit.LP"); });
    EXPECT_EQ(Dump({"--diff", harbour, cut}).exitStatus, 3);
    const JsonValue refused = Json(harbour, cut, 3);
    EXPECT_TRUE(refused["old"]["completed"].boolean);
    EXPECT_FALSE(refused["new"]["completed"].boolean);
    EXPECT_EQ(refused["new"]["dialogs"][0]["text"].text, "File not found");
}

// None of the named files exist, yet the status is 2 and not 3: the command line is judged before
// a file is opened.
TEST_F(DiffBinaryTest, UsageErrorsExitWithTwo) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--diff", "a.trk"}, "option --diff needs OLD and NEW"},
        {{"--diff", "a.trk", "b.trk", "c.trk"}, "--diff takes no PATH"},
        {{"--diff", "a.trk", "b.trk", "--check"}, "--diff and --check do not go together"},
        {{"--profile", "p.csv", "--diff", "a.trk", "b.trk"},
         "--diff and --profile do not go together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const ToolRun run = Dump(c.args);
        EXPECT_EQ(run.exitStatus, 2);
        // Only the first line of the error text is compared; what follows it is left open.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("virelap-dump: ") + c.error);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace virelap::testing
