/*
 * Opens a zip through the shell's reader, turns the reader's faults into refusals or I/O stops,
 * and unpacks single members into memory. Open has to succeed before the other ZipTrack methods
 * are called, because they dereference the archive it fills. A member is found by name in the
 * listing, checked against the size limits, and only then read by its index. The free functions
 * work on a ZipTrack of their own, so each call opens the zip afresh.
 */
#include "files/zip_track.h"

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include "files/lap_file_lookup.h"
#include "files/refusals.h"
#include "files/track_path.h"
#include "files/zip_limits.h"
#include "files/zip_listing.h"
#include "files/zip_path.h"

namespace virelap {

namespace {

StageResult IoStop(int error, std::string file) {
    return OpenStop{OpenOutcome::IoFailed,
                    {UserMessage::Kind::Io, IoStatus::FromErrno(error).Text(), std::move(file),
                     false, std::nullopt}};
}

// What the listing says of a member before it is unpacked.
StageResult CheckMember(const ZipEntry& entry, const std::string& zip, const std::string& path) {
    // Encryption is tested first, so an encrypted member that is also too large is refused as
    // encrypted.
    if (entry.Encrypted) return Refuse(refusals::ZipMemberEncrypted(zip, entry.Name), path);
    if (entry.Size > static_cast<uint64_t>(kZipMemberMaxBytes)) {
        return Refuse(refusals::ZipMemberTooLarge(zip, entry.Name, entry.Size), path);
    }
    // Members up to the floor skip the ratio test. The division rounds down in the member's
    // favour: were the ratio 100, 1050 bytes unpacked would need at least 10 packed, not 10.5.
    if (entry.Size > static_cast<uint64_t>(kZipRatioFloorBytes) &&
        entry.PackedSize < entry.Size / static_cast<uint64_t>(kZipMaxRatio)) {
        return Refuse(refusals::ZipMemberRatio(zip, entry.Name, entry.Size, entry.PackedSize),
                      path);
    }
    return kGoOn;
}

// A zip cut short has lost its directory, which lies at its end, but still
// starts as one: damaged, not something else.
bool StartsAsZip(const std::string& archive) {
    // A failed open or fewer than four bytes counts as no zip. The bytes are the signature of a
    // member's local header; a zip without members starts with its end record instead and does not
    // match.
    InputFile file;
    std::array<uint8_t, 4> head{};
    return file.Open(archive).ok() && file.ReadExact(head).ok() &&
           head == std::array<uint8_t, 4>{'P', 'K', 3, 4};
}

}  // namespace

StageResult ZipTrack::Open(const std::string& archive) {
    archive_ = archive;
    const ZipReader* reader = CurrentZipReader();
    if (reader == nullptr) return Refuse(refusals::kNoZipReader, archive);
    const ZipStatus status = reader->Open(archive, zip_);
    const std::string zip = FileNamePart(archive);
    switch (status.fault) {
        case ZipStatus::Fault::None:
            // The listing is checked only here, where the reader has reported success and zip_ can
            // be dereferenced.
            return CheckZipListing(zip_->Entries(), archive);
        case ZipStatus::Fault::Io:
            return IoStop(status.Errno, archive);
        case ZipStatus::Fault::NotZip:
            return Refuse(StartsAsZip(archive) ? refusals::ZipDamaged(zip) : refusals::kNotZip,
                          archive);
        default:
            return Refuse(refusals::ZipDamaged(zip), archive);
    }
}

// Leaves file untouched unless the result is kGoOn; a stop carries the member's full path, not
// just the zip's.
StageResult ZipTrack::OpenMember(const std::string& member, InputFile& file) {
    const std::string path = ZipMemberPathText(archive_, member);
    const std::optional<size_t> index = FindZipMember(zip_->Entries(), member);
    // A missing member ends like a missing file on disk, with the text of ENOENT.
    if (!index) return IoStop(ENOENT, path);
    const std::string zip = FileNamePart(archive_);
    // This comes before Read, so a member over the limits is refused before memory is spent on it.
    if (auto end = CheckMember(zip_->Entries()[*index], zip, path)) return end;
    std::vector<uint8_t> bytes;
    const ZipStatus status = zip_->Read(*index, bytes);
    switch (status.fault) {
        case ZipStatus::Fault::None:
            file.OpenBytes(path, std::move(bytes));
            return kGoOn;
        case ZipStatus::Fault::Io:
            return IoStop(status.Errno, path);
        case ZipStatus::Fault::Encrypted:
            return Refuse(refusals::ZipMemberEncrypted(zip, member), path);
        case ZipStatus::Fault::Unsupported:
            return Refuse(refusals::ZipMemberUnsupported(zip, member), path);
        default:
            return Refuse(refusals::ZipMemberDamaged(zip, member), path);
    }
}

namespace {
// The folder inside the zip of a track folder "tracks.zip:harbour"; "" for its top.
std::string MemberFolderOf(const std::string& trackFolder) {
    const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(trackFolder);
    return inZip ? inZip->Member : std::string();
}
}  // namespace

FolderListing ZipTrack::Listing(const std::string& trackFolder) const {
    return NamesInZipFolder(zip_->Entries(), MemberFolderOf(trackFolder));
}

StageResult ZipTrack::OpenInFolder(const std::string& trackFolder, const std::string& name,
                                   InputFile& file) {
    const std::string folder = MemberFolderOf(trackFolder);
    // At the top of the zip the name stands alone: a leading "/" would miss the exact member name.
    // In "harbour", HARBOUR.TRK becomes "harbour/HARBOUR.TRK".
    return OpenMember(folder.empty() ? name : folder + "/" + name, file);
}

StageResult TrackOfZip(const std::string& path, std::string& chosen) {
    // Set before anything can return, so chosen holds path after a refusal as well.
    chosen = path;
    // A path that already names a member, such as "tracks.zip:harbour/HARBOUR.TRK", passes through
    // unchanged.
    if (!IsZipFileName(path) || SplitZipMemberPath(path)) return kGoOn;
    std::vector<std::string> tracks;
    if (auto end = ListZipTracks(path, tracks)) return end;
    const std::string zip = FileNamePart(path);
    if (tracks.empty()) return Refuse(refusals::ZipHoldsNoTrack(zip), path);
    if (tracks.size() > 1) return Refuse(refusals::ZipHoldsSeveralTracks(zip, tracks), path);
    chosen = ZipMemberPathText(path, tracks[0]);
    return kGoOn;
}

// A stop on the way gives an empty list and its message is dropped. The indexes count in the order
// of the zip's listing.
std::vector<size_t> MembersToUnpack(const std::string& path) {
    std::string chosen;
    if (TrackOfZip(path, chosen)) return {};
    const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(chosen);
    ZipTrack zip;
    if (!inZip || zip.Open(inZip->Archive)) return {};
    const std::vector<ZipEntry>& entries = zip.Entries();
    const std::string folder = TrackFolderOf(chosen);
    // The track comes first, then the lap files found in its folder.
    std::vector<std::string> names{inZip->Member};
    for (const std::string& lap : LapFileNamesIn(zip.Listing(folder))) {
        // The dereference relies on folder lying inside the zip, so that each joined path splits
        // into archive and member again.
        names.push_back(SplitZipMemberPath(FileInFolder(folder, lap))->Member);
    }
    // What the open refuses from the listing alone is never unpacked.
    std::vector<size_t> members;
    for (const std::string& name : names) {
        const std::optional<size_t> index = FindZipMember(entries, name);
        // Only whether CheckMember stops matters here; the names passed would serve just its
        // message.
        if (index && !CheckMember(entries[*index], "", "")) members.push_back(*index);
    }
    return members;
}

// Leaves tracks as it was when the zip cannot be opened or its listing is refused.
StageResult ListZipTracks(const std::string& archive, std::vector<std::string>& tracks) {
    ZipTrack zip;
    if (auto end = zip.Open(archive)) return end;
    tracks = ZipTrackMembers(zip.Entries());
    return kGoOn;
}

}  // namespace virelap
