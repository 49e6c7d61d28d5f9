#include "tools/dump/option_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "model/number_text.h"

namespace virelap::dump {

namespace {

// A tolerance is a plain decimal number, 0 or more.
std::optional<double> ParseTolerance(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = ReadDouble(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

bool TakeTolerance(double& tolerance, std::string_view text) {
    const std::optional<double> value = ParseTolerance(text);
    if (value) tolerance = *value;
    return value.has_value();
}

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
                 state.parsed.options.recursive = true;
                 return true;
             },
         .onlyWith = "--check",
         .help = "each PATH may be a folder: check every track under it, each .TRK and each "
                 ".DAT that holds its track, in any letter case, through links but each folder "
                 "once, side by side on every core. Prints one line per track, sorted by path, "
                 "with its segments, records, joins, open joins and worst gap, or its error; "
                 "then a summary. A .DAT that can be read and holds no track of its name is "
                 "skipped and counted in the summary; any other name that cannot be read, and "
                 "a folder that cannot be, is an error line. On a terminal, stderr shows the "
                 "progress. With --json: one document of all tracks."},
        {.name = "--tolerance-m",
         .arguments = {"M"},
         .take =
             [](ParseState& state, OptionValues values) {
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
        {.name = "--diff",
         .arguments = {"OLD", "NEW"},
         .take =
             [](ParseState& state, OptionValues values) {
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
                 state.parsed.action = ParsedCommandLine::Action::Help;
                 return true;
             },
         .help = "print this text and exit.",
         .manual = "Print the usage and exit."},
        {.name = "--",
         .take =
             [](ParseState& state, OptionValues) {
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

const OptionRow* FindOption(std::string_view name) {
    const std::span<const OptionRow> rows = OptionTable();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [name](const OptionRow& r) { return r.name == name; });
    return row == rows.end() ? nullptr : &*row;
}

std::string ShownArguments(const OptionRow& row) {
    std::string shown;
    for (std::string_view argument : row.arguments) shown += " " + std::string(argument);
    return shown;
}

std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(' '), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::vector<std::string_view> HelpWords(const OptionRow& row) {
    return WordsOf(row.help);
}

}  // namespace virelap::dump
