/*
 * Matches the arguments against the accepted forms in turn and returns 0 when the files are
 * written or help is printed, 2 for arguments that fit no form or name no known circuit or size,
 * and 1 when the work throws. Edits come in two kinds: a LapEdit goes into WriteTrack along with
 * the plan, while a FileEdit changes files on disk and so has to follow a finished write.
 */
#include "tools/make_sample/cli.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "support/sample_edits.h"
#include "tools/make_sample/lap_edits.h"
#include "tools/make_sample/largest_track.h"
#include "tools/make_sample/layout_plan.h"
#include "tools/make_sample/named_layouts.h"
#include "tools/make_sample/track_build.h"

namespace virelap::sample {

namespace {

void Usage(std::ostream& os) {
    os << "Usage: virelap-make-sample NAME DIR\n"
          "       virelap-make-sample --kink NAME DIR\n"
          "       virelap-make-sample --off-road NAME DIR\n"
          "       virelap-make-sample --open-join NAME DIR\n"
          "       virelap-make-sample --moved-race NAME DIR\n"
          "       virelap-make-sample --largest SEGMENTSxTRACES DIR\n"
          "       virelap-make-sample --help\n"
          "\n"
          "Writes a sample circuit (a track file and its six lap files) into DIR.\n"
          "NAME is one of:";
    for (const CircuitLayout& layout : NamedLayouts()) {
        os << ' ' << layout.Name << " (" << layout.FileStem << (layout.Archive ? ".DAT" : ".TRK")
           << ')';
    }
    os << "\n--kink writes the sample with one Race.LP record pushed 5 m sideways, and\n"
          "--off-road with Race.LP running 3 m off the road for 40 records, both on its\n"
          "longest straight but the first.\n"
          "--open-join writes it with segment 1, a straight, one metre longer, so that\n"
          "its join to segment 2 is open; --moved-race with Race.LP records 100 to 160\n"
          "moved 2 m sideways, as an edit that a reload shows.\n"
          "--largest writes a track as large as the viewer takes, with 10000 lap-path\n"
          "records, e.g. --largest 250x16 or --largest 1000x4.\n";
}

int Write(const TrackPlan& plan, const std::filesystem::path& folder, std::ostream& out,
          LapEdit edit = LapEdit::None) {
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& file : WriteTrack(plan, folder, edit))
        out << file.string() << '\n';
    return 0;
}

// An empty result means the option is none of these, so RunMakeSample uses the one function both
// to test the argument and to get its value.
std::optional<LapEdit> EditNamed(std::string_view option) {
    if (option == "--kink") return LapEdit::Kink;
    if (option == "--off-road") return LapEdit::OffRoad;
    return std::nullopt;
}

// The edits of a written sample's files, as an editor saves them.
enum class FileEdit { OpenJoin, MovedRace };

std::optional<FileEdit> FileEditNamed(std::string_view option) {
    if (option == "--open-join") return FileEdit::OpenJoin;
    if (option == "--moved-race") return FileEdit::MovedRace;
    return std::nullopt;
}

constexpr int32_t kTrackUnitsPerMetre = 19685;

void EditFiles(const std::filesystem::path& folder, const CircuitLayout& layout, FileEdit edit) {
    if (edit == FileEdit::OpenJoin) {
        // The sample of an archive layout is a .DAT file, as Usage lists it, so there is no .TRK
        // here to lengthen.
        if (layout.Archive) throw std::runtime_error("--open-join takes a sample of a .TRK file");
        writer::OverrunStraight(folder / (layout.FileStem + ".TRK"), 1, kTrackUnitsPerMetre);
    } else {
        writer::ShiftLapRecords(folder / "Race.LP", 100, 160, 2.0f);
    }
}

// A named sample, edited as asked.
int WriteNamed(const std::string& name, const std::string& folder, std::ostream& out,
               std::ostream& err, LapEdit edit) {
    const CircuitLayout* layout = FindLayout(name);
    // An unknown name is reported here rather than thrown, so it ends in status 2 and nothing is
    // written.
    if (layout == nullptr) {
        err << "virelap-make-sample: no sample circuit named " << name << '\n';
        return 2;
    }
    return Write(PlanFromLayout(*layout), folder, out, edit);
}

}  // namespace

int RunMakeSample(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(out);
        return 0;
    }
    try {
        // The count is tested first in each form, so args[0] is not read when args is empty.
        if (args.size() == 3 && args[0] == "--largest") {
            const auto size = ParseLargestSize(args[1]);
            if (!size) {
                err << "virelap-make-sample: not a size of the form SEGMENTSxTRACES: " << args[1]
                    << '\n';
                return 2;
            }
            return Write(LargestPlan(*size), args[2], out);
        }
        if (args.size() == 3 && FileEditNamed(args[0])) {
            // Null for an unknown name. WriteNamed looks the same name up and returns 2 in that
            // case, so the pointer is followed only once status 0 has shown that the layout
            // exists.
            const CircuitLayout* layout = FindLayout(args[1]);
            const int status = WriteNamed(args[1], args[2], out, err, LapEdit::None);
            if (status == 0) EditFiles(args[2], *layout, *FileEditNamed(args[0]));
            return status;
        }
        if (args.size() == 3 && EditNamed(args[0])) {
            return WriteNamed(args[1], args[2], out, err, *EditNamed(args[0]));
        }
        // An option short of an argument, such as --kink DIR, must not be taken for a circuit
        // name; the dash sends it on to the usage text.
        if (args.size() == 2 && !args[0].starts_with("-")) {
            return WriteNamed(args[0], args[1], out, err, LapEdit::None);
        }
    } catch (const std::exception& e) {
        err << "virelap-make-sample: " << e.what() << '\n';
        return 1;
    }
    // Reached when no form fits; the text goes to err here, while --help sends it to out.
    Usage(err);
    return 2;
}

}  // namespace virelap::sample
