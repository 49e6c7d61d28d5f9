// --help and the manual page list the options the parser takes, as the option
// table declares them: each with its arguments, in the table's order, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dump/option_manual.h"
#include "tools/dump/option_table.h"
#include "tools/dump/options.h"
#include "tools/tool_runner.h"

namespace virelap::dump {
namespace {

// "--obj FILE": an option as the texts show it.
std::string Shown(const OptionRow& row) {
    return std::string(row.name) + ShownArguments(row);
}

std::vector<std::string> TableOptions() {
    std::vector<std::string> options;
    for (const OptionRow& row : OptionTable()) options.push_back(Shown(row));
    return options;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The options --help lists: each option line begins with two spaces and a
// dash, and its name and arguments end where two spaces or the line do.
std::vector<std::string> HelpOptions(std::string_view usage) {
    std::vector<std::string> options;
    for (const std::string& line : Lines(usage)) {
        if (line.starts_with("  -")) options.push_back(line.substr(2, line.find("  ", 2) - 2));
    }
    return options;
}

// A font request's line as a reader sees it: its arguments ("quoted" or
// not) run together, with the roff minus "\-" a dash.
std::string Rendered(std::string_view request) {
    std::string rendered;
    bool quoted = false;
    for (size_t i = request.find(' ') + 1; i < request.size(); ++i) {
        if (request[i] == '"') {
            quoted = !quoted;
        } else if (request.substr(i, 2) == "\\-") {
            rendered += '-';
            ++i;
        } else if (request[i] != ' ' || quoted) {
            rendered += request[i];
        }
    }
    return rendered;
}

// The options the manual page's OPTIONS section tags: the line after each ".TP".
std::vector<std::string> ManualPageOptions(std::string_view page) {
    const std::vector<std::string> lines = Lines(page);
    std::vector<std::string> options;
    auto line = std::find(lines.begin(), lines.end(), ".SH OPTIONS");
    for (; line != lines.end() && std::next(line) != lines.end(); ++line) {
        if (line->starts_with(".SH ") && *line != ".SH OPTIONS") break;
        if (*line == ".TP") options.push_back(Rendered(*std::next(line)));
    }
    return options;
}

TEST(OptionListingTest, HelpListsTheTablesOptions) {
    EXPECT_EQ(HelpOptions(UsageText()), TableOptions());
}

TEST(OptionListingTest, ManualPageListsTheTablesOptions) {
    const std::string page = testing::ReadWholeFile(VIRELAP_DUMP_MANUAL_PAGE);
    ASSERT_NE(page.find(".SH OPTIONS\n"), std::string::npos) << VIRELAP_DUMP_MANUAL_PAGE;
    EXPECT_EQ(ManualPageOptions(page), TableOptions());
}

// Each option with as many words as the table gives it (and the option it
// needs) leaves exactly the PATH after them; one that takes no PATH, none.
TEST(OptionListingTest, ParserTakesTheTablesOptionsWithTheirArguments) {
    for (const OptionRow& row : OptionTable()) {
        std::vector<std::string_view> args;
        if (!row.onlyWith.empty()) args.push_back(row.onlyWith);
        args.push_back(row.name);
        // Every argument reads a number but the names of lap lines.
        args.insert(args.end(), row.arguments.size(), row.name == "--lines" ? "Race" : "0");
        const std::vector<std::string> paths =
            row.takesPaths ? std::vector<std::string>{"a.trk"} : std::vector<std::string>{};
        args.insert(args.end(), paths.begin(), paths.end());
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.error, "") << row.name;
        if (parsed.action != ParsedCommandLine::Action::Run) continue;  // --help
        EXPECT_EQ(parsed.options.paths, paths) << row.name;
        if (row.takesPaths) continue;
        args.push_back("a.trk");
        EXPECT_EQ(ParseCommandLine(args).error, std::string(row.name) + " takes no PATH");
    }
}

// Where a row gives no roff, the help text is marked up: the option it needs
// and other options in bold, its arguments in italics.
TEST(ManualPageTest, MarksUpTheHelpTextOfARowWithoutRoff) {
    EXPECT_NE(ManualOptions().find(".TP\n"
                                   ".BI \\-\\-tolerance\\-m \" M\"\n"
                                   "With \\fB\\-\\-check\\fR: a join is open when its gap, a "
                                   "trace distance or a height step is more than \\fIM\\fR "
                                   "metres (default 0.001).\n"
                                   ".TP\n"),
              std::string::npos)
        << ManualOptions();
}

TEST(ManualPageTest, FillsTheLinesOfItsTemplate) {
    const std::string options(kManualOptionsLine);
    const std::string statuses(kManualExitStatusLine);
    EXPECT_EQ(
        FillManualPage(".SH OPTIONS\n" + options + "\n.SH EXIT STATUS\n" + statuses + "\n.SH X\n"),
        ".SH OPTIONS\n" + ManualOptions() + ".SH EXIT STATUS\n" + ManualExitStatuses() + ".SH X\n");
    // Each line once, or no page.
    EXPECT_EQ(FillManualPage(".SH OPTIONS\n" + options + "\n.SH FILES\n"), std::nullopt);
    EXPECT_EQ(FillManualPage("\n" + statuses + "\n"), std::nullopt);
    EXPECT_EQ(FillManualPage("\n" + options + "\n" + options + "\n" + statuses + "\n"),
              std::nullopt);
    EXPECT_EQ(FillManualPage("\n" + options + "\n" + statuses + "\n" + statuses + "\n"),
              std::nullopt);
}

}  // namespace
}  // namespace virelap::dump
