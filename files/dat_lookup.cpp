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

// Reads the directory and finds the member's entry.
StageResult FindMember(TDatDirectory& directory, InputFile& file, const std::string& wanted,
                       const std::string& archiveName, size_t& member) {
    // The count and all 4000 slots, whatever the count says.
    std::vector<uint8_t> bytes(kDatDirectoryBytes);
    if (auto end = CheckIo(file, file.ReadExact(bytes))) return end;
    DecodeDatDirectory(std::span<const uint8_t, kDatDirectoryBytes>(bytes), directory);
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
    size_t member = 0;
    if (auto end = FindMember(directory, file, wanted, archiveName, member)) return end;
    return CheckIo(file, file.SeekTo(directory.Entries[member].Offset));
}

bool DatHoldsItsTrack(const std::string& archivePath) {
    InputFile file;
    if (!file.Open(archivePath).ok()) return false;
    // Too large for a thread's stack.
    const auto directory = std::make_unique<TDatDirectory>();
    size_t member = 0;
    return !FindMember(*directory, file, DatMemberName(archivePath), FileNamePart(archivePath),
                       member);
}

}  // namespace virelap
