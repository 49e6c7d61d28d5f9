// virelap-dump run as a program: arguments in, exit status and output out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tests/support/expected_log.h"
#include "tools/report_expectations.h"
#include "tools/strict_json.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

// The tests write small tracks into a temporary folder, run the program with that as its working
// folder, and check exit status, standard output and standard error. The first fixture starts with
// an empty folder and serves wrong command lines and files that do not open. The second builds on
// it with a good track of ten steps in track/, which its tests open, damage or combine with a
// failing one. A problem shows up in two forms, an error line on standard error in a plain run and
// a dialog entry in the --json report, and several tests run both on the same files to hold them
// together.
constexpr const char* kUsageHead = "Usage: virelap-dump [--json] [--obj FILE] PATH...\n";

// The folder is private and reached through Folder(), so a derived fixture can put files into it
// but cannot replace it. It is new for each test.
class DumpBinaryTest : public ::testing::Test {
  protected:
    ToolRun Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path());
    }
    const std::filesystem::path& Folder() const { return folder_.path(); }
    // "error: NAME (in FOLDER): TEXT" of a file in a folder under the working one.
    std::string ErrorLine(const std::string& folder, const std::string& name,
                          const std::string& text) const {
        // canonical() resolves symbolic links and throws for a path that does not exist, so it is
        // applied to the temporary folder alone. The subfolder is appended as text and need not
        // exist, as with "no" in the missing file test.
        std::string absolute = std::filesystem::canonical(folder_.path()).string();
        // An empty folder means the working folder itself; without this check the expected text
        // would end in a stray slash.
        if (!folder.empty()) absolute += "/" + folder;
        return "error: " + name + " (in " + absolute + "): " + text + "\n";
    }

  private:
    writer::TempFolder folder_;
};

// In order: nothing at all, an option without a path, an unknown option, and --obj as the last
// argument with no FILE after it.
TEST_F(DumpBinaryTest, UsageErrorsExitWithTwoAndPrintTheUsage) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"--json"}, {"--bogus", "a.dat"}, {"a.dat", "--obj"}}) {
        const ToolRun run = Dump(args);
        EXPECT_EQ(run.exitStatus, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        // rfind with start 0 can match at position 0 only, so this asks whether the text begins
        // with the prefix.
        EXPECT_EQ(run.err.rfind("virelap-dump: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(kUsageHead), std::string::npos) << run.err;
    }
}

// Help that was asked for goes to standard output with status 0, while the same usage after an
// error goes to standard error with status 2.
TEST_F(DumpBinaryTest, HelpPrintsTheUsageAndExitsWithZero) {
    const ToolRun run = Dump({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.rfind(kUsageHead, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST_F(DumpBinaryTest, AMissingFileIsAnIoErrorOnStderr) {
    const ToolRun run = Dump({"no/such.dat"});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, ErrorLine("no", "such.dat", "File not found"));
}

TEST_F(DumpBinaryTest, AMissingFileInJsonIsAnIoDialogOfAnOpenNotCompleted) {
    // Relative paths are opened from the working folder and reported as given.
    std::filesystem::create_directory(Folder() / "sub");
    // The second name holds the single byte E9, which is not valid UTF-8. JSON text has to be
    // Unicode, so the report is expected to give it as the two bytes C3 A9, the same letter in
    // UTF-8. The first path keeps its "sub/.." part as it was typed.
    const ToolRun run = Dump({"--json", "sub/../gone.TRK", "sub/caf\xe9.dat"});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.err, "");
    const JsonValue report = ParseStrictJson(run.out);
    ASSERT_EQ(report["opens"].size(), 2u);
    EXPECT_EQ(report["opens"][0]["path"].text, "sub/../gone.TRK");
    EXPECT_EQ(report["opens"][1]["path"].text, "sub/caf\xc3\xa9.dat");
    for (const JsonValue& open : report["opens"].items) {
        // The type is checked beside the value, so that "completed" has to be a real JSON false.
        EXPECT_EQ(open["completed"].type, JsonValue::Type::Bool);
        EXPECT_FALSE(open["completed"].boolean);
        EXPECT_EQ(open["beeps"].number, 0.0);
        ASSERT_EQ(open["dialogs"].size(), 1u);
        EXPECT_EQ(open["dialogs"][0]["kind"].text, "io");
        EXPECT_EQ(open["dialogs"][0]["text"].text, "File not found");
        // The text names no file: the file key does, as it was opened.
        EXPECT_EQ(open["dialogs"][0]["file"].text, open["path"].text);
    }
    // No open completed, so the rest of the report is held against the state before any track.
    ExpectStartUpReport(report);
}

TEST_F(DumpBinaryTest, ARefusedTrackIsAnErrorDialogAfterABeep) {
    writer::TrkFile trk;
    // Only the magic is changed from the writer's default, so the refusal below comes from these
    // four bytes.
    trk.Magic = {'J', 'U', 'N', 'K'};
    writer::WriteBytes(Folder() / "junk.trk", writer::Serialize(trk));

    const ToolRun plain = Dump({"junk.trk"});
    EXPECT_EQ(plain.exitStatus, 3);
    EXPECT_EQ(plain.err, ErrorLine("", "junk.trk", "Not a valid GPL TRK file."));
    // An archive without its track is the archive's fault.
    std::filesystem::create_directory(Folder() / "dat");
    // The packed OTHER.TRK has the same wrong magic, so the message about the archive also shows
    // that it comes in place of the one about the track.
    writer::WriteBytes(Folder() / "dat" / "junk.dat",
                       writer::Serialize(writer::PackDat({{"OTHER.TRK", writer::Serialize(trk)}})));
    EXPECT_EQ(Dump({"dat/junk.dat"}).err,
              ErrorLine("dat", "junk.dat", "Not a valid track DAT file."));

    const ToolRun run = Dump({"--json", "junk.trk"});
    EXPECT_EQ(run.exitStatus, 3);
    // Copied, not bound by reference: the parsed report is a temporary that ends with this
    // statement.
    const JsonValue open = ParseStrictJson(run.out)["opens"][0];
    EXPECT_FALSE(open["completed"].boolean);
    // A refused file beeps once, whereas the missing files above are reported with no beep.
    EXPECT_EQ(open["beeps"].number, 1.0);
    ASSERT_EQ(open["dialogs"].size(), 1u);
    EXPECT_EQ(open["dialogs"][0]["kind"].text, "error");
    EXPECT_EQ(open["dialogs"][0]["text"].text, "Not a valid GPL TRK file.");
    // The text names no file: the entry does.
    EXPECT_EQ(open["dialogs"][0]["file"].text, "junk.trk");
    EXPECT_EQ(open["dialogs"][0].members.count("detail"), 0u);
}

// Where the system's text alone does not say what is wrong, the dialog's
// entry explains it; the text stays as it is.
TEST_F(DumpBinaryTest, AFolderOrAFileTooShortForATrackIsExplainedInTheDetail) {
    std::filesystem::create_directory(Folder() / "HARBOUR");
    // Six bytes, so reading the header runs into the end of the file before there is anything to
    // judge.
    writer::WriteBytes(Folder() / "notes.TRK", {'h', 'e', 'l', 'l', 'o', '\n'});
    struct Case {
        const char* path;
        const char* named;  // by the plain error line
        const char* text;
        const char* detail;
    };
    // Error 21 is the system's number for reading a folder as a file, which says little to a user;
    // the detail puts it in words. The folder is given with and without a closing slash because
    // the two outputs treat the slash differently.
    const Case cases[] = {
        {"HARBOUR", "HARBOUR", "I/O error 21", "HARBOUR is a folder, not a track file."},
        {"HARBOUR/", "HARBOUR", "I/O error 21", "HARBOUR is a folder, not a track file."},
        {"notes.TRK", "notes.TRK", "Read beyond end of file",
         "The file is shorter than a GPL track's header; it is probably not a track."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ToolRun plain = Dump({c.path});
        EXPECT_EQ(plain.err, std::string("error: ") + c.named + " (in " + Folder().string() +
                                 "): " + c.text + "\n");
        const ToolRun run = Dump({"--json", c.path});
        EXPECT_EQ(run.exitStatus, 3);
        const JsonValue dialogs = ParseStrictJson(run.out)["opens"][0]["dialogs"];
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]["text"].text, c.text);
        // The path is repeated as given, so "HARBOUR/" keeps its slash here while the plain error
        // line drops it.
        EXPECT_EQ(dialogs[0]["file"].text, c.path);
        EXPECT_EQ(dialogs[0]["detail"].text, c.detail);
    }
}

// A straight of ten scene units along +X with three traces, and six lap files
// of ten records half a unit toward the max side: ten steps of one unit.
class DumpTrackTest : public DumpBinaryTest {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(Folder() / "track");
        // The length is in track units: 196850 / 19685 = 10 scene units. The outer traces at 20000
        // lie about 1.016 units to either side of the centre.
        const writer::TrkFile trk =
            writer::TrackBuilder({-20000, 0, 20000}).StartAt(0, 0, 0).Straight(196850).Build();
        writer::WriteBytes(Folder() / "track" / "TRACK.TRK", writer::Serialize(trk));
        // The lap position 0.5 is in scene units already, unlike the trace positions above.
        writer::WriteLapFiles(Folder() / "track", writer::SameLaps(writer::UniformLap(10, 0.5f)));
    }
};

// Entry 0 is there before any open: a plain run does not print it, and opening a second track does
// not repeat it. The tests below count on both.
const std::vector<std::string> kTrackLog = testing::CompletedOpenLog(10, 9, false, false);

std::vector<std::string> Texts(const JsonValue& array) {
    std::vector<std::string> texts;
    for (const JsonValue& item : array.items) texts.push_back(item.text);
    return texts;
}

// One node per step at x = 0 .. 9 and lateral position dlat, then the closing
// node on the first.
void ExpectStepLine(const JsonValue& line, double dlat) {
    // Ten steps and the closing node make eleven. A failed ASSERT leaves this function only, not
    // the test that called it.
    ASSERT_EQ(line.size(), 11u);
    for (size_t k = 0; k < 11; ++k) {
        // The remainder brings the closing node back to the start: k = 9 gives x = 9, and k = 10
        // gives x = 0.
        EXPECT_NEAR(line[k][0].number, static_cast<double>(k % 10), 1e-5) << k;
        EXPECT_NEAR(line[k][1].number, dlat, 1e-5) << k;
        EXPECT_NEAR(line[k][2].number, 0.0, 1e-5) << k;
    }
}

TEST_F(DumpTrackTest, PrintsTheLogAsItGoesAndExitsWithZero) {
    const ToolRun run = Dump({"track/TRACK.TRK"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string expected;
    // Starts at 1 because the first entry is in the JSON log but not on standard output.
    for (size_t i = 1; i < kTrackLog.size(); ++i) expected += kTrackLog[i] + "\n";
    EXPECT_EQ(run.out, expected);
}

TEST_F(DumpTrackTest, JsonHoldsTheBuiltTrack) {
    const ToolRun run = Dump({"--json", "track/TRACK.TRK"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const JsonValue report = ParseStrictJson(run.out);

    ASSERT_EQ(report["opens"].size(), 1u);
    const JsonValue& open = report["opens"][0];
    EXPECT_EQ(open["path"].text, "track/TRACK.TRK");
    EXPECT_TRUE(open["completed"].boolean);
    EXPECT_EQ(open["beeps"].number, 0.0);
    EXPECT_EQ(open["dialogs"].size(), 0u);
    EXPECT_EQ(Texts(report["log"]), kTrackLog);

    EXPECT_EQ(report["traceCount"].number, 3.0);
    ASSERT_EQ(report["traceDLat"].size(), 3u);
    // Trace positions are reported as the track file has them, in track units, while the lines
    // further down are in scene units.
    EXPECT_EQ(report["traceDLat"][0].number, -20000.0);
    EXPECT_EQ(report["traceDLat"][2].number, 20000.0);
    EXPECT_EQ(report["followIndex"].number, 0.0);
    // Ten steps are numbered 0 to 9, so the last index is one less than the progress maximum of
    // 10.
    EXPECT_EQ(report["followLast"].number, 9.0);
    EXPECT_EQ(report["progress"]["max"].number, 10.0);
    EXPECT_EQ(report["progress"]["position"].number, 10.0);

    ExpectStepLine(report["centerLine"], 0.0);
    for (const JsonValue& lap : report["lapLines"].items) ExpectStepLine(lap, 0.5);
    // Target on the first centre point, the camera 1000 above it.
    const JsonValue& first = report["centerLine"][0];
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(report["target"][i].number, first[i].number);
    EXPECT_EQ(report["camera"][0].number, first[0].number);
    EXPECT_EQ(report["camera"][1].number, first[1].number);
    // The sum is made in float and then widened, as the expected value has to be rounded in the
    // same way for an exact comparison. With the first point at height 0 it is 1000.
    EXPECT_EQ(report["camera"][2].number,
              static_cast<double>(static_cast<float>(first[2].number) + 1000.0f));

    const JsonValue& traces = report["traceLines"];
    // The report has 18 trace entries however many traces the track has. Those from 3 on must be
    // there and be empty.
    for (size_t j = 0; j < 18; ++j) {
        if (j >= 3) {
            EXPECT_EQ(traces[j].size(), 0u) << j;
            continue;
        }
        ASSERT_GT(traces[j].size(), 0u) << j;
        // Trace 1 is the centre: j = 0 gives -20000 / 19685, about -1.016, j = 1 gives 0, and j =
        // 2 gives about 1.016.
        const double dlat = (static_cast<double>(j) - 1.0) * 20000.0 / 19685.0;
        for (const JsonValue& node : traces[j].items) EXPECT_NEAR(node[1].number, dlat, 1e-5);
    }
}

TEST_F(DumpTrackTest, StateCarriesOverAndAnyOpenThatFailsFailsTheRun) {
    // A failed open after a completed one leaves the track as it was.
    const ToolRun failedLast = Dump({"--json", "track/TRACK.TRK", "gone.trk"});
    EXPECT_EQ(failedLast.exitStatus, 3);
    const JsonValue report = ParseStrictJson(failedLast.out);
    ASSERT_EQ(report["opens"].size(), 2u);
    EXPECT_TRUE(report["opens"][0]["completed"].boolean);
    EXPECT_FALSE(report["opens"][1]["completed"].boolean);
    EXPECT_EQ(report["opens"][1]["dialogs"][0]["text"].text, "File not found");
    // The log equals that of one completed open, so the failed one has added no entry to it.
    EXPECT_EQ(Texts(report["log"]), kTrackLog);
    EXPECT_EQ(report["traceCount"].number, 3.0);
    ExpectStepLine(report["centerLine"], 0.0);

    // However the later ones go.
    const ToolRun completedLast = Dump({"gone.trk", "track/TRACK.TRK"});
    // The good track comes last here, and its success does not clear the failure before it: the
    // status tells of the whole run.
    EXPECT_EQ(completedLast.exitStatus, 3);
    EXPECT_EQ(completedLast.err, ErrorLine("", "gone.trk", "File not found"));

    // Opening the same track twice logs it twice and builds it once more.
    const ToolRun twice = Dump({"--json", "track/TRACK.TRK", "track/TRACK.TRK"});
    EXPECT_EQ(twice.exitStatus, 0);
    const JsonValue again = ParseStrictJson(twice.out);
    // Each open adds the entries after the first: a log of n entries becomes 1 + 2(n - 1) = 2n -
    // 1.
    EXPECT_EQ(again["log"].size(), 2 * kTrackLog.size() - 1);
    ExpectStepLine(again["centerLine"], 0.0);
}

// A refused track of five traces after the track of three: the report is the
// first track's, as if the second had never been tried.
TEST_F(DumpTrackTest, ARefusedOpenLeavesTheTrackOnScreen) {
    std::filesystem::create_directory(Folder() / "bad");
    // Differs from the first track in whatever is compared below: five traces instead of three,
    // about 15.2 units long instead of 10, 20 lap records instead of 10, and laps at 1.5 instead
    // of 0.5. Anything left over from it would show.
    const writer::TrkFile wide = writer::TrackBuilder({-40000, -20000, 0, 20000, 40000})
                                     .StartAt(0, 0, 0)
                                     .Straight(300000)
                                     .Build();
    writer::WriteBytes(Folder() / "bad" / "WIDE.TRK", writer::Serialize(wide));
    writer::LapSet laps = writer::SameLaps(writer::UniformLap(20, 1.5f));
    // The track file itself is well formed; the refusal comes from the first lap file, MinRace.LP,
    // so it strikes after the track has been found.
    laps[0].Version = 1;
    writer::WriteLapFiles(Folder() / "bad", laps);

    // The same track opened alone gives the expected values, so they need not be written out
    // again.
    const JsonValue good = ParseStrictJson(Dump({"--json", "track/TRACK.TRK"}).out);
    const ToolRun run = Dump({"--json", "track/TRACK.TRK", "bad/WIDE.TRK"});
    EXPECT_EQ(run.exitStatus, 3);
    const JsonValue report = ParseStrictJson(run.out);
    const JsonValue& dialog = report["opens"][1]["dialogs"][0];
    EXPECT_EQ(dialog["text"].text,
              "The file is more than likely an IndyCar 1/2, CART, or NASCAR 1/2/99/3 Lap File");
    EXPECT_EQ(dialog["file"].text, "bad/MinRace.LP");
    EXPECT_EQ(report["traceCount"].number, good["traceCount"].number);
    ASSERT_EQ(report["traceDLat"].size(), good["traceDLat"].size());
    for (size_t j = 0; j < good["traceDLat"].size(); ++j) {
        EXPECT_EQ(report["traceDLat"][j].number, good["traceDLat"][j].number) << j;
    }
    EXPECT_EQ(report["followLast"].number, good["followLast"].number);
    ExpectStepLine(report["centerLine"], 0.0);
    ExpectStepLine(report["lapLines"][0], 0.5);
}

// The dialogs whose text names no file name it in their file key, as opened;
// those whose text names it have none. The plain error line names the file
// the message is about, or the track file whose folder holds the lap file
// that the text names.
TEST_F(DumpTrackTest, DialogsGiveTheFileTheirTextDoesNotName) {
    // A lap file like those of the fixture except for its version and, where given, its length in
    // bytes. Without a length the file is written whole.
    auto lap = [](uint32_t version, std::optional<size_t> bytes = std::nullopt) {
        writer::LapFile file = writer::UniformLap(10, 0.5f);
        file.Version = static_cast<int32_t>(version);
        file.ByteLength = bytes;
        return file;
    };
    struct Case {
        const char* lapFile;
        std::optional<writer::LapFile> replacement;  // none: the file is removed
        const char* text;
        std::optional<std::string> file;
        const char* named;                   // by the plain error line
        const char* folderDetail = nullptr;  // a folder in the file's place, and its detail
    };
    // The row with 7 bytes is the one whose text already names the lap file. It therefore expects
    // no file key, and TRACK.TRK in the plain error line.
    const Case cases[] = {
        {"Pass2.LP", std::nullopt, "File not found", "track/Pass2.LP", "Pass2.LP"},
        {"Race.LP", lap(65539), "The file is a N4/N2002/N2003 Lap File", "track/Race.LP",
         "Race.LP"},
        {"Pit.LP", lap(65540), "The file is of an unkown type.", "track/Pit.LP", "Pit.LP"},
        {"Pit.LP", lap(kGplLapVersion, 7),
         "Pit.LP is 7 bytes long; a lap file holds at least 8 bytes.", std::nullopt, "TRACK.TRK"},
        {"Race.LP", std::nullopt, "I/O error 21", "track/Race.LP", "Race.LP",
         "Race.LP is a folder, not a lap file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Writes the six lap files anew, so that the damage of the row before is gone. Without it
        // the missing Pass2.LP of the first row would still be reported in the later ones.
        writer::WriteLapFiles(Folder() / "track", writer::SameLaps(writer::UniformLap(10, 0.5f)));
        const std::filesystem::path path = Folder() / "track" / c.lapFile;
        if (c.replacement) {
            writer::WriteBytes(path, writer::Serialize(*c.replacement));
        } else {
            std::filesystem::remove(path);
        }
        // Works only because such a row has no replacement, so that the file of this name has just
        // been removed.
        if (c.folderDetail) std::filesystem::create_directory(path);
        const ToolRun run = Dump({"--json", "track/TRACK.TRK"});
        EXPECT_EQ(run.exitStatus, 3);
        // A second run on the same files, this time without --json, to check the error line beside
        // the dialog.
        EXPECT_EQ(Dump({"track/TRACK.TRK"}).err, ErrorLine("track", c.named, c.text));
        const JsonValue dialogs = ParseStrictJson(run.out)["opens"][0]["dialogs"];
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]["text"].text, c.text);
        if (c.file) {
            EXPECT_EQ(dialogs[0]["file"].text, *c.file);
        } else {
            // The key must be absent, not null or empty.
            EXPECT_EQ(dialogs[0].members.count("file"), 0u);
        }
        if (c.folderDetail) {
            EXPECT_EQ(dialogs[0]["detail"].text, c.folderDetail);
            // An empty folder can be removed like a file. Left in place, it would block the lap
            // file that a following row writes under this name.
            std::filesystem::remove(path);
        } else {
            EXPECT_EQ(dialogs[0].members.count("detail"), 0u);
        }
    }
}

TEST_F(DumpTrackTest, ObjHoldsOneNamedPolylinePerFilledLine) {
    const ToolRun run = Dump({"--obj", "lines.obj", "track/TRACK.TRK"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::istringstream obj(ReadWholeFile(Folder() / "lines.obj"));
    std::vector<std::string> names;
    size_t vertices = 0;
    size_t objectStart = 0;  // vertices before the current object
    std::string line;
    while (std::getline(obj, line)) {
        if (line.rfind("o ", 0) == 0) {
            names.push_back(line.substr(2));
            objectStart = vertices;
        } else if (line.rfind("v ", 0) == 0) {
            ++vertices;
        } else if (line.rfind("l ", 0) == 0) {
            // The polyline runs through the object's own vertices in order.
            std::istringstream indices(line.substr(2));
            // OBJ vertex numbers start at 1 and run on through the whole file. If the first object
            // has 11 vertices, the line of the second starts at 12.
            size_t expected = objectStart + 1;
            size_t index = 0;
            while (indices >> index) EXPECT_EQ(index, expected++) << names.back();
            // After the loop this is one past the last index read, so it matches only if the line
            // used the object's vertices to the last one. It also needs the vertices to stand
            // before their line in the file.
            EXPECT_EQ(expected, vertices + 1) << names.back();
        }
    }
    // Names and order are both fixed. Of the 18 trace entries only the three filled ones appear,
    // so an empty line gets no object at all.
    EXPECT_EQ(names, (std::vector<std::string>{"CenterLine", "MinRace", "Pass1", "Race", "Pass2",
                                               "MaxRace", "Pit", "Trace0", "Trace1", "Trace2"}));
}

}  // namespace
}  // namespace virelap::testing
