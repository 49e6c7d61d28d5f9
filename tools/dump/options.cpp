#include "tools/dump/options.h"

#include <cmath>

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

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    ParsedCommandLine parsed;
    auto fail = [&parsed](std::string error) {
        parsed.action = ParsedCommandLine::Action::UsageError;
        parsed.error = std::move(error);
        return parsed;
    };
    bool optionsEnded = false;
    std::string_view toleranceGiven;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is a file name like any other; "--" lets paths begin with "-".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.options.paths.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            parsed.action = ParsedCommandLine::Action::Help;
            return parsed;
        } else if (arg == "--json") {
            parsed.options.json = true;
        } else if (arg == "--obj") {
            if (i + 1 == args.size()) return fail("option --obj needs a FILE");
            parsed.options.objPath = std::string(args[++i]);
        } else if (arg == "--profile") {
            if (i + 1 == args.size()) return fail("option --profile needs a FILE");
            parsed.options.profilePath = std::string(args[++i]);
        } else if (arg == "--check") {
            parsed.options.check = true;
        } else if (arg == "--tolerance-m" || arg == "--tolerance-deg") {
            const std::optional<double> value =
                i + 1 < args.size() ? ParseTolerance(args[++i]) : std::nullopt;
            if (!value) return fail("option " + std::string(arg) + " needs a number of 0 or more");
            (arg == "--tolerance-m" ? parsed.options.tolerances.Metres
                                    : parsed.options.tolerances.Degrees) = *value;
            toleranceGiven = arg;
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    if (!toleranceGiven.empty() && !parsed.options.check) {
        return fail("option " + std::string(toleranceGiven) + " needs --check");
    }
    if (parsed.options.paths.empty()) return fail("no PATH given");
    return parsed;
}

std::string_view UsageText() {
    return "Usage: virelap-dump [--json] [--obj FILE] PATH...\n"
           "       virelap-dump --profile FILE [--json] [--obj FILE] PATH...\n"
           "       virelap-dump --check [--tolerance-m M] [--tolerance-deg D] [--json] PATH...\n"
           "Opens each PATH (a .TRK track or a .DAT track archive, with its six lap files\n"
           "beside it) in turn, as File > Open of the viewer does, keeping everything\n"
           "between opens.\n"
           "\n"
           "  --json      print one JSON object on stdout: each open with its dialogs, the\n"
           "              log, the traces, the follow range, the progress bar, camera and\n"
           "              target, and the nodes of every line. Strings are JSON-escaped; a\n"
           "              byte that is not part of valid UTF-8 is written as \\u00XX of that\n"
           "              byte.\n"
           "  --obj FILE  write the final lines to FILE as a Wavefront OBJ file: one named\n"
           "              object with one polyline per line that has nodes.\n"
           "  --profile FILE\n"
           "              write the final lines along the lap to FILE as CSV: a header\n"
           "              row, then per record its number, its distance along the lap\n"
           "              and the DLat and height of the centre line and of each lap\n"
           "              line, all in metres, as the viewer's profiles show them.\n"
           "  --check     instead of the log, report where consecutive segments fail to\n"
           "              meet, on the track as read (before boundary traces are added):\n"
           "              for each join s/s+1 and the lap's closure last/0 (0/0 on a\n"
           "              track of one segment) the gap along the track, the heading\n"
           "              change, and for every trace the distance in the ground plane\n"
           "              between its end and its next start and the height step there.\n"
           "              One line per open join, then a summary with the worst figure of\n"
           "              each kind and its join. Each PATH is checked in turn; with\n"
           "              several, each report starts with a line \"==> PATH <==\". With\n"
           "              --json: one object per PATH, each on one line.\n"
           "  --tolerance-m M\n"
           "              a join is open when its gap, a trace distance or a height step\n"
           "              is more than M metres (default 0.001).\n"
           "  --tolerance-deg D\n"
           "              a join is open when its heading change is more than D degrees\n"
           "              (default 0.01).\n"
           "  --help      print this text and exit.\n"
           "  --          end of options: every argument after it is a PATH.\n"
           "\n"
           "Without --json each log line is printed to stdout as it is added and each\n"
           "dialog to stderr as \"error: TEXT\".\n"
           "\n"
           "Exit status: 0 when the last open completed, 1 when it was refused or failed\n"
           "(or a FILE could not be written), 2 for a usage error. With --check: 0 when\n"
           "every PATH was read and all its joins are closed, 1 when a join is open or\n"
           "a PATH could not be read (its dialog is on stderr, or in its JSON object).\n";
}

}  // namespace virelap::dump
