/*
 * Asks isatty about stderr and compares device and inode of stdout and stderr; if either fstat
 * fails, the two count as not shared.
 */
#include "tools/dump/console.h"

#include <sys/stat.h>
#include <unistd.h>

namespace virelap::dump {

Console ProcessConsole() {
    Console console;
    console.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
    struct stat out {};
    struct stat err {};
    console.outAndErrShared = ::fstat(STDOUT_FILENO, &out) == 0 &&
                              ::fstat(STDERR_FILENO, &err) == 0 && out.st_dev == err.st_dev &&
                              out.st_ino == err.st_ino;
    return console;
}

}  // namespace virelap::dump
