#include "files/io_status.h"

#include <cerrno>

namespace virelap {

std::string IoStatus::Text() const {
    if (endOfFile_) return "Read beyond end of file";
    switch (error_) {
        case 0:
            return "";
        case ENOENT:
        case ENOTDIR:
            return "File not found";
        case EACCES:
        case EPERM:
        case EROFS:
            return "File access denied";
        case EMFILE:
        case ENFILE:
            return "Too many open files";
        case ENAMETOOLONG:
            return "Invalid filename";
        default:
            return "I/O error " + std::to_string(error_);
    }
}

}  // namespace virelap
