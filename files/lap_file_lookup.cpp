#include "files/lap_file_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "files/track_path.h"

namespace virelap {

namespace {
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Of the folder's names equal to `name` ignoring a to z case, the first in byte order.
std::optional<std::string> FindIgnoringCase(const std::string& folder, std::string_view name) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string candidate = entry->d_name;
        if (EqualIgnoringAsciiCase(candidate, name) && (!best || candidate < *best)) {
            best = candidate;
        }
    }
    return best;
}
}  // namespace

IoStatus OpenLapFile(InputFile& file, const std::string& folder, std::string_view name,
                     std::string& foundName) {
    foundName = std::string(name);
    const IoStatus exact = file.Open(folder + "/" + foundName);
    if (exact.Errno() != ENOENT) return exact;
    const std::optional<std::string> other = FindIgnoringCase(folder, name);
    if (!other) return exact;
    foundName = *other;
    return file.Open(folder + "/" + foundName);
}

std::string ChosenLapFileName(const std::string& folder, std::string_view name) {
    std::string exact(name);
    struct stat info {};
    // As OpenLapFile: only a name that is not there at all looks further.
    if (::stat((folder + "/" + exact).c_str(), &info) == 0 || errno != ENOENT) return exact;
    return FindIgnoringCase(folder, name).value_or(exact);
}

}  // namespace virelap
