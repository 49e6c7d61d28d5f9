#include "tools/dump/options.h"

namespace virelap::dump {

ParsedCommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    ParsedCommandLine parsed;
    auto fail = [&parsed](std::string error) {
        parsed.action = ParsedCommandLine::Action::UsageError;
        parsed.error = std::move(error);
        return parsed;
    };
    bool optionsEnded = false;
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
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    if (parsed.options.paths.empty()) return fail("no PATH given");
    return parsed;
}

std::string_view UsageText() {
    return "Usage: virelap-dump [--json] [--obj FILE] PATH...\n"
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
           "  --help      print this text and exit.\n"
           "  --          end of options: every argument after it is a PATH.\n"
           "\n"
           "Without --json each log line is printed to stdout as it is added and each\n"
           "dialog to stderr as \"error: TEXT\".\n"
           "\n"
           "Exit status: 0 when the last open completed, 1 when it was refused or failed\n"
           "(or FILE could not be written), 2 for a usage error.\n";
}

}  // namespace virelap::dump
