// The command line: what it writes, and what it says when asked wrongly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "support/temp_folder.h"
#include "tools/make_sample/cli.h"

namespace virelap::sample {
namespace {

using ::testing::HasSubstr;

// What one run gives back, with the two streams kept apart so that a test can tell an answer from
// a complaint.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as they are on disk, without newline translation, so two files can
// be compared exactly. A file that cannot be opened reads as empty.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the tool inside the test process with string streams in place of the console, so no program
// has to be started and args holds no program name.
ToolRun MakeSample(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunMakeSample(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(MakeSampleCli, WritesANamedSampleIntoANewFolder) {
    writer::TempFolder tmp;
    // The folder is named but not created here, so the run has to create it before it can write.
    const std::filesystem::path folder = tmp / "harbour";
    const ToolRun run = MakeSample({"harbour", folder.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> listed;
    std::istringstream lines(run.out);
    // The tool lists the files it wrote on stdout, one path to a line. The list is kept in order
    // because the track file is expected first.
    for (std::string line; std::getline(lines, line);) listed.push_back(line);
    // This must stop the test on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed.front(), (folder / "HARBOUR.TRK").string());
    for (const std::string& file : listed) EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

// The copies for the lap line check: the sample with its race line edited
// where the straight is long enough; every other file as the sample's.
TEST(MakeSampleCli, WritesCopiesWithTheRaceLineEdited) {
    writer::TempFolder tmp;
    const ToolRun plain = MakeSample({"harbour", (tmp / "plain").string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Each edit and the one file it changes.
    const std::pair<const char*, const char*> edits[] = {{"--kink", "Race.LP"},
                                                         {"--off-road", "Race.LP"},
                                                         {"--open-join", "HARBOUR.TRK"},
                                                         {"--moved-race", "Race.LP"}};
    // The edits all start from the same sample and go to folders of their own, so one edit cannot
    // show up in the comparison of another.
    for (const auto& [edit, changed] : edits) {
        SCOPED_TRACE(edit);
        const std::filesystem::path folder = tmp / edit;
        const ToolRun run = MakeSample({edit, "harbour", folder.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        for (const auto& entry : std::filesystem::directory_iterator(tmp / "plain")) {
            const std::string name = entry.path().filename().string();
            // One comparison covers both directions: the contents must be equal exactly when this
            // is not the file the edit changes. For --kink, Race.LP has to differ and HARBOUR.TRK
            // has to match.
            EXPECT_EQ(ReadAll(entry.path()) == ReadAll(folder / name), name != changed) << name;
        }
    }
}

TEST(MakeSampleCli, AnswersBadRequests) {
    writer::TempFolder tmp;
    const std::string dir = tmp.path().string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;  // on stdout when the status is 0, else on stderr
    };
    // Status 2 answers a command line that cannot be understood or names an unknown circuit;
    // status 1 answers a well-formed request that is too large. 300x16 parses, but 300 times 16 is
    // 4800, above the 4000 in the message.
    const Case cases[] = {
        {{"--help"}, 0, "--largest SEGMENTSxTRACES DIR"},
        {{}, 2, "Usage"},
        {{"harbour"}, 2, "Usage"},
        {{"nowhere", dir}, 2, "no sample circuit named nowhere"},
        {{"--largest", "250", dir}, 2, "SEGMENTSxTRACES"},
        {{"--largest", "300x16", dir}, 1, "at most 4000"},
        {{"--bogus", dir}, 2, "Usage"},
        {{"--kink", "nowhere", dir}, 2, "no sample circuit named nowhere"},
        {{"--off-road", "harbour"}, 2, "Usage"},
    };
    for (const Case& c : cases) {
        const ToolRun run = MakeSample(c.args);
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
        // The status picks the stream to search, so help printed on stderr or an error printed on
        // stdout fails the case.
        EXPECT_THAT(c.status == 0 ? run.out : run.err, HasSubstr(c.says))
            << ::testing::PrintToString(c.args);
    }
    // The cases share one folder, so a single look after the loop shows that neither the refusals
    // nor the help left a file in it.
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

}  // namespace
}  // namespace virelap::sample
