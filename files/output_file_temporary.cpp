#include "files/output_file_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>

namespace virelap {

namespace {

// Room for the temporary file's prefix and suffix within a name's 255 bytes.
constexpr size_t kNameBytesKept = 200;
constexpr int kNameAttempts = 100;
constexpr size_t kNumberDigits = 9;
#ifdef __EMSCRIPTEN__
// Emscripten's flock succeeds without locking anything.
constexpr bool kLocks = false;
constexpr std::string_view kSuffix = ".unlocked.tmp";
#else
constexpr bool kLocks = true;
constexpr std::string_view kSuffix = ".tmp";
#endif

int Flock(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// ".NAME." (the name's first bytes), then up to nine digits, then ".tmp".
bool IsLeftOverName(std::string_view entry, std::string_view prefix) {
    if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return false;
    const std::string_view number = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
    return !number.empty() && number.size() <= kNumberDigits &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

// Removes path when it is a regular file whose lock nobody holds. The name is
// checked again under the lock: a writer renames its file away only while it
// holds the lock, so the name still leads to the file locked here.
void RemoveIfLeftOver(const std::string& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return;
    // A file system that locks over the network wants a writable file.
    int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat again {};
    if (::fstat(fd, &opened) == 0 && SameEntry(opened, entry) &&
        Flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &again) == 0 &&
        SameEntry(again, entry)) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

void RemoveLeftOvers(const std::string& folder, const std::string& prefix) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = ::readdir(entries)) {
        if (IsLeftOverName(entry->d_name, prefix)) RemoveIfLeftOver(folder + "/" + entry->d_name);
    }
    ::closedir(entries);
}

std::string Number(uint64_t random) {
    char digits[kNumberDigits + 1];
    std::snprintf(digits, sizeof digits, "%09u", static_cast<unsigned>(random % 1000000000));
    return digits;
}

}  // namespace

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    // Removed while still locked, so that no other write looks at it meanwhile.
    if (!path_.empty()) ::unlink(path_.c_str());
    if (lock_ >= 0) ::close(lock_);
}

int TemporaryFile::Create(const std::string& folder, const std::string& name) {
    const std::string prefix = "." + name.substr(0, kNameBytesKept) + ".";
    if (kLocks) RemoveLeftOvers(folder, prefix);
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = folder + "/" + prefix + Number(random()) + std::string(kSuffix);
        int fd;
        do {
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        fd_ = fd;
        path_ = std::move(path);
        if (!kLocks) return 0;
        lock_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (lock_ < 0) return errno;
        // A file system that has no locks: the file stays unlocked, and no
        // write there can take it for left over either.
        if (Flock(lock_, LOCK_EX) != 0) return 0;
        // Another write may have taken the file for left over between its
        // making and the lock: then the name no longer leads to it, and it is
        // gone already.
        struct stat made {};
        struct stat named {};
        if (::fstat(fd_, &made) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
            SameEntry(made, named)) {
            return 0;
        }
        ::close(fd_);
        ::close(lock_);
        fd_ = lock_ = -1;
        path_.clear();
    }
    return EEXIST;
}

int TemporaryFile::Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    // Linux frees the descriptor even when close reports an error.
    return result == 0 || errno == EINTR ? 0 : errno;
}

}  // namespace virelap
