/*
 * Turns the outcome of a file operation into the text shown for it. Common causes share a few
 * fixed sentences; the rest are reported by number, which is first translated from the platform's
 * numbering to Linux's so that the text does not vary between builds.
 */
#include "files/io_status.h"

#include <array>
#include <cerrno>
#include <utility>

namespace virelap {

namespace {

// The errors a reader can meet, by name, with the numbers Linux gives them.
constexpr std::array<std::pair<int, int>, 49> kLinuxErrnos = {{
    {EPERM, 1},         {ENOENT, 2},     {ESRCH, 3},    {EINTR, 4},       {EIO, 5},
    {ENXIO, 6},         {E2BIG, 7},      {ENOEXEC, 8},  {EBADF, 9},       {ECHILD, 10},
    {EAGAIN, 11},       {ENOMEM, 12},    {EACCES, 13},  {EFAULT, 14},     {ENOTBLK, 15},
    {EBUSY, 16},        {EEXIST, 17},    {EXDEV, 18},   {ENODEV, 19},     {ENOTDIR, 20},
    {EISDIR, 21},       {EINVAL, 22},    {ENFILE, 23},  {EMFILE, 24},     {ENOTTY, 25},
    {ETXTBSY, 26},      {EFBIG, 27},     {ENOSPC, 28},  {ESPIPE, 29},     {EROFS, 30},
    {EMLINK, 31},       {EPIPE, 32},     {EDOM, 33},    {ERANGE, 34},     {EDEADLK, 35},
    {ENAMETOOLONG, 36}, {ENOLCK, 37},    {ENOSYS, 38},  {ENOTEMPTY, 39},  {ELOOP, 40},
    {ENODATA, 61},      {EOVERFLOW, 75}, {EILSEQ, 84},  {EOPNOTSUPP, 95}, {ENOBUFS, 105},
    {ETIMEDOUT, 110},   {ESTALE, 116},   {EDQUOT, 122}, {ECANCELED, 125},
}};

}  // namespace

// Searches the table by the platform's value and returns the Linux number beside it: ENOSPC gives
// 28 whatever its value here, and so reads "I/O error 28".
int LinuxErrno(int error) {
    for (const auto& [name, number] : kLinuxErrnos) {
        if (name == error) return number;
    }
    return error;
}

std::string IoStatus::Text() const {
    // Tested before the number, because an end of file carries error 0 and would otherwise yield
    // the empty text of a success.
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
            return "I/O error " + std::to_string(LinuxErrno(error_));
    }
}

}  // namespace virelap
