/*
 * Turns the arguments of virelap-dump into a ParsedCommandLine and builds its usage text. Parsing
 * goes through the arguments once, letting the table row of each option store its values, and then
 * tests the rules between options, so these do not depend on the order of the options. The first
 * failed test ends the parse with one message. The usage text sets lists wrapped from the option
 * and exit status tables among two fixed blocks.
 */
#include "tools/dump/options.h"

#include <algorithm>
#include <span>
#include <string>

#include "files/file_identity.h"
#include "model/number_text.h"
#include "tools/dump/exit_status.h"
#include "tools/dump/option_table.h"

namespace virelap::dump {

namespace {

// A single dash does not count, so -5 reaches the row's take as a value. A FILE whose name begins
// with two dashes can be given as ./--name.
bool StartsLikeAnOption(std::string_view value) {
    return value.starts_with("--");
}

bool Given(const std::vector<const OptionRow*>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const OptionRow* row) { return row->name == name; });
}

// Words on lines of at most width characters.
std::vector<std::string> Wrap(const std::vector<std::string_view>& words, size_t width) {
    // There is at least one line, even without words, so an option with no help text would still
    // have its name printed.
    std::vector<std::string> lines(1);
    for (std::string_view word : words) {
        // The 1 is the space before the word: at width 65, a line of 60 takes a word of 4 but not
        // of 5. A word longer than the width gets a line to itself and overruns it.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) {
            lines.emplace_back();
        }
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
    }
    return lines;
}

// Each option as "  NAME ARGUMENT  help", the help wrapped in its column.
std::string OptionsHelp() {
    constexpr size_t kHelpColumn = 14;
    constexpr size_t kLineWidth = 79;
    std::string text;
    for (const OptionRow& row : OptionTable()) {
        std::string lead = "  " + std::string(row.name) + ShownArguments(row);
        // A name too long for the column stands on a line of its own.
        if (lead.size() + 2 > kHelpColumn) {
            // "  --obj FILE" has 12 characters and just fits with its two spaces; "  --recursive"
            // has 13 and does not.
            text += lead + "\n";
            lead.clear();
        }
        for (const std::string& line : Wrap(HelpWords(row), kLineWidth - kHelpColumn)) {
            // Pads the name up to the column on the first line; afterwards lead is empty, so this
            // makes the indent of the lines that follow.
            lead.resize(kHelpColumn, ' ');
            text += lead + line + "\n";
            lead.clear();
        }
    }
    return text;
}

// This synopsis is written by hand: a new table row shows up in the option list by itself, but not
// here.
constexpr std::string_view kUsageHead =
    "Usage: virelap-dump [--json] [--obj FILE] PATH...\n"
    "       virelap-dump --profile FILE [--json] [--obj FILE] PATH...\n"
    "       virelap-dump --check [--tolerance-m M] [--tolerance-deg D] [--json] PATH...\n"
    "       virelap-dump --check --recursive [--tolerance-m M] [--tolerance-deg D]\n"
    "                    [--json] PATH...\n"
    "       virelap-dump --check-lines [--kink-degrees D] [--lines LIST] [--json] PATH...\n"
    "       virelap-dump --diff OLD NEW [--json]\n"
    "Opens each PATH (a .TRK track or a .DAT track archive, with its six lap files\n"
    "beside it) in turn, as File > Open of the viewer does, keeping everything\n"
    "between opens.\n"
    "\n";

constexpr std::string_view kUsageTail =
    "\n"
    "Without --json each log line is printed to stdout as it is added and each\n"
    "message to stderr as \"error: NAME (in FOLDER): TEXT\", NAME being the file\n"
    "it is about and FOLDER the absolute folder that holds it. With --check and\n"
    "several PATHs, that line is also the report under the \"==> PATH <==\" of a\n"
    "PATH that did not open.\n"
    "\n"
    "Each FILE is written whole or not at all: into a new file beside it, renamed\n"
    "over it once complete, and only when every open completed. A FILE that is a\n"
    "track or lap file (a name ending in .TRK, .DAT or .LP, or a file an open reads,\n"
    "under any name) is refused before anything is opened, and one the user may not\n"
    "write when its turn comes. A device, a pipe or a descriptor such as /dev/stdout\n"
    "is written into as it goes, never replaced. When a FILE is not written, it\n"
    "stays as it was and stderr says \"error: cannot write FILE: REASON\"; the same\n"
    "for standard output, as \"standard output\". --obj and --profile cannot name the\n"
    "same file.\n"
    "\n";

// "Exit status ...", then each as "  N  meaning", wrapped in its column.
std::string ExitStatusHelp() {
    // Leaves room for two indent spaces, a code of up to two digits and a space.
    constexpr size_t kMeaningColumn = 5;
    constexpr size_t kLineWidth = 79;
    std::string text = "Exit status (of those that apply, the largest):\n";
    for (const ExitStatusRow& row : ExitStatusTable()) {
        std::string lead = "  " + std::to_string(row.code);
        for (const std::string& line : Wrap(WordsOf(row.meaning), kLineWidth - kMeaningColumn)) {
            lead.resize(kMeaningColumn, ' ');
            text += lead + line + "\n";
            lead.clear();
        }
    }
    return text;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    ParseState state;
    ParsedCommandLine& parsed = state.parsed;
    // Returns a copy that still holds the options gathered so far, so callers must look at action
    // first.
    auto fail = [&parsed](std::string error) {
        parsed.action = ParsedCommandLine::Action::UsageError;
        parsed.error = std::move(error);
        return parsed;
    };
    std::vector<const OptionRow*> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is a file name like any other; "--" lets paths begin with "-".
        if (state.optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.options.paths.emplace_back(arg);
            continue;
        }
        const OptionRow* row = FindOption(arg);
        if (!row) return fail("unknown option " + std::string(arg));
        const size_t count = row->arguments.size();
        // Clipped to the arguments left: for a final "--diff A" it holds one word where two are
        // needed, and the count test below refuses it.
        const OptionValues values =
            std::span(args).subspan(i + 1, std::min(count, args.size() - (i + 1)));
        // "--obj --json" lacks its FILE: it does not write a file named "--json".
        if (values.size() < count ||
            std::any_of(values.begin(), values.end(), StartsLikeAnOption) ||
            !row->take(state, values)) {
            return fail("option " + std::string(row->name) + " needs " + std::string(row->needs));
        }
        // Skips the values; the loop's own step passes the option name.
        i += count;
        // Leaves before the tests below, so --recursive --help prints the help although --check is
        // missing. An error earlier on the line still wins.
        if (parsed.action == ParsedCommandLine::Action::Help) return parsed;
        given.push_back(row);
    }
    // Of the options given without the one they need, the last is named.
    for (auto row = given.rbegin(); row != given.rend(); ++row) {
        const std::string_view needed = (*row)->onlyWith;
        // With --kink-degrees 5 --lines Race and no --check-lines, the message names --lines.
        if (!needed.empty() && !Given(given, needed)) {
            return fail("option " + std::string((*row)->name) + " needs " + std::string(needed));
        }
    }
    const DumpOptions& options = parsed.options;
    for (const OptionRow* row : given) {
        if (!row->takesPaths && !options.paths.empty()) {
            return fail(std::string(row->name) + " takes no PATH");
        }
    }
    if (options.diff) {
        // The comparison is the whole report: it writes no file and checks no join.
        for (const char* other : {"--check", "--check-lines", "--obj", "--profile"}) {
            // The order of this list, not of the command line, decides which option is named when
            // several clash.
            if (Given(given, other)) {
                return fail("--diff and " + std::string(other) + " do not go together");
            }
        }
        // Has to return before the test for an empty path list, since a comparison has no PATH.
        return parsed;
    }
    if (options.check && options.checkLines) {
        return fail("--check and --check-lines do not go together");
    }
    if (options.paths.empty()) return fail("no PATH given");
    // Side by side, no open is the last one.
    if (options.recursive && (options.objPath || options.profilePath)) {
        return fail("option --recursive writes no --obj or --profile");
    }
    // Both must be set before SameFile is given their contents.
    if (options.objPath && options.profilePath &&
        SameFile(*options.objPath, *options.profilePath)) {
        return fail("--obj and --profile name the same file");
    }
    return parsed;
}

// Built on the first call and kept in a static string, so the returned view stays valid.
std::string_view UsageText() {
    static const std::string text =
        std::string(kUsageHead) + OptionsHelp() + std::string(kUsageTail) + ExitStatusHelp();
    return text;
}

}  // namespace virelap::dump
