// The file of a zip, opened for a zip reader: read only, never blocking on a
// FIFO (as every track file), and only a regular file, since a zip is read
// where its directory lies, at its end.
#pragma once

#include <string>

namespace virelap {

// 0 with fd open, or the errno of the failure (EISDIR for a folder, ESPIPE
// for a FIFO or a device) with nothing left open.
int OpenZipFile(const std::string& path, int& fd);

}  // namespace virelap
