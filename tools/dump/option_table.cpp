/*
 * Holds the command-line options as rows of one static table and looks them up by name. A row's
 * take function turns the option's words into a value and stores it in the ParseState it is given,
 * or returns false to refuse them; the helpers that read numbers and line names write to their
 * target only once the whole text is accepted. ParseCommandLine finds a row with FindOption, calls
 * its take and keeps pointers to the rows, which stay valid because the table is built once and
 * not changed afterwards. The help and the manual page walk the same rows through OptionTable, so
 * the order of the rows is also their printed order.
 */
#include "tools/dump/option_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <system_error>

#include "model/lap_lines_list.h"
#include "model/number_text.h"

namespace virelap::dump {

namespace {

// A plain decimal number and nothing else.
std::optional<double> ParseNumber(std::string_view text) {
    // The value counts only when reading ends exactly at the end of the text, so a number with a
    // unit behind it, such as 0.5m, is refused and not cut down to 0.5.
    double value = 0.0;
    const auto [end, error] = ReadDouble(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Infinity and NaN stop here. NaN in particular would slip through the range tests of the
    // callers, since both *value < 0.0 and *value >= 180.0 are false for it.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// A tolerance is a plain decimal number, 0 or more.
std::optional<double> ParseTolerance(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    // The parser lets a value with one leading dash through, so -1 gets as far as this test and is
    // refused here. Zero passes and makes the strictest tolerance.
    if (!value || *value < 0.0) return std::nullopt;
    return value;
}

// A change of direction between two steps lies between 0 and 180 degrees.
bool TakeKinkDegrees(double& degrees, std::string_view text) {
    const std::optional<double> value = ParseTolerance(text);
    // The upper end is excluded: 179.9 is taken, 180 is not. Directions are atan values, between
    // -90 and 90 degrees, so two of them differ by less than 180 and a limit of 180 could not be
    // exceeded.
    if (!value || *value >= 180.0) return false;
    degrees = *value;
    return true;
}

// Folds the letters A to Z by hand, so the result does not depend on the locale; other bytes have
// to match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has, and would run past the end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// "Race,Pass1": lap lines by their names in the Lap Lines List, in any letter
// case; only those are judged.
bool TakeLines(std::array<bool, kLapFileCount>& lines, std::string_view text) {
    // Starts with no line chosen and is copied to lines only at the end. A list such as Race,Foo
    // therefore changes nothing when Foo is refused, and an accepted list replaces the default or
    // an earlier --lines instead of adding to it.
    std::array<bool, kLapFileCount> chosen{};
    // For Race,Pass1 the first pass finds the comma at 4, takes Race and leaves Pass1; the second
    // finds no comma, so substr takes all that is left and the loop ends.
    for (std::string_view rest = text;;) {
        const size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        bool known = false;
        for (int k = 0; k < kLapFileCount; ++k) {
            if (!EqualIgnoringCase(name, LapLineOfFile(k).Caption)) continue;
            // A name given twice sets the same flag again, so duplicates do no harm.
            chosen[static_cast<size_t>(k)] = true;
            known = true;
        }
        // One unknown name refuses the whole list. Names are compared with any spaces they carry,
        // and the empty name after a final comma is looked up like the others.
        if (!known) return false;
        // This has to come before the next line: npos + 1 wraps to 0, so remove_prefix would
        // remove nothing and the loop would read the last name forever.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    lines = chosen;
    return true;
}

// Leaves the tolerance at its earlier value when the text is refused. Unlike the kink limit, it
// has no upper bound.
bool TakeTolerance(double& tolerance, std::string_view text) {
    const std::optional<double> value = ParseTolerance(text);
    if (value) tolerance = *value;
    return value.has_value();
}

// Built on the first call and kept until the program ends. The fields of a row must come in the
// order OptionRow declares them, as designated initialisers require. The take lambdas capture
// nothing, which lets them convert to plain function pointers; the parser calls take without a
// null test, so a new row has to set it. A row whose take can refuse, or that has arguments, also
// needs a needs text for the error message.
const std::vector<OptionRow>& Rows() {
    static const std::vector<OptionRow> rows = {
        {.name = "--json",
         .take =
             [](ParseState& state, OptionValues) {
                 state.parsed.options.json = true;
                 return true;
             },
         .help = "print one JSON object on stdout: each open with its dialogs, the log, the "
                 "traces, the follow range, the progress bar, camera and target, and the nodes "
                 "of every line. Strings are JSON-escaped; a byte that is not part of valid "
                 "UTF-8 is written as \\u00XX of that byte.",
         .manual = R"(Print one JSON object on standard output instead of the log: each open with
its messages, the whole log, the traces, the follow range, the progress bar,
the camera and the target, and the nodes of every line.
Floats are written with 9 significant digits, so they read back exactly.
With
.BR \-\-check ,
one object per
.IR PATH ,
each on one line.)"},
        {.name = "--obj",
         .arguments = {"FILE"},
         .take =
             [](ParseState& state, OptionValues values) {
                 // The view is copied into a string of its own, so the options do not depend on
                 // the life of the argument list. When the option is repeated, the last FILE wins.
                 state.parsed.options.objPath = std::string(values[0]);
                 return true;
             },
         .needs = "a FILE",
         .help = "write the final lines to FILE as a Wavefront OBJ file: one named object with "
                 "one polyline per line that has nodes."},
        {.name = "--profile",
         .arguments = {"FILE"},
         .take =
             [](ParseState& state, OptionValues values) {
                 state.parsed.options.profilePath = std::string(values[0]);
                 return true;
             },
         .needs = "a FILE",
         .help = "write the final lines along the lap to FILE as CSV: a header row, then per "
                 "record its number, its distance along the lap and the DLat and height of the "
                 "centre line and of each lap line, all in metres, as the viewer's profiles show "
                 "them.",
         .manual = R"(Write the final lines along the lap to
.I FILE
as CSV, the numbers the viewer's View > Profiles plots: a header row, then
one row per record with its number, its distance along the lap, and the DLat
and height of the centre line and of each lap line, all in metres.
Record
.I k
lies
.I k
step lengths along the lap; only the records the build placed are written,
in order and each under its own number: a record where no segment lies,
before a first segment that starts late or in a gap between two segments,
has no row.
Numbers are written in the shortest form that reads back to the same value,
with a point as the decimal sign.)"},
        {.name = "--check",
         .take =
             [](ParseState& state, OptionValues) {
                 state.parsed.options.check = true;
                 return true;
             },
         .help = "instead of the log, report where consecutive segments fail to meet, on the "
                 "track as read (before boundary traces are added): for each join s/s+1 and the "
                 "lap's closure last/0 (0/0 on a track of one segment) the gap along the track, "
                 "the heading change, and for every trace the distance in the ground plane "
                 "between its end and its next start and the height step there. One line per "
                 "open join, then a summary with the worst figure of each kind and its join. "
                 "Each PATH is checked in turn; with several, each report starts with a line "
                 "\"==> PATH <==\". With --json: one object per PATH, each on one line.",
         .manual = R"(Report the joins of each track instead of its log.
With several
.IR PATH s,
each report starts with a line
.RI "==> " PATH " <==".)"},
        {.name = "--recursive",
         .take =
             [](ParseState& state, OptionValues) {
                 // Sets just the flag. That --check must be there too is stated by onlyWith, which
                 // the parser tests after the last argument, so the two may come in either order.
                 state.parsed.options.recursive = true;
                 return true;
             },
         .onlyWith = "--check",
         .help = "each PATH may be a folder: check every track under it, each .TRK and each "
                 ".DAT that holds its track, in any letter case, through links but each folder "
                 "once, side by side on every core. Prints one line per track, sorted by path, "
                 "with its segments, records, joins, open joins, worst gap and number of lap line "
                 "findings (with the default kink limit), or its error; then a summary. A .DAT "
                 "that can be read and holds no track of its name is skipped and counted in the "
                 "summary; any other name that cannot be read, and a folder that cannot be, is an "
                 "error line. On a terminal, stderr shows the progress. With --json: one "
                 "document of all tracks."},
        {.name = "--tolerance-m",
         .arguments = {"M"},
         .take =
             [](ParseState& state, OptionValues values) {
                 // A refusal here becomes the usage error "option --tolerance-m needs a number of
                 // 0 or more", built from the needs text below.
                 return TakeTolerance(state.parsed.options.tolerances.Metres, values[0]);
             },
         .needs = "a number of 0 or more",
         .onlyWith = "--check",
         .help = "a join is open when its gap, a trace distance or a height step is more than M "
                 "metres (default 0.001)."},
        {.name = "--tolerance-deg",
         .arguments = {"D"},
         .take =
             [](ParseState& state, OptionValues values) {
                 return TakeTolerance(state.parsed.options.tolerances.Degrees, values[0]);
             },
         .needs = "a number of 0 or more",
         .onlyWith = "--check",
         .help = "a join is open when its heading change is more than D degrees (default "
                 "0.01)."},
        {.name = "--check-lines",
         .take =
             [](ParseState& state, OptionValues) {
                 state.parsed.options.checkLines = true;
                 return true;
             },
         .help = "instead of the log, report where a lap line leaves its road or kinks, over "
                 "the records the build placed: a record is off the road where its DLat lies "
                 "below the smallest DLatStart or above the largest DLatEnd of its segment's "
                 "surfaces (a segment without surfaces is not judged), and a kink where the "
                 "line's direction, atan of its DLat step over the step length, changes by more "
                 "than the kink limit from one step to the next. Neighbouring records of one "
                 "kind are one finding, with its largest figure and its record. One line per "
                 "finding, then each line's length, largest step and records off the road, what "
                 "pushed each boundary trace out, and a summary. With --json: one object per "
                 "PATH, each on one line.",
         .manual = R"(Report where the lap lines of each track leave their road or kink,
instead of its log; the rules are under LAP LINE CHECK below.
With several
.IR PATH s,
each report starts with a line
.RI "==> " PATH " <==".)"},
        {.name = "--kink-degrees",
         .arguments = {"D"},
         .take =
             [](ParseState& state, OptionValues values) {
                 // The range is enforced in TakeKinkDegrees and worded in needs and help, so a
                 // change of the limit has to be made in all of these.
                 return TakeKinkDegrees(state.parsed.options.lineCheck.KinkDegrees, values[0]);
             },
         .needs = "a number of 0 or more, below 180",
         .onlyWith = "--check-lines",
         .help = "a kink is a change of direction of more than D degrees from one step to the "
                 "next (default 10)."},
        {.name = "--lines",
         .arguments = {"LIST"},
         .take =
             [](ParseState& state, OptionValues values) {
                 return TakeLines(state.parsed.options.lineCheck.Lines, values[0]);
             },
         .needs = "lap lines by name, such as Race,Pass1: MinRace, Pass1, Race, Pass2, MaxRace "
                  "or Pit",
         .onlyWith = "--check-lines",
         .help = "judge only the lap lines named, separated by commas, such as Race,Pass1 (all "
                 "six by default: MinRace, Pass1, Race, Pass2, MaxRace, Pit)."},
        {.name = "--diff",
         .arguments = {"OLD", "NEW"},
         .take =
             [](ParseState& state, OptionValues values) {
                 // Both values exist, because the parser counts them against arguments before it
                 // calls take. A second --diff replaces the whole pair.
                 state.parsed.options.diff.emplace(values[0], values[1]);
                 return true;
             },
         .needs = "OLD and NEW",
         .takesPaths = false,
         .help = "instead of the log, say what changed from track OLD to track NEW (each a "
                 ".TRK or a .DAT with its six lap files), as the viewer says it after a reload: "
                 "what one holds beyond the other, the runs of segments whose traces moved, the "
                 "runs of records of each line along the lap whose DLat or point moved, each "
                 "with its largest move and where it lies, and the fields of each segment and "
                 "of the track header that changed. One line each; nothing when the two are "
                 "alike. With --json: one object. Takes no PATH.",
         .manual = R"(Say what changed from the track
.I OLD
to the track
.I NEW
instead of the log: one line per change, as the viewer's View > Changes lists
them after a reload, and nothing when the two are alike.
Each is a track file or a track archive with its six lap files beside it.
With
.BR \-\-json ,
one object, described under JSON OF \-\-diff below.
Takes no
.IR PATH .)"},
        {.name = "--help",
         .take =
             [](ParseState& state, OptionValues) {
                 // The parser looks at this action right after take and returns, so what follows
                 // --help on the command line is not read.
                 state.parsed.action = ParsedCommandLine::Action::Help;
                 return true;
             },
         .help = "print this text and exit.",
         .manual = "Print the usage and exit."},
        {.name = "--",
         .take =
             [](ParseState& state, OptionValues) {
                 // From the next argument on, the parser stores everything as a PATH without
                 // looking it up here, a second -- included.
                 state.optionsEnded = true;
                 return true;
             },
         .help = "end of options: every argument after it is a PATH.",
         .manual = R"(End of the options: every argument after it is a
.IR PATH ,
even one that begins with a dash.)"},
    };
    return rows;
}

}  // namespace

std::span<const OptionRow> OptionTable() {
    return Rows();
}

// The name must match in full and in the same letter case: neither --tol nor --obj=FILE finds a
// row. The pointer leads into the static table, so callers may keep it.
const OptionRow* FindOption(std::string_view name) {
    const std::span<const OptionRow> rows = OptionTable();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [name](const OptionRow& r) { return r.name == name; });
    return row == rows.end() ? nullptr : &*row;
}

// Each argument brings its own leading space, so callers can put the result straight after the
// name and a flag adds nothing.
std::string ShownArguments(const OptionRow& row) {
    std::string shown;
    for (std::string_view argument : row.arguments) shown += " " + std::string(argument);
    return shown;
}

// The words are views into text, which must outlive them. Runs of spaces give no empty words, and
// RoffSentences relies on that when it reads the first character of a word. For "a  b" the passes
// take a, then drop the second space with end at 0, then take b.
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Without another space, find returns npos, and the minimum turns that into the end of the
        // text.
        const size_t end = std::min(text.find(' '), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        // Drops the word and the space behind it. The last word has no such space, and
        // remove_prefix must not be asked for more than is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// The views point into the row's help text, which for rows of the table is a string literal and
// outlasts them.
std::vector<std::string_view> HelpWords(const OptionRow& row) {
    return WordsOf(row.help);
}

}  // namespace virelap::dump
