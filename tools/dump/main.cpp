#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "files/descriptor_stream.h"
#include "files/output_file.h"
#ifdef VIRELAP_LIBZIP
#include "files/zip/libzip_reader.h"
#else
#include "web/dump/node_zip_reader.h"
#endif
#include "tools/dump/dump_outputs.h"
#include "tools/dump/exit_status.h"
#include "tools/dump/run_dump.h"

int main(int argc, char** argv) {
    using namespace virelap;
#ifdef VIRELAP_LIBZIP
    const LibzipReader zips;
#else
    const web::NodeZipReader zips;
#endif
    UseZipReader(&zips);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Standard output keeps its first error: a report that did not arrive
    // (a full disk, /dev/full, a closed descriptor) fails the run as a FILE
    // that could not be written does.
    DescriptorStream out(STDOUT_FILENO);
    // A terminal shows each line as it comes, before the next progress line.
    if (::isatty(STDOUT_FILENO) == 1) out.setf(std::ios::unitbuf);
    const int status = dump::RunDump(args, out, std::cerr, dump::ProcessConsole());
    out.flush();
    if (out.Error() == 0) return status;
    dump::SayNotWritten("standard output", ErrorText(out.Error()), std::cerr);
    return dump::WorstStatus(status, dump::kExitNotWritten);
}
