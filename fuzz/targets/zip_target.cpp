// A zip of arbitrary bytes, read as the open reads one with libzip: its
// listing and the tracks it names, then the open of the zip alone and of
// the first tracks it holds by their names in it.
#include <algorithm>
#include <memory>

#include "files/zip/libzip_reader.h"
#include "files/zip_listing.h"
#include "files/zip_path.h"
#include "files/zip_track.h"
#include "fuzz/targets/descriptors.h"
#include "fuzz/targets/fuzz_targets.h"
#include "session/open_command.h"
#include "session/state.h"
#include "support/temp_folder.h"
#include "support/track_writer.h"

namespace virelap::fuzz {

namespace {
// Enough to reach the choice between several tracks and each one's lap files.
constexpr size_t kTracksOpened = 2;

struct Setting {
    writer::TempFolder folder;
    std::string zip = (folder / "TRACKS.ZIP").string();
    std::unique_ptr<State> state = MakeState();
    LibzipReader reader;
};

// The reader for one run, and the one before it again after (the test suite
// replays this target among tests that give readers of their own).
class ReaderInUse {
  public:
    explicit ReaderInUse(const ZipReader* reader) : before_(CurrentZipReader()) {
        UseZipReader(reader);
    }
    ~ReaderInUse() { UseZipReader(before_); }
    ReaderInUse(const ReaderInUse&) = delete;
    ReaderInUse& operator=(const ReaderInUse&) = delete;

  private:
    const ZipReader* before_;
};
}  // namespace

Fault RunZipOpen(Input input) {
    static Setting setting;
    const ReaderInUse inUse(&setting.reader);
    writer::WriteBytes(setting.zip, writer::Bytes(input.begin(), input.end()));

    const int freeBefore = LowestFreeDescriptor();
    std::vector<std::string> tracks;
    if (!ListZipTracks(setting.zip, tracks)) {
        if (!std::is_sorted(tracks.begin(), tracks.end())) return "the tracks are not sorted";
        ZipTrack zip;
        if (zip.Open(setting.zip)) return "a zip whose tracks were listed does not open again";
        for (const std::string& track : tracks) {
            if (!FindZipMember(zip.Entries(), track)) return "a track that is no member: " + track;
        }
    }
    if (LowestFreeDescriptor() != freeBefore) return "listing the zip left a descriptor open";

    std::vector<std::string> paths{setting.zip};
    for (size_t i = 0; i < std::min(tracks.size(), kTracksOpened); ++i) {
        paths.push_back(ZipMemberPathText(setting.zip, tracks[i]));
    }
    for (const std::string& path : paths) {
        const OpenResult result = OpenTrack(*setting.state, path);
        if (LowestFreeDescriptor() != freeBefore) return "an open left a descriptor open: " + path;
        if (!result.Completed() && (!result.Message || result.Message->text.empty())) {
            return "an open that ended early said nothing: " + path;
        }
    }
    return std::nullopt;
}

}  // namespace virelap::fuzz
