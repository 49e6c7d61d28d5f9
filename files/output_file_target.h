// Where a write to a path lands: a file to replace, a stream to write into
// (a device, a pipe, a descriptor the process holds) or nowhere.
#pragma once

#include <sys/stat.h>

#include <string>

namespace virelap {

struct OutputTarget {
    enum class Kind {
        File,        // a regular file, or none yet: replaced by a whole new one
        Stream,      // a device or a pipe, opened by path and written as it goes
        Descriptor,  // a descriptor of this process (/dev/stdout, /proc/self/fd/N)
        Refused,     // nothing may be written there; error says why
    };
    Kind kind = Kind::Refused;
    // The file to replace or the stream to open: the target with its links
    // followed.
    std::string path;
    int descriptor = -1;
    bool exists = false;  // of a File: it is there, with this stat
    struct stat existing {};
    int error = 0;
};

OutputTarget FindOutputTarget(const std::string& target);

}  // namespace virelap
