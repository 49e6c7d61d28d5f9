// virelap-dump --check-lines run as a program: on the samples, which are
// clean, and on the two copies of Harbour whose race line the sample maker
// got wrong on purpose; its text, its JSON, its options and exit statuses.
#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_folder.h"
#include "tools/make_sample/layout_plan.h"
#include "tools/make_sample/named_layouts.h"
#include "tools/make_sample/track_build.h"
#include "tools/strict_json.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

// Each test gets a fresh fixture and so a temporary folder of its own, which is why two tests can
// both write a copy named "kink" without meeting. Dump hands the same folder to RunTool, and a
// copy has to be written by PutHarbour before the Dump call that reads it.
class LineCheckBinaryTest : public ::testing::Test {
  protected:
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    // Harbour as the sample maker writes it with `edit`, in a folder of its own.
    std::string PutHarbour(const std::string& name, sample::LapEdit edit) {
        const std::filesystem::path folder = folder_.path() / name;
        std::filesystem::create_directory(folder);
        sample::WriteTrack(sample::PlanFromLayout(*sample::FindLayout("harbour")), folder, edit);
        // The path is relative to folder_, so it fits runs started through Dump, which passes that
        // folder on.
        return name + "/HARBOUR.TRK";
    }

  private:
    writer::TempFolder folder_;
};

// Figures of two lines without a finding in the kinked copy. Two runs of that test print them: the
// full one after its finding, the one with --lines at the very top.
const char* const kHarbourFigures[] = {
    "MinRace.LP: 1832.81 m long, largest step 0.17 m at record 804, 0 records off the road",
    "Pass1.LP: 1859.88 m long, largest step 0.22 m at record 413, 0 records off the road",
};

TEST_F(LineCheckBinaryTest, TheSamplesAreCleanUnderTheDefaultLimit) {
    for (const char* track : {"harbour/HARBOUR.TRK", "ridgeway/RIDGEWAY.DAT"}) {
        SCOPED_TRACE(track);
        const ToolRun run =
            Dump({"--check-lines", std::string(VIRELAP_CHECK_SAMPLES_DIR) + "/" + track});
        EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = LinesOf(run.out);
        // Six lap lines, two boundary traces and the summary make nine; a finding would add a
        // line. Stopping here on a wrong count also keeps back() from being called on an empty
        // vector.
        ASSERT_EQ(lines.size(), 9u) << run.out;
        // The number of records stands between the two parts compared and is left open, so one
        // check serves both tracks.
        EXPECT_TRUE(lines.back().starts_with("6 lines, ")) << lines.back();
        EXPECT_TRUE(lines.back().ends_with(
            " records, 0 findings; kink limit 10 deg, 0 segments without surfaces"))
            << lines.back();
    }
}

// The finding covers the pushed record 479 and its neighbour on either side. Its figures fit
// together: a sideways step of 5.00 m between records about 0.93 m apart turns the line by about
// 79.5 deg, and coming straight back doubles that to 159 deg.
TEST_F(LineCheckBinaryTest, ACopyWithARecordPushedSidewaysHasOneKink) {
    const std::string track = PutHarbour("kink", sample::LapEdit::Kink);
    const ToolRun run = Dump({"--check-lines", track});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    // Findings come first, then the six lap lines, the two traces and the summary. Race is the
    // third lap line, so with one finding ahead it is at index 3, and the traces are at 7 and 8.
    ASSERT_EQ(lines.size(), 10u) << run.out;
    EXPECT_EQ(lines[0],
              "Race.LP records 478\u2013480, segment 13: kink of 159.0 deg at record 479");
    EXPECT_EQ(lines[1], kHarbourFigures[0]);
    EXPECT_EQ(lines[2], kHarbourFigures[1]);
    EXPECT_EQ(lines[3],
              "Race.LP: 1865.92 m long, largest step 5.00 m at record 479, 0 records off the road");
    EXPECT_EQ(lines[7],
              "Min-side boundary trace: Surface 0 of segment 0, 3.00 m beyond the "
              "min-side trace");
    EXPECT_EQ(lines[8],
              "Max-side boundary trace: Surface 3 of segment 0, 12.00 m beyond the "
              "max-side trace");
    EXPECT_EQ(lines[9],
              "6 lines, 2000 records, 1 finding; kink limit 10 deg, 0 segments without "
              "surfaces");
    // A limit above the kink, or the race line left out: nothing found.
    EXPECT_EQ(Dump({"--check-lines", "--kink-degrees", "159.5", track}).exitStatus, 0);
    // The names are matched whatever their case, as "pass1" shows. Leaving lines out drops their
    // figures and findings but not the boundary traces, and the record count stays 2000 for two
    // lines as for six, so it is no sum over the lines checked.
    const ToolRun without = Dump({"--check-lines", "--lines", "MinRace,pass1", track});
    EXPECT_EQ(without.exitStatus, 0);
    EXPECT_EQ(LinesOf(without.out),
              (std::vector<std::string>{
                  kHarbourFigures[0], kHarbourFigures[1],
                  "Min-side boundary trace: Surface 0 of segment 0, 3.00 m beyond the min-side "
                  "trace",
                  "Max-side boundary trace: Surface 3 of segment 0, 12.00 m beyond the max-side "
                  "trace",
                  "2 lines, 2000 records, 0 findings; kink limit 10 deg, 0 segments without "
                  "surfaces"}));
}

TEST_F(LineCheckBinaryTest, JsonOfACopyRunningOffTheRoad) {
    const std::string track = PutHarbour("off", sample::LapEdit::OffRoad);
    const ToolRun run = Dump({"--check-lines", "--json", "--kink-degrees", "7.5", track});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    ASSERT_EQ(LinesOf(run.out).size(), 1u);
    const JsonValue report = ParseStrictJson(run.out);
    EXPECT_TRUE(report["open"]["completed"].boolean);
    // 7.5 has an exact binary form, so plain equality holds after the trip through text.
    EXPECT_EQ(report["kinkDegrees"].number, 7.5);
    EXPECT_EQ(report["count"]["findings"].number, 3.0);
    EXPECT_EQ(report["count"]["records"].number, 2000.0);
    EXPECT_EQ(report["count"]["segmentsWithoutSurfaces"].number, 0.0);
    // The kink is at index 0 and the run off the road at index 1; the third finding is only
    // counted.
    const JsonValue& off = report["findings"][1];
    EXPECT_EQ(off["line"].text, "Race");
    EXPECT_EQ(off["file"].text, "Race.LP");
    EXPECT_EQ(off["kind"].text, "offRoad");
    EXPECT_EQ(off["side"].text, "max");
    // Both ends belong to the run: 479 to 518 is 518 - 479 + 1 = 40 records, the number given as
    // recordsOffRoad for Race, the third entry of "lines".
    EXPECT_EQ(off["firstRecord"].number, 479.0);
    EXPECT_EQ(off["lastRecord"].number, 518.0);
    EXPECT_EQ(off["firstSegment"].number, 13.0);
    EXPECT_EQ(off["lastSegment"].number, 13.0);
    // A distance is worked out in floating point and needs a tolerance; the record and segment
    // numbers are whole and compare exactly.
    EXPECT_NEAR(off["largest"].number, 3.0, 1e-6);
    EXPECT_EQ(off["at"].number, 479.0);
    EXPECT_EQ(off["text"].text,
              "Race.LP records 479\u2013518, segment 13: off the road on the max side, at most "
              "3.00 m at record 479");
    EXPECT_EQ(report["findings"][0]["kind"].text, "kink");
    // A kink belongs to neither side of the road, so its side is null and not an empty text.
    EXPECT_EQ(report["findings"][0]["side"].type, JsonValue::Type::Null);
    ASSERT_EQ(report["lines"].size(), 6u);
    EXPECT_EQ(report["lines"][2]["recordsOffRoad"].number, 40.0);
    ASSERT_EQ(report["boundaryTraces"].size(), 2u);
    const JsonValue& max = report["boundaryTraces"][1];
    EXPECT_EQ(max["side"].text, "max");
    EXPECT_EQ(max["source"].text, "surface");
    EXPECT_EQ(max["segment"].number, 0.0);
    EXPECT_EQ(max["surface"].number, 3.0);
}

TEST_F(LineCheckBinaryTest, UsageErrorsAndTracksThatDoNotOpen) {
    const std::string track = PutHarbour("kink", sample::LapEdit::Kink);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;  // the first line of stderr
    };
    // Status 2 stands for a command line that is refused, 3 for a track that does not open. 180 is
    // the first value outside the range of --kink-degrees. The last case pairs a missing track
    // with the kinked copy, which alone would give 1, and the run still ends with 3.
    const Case cases[] = {
        {{"--check-lines", "--kink-degrees", "180", track},
         2,
         "virelap-dump: option --kink-degrees needs a number of 0 or more, below 180"},
        {{"--check-lines", "--lines", "Race,Centre", track},
         2,
         "virelap-dump: option --lines needs lap lines by name, such as Race,Pass1: MinRace, "
         "Pass1, Race, Pass2, MaxRace or Pit"},
        {{"--kink-degrees", "5", track},
         2,
         "virelap-dump: option --kink-degrees needs --check-lines"},
        {{"--check", "--check-lines", track},
         2,
         "virelap-dump: --check and --check-lines do not go together"},
        {{"--check-lines", "nowhere/HARBOUR.TRK", track}, 3, "error: HARBOUR.TRK (in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ToolRun run = Dump(c.args);
        EXPECT_EQ(run.exitStatus, c.status);
        // Searching backwards from position 0 can only match at the start, so this compares a
        // prefix; the last case needs that, as the temporary folder follows its text. With nothing
        // on stderr, at(0) throws and the test fails.
        EXPECT_EQ(LinesOf(run.err).at(0).rfind(c.says, 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace virelap::testing
