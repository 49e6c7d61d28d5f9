// The in-memory form of one GPL track: the header, the staging tables that the
// reader fills in file order, and the per-segment records that everything after
// the reader works on.
#pragma once

#include <array>
#include <cstdint>

#include "model/zeroed_table.h"

namespace virelap {

constexpr int kMaxSegments = 1000;
constexpr int kMaxTracesRead = 16;
constexpr int kMaxTraces = 18;  // 16 from the file plus two boundary traces
constexpr int kMaxTraceRecords = 4000;
constexpr int kMaxSurfaceRecords = 20000;
constexpr int kMaxSurfacesPerSegment = 50;
constexpr int kMaxDatEntries = 4000;

constexpr int kTrkHeaderBytes = 92;  // Magic .. TraceDLat[15] as stored in the file
constexpr int kTraceRecordBytes = 32;
constexpr int kSurfaceRecordBytes = 32;
constexpr int kSegmentHeaderBytes = 52;
constexpr int kDatEntryBytes = 27;
constexpr int kDatNameBytes = 13;
constexpr int kDatDirectoryBytes = 2 + kMaxDatEntries * kDatEntryBytes;  // 108002

constexpr int32_t kTrkVersion = 3000;

struct TTrkHeader {
    std::array<char, 4> Magic{};
    int32_t Version = 0;
    int32_t TrackLength = 0;
    int32_t TraceCount = 0;
    int32_t SegmentCount = 0;
    int32_t SurfaceBytes = 0;
    int32_t Unknown6 = 0;
    // Slots 0..15 come from the file; 16 and 17 only ever hold boundary traces.
    std::array<int32_t, kMaxTraces> TraceDLat{};
};

struct TSegmentHeader {
    int32_t Kind = 0;  // 1 = straight, anything else = turn
    int32_t Start = 0;
    int32_t Length = 0;
    int32_t Heading = 0;  // 2^31 = 180 degrees
    int32_t Unknown4 = 0;
    int32_t CenterX = 0;
    int32_t CenterY = 0;
    int32_t TurnAngle = 0;  // 2^31 = 360 degrees
    int32_t Unknown8 = 0;
    int32_t Unknown9 = 0;
    int32_t FirstTrace = 0;
    int32_t SurfaceCount = 0;
    int32_t FirstSurface = 0;
};

constexpr int32_t kKindStraight = 1;

struct TTraceRecord {
    int32_t C3 = 0;
    int32_t C2 = 0;
    int32_t C1 = 0;
    int32_t C0 = 0;
    int32_t Unknown4 = 0;
    int32_t Unknown5 = 0;
    int32_t X = 0;  // straight: x at the segment's start; turn: radius
    int32_t Y = 0;  // straight: y at the segment's start; turn: unused
};

struct TSurfaceRecord {
    int32_t DLatStart = 0;
    int32_t DLatEnd = 0;
    std::array<uint8_t, 24> Unknown{};
};

struct TSegmentRecord {
    TSegmentHeader Header;
    std::array<TTraceRecord, kMaxTraces> Traces{};
    std::array<TSurfaceRecord, kMaxSurfacesPerSegment> Surfaces{};
};

struct TDatEntry {
    std::array<uint8_t, 10> Unknown{};
    std::array<char, kDatNameBytes> Name{};  // ended by the first NUL, or 13 characters
    uint32_t Offset = 0;
};

struct TDatDirectory {
    uint16_t EntryCount = 0;
    std::array<TDatEntry, kMaxDatEntries> Entries{};
};

// Everything the TRK reader writes. Zero at start-up; each open overwrites
// the records its file holds and leaves those beyond its counts.
struct TrackTables {
    TTrkHeader TrkHeader;
    std::array<int32_t, kMaxSegments> SegmentWords{};
    ZeroedTable<TTraceRecord, kMaxTraceRecords> TraceTable;
    ZeroedTable<TSurfaceRecord, kMaxSurfaceRecords> SurfaceTable;
    ZeroedTable<TSegmentHeader, kMaxSegments> SegmentHeaders;
    ZeroedTable<TSegmentRecord, kMaxSegments> Segments;
    TDatDirectory DatDirectory;
};

}  // namespace virelap
