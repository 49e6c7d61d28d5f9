/*
 * Mounts a 256 KB tmpfs over a temporary folder, fills it on request and lists what else lies in
 * it. The constructor ends with either mounted_ set or a reason in whyNot_. Fill and Names do not
 * look at mounted_, so Mounted() has to be checked first.
 */
#include "tests/support/full_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace virelap::testing {

namespace {
constexpr const char* kFilling = "filling";
}

FullDisk::FullDisk() {
    if (::geteuid() != 0) {
        whyNot_ = "mounting a small tmpfs needs root";
        return;
    }
    if (::mount("virelap-full-disk", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=256k,mode=0755") != 0) {
        whyNot_ = std::string("mount -t tmpfs failed: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

FullDisk::~FullDisk() {
    // This runs before folder_ is destroyed; MNT_DETACH takes the mount off the path even while a
    // file in it is open.
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
}

void FullDisk::Fill() const {
    const int fd = ::open((folder_ / kFilling).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'x');
    // Smaller pieces once the blocks no longer fit, down to single bytes.
    for (size_t piece = block.size(); piece > 0; piece /= 2) {
        // A short or failed write ends this loop, then half the size is tried: 4096, 2048, down to
        // 1.
        while (::write(fd, block.data(), piece) == static_cast<ssize_t>(piece)) {
        }
    }
    ::close(fd);
}

std::vector<std::string> FullDisk::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        if (entry.path().filename() != kFilling) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace virelap::testing
