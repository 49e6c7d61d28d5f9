// The one way the viewer and its tools write a file: whole or not at all.
// The content goes to a new file beside the target; every write, the final
// flush and fsync are checked, and only then is the new file renamed over
// the target. On any failure the target stays as it was, the new file is
// removed and the outcome says why. A track file, a track archive or a lap
// file is never written (see OutputRefusal), nor a file the user may not
// write. The new file a killed write left beside the target is removed by
// the next write to it (see output_file_temporary.h).
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace virelap {

class OutputStatus {
  public:
    static OutputStatus Ok() { return OutputStatus({}); }
    static OutputStatus Failed(std::string reason) { return OutputStatus(std::move(reason)); }

    bool ok() const { return reason_.empty(); }
    // Why the file was not written: "No space left on device", a refusal.
    const std::string& Reason() const { return reason_; }

  private:
    explicit OutputStatus(std::string reason) : reason_(std::move(reason)) {}
    std::string reason_;
};

// Writes what it is given to the stream. A writer that cannot make its
// content sets the stream's badbit: nothing is then written.
using ContentWriter = std::function<void(std::ostream&)>;

// Writes target, or the file a link of that name leads to. inputs are the
// files of the track on screen, which are refused under any name. A device
// or a pipe (/dev/null, a FIFO with a reader) is written as it goes, and a
// descriptor of this process (/dev/stdout, /proc/self/fd/N) where it
// stands: neither is ever replaced.
OutputStatus WriteOutputFile(const std::string& target, std::span<const std::string> inputs,
                             const ContentWriter& write);
OutputStatus WriteOutputFile(const std::string& target, std::span<const std::string> inputs,
                             std::string_view bytes);

// Whether a write to path goes into something that is there and stays (a
// device, a pipe, a descriptor of this process such as /dev/stdout) rather
// than making or replacing a file: the name of something to write into.
bool WrittenAsStream(const std::string& path);

// The system's text for an error number, in English whatever the locale.
std::string ErrorText(int error);

}  // namespace virelap
