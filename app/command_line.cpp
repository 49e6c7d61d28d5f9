/*
 * Turns the program's arguments into a CommandLine: either an exit with text to print, or a start
 * with or without a track path. Parser errors come first, then help, then version, then the count
 * of paths, so --help wins over --version and over a surplus PATH.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

namespace virelap {

namespace {

constexpr const char* kUsage = "Usage: virelap [--help] [--version] [PATH]";

constexpr const char* kHelp =
    "Usage: virelap [--help] [--version] [PATH]\n"
    "Shows a Grand Prix Legends track (a .TRK file or a .DAT archive) and its\n"
    "six lap files in 3D.\n"
    "\n"
    "  PATH           the track to open at start-up, as File > Open would\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

CommandLine UsageError(const QString& what) {
    CommandLine line;
    line.exitStatus = 2;
    // simplified keeps the message on one line, whatever line breaks or runs of spaces the text
    // has.
    line.err = "virelap: " + what.simplified().toStdString() + " " + kUsage + "\n";
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QStringList decoded;
    for (const std::string& argument : arguments) {
        decoded.push_back(QFile::decodeName(QByteArray::fromStdString(argument)));
    }
    QCommandLineParser parser;
    // Makes -help read as --help; the default mode would split it into -h, -e, -l and -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("PATH", "The track to open.", "[PATH]");
    // parse reports a failure by its result, where process would print the message and end the
    // program itself.
    if (!parser.parse(decoded)) return UsageError(parser.errorText());

    CommandLine line;
    if (parser.isSet(help)) {
        line.exitStatus = 0;
        line.out = kHelp;
        return line;
    }
    if (parser.isSet(version)) {
        line.exitStatus = 0;
        line.out = std::string("virelap ") + VIRELAP_VERSION + "\n";
        return line;
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1) return UsageError("Only one PATH can be given.");
    if (paths.size() == 1) {
        // The bytes as given: a name that is not valid UTF-8 must still open.
        for (size_t i = 1; i < arguments.size(); ++i) {
            // decoded and arguments share their indexes, so the match leads back to the original
            // bytes; index 0 is the program's name.
            if (decoded[static_cast<qsizetype>(i)] == paths[0]) {
                line.path = arguments[i];
                break;
            }
        }
    }
    return line;
}

}  // namespace virelap
