// The outcome of one file operation, and the text of the I/O error report
// that a failed one shows.
#pragma once

#include <string>

namespace virelap {

class IoStatus {
  public:
    static IoStatus Ok() { return IoStatus(0, false); }
    static IoStatus FromErrno(int error) { return IoStatus(error, false); }
    // A block read that met the end of the file before the block was complete.
    static IoStatus EndOfFile() { return IoStatus(0, true); }

    bool ok() const { return error_ == 0 && !endOfFile_; }
    int Errno() const { return error_; }
    std::string Text() const;

  private:
    IoStatus(int error, bool endOfFile) : error_(error), endOfFile_(endOfFile) {}
    int error_;
    bool endOfFile_;
};

// The number Linux gives an error, whatever the platform's own: "I/O error
// N" reads the same in every build (WebAssembly's C library numbers errors
// its own way). An error Linux does not know keeps the platform's number.
int LinuxErrno(int error);

}  // namespace virelap
