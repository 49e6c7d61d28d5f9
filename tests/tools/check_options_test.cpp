/*
 * Feeds command lines to the option parser and compares the outcome with a table of cases. Each
 * case holds the arguments and either the exact error text or the option values expected. The
 * parser is called directly, so no program runs and no track file is needed. A separate test looks
 * for key phrases in the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/dump/options.h"

namespace virelap::dump {
namespace {

using Action = ParsedCommandLine::Action;

// The defaults here are the values expected when an option is absent, so a case spells out only
// what differs, and a change of the parser's defaults must be made here too.
struct CheckParseCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    std::vector<std::string_view> args;
    std::string error;  // empty: the line runs
    bool check = false;
    double metres = 0.001;
    double degrees = 0.01;
    bool recursive = false;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case, not
// the raw bytes of the struct.
void PrintTo(const CheckParseCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckOptionsTest : public ::testing::TestWithParam<CheckParseCase> {};

TEST_P(CheckOptionsTest, ParsesAsExpected) {
    const CheckParseCase& c = GetParam();
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_EQ(parsed.action, c.error.empty() ? Action::Run : Action::UsageError);
    // After an error the options are not compared; a case with an error can leave the remaining
    // fields out.
    if (!c.error.empty()) return;
    EXPECT_EQ(parsed.options.check, c.check);
    // Exact comparison works because 1e-3 and 0.001 read as the same double.
    EXPECT_EQ(parsed.options.tolerances.Metres, c.metres);
    EXPECT_EQ(parsed.options.tolerances.Degrees, c.degrees);
    EXPECT_EQ(parsed.options.recursive, c.recursive);
}

// Values after the error text follow the struct's order: check, metres, degrees, recursive. Zero
// is the lowest tolerance accepted; "inf" is refused although common number parsers read it, and
// "1mm" because of the text left after the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckOptionsTest,
    ::testing::Values(
        CheckParseCase{"NoCheck", {"a.trk"}, "", false},
        CheckParseCase{"CheckWithDefaults", {"--check", "a.trk", "b.dat"}, "", true},
        // Tolerances may come before --check.
        CheckParseCase{"BothTolerances",
                       {"--tolerance-m", "0.05", "--tolerance-deg", "1e-3", "--check", "a.trk"},
                       "",
                       true,
                       0.05,
                       0.001},
        CheckParseCase{"ZeroTolerance", {"--check", "--tolerance-m", "0", "a.trk"}, "", true, 0.0},
        CheckParseCase{"ToleranceWithoutCheck",
                       {"--tolerance-deg", "1", "a.trk"},
                       "option --tolerance-deg needs --check"},
        CheckParseCase{"ToleranceWithoutValue",
                       {"--check", "a.trk", "--tolerance-m"},
                       "option --tolerance-m needs a number of 0 or more"},
        CheckParseCase{"NegativeTolerance",
                       {"--check", "--tolerance-m", "-1", "a.trk"},
                       "option --tolerance-m needs a number of 0 or more"},
        CheckParseCase{"ToleranceWithUnit",
                       {"--check", "--tolerance-m", "1mm", "a.trk"},
                       "option --tolerance-m needs a number of 0 or more"},
        CheckParseCase{"InfiniteTolerance",
                       {"--check", "--tolerance-deg", "inf", "a.trk"},
                       "option --tolerance-deg needs a number of 0 or more"},
        CheckParseCase{"CheckWithoutPath", {"--check"}, "no PATH given"},
        CheckParseCase{"Recursive", {"--recursive", "lib", "--check"}, "", true, 0.001, 0.01, true},
        CheckParseCase{
            "RecursiveWithoutCheck", {"--recursive", "lib"}, "option --recursive needs --check"},
        // Side by side, no open is the last one whose lines could be written.
        CheckParseCase{"RecursiveWithAnOutput",
                       {"--check", "--recursive", "--profile", "p.csv", "lib"},
                       "option --recursive writes no --obj or --profile"}),
    [](const auto& info) { return info.param.name; });

TEST(CheckUsageTest, NamesTheCheckItsTolerancesAndItsExitStatus) {
    const std::string_view usage = UsageText();
    // Searched as substrings, so the text around them may change freely, but the spacing within
    // each phrase must match.
    for (std::string_view word :
         {"virelap-dump --check [--tolerance-m M] [--tolerance-deg D] [--json] PATH...",
          "--tolerance-m M", "--tolerance-deg D",
          "==> PATH <==", "1  --check found an open join"}) {
        EXPECT_NE(usage.find(word), std::string_view::npos) << word;
    }
}

}  // namespace
}  // namespace virelap::dump
