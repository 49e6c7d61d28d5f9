// Small zips for the tests, written with libzip, and the faults libzip will
// not write, put in by changing the bytes of one it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/track_writer.h"

namespace virelap::testing {

struct ZipMemberFile {
    std::string name;
    writer::Bytes bytes;
    bool encrypted = false;
    bool stored = false;  // as it is, not deflated
};

void WriteZip(const std::filesystem::path& path, const std::vector<ZipMemberFile>& members);

// The members of a track folder at `folder` of a zip ("" for its top): the
// track file under trackName and the six lap files under their own names.
std::vector<ZipMemberFile> TrackFolderMembers(const std::string& folder, const writer::Bytes& trk,
                                              const writer::LapSet& laps,
                                              const std::string& trackName = "TRACK.TRK");

// Replaces every `from` in the file's bytes by `to`, of the same length: a
// member's name stands in its local header and in the directory.
void ReplaceInFile(const std::filesystem::path& path, const std::string& from,
                   const std::string& to);

}  // namespace virelap::testing
