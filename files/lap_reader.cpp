#include "files/lap_reader.h"

#include <algorithm>
#include <vector>

#include "files/input_file.h"
#include "files/record_decoding.h"
#include "files/refusals.h"
#include "files/zip_path.h"

namespace virelap {

namespace {
// The version word, read as an unsigned number. The messages name no file, so
// the dialog names the one at `path`.
StageResult CheckVersion(int32_t versionWord, const std::string& path) {
    const uint32_t version = static_cast<uint32_t>(versionWord);
    if (version == kGplLapVersion) return kGoOn;
    if (version < 65536) return RefuseWithoutBeep(refusals::kIndyCarLapFile, path);
    if (version == 65539) return RefuseWithoutBeep(refusals::kNascar4LapFile, path);
    return RefuseWithoutBeep(refusals::kUnknownLapFile, path);
}

// Reads one file whole into image, zero beyond its end so that nothing of an
// earlier track survives in the slot; size receives its length.
StageResult ReadImage(Track& track, size_t i, int64_t& size, std::vector<uint8_t>& image,
                      ZipTrack* zip) {
    InputFile file;
    const std::string& found = track.LapFileFoundNames[i];
    if (zip != nullptr) {
        if (auto end = zip->OpenInFolder(track.TrackFolder, found, file)) return end;
    } else if (auto end = CheckIo(file, file.Open(track.TrackFolder + "/" + found))) {
        return end;
    }
    if (auto end = CheckIo(file, file.Size(size))) return end;
    if (size < kLapHeadBytes) return Refuse(refusals::LapFileTooShort(found, size));
    if (size > kLapFileMaxBytes) return Refuse(refusals::LapFileTooLong(found, size));
    std::fill(image.begin(), image.end(), uint8_t{0});
    return CheckIo(file, file.ReadExact(std::span(image.data(), static_cast<size_t>(size))));
}

// A record is held when the four bytes of its DLat lie in the file. A file that
// holds fewer records than the track uses is still drawn, its missing records
// on the centre line; the log says so. Outside 1 to 10000 records the build
// check refuses the track, and there is nothing to say.
void NoteMissingRecords(LapFilesRead& read, const std::string& found, int64_t size,
                        int32_t recordsUsed) {
    const int64_t held = size / kLapRecordBytes;
    if (recordsUsed < 1 || recordsUsed > kMaxLapRecords || held >= recordsUsed) return;
    const std::string from = std::to_string(held);
    read.Log.push_back(found + " holds " + from + " of the " + std::to_string(recordsUsed) +
                       " records the track uses; from record " + from +
                       " on its line runs on the centre line.");
    read.ShortFiles.push_back({found, held, recordsUsed});
}
}  // namespace

LapFilesRead ReadLapFiles(Track& track, const std::array<std::string, kLapFileCount>& names,
                          ZipTrack* zip) {
    LapFilesRead read;
    track.LapFileFoundNames = names;
    std::vector<uint8_t> image(kLapFileMaxBytes);
    for (size_t i = 0; i < kLapFileCount; ++i) {
        int64_t size = 0;
        read.Stop = ReadImage(track, i, size, image, zip);
        if (read.Stop) return read;
        TLapFile& slot = track.LapFiles[i];
        DecodeLapFile(std::span<const uint8_t, kLapFileMaxBytes>(image), slot);
        const std::string& found = track.LapFileFoundNames[i];
        // The path the file was opened under.
        read.Stop = CheckVersion(slot.Version, FileInFolder(track.TrackFolder, found));
        if (read.Stop) return read;
        read.Log.push_back(std::string(LapFileNames[i]) + " Loaded...");
        // MinRace.LP's count is the track's, for itself too.
        NoteMissingRecords(read, found, size, track.LapFiles[0].RecordCount);
    }
    return read;
}

}  // namespace virelap
