/*
 * Tests the command line parser by calling ParseCommandLine directly, without starting the
 * program. One table of cases covers whole command lines with their options, paths and errors; a
 * second covers words that may not serve as an option's argument. A last test looks for key
 * phrases in the usage text. Both tables are gtest value parameters, so each case runs and fails
 * as a test of its own.
 */
#include "tools/dump/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace virelap::dump {
namespace {

using Action = ParsedCommandLine::Action;

// The words are views of string literals, which live as long as the program, so the cases can be
// copied freely. The members from json on are compared only when the action is Run, apart from
// error, which is compared in every case.
struct ParseCase {
    std::string name;
    std::vector<std::string_view> args;
    Action action;
    bool json = false;
    std::optional<std::string> objPath;
    std::vector<std::string> paths;
    std::string error;
    // Last and with a default, so that cases without --profile can leave it out.
    std::optional<std::string> profilePath = std::nullopt;
};
// gtest finds this overload through the namespace of ParseCase, so it has to stay in the same one;
// failures then show the name of the case.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, ParsesAsExpected) {
    const ParseCase& c = GetParam();
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.error, c.error);
    // For help or a usage error the options are not looked at, so those cases say nothing about
    // what they hold.
    if (c.action != Action::Run) return;
    EXPECT_EQ(parsed.options.json, c.json);
    EXPECT_EQ(parsed.options.objPath, c.objPath);
    EXPECT_EQ(parsed.options.paths, c.paths);
    EXPECT_EQ(parsed.options.profilePath, c.profilePath);
}

// Some cases rest on the order of words. In "- -- --json -x.trk" the lone dash is a path, the
// double dash ends the options and is dropped, and both words after it are paths, so json stays
// false. In "a.dat --help --bogus" help wins before the unknown option is reported. The lambda at
// the end makes each name part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    ::testing::Values(
        ParseCase{"OnePath", {"a.dat"}, Action::Run, false, std::nullopt, {"a.dat"}, ""},
        // Paths keep their order, their case and their relative form.
        ParseCase{"JsonAndRelativePaths",
                  {"--json", "t/A.TRK", "../b.dat"},
                  Action::Run,
                  true,
                  std::nullopt,
                  {"t/A.TRK", "../b.dat"},
                  ""},
        ParseCase{"ObjBetweenPaths",
                  {"x.trk", "--obj", "out.obj", "--json", "y.trk"},
                  Action::Run,
                  true,
                  "out.obj",
                  {"x.trk", "y.trk"},
                  ""},
        // The word after --obj is its file, even when it begins with a dash
        // (but not with two: see ArgumentLikeAnOptionTest).
        ParseCase{"ObjTakesTheNextWord",
                  {"--obj", "-j", "x.trk"},
                  Action::Run,
                  false,
                  "-j",
                  {"x.trk"},
                  ""},
        ParseCase{"DashAndDoubleDash",
                  {"-", "--", "--json", "-x.trk"},
                  Action::Run,
                  false,
                  std::nullopt,
                  {"-", "--json", "-x.trk"},
                  ""},
        ParseCase{"DoubleDashAfterAFile",
                  {"--obj", "out.obj", "--", "--json"},
                  Action::Run,
                  false,
                  "out.obj",
                  {"--json"},
                  ""},
        ParseCase{"Help", {"--help"}, Action::Help, false, std::nullopt, {}, ""},
        ParseCase{"HelpBeforeAnError",
                  {"a.dat", "--help", "--bogus"},
                  Action::Help,
                  false,
                  std::nullopt,
                  {},
                  ""},
        ParseCase{"NoArguments", {}, Action::UsageError, false, std::nullopt, {}, "no PATH given"},
        ParseCase{
            "NoPath", {"--json"}, Action::UsageError, false, std::nullopt, {}, "no PATH given"},
        ParseCase{"UnknownOption",
                  {"--bogus", "a.dat"},
                  Action::UsageError,
                  false,
                  std::nullopt,
                  {},
                  "unknown option --bogus"},
        ParseCase{"UnknownShortOption",
                  {"-j", "a.dat"},
                  Action::UsageError,
                  false,
                  std::nullopt,
                  {},
                  "unknown option -j"},
        ParseCase{"ObjWithoutFile",
                  {"a.dat", "--obj"},
                  Action::UsageError,
                  false,
                  std::nullopt,
                  {},
                  "option --obj needs a FILE"},
        ParseCase{"ProfileTakesTheNextWord",
                  {"--profile", "-p.csv", "a.dat"},
                  Action::Run,
                  false,
                  std::nullopt,
                  {"a.dat"},
                  "",
                  "-p.csv"},
        ParseCase{"ProfileWithoutFile",
                  {"a.dat", "--profile"},
                  Action::UsageError,
                  false,
                  std::nullopt,
                  {},
                  "option --profile needs a FILE"}),
    [](const auto& info) { return info.param.name; });

// A word that begins with "--" is not an option's argument: "--obj --json
// a.trk" lacks its FILE instead of writing a file named "--json".
struct ArgumentLikeAnOptionCase {
    std::string_view option;
    std::string_view word;
    // The full message: it names the option that lacks its argument, not the word that was found
    // in its place.
    std::string error;
};

void PrintTo(const ArgumentLikeAnOptionCase& c, std::ostream* os) {
    *os << c.option << " " << c.word;
}

// A fixture of its own, since a parameterised fixture is tied to one parameter type.
class ArgumentLikeAnOptionTest : public ::testing::TestWithParam<ArgumentLikeAnOptionCase> {};

TEST_P(ArgumentLikeAnOptionTest, IsAMissingArgument) {
    const ArgumentLikeAnOptionCase& c = GetParam();
    // --check comes first because the tolerance options belong to it, and a.trk supplies a PATH,
    // which leaves the missing argument as the thing to complain about.
    const ParsedCommandLine parsed = ParseCommandLine({"--check", c.option, c.word, "a.trk"});
    EXPECT_EQ(parsed.action, Action::UsageError);
    EXPECT_EQ(parsed.error, c.error);
}

// Words with a meaning of their own are refused here too: "--" does not end the options and
// "--help" does not bring up the help. "--1" fails for its two dashes, before its value could
// matter. No name generator is given, so gtest numbers these cases from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentLikeAnOptionTest,
    ::testing::Values(
        ArgumentLikeAnOptionCase{"--obj", "--json", "option --obj needs a FILE"},
        ArgumentLikeAnOptionCase{"--obj", "--", "option --obj needs a FILE"},
        ArgumentLikeAnOptionCase{"--obj", "--bogus", "option --obj needs a FILE"},
        ArgumentLikeAnOptionCase{"--profile", "--check", "option --profile needs a FILE"},
        ArgumentLikeAnOptionCase{"--profile", "--help", "option --profile needs a FILE"},
        ArgumentLikeAnOptionCase{"--tolerance-m", "--json",
                                 "option --tolerance-m needs a number of 0 or more"},
        ArgumentLikeAnOptionCase{"--tolerance-deg", "--1",
                                 "option --tolerance-deg needs a number of 0 or more"}));

TEST(UsageTextTest, NamesEveryOptionAndTheExitStatus) {
    const std::string_view usage = UsageText();
    // Position 0 as the start of a backward search makes this a prefix test: the usage line must
    // open the text.
    EXPECT_EQ(usage.rfind("Usage: virelap-dump [--json] [--obj FILE] PATH...\n", 0), 0u);
    for (std::string_view word :
         {"--json", "--obj FILE", "--profile FILE", "--help", "\\u00XX", "Exit status"}) {
        EXPECT_NE(usage.find(word), std::string_view::npos) << word;
    }
}

}  // namespace
}  // namespace virelap::dump
