// virelap [--help] [--version] [PATH]: the parse, and the built program
// answering --help, --version and a bad option with no display at all.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "support/temp_folder.h"
#include "tests/tools/tool_runner.h"

namespace virelap::testing {
namespace {

// Command-line handling is checked at two levels that share these two texts. A table of argument
// lists first goes through ParseCommandLine inside the test process, which compares exit status,
// path and both output texts. The built binary is then run through RunTool with the display
// variables unset, and its real exit status and streams are compared. Both levels match only the
// start of stdout; stderr is compared whole for the parse and by its start for the program.
constexpr const char* kUsage = "Usage: virelap [--help] [--version] [PATH]";
const std::string kVersion = std::string("virelap ") + VIRELAP_VERSION + "\n";

struct ParseCase {
    std::vector<std::string> arguments;  // after the program's name
    // Empty when the parse gives no reason to exit: 0 goes with help and version, 2 with a usage
    // error.
    std::optional<int> exitStatus;
    std::optional<std::string> path;
    std::string outStart;  // what stdout starts with
    std::string err;       // stderr, whole
};

TEST(CommandLineTest, ParseTellsWhatToDo) {
    // The bytes 0xff and 0xfe occur in no valid UTF-8 text, so this path passes only if the parse
    // hands it on byte for byte.
    const std::string notUtf8 = "/tracks/\xff\xfe/T.TRK";
    const ParseCase cases[] = {
        {{}, std::nullopt, std::nullopt, "", ""},
        {{"samples/harbour/HARBOUR.TRK"}, std::nullopt, "samples/harbour/HARBOUR.TRK", "", ""},
        {{notUtf8}, std::nullopt, notUtf8, "", ""},
        {{"--", "-odd.TRK"}, std::nullopt, "-odd.TRK", "", ""},
        {{"--help"}, 0, std::nullopt, kUsage, ""},
        {{"-h", "X.TRK"}, 0, std::nullopt, kUsage, ""},
        {{"--version"}, 0, std::nullopt, kVersion, ""},
        {{"-v"}, 0, std::nullopt, kVersion, ""},
        {{"--frobnicate"},
         2,
         std::nullopt,
         "",
         std::string("virelap: Unknown option 'frobnicate'. ") + kUsage + "\n"},
        {{"A.TRK", "B.TRK"},
         2,
         std::nullopt,
         "",
         std::string("virelap: Only one PATH can be given. ") + kUsage + "\n"},
    };
    for (const ParseCase& c : cases) {
        std::vector<std::string> arguments{"virelap"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : "(none)");
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.exitStatus, c.exitStatus);
        EXPECT_EQ(line.path, c.path);
        // Searching backwards from position 0 can match only there, which makes this a starts-with
        // test. An empty outStart matches any text, so the next check is needed to catch output
        // where none is expected.
        EXPECT_EQ(line.out.rfind(c.outStart, 0), 0u) << line.out;
        EXPECT_EQ(line.out.empty(), c.outStart.empty());
        EXPECT_EQ(line.err, c.err);
    }
}

// Unsets a variable of the environment for the scope.
class Unset {
  public:
    explicit Unset(const char* name) : name_(name) {
        // The value is copied before unsetenv, which may invalidate the pointer from getenv. A
        // variable that was not set leaves saved_ empty, and the destructor then leaves it unset.
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~Unset() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(CommandLineTest, ProgramAnswersWithoutADisplay) {
    const Unset display("DISPLAY");
    const Unset wayland("WAYLAND_DISPLAY");
    // Qt takes its platform plugin from this variable, and a setting such as offscreen would hide
    // a need for a display.
    const Unset platform("QT_QPA_PLATFORM");
    writer::TempFolder dir;
    struct Case {
        std::vector<std::string> arguments;
        int exitStatus;
        std::string outStart;
        std::string errStart;
    };
    const Case cases[] = {
        {{"--version"}, 0, kVersion, ""},
        {{"--help"}, 0, kUsage, ""},
        {{"--no-such-option"}, 2, "", "virelap: Unknown option 'no-such-option'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const ToolRun run = RunTool(VIRELAP_BINARY, c.arguments, dir.path());
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        EXPECT_EQ(run.out.rfind(c.outStart, 0), 0u) << run.out;
        EXPECT_EQ(run.out.empty(), c.outStart.empty());
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
        EXPECT_EQ(run.err.empty(), c.errStart.empty());
        // A usage error is one line.
        if (c.exitStatus == 2) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        }
    }
}

}  // namespace
}  // namespace virelap::testing
