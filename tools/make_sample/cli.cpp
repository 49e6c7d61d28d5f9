#include "tools/make_sample/cli.h"

#include <exception>
#include <filesystem>

#include "tools/make_sample/largest_track.h"
#include "tools/make_sample/layout_plan.h"
#include "tools/make_sample/named_layouts.h"
#include "tools/make_sample/track_build.h"

namespace virelap::sample {

namespace {

void Usage(std::ostream& os) {
    os << "Usage: virelap-make-sample NAME DIR\n"
          "       virelap-make-sample --largest SEGMENTSxTRACES DIR\n"
          "       virelap-make-sample --help\n"
          "\n"
          "Writes a sample circuit (a track file and its six lap files) into DIR.\n"
          "NAME is one of:";
    for (const CircuitLayout& layout : NamedLayouts()) {
        os << ' ' << layout.Name << " (" << layout.FileStem << (layout.Archive ? ".DAT" : ".TRK")
           << ')';
    }
    os << "\n--largest writes a track as large as the viewer takes, with 10000 lap-path\n"
          "records, e.g. --largest 250x16 or --largest 1000x4.\n";
}

int Write(const TrackPlan& plan, const std::filesystem::path& folder, std::ostream& out) {
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& file : WriteTrack(plan, folder)) out << file.string() << '\n';
    return 0;
}

}  // namespace

int RunMakeSample(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(out);
        return 0;
    }
    try {
        if (args.size() == 3 && args[0] == "--largest") {
            const auto size = ParseLargestSize(args[1]);
            if (!size) {
                err << "virelap-make-sample: not a size of the form SEGMENTSxTRACES: " << args[1]
                    << '\n';
                return 2;
            }
            return Write(LargestPlan(*size), args[2], out);
        }
        if (args.size() == 2 && !args[0].starts_with("-")) {
            const CircuitLayout* layout = FindLayout(args[0]);
            if (layout == nullptr) {
                err << "virelap-make-sample: no sample circuit named " << args[0] << '\n';
                return 2;
            }
            return Write(PlanFromLayout(*layout), args[1], out);
        }
    } catch (const std::exception& e) {
        err << "virelap-make-sample: " << e.what() << '\n';
        return 1;
    }
    Usage(err);
    return 2;
}

}  // namespace virelap::sample
