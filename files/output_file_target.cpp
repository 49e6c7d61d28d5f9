#include "files/output_file_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "files/file_identity.h"
#include "files/track_path.h"

namespace virelap {

namespace {

// Enough for any chain of links the system itself would follow.
constexpr int kLinkHops = 40;
constexpr size_t kDescriptorDigits = 9;

std::optional<std::string> RealPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!real) return std::nullopt;
    return std::string(real.get());
}

bool AllDigits(std::string_view text, size_t most) {
    return !text.empty() && text.size() <= most &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A folder of descriptors: /proc/PID/fd or /proc/PID/task/TID/fd, the real
// paths of /proc/self/fd, /proc/thread-self/fd and /dev/fd; with the PID.
std::optional<std::string> ProcessOfDescriptorFolder(std::string_view folder) {
    constexpr std::string_view kProc = "/proc/";
    if (!folder.starts_with(kProc) || !folder.ends_with("/fd")) return std::nullopt;
    folder.remove_prefix(kProc.size());
    folder.remove_suffix(3);
    const std::string_view pid = folder.substr(0, folder.find('/'));
    const std::string_view rest = folder.substr(pid.size());
    const bool task = rest.starts_with("/task/") && AllDigits(rest.substr(6), 10);
    if (!AllDigits(pid, 10) || !(rest.empty() || task)) return std::nullopt;
    return std::string(pid);
}

// The descriptor entry a path leads to, following its links one at a time:
// the process's id and the descriptor's number.
struct DescriptorEntry {
    std::string process;
    int number = -1;
    std::string path;  // the entry itself, to open through
};

std::optional<DescriptorEntry> DescriptorEntryOf(const std::string& target) {
    std::string path = target;
    for (int hop = 0; hop < kLinkHops; ++hop) {
        const std::optional<std::string> folder = RealPath(FolderPart(path));
        if (!folder) return std::nullopt;
        const std::string name = FileNamePart(path);
        if (const std::optional<std::string> process = ProcessOfDescriptorFolder(*folder);
            process && AllDigits(name, kDescriptorDigits)) {
            return DescriptorEntry{*process, std::stoi(name), *folder + "/" + name};
        }
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return std::nullopt;
        std::string link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.c_str(), link.data(), link.size());
        if (size <= 0 || static_cast<size_t>(size) >= link.size()) return std::nullopt;
        link.resize(static_cast<size_t>(size));
        path = link.starts_with('/') ? link : *folder + "/" + link;
    }
    return std::nullopt;
}

OutputTarget Refused(int error) {
    OutputTarget refused;
    refused.error = error;
    return refused;
}

}  // namespace

OutputTarget FindOutputTarget(const std::string& target) {
    OutputTarget found;
    // What a shell opened for this process (/dev/stdout into a file with >>)
    // is written where it stands, never replaced: the file is the shell's.
    if (const std::optional<DescriptorEntry> entry = DescriptorEntryOf(target)) {
        if (entry->process == std::to_string(::getpid())) {
            if (::fcntl(entry->number, F_GETFD) < 0) return Refused(errno);
            found.kind = OutputTarget::Kind::Descriptor;
            found.descriptor = entry->number;
            return found;
        }
        // Another process's descriptor (or, under Node.js, the one of the
        // process that runs this program) is opened anew, for appending.
        found.kind = OutputTarget::Kind::Stream;
        found.path = entry->path;
        return found;
    }
    found.path = ResolvedPath(target);
    found.exists = ::stat(found.path.c_str(), &found.existing) == 0;
    const int missing = errno;
    // A link that leads nowhere is never replaced by a file of its own.
    if (struct stat entry{}; !found.exists && ::lstat(found.path.c_str(), &entry) == 0) {
        return Refused(missing);
    }
    if (found.exists && S_ISDIR(found.existing.st_mode)) return Refused(EISDIR);
    if (found.exists && !S_ISREG(found.existing.st_mode)) {
        found.kind = OutputTarget::Kind::Stream;
        return found;
    }
    // As the shell's ">" would, with the effective user's rights.
    if (found.exists && ::faccessat(AT_FDCWD, found.path.c_str(), W_OK, AT_EACCESS) != 0) {
        return Refused(errno);
    }
    found.kind = OutputTarget::Kind::File;
    return found;
}

}  // namespace virelap
