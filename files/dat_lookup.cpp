#include "files/dat_lookup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "files/record_decoding.h"
#include "files/refusals.h"
#include "files/track_path.h"

namespace virelap {

namespace {
std::string EntryName(const TDatEntry& entry) {
    const auto end = std::find(entry.Name.begin(), entry.Name.end(), '\0');
    return UpperCaseAscii(
        std::string_view(entry.Name.data(), static_cast<size_t>(end - entry.Name.begin())));
}

using DirectoryBytes = std::span<const uint8_t, kDatDirectoryBytes>;

// Finds the member's entry in the directory's bytes.
StageResult FindMember(TDatDirectory& directory, DirectoryBytes bytes, const std::string& wanted,
                       const std::string& archiveName, size_t& member) {
    DecodeDatDirectory(bytes, directory);
    if (directory.EntryCount > kMaxDatEntries) {
        return Refuse(refusals::TooManyDatEntries(archiveName, directory.EntryCount));
    }
    // Every entry is compared: a later entry of the same name replaces an earlier one.
    std::optional<size_t> match;
    for (size_t i = 0; i < directory.EntryCount; ++i) {
        if (EntryName(directory.Entries[i]) == wanted) match = i;
    }
    if (!match) return Refuse(refusals::kNotTrackDat);
    member = *match;
    return kGoOn;
}

}  // namespace

std::string DatMemberName(std::string_view archivePath) {
    return ChangeExtension(UpperCaseAscii(FileNamePart(archivePath)), ".TRK");
}

StageResult SeekDatMember(Track& track, InputFile& file, const std::string& wanted,
                          const std::string& archiveName) {
    TDatDirectory& directory = track.Tables.DatDirectory;
    // The count and all 4000 slots, whatever the count says.
    std::vector<uint8_t> bytes(kDatDirectoryBytes);
    if (auto end = CheckIo(file, file.ReadExact(bytes))) return end;
    size_t member = 0;
    if (auto end = FindMember(directory, DirectoryBytes(bytes), wanted, archiveName, member)) {
        return end;
    }
    return CheckIo(file, file.SeekTo(directory.Entries[member].Offset));
}

DatLookup LookUpDatTrack(const std::string& archivePath) {
    InputFile file;
    int64_t size = 0;
    if (!file.Open(archivePath).ok() || !file.Size(size).ok() || !file.IsRegularFile()) {
        return DatLookup::Unreadable;
    }
    // A file shorter than a directory is read as far as it goes, the rest of
    // the slots empty: an archive cut short still names its member there.
    const size_t held = static_cast<size_t>(std::min<int64_t>(size, kDatDirectoryBytes));
    std::vector<uint8_t> bytes(kDatDirectoryBytes);
    if (!file.ReadExact(std::span(bytes).first(held)).ok()) return DatLookup::Unreadable;
    // Too large for a thread's stack.
    const auto directory = std::make_unique<TDatDirectory>();
    size_t member = 0;
    if (FindMember(*directory, DirectoryBytes(bytes), DatMemberName(archivePath),
                   FileNamePart(archivePath), member)) {
        return DatLookup::NoTrackOfItsName;
    }
    return held == kDatDirectoryBytes ? DatLookup::HoldsItsTrack : DatLookup::Unreadable;
}

}  // namespace virelap
