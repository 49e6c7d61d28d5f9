// virelap-dump --check run as a program, on written tracks and on the samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tools/check_circuit.h"
#include "tools/strict_json.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

// Runs the built program in a temporary folder that each test gets anew, so tracks can be named by
// relative paths and no test sees another's files.
class CheckBinaryTest : public ::testing::Test {
  protected:
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    // Goes through sh for what an argument list cannot express, such as sending both streams into
    // one file.
    ToolRun Shell(const std::string& command) {
        return RunTool("/bin/sh", {"-c", command}, folder_.path());
    }
    // The circuit in its own folder with six lap files of 100 records at lateral
    // position dlat; returns the track's path relative to the working folder.
    std::string PutCircuit(const std::string& name, const writer::TrkFile& trk, float dlat = 0.0f) {
        std::filesystem::create_directory(folder_.path() / name);
        writer::WriteBytes(folder_.path() / name / "TRACK.TRK", writer::Serialize(trk));
        writer::WriteLapFiles(folder_.path() / name,
                              writer::SameLaps(writer::UniformLap(100, dlat)));
        return name + "/TRACK.TRK";
    }
    // Lengthens the first straight in its header alone. The segments after it keep their places,
    // so its end overshoots the second turn's start by one metre along the heading: join 1/2
    // opens, while its heading and the other three joins stay as they were.
    static writer::TrkFile LongerStraight() {
        writer::TrkFile trk = ClosedCircuit();
        trk.SegmentHeaders[kFirstStraight].Length += kOneMetre;
        return trk;
    }

    // "error: NAME (in FOLDER): TEXT" of a file in the working folder.
    std::string ErrorLine(const std::string& name, const std::string& text) const {
        // The program names the folder by its resolved path, so a temporary folder reached through
        // a symbolic link must be resolved here too.
        return "error: " + name + " (in " + std::filesystem::canonical(folder_.path()).string() +
               "): " + text;
    }

  private:
    writer::TempFolder folder_;
};

TEST_F(CheckBinaryTest, AClosedTrackPrintsOnlyItsSummaryAndExitsWithZero) {
    const ToolRun run = Dump({"--check", PutCircuit("closed", ClosedCircuit())});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    // rfind with position 0 looks for a match at the start only, so this is a prefix test. The
    // figures after the prefix are left unchecked.
    EXPECT_EQ(lines[0].rfind("4 joins, 0 open; worst gap 0.0000 m at 0/1, worst heading ", 0), 0u)
        << lines[0];
}

// An open join is a finding, not a failure to run: it gives status 1, with the report on standard
// output and nothing on standard error.
TEST_F(CheckBinaryTest, AnOpenJoinIsReportedAndExitsWithOne) {
    const ToolRun run = Dump({"--check", PutCircuit("longer", LongerStraight())});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = LinesOf(run.out);
    // One line for the open join and one for the summary; the three closed joins get no line of
    // their own.
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // The prefix stops before the trace's index, because all three traces lie about one metre
    // apart at this join and tiny differences decide which is named.
    EXPECT_EQ(lines[0].rfind("1/2 straight/turn: gap 1.0000 m, heading 0.000 deg, trace distance "
                             "1.0000 m (trace ",
                             0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("4 joins, 1 open; worst gap 1.0000 m at 1/2,", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("worst trace distance 1.0000 m at 1/2"), std::string::npos);

    // A tolerance of two metres lets the same track pass.
    EXPECT_EQ(Dump({"--check", "--tolerance-m", "2", "longer/TRACK.TRK"}).exitStatus, 0);
}

TEST_F(CheckBinaryTest, JsonHoldsEveryFigureOfTheTracesAsRead) {
    // Lap paths 3 m off the centre make the rebuild add a trace beyond the
    // three of the file; the check measures the file's three.
    const std::string path = PutCircuit("wide", LongerStraight(), 3.0f);
    const ToolRun run = Dump({"--check", "--json", path});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(LinesOf(run.out).size(), 1u) << run.out;
    const JsonValue report = ParseStrictJson(run.out);
    EXPECT_EQ(report["open"]["path"].text, path);
    EXPECT_TRUE(report["open"]["completed"].boolean);
    // No tolerance option was given, so these are the defaults: a millimetre and a hundredth of a
    // degree.
    EXPECT_EQ(report["tolerance"]["m"].number, 0.001);
    EXPECT_EQ(report["tolerance"]["deg"].number, 0.01);
    EXPECT_EQ(report["count"]["joins"].number, 4.0);
    EXPECT_EQ(report["count"]["open"].number, 1.0);
    // All four joins are counted above, but only the open one is listed.
    ASSERT_EQ(report["joins"].size(), 1u);
    const JsonValue& join = report["joins"][0];
    EXPECT_EQ(join["from"].number, 1.0);
    EXPECT_EQ(join["to"].number, 2.0);
    EXPECT_EQ(join["fromKind"].text, "straight");
    EXPECT_EQ(join["toKind"].text, "turn");
    EXPECT_EQ(join["gap"].number, 1.0);
    EXPECT_EQ(join["heading"].number, 0.0);
    // One entry for each of the file's three traces; a fourth would mean that the rebuilt traces
    // were measured.
    ASSERT_EQ(join["traceDistance"].size(), 3u);
    ASSERT_EQ(join["heightStep"].size(), 3u);
    for (const JsonValue& distance : join["traceDistance"].items) {
        EXPECT_NEAR(distance.number, 1.0, 1e-4);
    }
    const JsonValue& worst = report["worst"];
    EXPECT_EQ(worst["gap"]["value"].number, 1.0);
    EXPECT_EQ(worst["gap"]["from"].number, 1.0);
    EXPECT_EQ(worst["gap"]["to"].number, 2.0);
    // A heading belongs to the join as a whole, so its worst figure has no trace index, unlike the
    // trace distance below.
    EXPECT_EQ(worst["heading"].members.count("trace"), 0u);
    EXPECT_EQ(worst["traceDistance"]["from"].number, 1.0);
    // Any of the file's traces 0 to 2 may be the worst, since they are nearly equal; 3 would be
    // the added one.
    EXPECT_LT(worst["traceDistance"]["trace"].number, 3.0);
    EXPECT_EQ(worst["heightStep"]["value"].number, 0.0);
}

// The same failure is told in two ways. Plain text puts it on standard error and leaves the output
// empty; with --json it goes into the report and standard error stays empty. Both runs end with
// status 3.
TEST_F(CheckBinaryTest, ATrackThatCannotBeReadFailsAsForTheDump) {
    const ToolRun plain = Dump({"--check", "gone.trk"});
    EXPECT_EQ(plain.exitStatus, 3);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, ErrorLine("gone.trk", "File not found") + "\n");

    const ToolRun json = Dump({"--check", "--json", "gone.trk"});
    EXPECT_EQ(json.exitStatus, 3);
    EXPECT_EQ(json.err, "");
    const JsonValue report = ParseStrictJson(json.out);
    // Only "open" is present: a track that was not read has no counts, joins or worst figures.
    EXPECT_EQ(report.size(), 1u);
    EXPECT_FALSE(report["open"]["completed"].boolean);
    EXPECT_EQ(report["open"]["dialogs"][0]["text"].text, "File not found");
}

// The unreadable track stands in the middle to show that the run goes on after it, and that its
// status 3 is not replaced by the 1 which the open join of the last track would give alone.
TEST_F(CheckBinaryTest, SeveralPathsAreCheckedInTurnAndAnyFaultFails) {
    const std::string closed = PutCircuit("closed", ClosedCircuit());
    const std::string longer = PutCircuit("longer", LongerStraight());
    const ToolRun run = Dump({"--check", closed, "gone.trk", longer});
    EXPECT_EQ(run.exitStatus, 3);
    const std::string gone = ErrorLine("gone.trk", "File not found");
    EXPECT_EQ(run.err, gone + "\n");
    const std::vector<std::string> lines = LinesOf(run.out);
    // Two lines for the closed track, two for the missing one and three for the open one, with a
    // blank line between tracks: 2 + 1 + 2 + 1 + 3 = 9.
    ASSERT_EQ(lines.size(), 9u) << run.out;
    EXPECT_EQ(lines[0], "==> closed/TRACK.TRK <==");
    EXPECT_EQ(lines[1].rfind("4 joins, 0 open;", 0), 0u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "==> gone.trk <==");
    EXPECT_EQ(lines[4], gone);  // its report
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "==> longer/TRACK.TRK <==");
    EXPECT_EQ(lines[7].rfind("1/2 straight/turn:", 0), 0u);
    EXPECT_EQ(lines[8].rfind("4 joins, 1 open;", 0), 0u);

    // Into one file by 2>&1, as on a terminal, the message shows once, under
    // its header.
    const ToolRun shared =
        Shell("'" + std::string(VIRELAP_DUMP_BINARY) + "' --check " + closed + " gone.trk 2>&1");
    EXPECT_EQ(shared.exitStatus, 3);
    const std::vector<std::string> sharedLines = LinesOf(shared.out);
    // Two lines, a blank and two lines make five; a message shown from both streams would make
    // six.
    ASSERT_EQ(sharedLines.size(), 5u) << shared.out;
    EXPECT_EQ(sharedLines[3], "==> gone.trk <==");
    EXPECT_EQ(sharedLines[4], gone);

    // A fault in an earlier track fails the run even when the last is closed.
    EXPECT_EQ(Dump({"--check", longer, closed}).exitStatus, 1);
    // The same path given twice is accepted and still ends with 0.
    EXPECT_EQ(Dump({"--check", closed, closed}).exitStatus, 0);

    const ToolRun json = Dump({"--check", "--json", closed, "gone.trk", longer});
    const std::vector<std::string> objects = LinesOf(json.out);
    // With --json each track is one object on one line, without headers or blank lines. The
    // unreadable track keeps its place, so the objects match the paths by position.
    ASSERT_EQ(objects.size(), 3u) << json.out;
    EXPECT_EQ(ParseStrictJson(objects[0])["count"]["open"].number, 0.0);
    EXPECT_FALSE(ParseStrictJson(objects[1])["open"]["completed"].boolean);
    EXPECT_EQ(ParseStrictJson(objects[2])["count"]["open"].number, 1.0);
}

// The committed sample circuits: every track file found under samples/ at
// test time, each beside its lap files.
std::vector<std::filesystem::path> SampleTracks() {
    // Looks exactly one folder deep, and returns an empty list when the samples folder does not
    // exist.
    std::vector<std::filesystem::path> tracks;
    const std::filesystem::path samples = VIRELAP_CHECK_SAMPLES_DIR;
    if (!std::filesystem::is_directory(samples)) return tracks;
    for (const auto& folder : std::filesystem::directory_iterator(samples)) {
        if (!folder.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            std::string extension = file.path().extension().string();
            // Upper-casing lets .trk and .TRK both match. The unsigned char parameter matters
            // because toupper is undefined for negative values other than EOF.
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            if (extension == ".TRK" || extension == ".DAT") tracks.push_back(file.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the output the same from run to run.
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

TEST_F(CheckBinaryTest, EveryJoinOfTheSampleCircuitsIsClosed) {
    const std::vector<std::filesystem::path> tracks = SampleTracks();
    // Without samples the loop would check nothing and pass, so the test is shown as skipped
    // instead.
    if (tracks.empty()) GTEST_SKIP() << "no sample circuits under " << VIRELAP_CHECK_SAMPLES_DIR;
    for (const std::filesystem::path& track : tracks) {
        const ToolRun run = Dump({"--check", track.string()});
        // Printed for passing tracks too, so the log shows how near each comes to the tolerance.
        std::cout << track.filename().string() << ": " << run.out;
        EXPECT_EQ(run.exitStatus, 0) << track << "\n" << run.out << run.err;
        EXPECT_EQ(run.err, "") << track;
        // The number of joins differs by track, so the match starts after it. The plural needs a
        // track of at least two joins, as a single one reads "1 join".
        EXPECT_NE(run.out.find(" joins, 0 open; worst gap "), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace virelap::testing
