// How a chosen path names a track inside a zip: "ARCHIVE.zip:FOLDER/NAME.TRK",
// the archive's path on disk, ":" and the member's name in the archive. The
// ":" that counts is the first one right after a name ending in .zip (any
// letter case); every other ":" belongs to a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace virelap {

struct ZipMemberPath {
    std::string Archive;  // the zip's path on disk
    std::string Member;   // the name inside it, as its listing gives it
};

// Whether the name ends in .zip, in any letter case.
bool IsZipFileName(std::string_view name);

std::optional<ZipMemberPath> SplitZipMemberPath(std::string_view path);
std::string ZipMemberPathText(std::string_view archive, std::string_view member);

// The folder of a path as the lap files are looked up in it: FolderPart of a
// file on disk; of a zip's member, the archive, ":" and the member's folder
// inside it ("tracks.zip:" for a member at the top).
std::string TrackFolderOf(std::string_view path);
// A file of such a folder: "folder/name", or "tracks.zip:name" at a zip's top.
std::string FileInFolder(std::string_view folder, std::string_view name);

// How messages name a member: "harbour/HARBOUR.TRK in tracks.zip".
std::string MemberInArchiveText(const ZipMemberPath& path);

}  // namespace virelap
