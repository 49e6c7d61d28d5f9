// virelap-dump's exit statuses, one command line each, as a script sees
// them; and --help and the manual page list the table the run returns from.
#include "tools/dump/exit_status.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/track_writer.h"
#include "tools/check_circuit.h"
#include "tools/dump/options.h"
#include "tools/tool_runner.h"

namespace virelap::testing {
namespace {

namespace fs = std::filesystem;
using dump::ExitStatusRow;
using dump::ExitStatusTable;

// closed/: a circuit whose joins all close; open/: one with an open join;
// broken/: one without its Pass2.LP.
class ExitStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writer::TrkFile longer = ClosedCircuit();
        longer.SegmentHeaders[kFirstStraight].Length += kOneMetre;
        Put("closed", ClosedCircuit());
        Put("open", longer);
        Put("broken", ClosedCircuit());
        fs::remove(folder_ / "broken" / "Pass2.LP");
    }
    void Put(const std::string& name, const writer::TrkFile& trk) {
        fs::create_directory(folder_ / name);
        writer::WriteBytes(folder_ / name / "TRACK.TRK", writer::Serialize(trk));
        writer::WriteLapFiles(folder_ / name, writer::SameLaps(writer::UniformLap(100, 0.0f)));
    }
    int Dump(const std::vector<std::string>& args) {
        return RunTool(VIRELAP_DUMP_BINARY, args, folder_.path()).exitStatus;
    }

  private:
    writer::TempFolder folder_;
};

TEST_F(ExitStatusTest, EachCommandExitsWithItsStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::string closed = "closed/TRACK.TRK";
    const std::string open = "open/TRACK.TRK";
    const std::string broken = "broken/TRACK.TRK";
    const Case cases[] = {
        {{closed}, 0},
        {{"--json", closed, open}, 0},  // the joins are only judged by --check
        {{"--check", closed}, 0},
        {{"--help"}, 0},
        {{"--check", open}, 1},
        {{"--check", "--json", closed, open}, 1},
        {{"--check", "--tolerance-m", "x", closed}, 2},
        {{"--bogus", closed}, 2},
        {{"--obj", "closed/Race.LP", closed}, 2},  // an input named as an output
        {{broken}, 3},
        {{broken, closed}, 3},  // not only the last open counts
        {{closed, broken}, 3},
        {{"--json", "gone.trk"}, 3},
        {{"--check", closed, broken}, 3},
        {{"--check", open, broken}, 3},  // of an open join and a failed open, the failure
        {{"--obj", "lines.obj", closed, broken}, 3},  // and the FILE is not written
        {{"--obj", "no/folder/lines.obj", closed}, 4},
        {{"--check", "--profile", "no/folder/p.csv", open}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(Dump(c.args), c.status);
    }
}

std::vector<int> TableCodes() {
    std::vector<int> codes;
    for (const ExitStatusRow& row : ExitStatusTable()) codes.push_back(row.code);
    return codes;
}

TEST(ExitStatusListingTest, HelpListsEveryStatusWithItsMeaning) {
    const std::string usage(dump::UsageText());
    const size_t heading = usage.find("\nExit status (of those that apply, the largest):\n");
    ASSERT_NE(heading, std::string::npos) << usage;
    std::vector<int> listed;
    for (const ExitStatusRow& row : ExitStatusTable()) {
        const std::string line = "\n  " + std::to_string(row.code) + "  ";
        const size_t at = usage.find(line, heading);
        ASSERT_NE(at, std::string::npos) << row.code;
        // The meaning's first words follow the code.
        EXPECT_EQ(usage.substr(at + line.size(), 12), row.meaning.substr(0, 12)) << row.code;
        listed.push_back(row.code);
    }
    EXPECT_EQ(listed, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(TableCodes(), listed);
}

TEST(ExitStatusListingTest, TheManualPageTagsEveryStatus) {
    const std::string page = ReadWholeFile(VIRELAP_DUMP_MANUAL_PAGE);
    const size_t section = page.find("\n.SH EXIT STATUS\n");
    ASSERT_NE(section, std::string::npos);
    const size_t end = page.find("\n.SH ", section + 1);
    std::vector<int> tagged;
    for (size_t at = page.find("\n.TP\n.B ", section); at < end;
         at = page.find("\n.TP\n.B ", at + 1)) {
        tagged.push_back(std::stoi(page.substr(at + 8)));
    }
    EXPECT_EQ(tagged, TableCodes());
    EXPECT_NE(
        page.find(".B 1\n\\fB\\-\\-check\\fR found an open join, \\fB\\-\\-check\\-lines\\fR a "
                  "lap line off its road or kinking, or \\fB\\-\\-diff\\fR found a change.\n"),
        std::string::npos)
        << page.substr(section, end - section);
}

}  // namespace
}  // namespace virelap::testing
