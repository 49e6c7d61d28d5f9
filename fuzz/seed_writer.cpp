// virelap-fuzz-seeds OUTDIR [TRACK_FOLDER...]
// Writes seed inputs of the harnesses into OUTDIR/<harness>/. Without a
// folder: small valid tracks and near misses built in code (the seeds kept in
// fuzz/corpus/). With folders: each folder's track, first lap file and whole
// folder (the sample circuits, too large to keep as seeds).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets/baseline_track.h"
#include "fuzz/targets/open_input.h"

namespace fs = std::filesystem;
using virelap::writer::Bytes;
namespace writer = virelap::writer;
namespace fuzz = virelap::fuzz;

namespace {

// Creates the harness folder on demand, so OUTDIR need not exist beforehand.
void Put(const fs::path& out, const std::string& harness, const std::string& name,
         const Bytes& bytes) {
    fs::create_directories(out / harness);
    writer::WriteBytes(out / harness / name, bytes);
}

// A file that cannot be opened reads as empty. The stream buffer iterators take the bytes raw,
// whitespace included.
Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

writer::TrkFile WideTrack() {
    std::vector<int32_t> dlats;
    // As many traces as the reader accepts, 800 apart: with 16 they run from 800 * (0 - 8) = -6400
    // to 800 * (15 - 8) = 5600.
    for (int j = 0; j < virelap::kMaxTracesRead; ++j) dlats.push_back(800 * (j - 8));
    return writer::TrackBuilder(dlats)
        .Straight(20000)
        .Surface(-9000, 9000)
        .Turn(20000, 40000)
        .Height(-300)
        .Turn(20000, -40000)
        .Build();
}

// Segments of other kinds, records shared between segments, and a surface
// block whose size is no multiple of a record.
writer::TrkFile OddTrack() {
    writer::TrkFile trk = fuzz::BaselineTrk();
    trk.SegmentHeaders[1].Kind = 0;
    trk.SegmentHeaders[2].Kind = 2;
    // Points segment 3 back at the first trace record, so it shares records with whichever segment
    // starts there.
    trk.SegmentHeaders[3].FirstTrace = 0;
    trk.Surfaces.push_back({-3000, 3000, {}});
    // The 4 extra bytes fill no record: two surfaces would give 2 * 32 + 4 = 68. AfterSurfaces
    // supplies those bytes, so the block is as long as the header says.
    trk.SurfaceBytes = static_cast<int32_t>(trk.Surfaces.size()) * 32 + 4;
    trk.AfterSurfaces = Bytes(4, 0);
    return trk;
}

writer::TrkFile NoSegments() {
    writer::TrkFile trk = fuzz::BaselineTrk();
    // The counts and the tables are emptied together, so the header still agrees with what follows
    // it.
    trk.SegmentCount = 0;
    trk.SegmentWords.clear();
    trk.Traces.clear();
    trk.Surfaces.clear();
    trk.SurfaceBytes = 0;
    trk.SegmentHeaders.clear();
    return trk;
}

writer::LapFile Lap(int32_t records, float dlat) {
    return writer::UniformLap(records, dlat);
}

// Puts RunLapReader's choice byte ahead of the lap: bit i gives lap file i these bytes, and the
// target fills the others with its valid lap.
Bytes LapInput(uint8_t files, const writer::LapFile& lap) {
    Bytes input{files};
    const Bytes bytes = writer::Serialize(lap);
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

// Puts the same lap in all six slots and leaves both flags off; callers change what they need
// before packing.
fuzz::TrackFolderInput Folder(const Bytes& track, const writer::LapFile& lap) {
    fuzz::TrackFolderInput folder;
    folder.Track = track;
    for (auto& slot : folder.Laps) slot = writer::Serialize(lap);
    return folder;
}

void WriteBuiltSeeds(const fs::path& out) {
    const Bytes baseline = writer::Serialize(fuzz::BaselineTrk());
    const Bytes wide = writer::Serialize(WideTrack());
    const Bytes odd = writer::Serialize(OddTrack());
    Put(out, "fuzz_trk", "baseline", baseline);
    Put(out, "fuzz_trk", "wide", wide);
    Put(out, "fuzz_trk", "odd", odd);
    Put(out, "fuzz_trk", "no_segments", writer::Serialize(NoSegments()));

    // The wanted track comes second and in lower case, so the lookup has an entry to pass over and
    // a name that differs in case from the TRACK.TRK it seeks.
    writer::DatArchive two = writer::PackDat({{"OTHER.TRK", wide}, {"track.trk", baseline}});
    Put(out, "fuzz_dat", "two_members", writer::Serialize(two));
    Put(out, "fuzz_dat", "odd_member", writer::Serialize(writer::PackDat({{"TRACK.TRK", odd}})));

    writer::LapFile weave = fuzz::BaselineLap();
    writer::LapFile nascar = Lap(50, 0.0f);
    nascar.Version = 65539;
    writer::LapFile extra = Lap(50, 0.5f);
    // 8 + 20 * 50 + 7 = 1015, which is 7 bytes more than fifty records of 20 bytes and the 8
    // beside them take.
    extra.ByteLength = 8 + 20 * 50 + 7;
    writer::LapFile wideLap = Lap(300, 0.2f);
    // One record far to each side of a lap that otherwise stays at 0.2.
    wideLap.DLat[10] = 1.5f;
    wideLap.DLat[20] = -1.5f;
    Put(out, "fuzz_lap", "first_file", LapInput(0x01, weave));
    // 0x3F sets bits 0 to 5, so all six files are this lap; 0x21 below sets bits 0 and 5, the
    // first and the last.
    Put(out, "fuzz_lap", "all_files", LapInput(0x3F, wideLap));
    Put(out, "fuzz_lap", "nascar_pass1", LapInput(0x02, nascar));
    Put(out, "fuzz_lap", "extra_bytes", LapInput(0x21, extra));

    Put(out, "fuzz_open", "baseline", PackTrackFolder(Folder(baseline, weave)));
    fuzz::TrackFolderInput archive =
        Folder(writer::Serialize(writer::PackDat({{"TRACK.TRK", wide}})), wideLap);
    archive.Archive = true;
    archive.LowerCaseLapNames = true;
    Put(out, "fuzz_open", "archive", PackTrackFolder(archive));
    fuzz::TrackFolderInput noPit = Folder(odd, extra);
    // An empty slot is packed as kAbsentPart, so the file is left out of the folder rather than
    // written empty.
    noPit.Laps[5].reset();
    Put(out, "fuzz_open", "no_pit", PackTrackFolder(noPit));
}

// A sample track folder: its track file, its archive's member, its lap files.
void WriteFolderSeeds(const fs::path& out, const fs::path& folder) {
    fuzz::TrackFolderInput input;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string upper = Upper(name);
        for (size_t i = 0; i < virelap::kLapFileCount; ++i) {
            // Both sides are put in upper case, so the sample's lap files are found however they
            // are spelt. LowerCaseLapNames stays off, and the seed unpacks to the names as
            // LapFileNames has them.
            if (upper == Upper(std::string(virelap::LapFileNames[i]))) {
                input.Laps[i] = Read(entry.path());
            }
        }
        const std::string extension = Upper(entry.path().extension().string());
        if (extension == ".TRK" || extension == ".DAT") {
            input.Track = Read(entry.path());
            // Set together with Track, so the flag describes the file that was kept.
            input.Archive = extension == ".DAT";
        }
    }
    // Without a track file the folder gives no seed, not even for its laps.
    if (!input.Track) return;
    const std::string stem = folder.filename().string();
    Put(out, input.Archive ? "fuzz_dat" : "fuzz_trk", stem, *input.Track);
    if (input.Laps[0]) {
        // Only lap file 0 comes from the sample.
        Bytes lap{0x01};
        lap.insert(lap.end(), input.Laps[0]->begin(), input.Laps[0]->end());
        Put(out, "fuzz_lap", stem, lap);
    }
    Put(out, "fuzz_open", stem, PackTrackFolder(input));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: virelap-fuzz-seeds OUTDIR [TRACK_FOLDER...]\n";
        return 2;
    }
    const fs::path out = argv[1];
    // The built seeds are written only when no folder is named.
    if (argc == 2) WriteBuiltSeeds(out);
    for (int i = 2; i < argc; ++i) WriteFolderSeeds(out, argv[i]);
    return 0;
}
