#include "files/lap_reader.h"

#include <algorithm>
#include <vector>

#include "files/input_file.h"
#include "files/lap_file_lookup.h"
#include "files/record_decoding.h"
#include "files/refusals.h"

namespace virelap {

namespace {
// The version word, read as an unsigned number.
StageResult CheckVersion(UserPort& port, int32_t versionWord) {
    const uint32_t version = static_cast<uint32_t>(versionWord);
    if (version == kGplLapVersion) return kGoOn;
    if (version < 65536) return RefuseWithoutBeep(port, refusals::kIndyCarLapFile);
    if (version == 65539) return RefuseWithoutBeep(port, refusals::kNascar4LapFile);
    return RefuseWithoutBeep(port, refusals::kUnknownLapFile);
}

// Reads one file whole into image, zero beyond its end so that nothing of an
// earlier track survives in the slot.
StageResult ReadImage(Track& track, UserPort& port, size_t i, std::vector<uint8_t>& image) {
    InputFile file;
    std::string& found = track.LapFileFoundNames[i];
    if (auto end = CheckIo(port, OpenLapFile(file, track.TrackFolder, LapFileNames[i], found))) {
        return end;
    }
    int64_t size = 0;
    if (auto end = CheckIo(port, file.Size(size))) return end;
    if (size < kLapHeadBytes) return Refuse(port, refusals::LapFileTooShort(found, size));
    if (size > kLapFileMaxBytes) return Refuse(port, refusals::LapFileTooLong(found, size));
    std::fill(image.begin(), image.end(), uint8_t{0});
    return CheckIo(port, file.ReadExact(std::span(image.data(), static_cast<size_t>(size))));
}
}  // namespace

StageResult ReadLapFiles(Track& track, UserPort& port) {
    std::vector<uint8_t> image(kLapFileMaxBytes);
    for (size_t i = 0; i < kLapFileCount; ++i) {
        if (auto end = ReadImage(track, port, i, image)) return end;
        TLapFile& slot = track.LapFiles[i];
        DecodeLapFile(std::span<const uint8_t, kLapFileMaxBytes>(image), slot);
        if (auto end = CheckVersion(port, slot.Version)) return end;
        if (i == kLapFileCount - 1) port.RepaintNow();
        port.AddLogLine(std::string(LapFileNames[i]) + " Loaded...");
    }
    return kGoOn;
}

}  // namespace virelap
