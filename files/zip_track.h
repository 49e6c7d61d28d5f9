// A zip that an open reads a track from: opened once per open with the
// shell's zip reader, its listing checked, and its members unpacked into
// memory as the readers ask for them, each under the path that names it
// ("tracks.zip:harbour/HARBOUR.TRK").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/input_file.h"
#include "files/lap_file_lookup.h"
#include "files/stage.h"
#include "files/zip_reader.h"

namespace virelap {

class ZipTrack {
  public:
    // Opens the zip at the path `archive` read only and checks its listing.
    StageResult Open(const std::string& archive);
    const std::vector<ZipEntry>& Entries() const { return zip_->Entries(); }
    // The member of that exact name, unpacked into file; "File not found"
    // when there is none.
    StageResult OpenMember(const std::string& member, InputFile& file);
    // The names of the files of the track's folder ("tracks.zip:harbour",
    // TrackFolderOf) in the zip, for the lap-file lookup.
    FolderListing Listing(const std::string& trackFolder) const;
    // The file `name` of that folder, as OpenMember.
    StageResult OpenInFolder(const std::string& trackFolder, const std::string& name,
                             InputFile& file);

  private:
    std::string archive_;
    std::unique_ptr<ZipArchive> zip_;
};

// The tracks the zip at archive holds, by member name (ZipTrackMembers),
// after the listing's checks.
StageResult ListZipTracks(const std::string& archive, std::vector<std::string>& tracks);

// A zip chosen alone stands for the one track it holds: chosen receives the
// path of that track, or path itself where it is no zip alone.
StageResult TrackOfZip(const std::string& path, std::string& chosen);

// The members, by index, that an open of path (a track in a zip, or a zip
// alone) unpacks and does not refuse beforehand: what a shell whose reader
// unpacks ahead of the open (the page's) unpacks.
std::vector<size_t> MembersToUnpack(const std::string& path);

}  // namespace virelap
