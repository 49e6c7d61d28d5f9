/*
 * Compares paths by what the file system finds at them, not by spelling: device and inode for
 * files that exist, resolved folder plus name where neither does.
 */
#include "files/file_identity.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "files/track_path.h"

namespace virelap {

namespace {

std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

std::optional<std::string> RealPath(const std::string& path) {
    // Given a null buffer, realpath allocates its result with malloc, so it must be released with
    // free.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

// Where a file that does not exist yet would be made: its folder resolved.
std::string EntryOf(const std::string& path) {
    const std::optional<std::string> folder = RealPath(FolderPart(path));
    return folder ? *folder + "/" + FileNamePart(path) : path;
}

}  // namespace

std::string ResolvedPath(const std::string& path) {
    return RealPath(path).value_or(path);
}

bool SameFile(const std::string& a, const std::string& b) {
    const auto first = IdentityOf(a);
    const auto second = IdentityOf(b);
    // When only one of the two exists, an empty optional compares unequal to a filled one, which
    // gives false.
    if (first || second) return first == second;
    return EntryOf(a) == EntryOf(b);
}

}  // namespace virelap
