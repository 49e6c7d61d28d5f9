/*
 * Opens and closes /dev/null: open returns the lowest free number, so a leaked descriptor shifts
 * it.
 */
#include "fuzz/targets/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace virelap::fuzz {

int LowestFreeDescriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd;
}

}  // namespace virelap::fuzz
