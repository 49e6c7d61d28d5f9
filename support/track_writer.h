// Writes GPL track files from a compact description in code: TRK files, DAT
// archives and lap files, valid or broken in any way a test needs.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/lap_files.h"
#include "model/track_tables.h"

namespace virelap::writer {

using Bytes = std::vector<uint8_t>;

// A TRK file field by field. The header's counts are written as given, not
// derived from the vectors, so they may disagree with what follows.
struct TrkFile {
    std::array<char, 4> Magic{'K', 'A', 'R', 'T'};
    int32_t Version = kTrkVersion;
    int32_t TrackLength = 0;
    int32_t TraceCount = 0;
    int32_t SegmentCount = 0;
    int32_t SurfaceBytes = 0;
    int32_t Unknown6 = 0;
    std::array<int32_t, kMaxTracesRead> TraceDLat{};
    std::vector<int32_t> SegmentWords;
    std::vector<TTraceRecord> Traces;
    std::vector<TSurfaceRecord> Surfaces;
    Bytes AfterSurfaces;  // bytes between the surface records and the segment headers
    std::vector<TSegmentHeader> SegmentHeaders;
    Bytes Trailing;  // bytes after the segment headers
};
Bytes Serialize(const TrkFile& trk);

// One directory slot. Name is written byte for byte (NULs inside it too), cut
// at 13 bytes and padded with NULs.
struct DatEntry {
    std::string Name;
    uint32_t Offset = 0;
};
struct DatMember {
    uint32_t Offset = 0;
    Bytes Data;
};
struct DatArchive {
    std::optional<uint16_t> EntryCount;  // written as Entries.size() when not given
    std::vector<DatEntry> Entries;       // slots 0 onward
    std::vector<DatMember> Members;      // placed at their offsets
};
Bytes Serialize(const DatArchive& dat);
// An archive holding these members one after another behind the directory,
// one entry each, in the order given.
DatArchive PackDat(const std::vector<std::pair<std::string, Bytes>>& members);

struct LapFile {
    int32_t Version = static_cast<int32_t>(kGplLapVersion);
    std::optional<int32_t> RecordCount;  // written as DLat.size() when not given
    std::vector<float> DLat;             // one record each
    std::optional<size_t> ByteLength;    // cut short or padded with zeros
};
Bytes Serialize(const LapFile& lap);
LapFile UniformLap(int32_t records, float dlat);

using LapSet = std::array<LapFile, kLapFileCount>;
// The same lap file six times.
LapSet SameLaps(const LapFile& lap);

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
// Writes the six files under the names of LapFileNames.
void WriteLapFiles(const std::filesystem::path& folder, const LapSet& laps);
// The first `length` bytes.
Bytes Cut(Bytes bytes, size_t length);

// A valid track laid out segment by segment: every segment starts where the
// previous one ended, each segment's traces follow the previous segment's in
// the file (FirstTrace = s x TraceCount), and its surfaces likewise.
class TrackBuilder {
  public:
    // The traces' lateral positions, min side first.
    explicit TrackBuilder(std::vector<int32_t> traceDLats);
    // Where the centre line begins and its heading (2^31 = 180 degrees).
    TrackBuilder& StartAt(int32_t x, int32_t y, int32_t heading);
    // The height of every trace of the segments added from now on.
    TrackBuilder& Height(int32_t height);
    TrackBuilder& Straight(int32_t length);
    // The centre line turns on an arc of centerRadius about a centre on its
    // max side (toward larger DLat); a negative radius turns the other way.
    TrackBuilder& Turn(int32_t length, int32_t centerRadius);
    // A surface of the segment added last.
    TrackBuilder& Surface(int32_t dlatStart, int32_t dlatEnd);
    TrkFile Build() const;

  private:
    struct Segment {
        TSegmentHeader Header;
        std::vector<TTraceRecord> Traces;
        std::vector<TSurfaceRecord> Surfaces;
    };
    std::vector<int32_t> dlats_;
    std::vector<Segment> segments_;
    long double x_ = 0;
    long double y_ = 0;
    int64_t heading_ = 0;  // heading units, kept exact across turns
    int32_t start_ = 0;
    int32_t height_ = 0;
};

}  // namespace virelap::writer
