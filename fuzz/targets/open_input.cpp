/*
 * Turns fuzz bytes into a track folder on disk, and a described folder back into such bytes.
 * Unpacking takes the flag byte and then the parts off the front of the input, and packing writes
 * them in the same order, so both must change together or kept seeds decode to something else. No
 * input is rejected: a short one describes a folder with fewer or shorter files.
 */
#include "fuzz/targets/open_input.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace virelap::fuzz {

namespace {
constexpr uint8_t kArchiveFlag = 1;
constexpr uint8_t kLowerCaseFlag = 2;
constexpr size_t kLengthBytes = 4;

// Takes one part off the front of input.
std::optional<writer::Bytes> TakePart(std::span<const uint8_t>& input) {
    // Too few bytes for a length: the remainder is dropped, so the parts after this one are absent
    // too.
    if (input.size() < kLengthBytes) {
        input = {};
        return std::nullopt;
    }
    uint32_t length = 0;
    // Low byte first: 05 01 00 00 gives 5 + 1 * 256 = 261.
    for (size_t i = 0; i < kLengthBytes; ++i) length |= uint32_t{input[i]} << (8 * i);
    input = input.subspan(kLengthBytes);
    if (length == kAbsentPart) return std::nullopt;
    // A length of 100 with 10 bytes left takes those 10. A length of 0 gives an empty part, which
    // is written as an empty file, unlike an absent one.
    const size_t taken = std::min<size_t>(length, input.size());
    writer::Bytes part(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(taken));
    input = input.subspan(taken);
    return part;
}

// The inverse of TakePart.
void PutPart(writer::Bytes& out, const std::optional<writer::Bytes>& part) {
    const uint32_t length = part ? static_cast<uint32_t>(part->size()) : kAbsentPart;
    for (size_t i = 0; i < kLengthBytes; ++i)
        out.push_back(static_cast<uint8_t>(length >> (8 * i)));
    if (part) out.insert(out.end(), part->begin(), part->end());
}

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string LapFileName(size_t i, bool lowerCase) {
    return lowerCase ? LowerCase(LapFileNames[i]) : std::string(LapFileNames[i]);
}
}  // namespace

TrackFolderInput UnpackTrackFolder(std::span<const uint8_t> input) {
    TrackFolderInput folder;
    // Without a flag byte there is nothing to read: both flags stay off and no file is present.
    if (input.empty()) return folder;
    folder.Archive = (input[0] & kArchiveFlag) != 0;
    folder.LowerCaseLapNames = (input[0] & kLowerCaseFlag) != 0;
    input = input.subspan(1);
    folder.Track = TakePart(input);
    for (auto& lap : folder.Laps) lap = TakePart(input);
    return folder;
}

writer::Bytes PackTrackFolder(const TrackFolderInput& folder) {
    writer::Bytes out;
    out.push_back(static_cast<uint8_t>((folder.Archive ? kArchiveFlag : 0) |
                                       (folder.LowerCaseLapNames ? kLowerCaseFlag : 0)));
    PutPart(out, folder.Track);
    for (const auto& lap : folder.Laps) PutPart(out, lap);
    return out;
}

std::string TrackFileName(const TrackFolderInput& folder) {
    return folder.Archive ? "track.dat" : "TRACK.TRK";
}

std::string WriteTrackFolder(const TrackFolderInput& folder, const std::filesystem::path& dir) {
    std::error_code ignored;
    // Both track names and both spellings of the lap names go, because the flags of the earlier
    // input are not known here. Names that do not exist are no error.
    for (const char* name : {"track.dat", "TRACK.TRK"})
        std::filesystem::remove(dir / name, ignored);
    for (size_t i = 0; i < kLapFileCount; ++i) {
        for (bool lower : {false, true})
            std::filesystem::remove(dir / LapFileName(i, lower), ignored);
    }
    const std::filesystem::path track = dir / TrackFileName(folder);
    // When the track is absent its path is still returned, so the open is also tried on a missing
    // file.
    if (folder.Track) writer::WriteBytes(track, *folder.Track);
    for (size_t i = 0; i < kLapFileCount; ++i) {
        if (folder.Laps[i]) {
            writer::WriteBytes(dir / LapFileName(i, folder.LowerCaseLapNames), *folder.Laps[i]);
        }
    }
    return track.string();
}

}  // namespace virelap::fuzz
