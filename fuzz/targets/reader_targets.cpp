// The three reader targets: each writes its input to a file of a scratch
// folder and runs one reader on it.
#include <algorithm>
#include <memory>
#include <vector>

#include "files/dat_lookup.h"
#include "files/input_file.h"
#include "files/lap_file_lookup.h"
#include "files/lap_reader.h"
#include "files/trk_reader.h"
#include "fuzz/targets/baseline_track.h"
#include "fuzz/targets/descriptors.h"
#include "fuzz/targets/fuzz_targets.h"
#include "session/build_limits.h"
#include "session/rebuild.h"
#include "support/temp_folder.h"

namespace virelap::fuzz {

namespace {
// Made on first use and shared by the reader targets for the life of the process.
const writer::TempFolder& Scratch() {
    static const writer::TempFolder folder;
    return folder;
}

// An input goes to the same name each time, so it takes the place of the one before.
std::string PutInput(const std::string& name, Input input) {
    const auto path = Scratch() / name;
    writer::WriteBytes(path, writer::Bytes(input.begin(), input.end()));
    return path.string();
}

// A stage that ends says why.
Fault CheckMessage(const StageResult& end) {
    // A stage that went on carries no message and is no fault.
    if (end && end->message.text.empty()) return "a stage ended without a message";
    return std::nullopt;
}

// What every later reader of the tables relies on once the TRK reader accepted a track.
Fault CheckAcceptedTables(const TrackTables& tables) {
    const TTrkHeader& header = tables.TrkHeader;
    // The bounds on the counts are tested before the loop, which indexes Segments by SegmentCount.
    if (header.SegmentCount > kMaxSegments) return "more segments accepted than the tables hold";
    if (header.TraceCount < 1 || header.TraceCount > kMaxTracesRead) {
        return "a trace count accepted outside 1 to 16";
    }
    for (int32_t s = 0; s < header.SegmentCount; ++s) {
        const int32_t surfaces = tables.Segments[static_cast<size_t>(s)].Header.SurfaceCount;
        if (surfaces < 0 || surfaces > kMaxSurfacesPerSegment) {
            return "a surface count accepted outside 0 to 50";
        }
    }
    return std::nullopt;
}

template <typename Read>
Fault RunOnFile(const std::string& path, Track& track, Read read) {
    // Taken before the file is opened, to be compared once it is closed again.
    const int freeBefore = LowestFreeDescriptor();
    StageResult end;
    {
        // The inner block ends the file's life before descriptors are counted again; a file still
        // open would look like a leak.
        InputFile file;
        end = CheckIo(file, file.Open(path));
        // The reader runs only on a file that opened; otherwise end already holds the I/O stop.
        if (!end) end = read(track, file);
    }
    // Tested before the message and the tables, so a leak is reported whether the reader accepted
    // or refused the input.
    if (LowestFreeDescriptor() != freeBefore) return "a descriptor stayed open";
    if (auto fault = CheckMessage(end)) return fault;
    // The tables are checked only after acceptance, as a refused input may leave them half filled.
    if (!end) return CheckAcceptedTables(track.Tables);
    return std::nullopt;
}

// One Track serves every run, so a reader works over tables that still hold what the previous
// input left.
Track& ReaderTrack() {
    static const std::unique_ptr<Track> track = [] {
        auto made = std::make_unique<Track>();
        made->TrackDataName = "TRACK.TRK";
        return made;
    }();
    return *track;
}
}  // namespace

Fault RunTrkReader(Input input) {
    return RunOnFile(PutInput("TRACK.TRK", input), ReaderTrack(),
                     [](Track& track, InputFile& file) { return ReadTrk(track, file); });
}

Fault RunDatLookup(Input input) {
    return RunOnFile(PutInput("track.dat", input), ReaderTrack(),
                     [](Track& track, InputFile& file) -> StageResult {
                         // Leaves the file at the member's start, from where ReadTrk reads as it
                         // would a plain track file; a failed lookup ends the run before that.
                         if (auto end = SeekDatMember(track, file, "TRACK.TRK", "track.dat"))
                             return end;
                         return ReadTrk(track, file);
                     });
}

// Writes six lap files beside a baseline track held in memory, reads them, checks the build limits
// and rebuilds the scene. The state is kept between runs, so the parts a rebuild changes are put
// back first.
Fault RunLapReader(Input input) {
    // The baseline track, read once.
    static const std::unique_ptr<State> state = [] {
        auto made = MakeState();
        made->track->TrackDataName = "TRACK.TRK";
        // The lap files are looked for in this folder, the same one each run writes them to.
        made->track->TrackFolder = Scratch().path().string();
        const std::string path = (Scratch() / "BASE.TRK").string();
        writer::WriteBytes(path, writer::Serialize(BaselineTrk()));
        InputFile file;
        // The baseline has to read without a stop, or no later result would mean anything.
        if (!file.Open(path).ok() || ReadTrk(*made->track, file)) std::abort();
        return made;
    }();
    Track& track = *state->track;
    // Copied on the first run, before any rebuild has touched the track. Moved below RebuildScene,
    // these would keep the added traces.
    static const TTrkHeader header = track.Tables.TrkHeader;
    static const std::vector<TSegmentRecord> segments(
        track.Tables.Segments.begin(), track.Tables.Segments.begin() + header.SegmentCount);
    static const writer::Bytes validLap = writer::Serialize(BaselineLap());

    const uint8_t chosen = input.empty() ? 0 : input[0];
    // An empty input has no choice byte to step over, and begin() + 1 would pass its end; it
    // leaves all six files valid.
    const writer::Bytes lap(input.empty() ? input.end() : input.begin() + 1, input.end());
    for (size_t i = 0; i < kLapFileCount; ++i) {
        // A choice byte of 0x21, binary 100001, puts the input into files 0 and 5 and the valid
        // lap into 1 to 4.
        writer::WriteBytes(Scratch() / std::string(LapFileNames[i]),
                           (chosen >> i) & 1 ? lap : validLap);
    }
    // Each rebuild adds boundary traces to the header and the segments: every
    // run starts from the track as read.
    track.Tables.TrkHeader = header;
    std::copy(segments.begin(), segments.end(), track.Tables.Segments.begin());

    const int freeBefore = LowestFreeDescriptor();
    StageResult end = ReadLapFiles(track, LapFileNamesIn(std::nullopt)).Stop;
    // Has to pass before RebuildScene, which runs only on laps and tables that both checks let
    // through.
    if (!end) end = CheckBuildLimits(track);
    if (LowestFreeDescriptor() != freeBefore) return "a descriptor stayed open";
    if (auto fault = CheckMessage(end)) return fault;
    // Returns no fault of its own: what goes wrong in the rebuild shows as a crash.
    if (!end) RebuildScene(*state);
    return std::nullopt;
}

}  // namespace virelap::fuzz
