/*
 * Turns a target down on the first match: its own name, then the name its links lead to, then
 * identity with an input. The cheap check of the name comes before those that ask the file system.
 */
#include "files/output_refusal.h"

#include "files/file_identity.h"
#include "files/track_path.h"

namespace virelap {

namespace {

constexpr const char* kNoTrackFiles = "; Virelap does not write track files.";

bool HasTrackFileName(const std::string& path) {
    const std::string extension = UpperCaseAscii(ExtensionOf(path));
    return extension == ".TRK" || extension == ".DAT" || extension == ".LP";
}

}  // namespace

std::optional<std::string> OutputRefusal(const std::string& target,
                                         std::span<const std::string> inputs) {
    const std::string name = FileNamePart(target);
    // The track file under its own name, or another name of it.
    const auto refusal = [&name](const std::string& track) {
        const std::string trackName = FileNamePart(track);
        // Only the last parts of the paths are compared: a link out.txt to a.trk gives "out.txt is
        // the track file a.trk", and a.trk itself gives "a.trk is a track file".
        return (trackName == name ? name + " is a track file"
                                  : name + " is the track file " + trackName) +
               kNoTrackFiles;
    };
    if (HasTrackFileName(target)) return refusal(target);
    const std::string resolved = ResolvedPath(target);
    if (HasTrackFileName(resolved)) return refusal(resolved);
    for (const std::string& input : inputs) {
        if (SameFile(target, input)) return refusal(input);
    }
    return std::nullopt;
}

}  // namespace virelap
