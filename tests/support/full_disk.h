// A small file system with no space left, for the writes that must fail and
// leave everything as it was: a tmpfs mounted in a fresh temporary folder.
// Only root may mount one; elsewhere Mounted() is false and WhyNot() says why,
// for the test to skip.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace virelap::testing {

class FullDisk {
  public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return folder_ / name;
    }
    const std::filesystem::path& path() const { return folder_.path(); }

    // Takes the space left with a file of its own; files written before stay.
    void Fill() const;
    // What the file system holds besides the filling: no temporary file may stay.
    std::vector<std::string> Names() const;

  private:
    writer::TempFolder folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace virelap::testing
