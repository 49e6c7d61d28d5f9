/*
 * Turns the byte stream of a TRK file into the staging tables and then into per-segment records.
 * The header comes first, because its counts size every later read; they are held against the
 * table capacities before a block is read. The blocks are read one after another with no seeking,
 * so their order in ReadTrk is the file's layout. The first failure or refusal ends the read and
 * is passed up unchanged.
 */
#include "files/trk_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "files/little_endian.h"
#include "files/record_decoding.h"
#include "files/refusals.h"
#include "files/segment_regroup.h"
#include "model/wrapping.h"

namespace virelap {

namespace {
// Reads count records of Bytes bytes each into table[0] onward. A count of
// zero or less reads nothing.
template <size_t Bytes, typename Table, typename Decode>
StageResult ReadRecords(InputFile& file, int32_t count, Table& table, Decode decode) {
    // Nothing here holds count against the table's size; CheckCapacities must have done so. The
    // block is read whole before decoding, so a failed read leaves the table untouched. With Bytes
    // 4 and count 3, 12 bytes are read and record 2 starts at byte 8.
    if (count <= 0) return kGoOn;
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * Bytes);
    if (auto end = CheckIo(file, file.ReadExact(bytes))) return end;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        table[i] = decode(std::span<const uint8_t, Bytes>(bytes.data() + i * Bytes, Bytes));
    }
    return kGoOn;
}

bool IsGplTrk(const TTrkHeader& header) {
    return std::memcmp(header.Magic.data(), "KART", 4) == 0 && header.Version == kTrkVersion;
}

// The capacities of the tables, checked before anything that would pass them is read.
StageResult CheckCapacities(const TTrkHeader& header, const std::string& name) {
    // A zero or negative SegmentCount passes: ReadRecords then reads no segment words or headers,
    // and the regrouping loop does not run.
    if (header.SegmentCount > kMaxSegments) {
        return Refuse(refusals::TooManySegments(name, header.SegmentCount));
    }
    if (header.TraceCount < 1 || header.TraceCount > kMaxTracesRead) {
        return Refuse(refusals::TraceCountOutOfRange(name, header.TraceCount));
    }
    // ReadTrk computes its trace count with the same WrapMul, so the number checked here is the
    // number read there.
    if (WrapMul(header.SegmentCount, header.TraceCount) > kMaxTraceRecords) {
        return Refuse(refusals::TooManyTraceRecords(name, header.SegmentCount, header.TraceCount));
    }
    // Whole records are counted, as in ReadTrk, so leftover bytes that make up no full record do
    // not count against the limit.
    if (header.SurfaceBytes / kSurfaceRecordBytes > kMaxSurfaceRecords) {
        return Refuse(refusals::TooManySurfaceRecords(name, header.SurfaceBytes));
    }
    return kGoOn;
}

int32_t DecodeSegmentWord(std::span<const uint8_t, 4> bytes) {
    return LoadI32(bytes, 0);
}
}  // namespace

StageResult ReadTrk(Track& track, InputFile& file) {
    TrackTables& tables = track.Tables;
    TTrkHeader& header = tables.TrkHeader;
    std::array<uint8_t, kTrkHeaderBytes> headerBytes{};
    if (auto end = CheckIo(file, file.ReadExact(headerBytes))) return end;
    DecodeTrkHeader(headerBytes, header);
    // The text names no file: the box names it.
    if (!IsGplTrk(header)) return Refuse(refusals::kNotGplTrk, file.Path());
    if (auto end = CheckCapacities(header, track.TrackDataName)) return end;

    const int32_t segments = header.SegmentCount;
    const int32_t traceRecords = WrapMul(segments, header.TraceCount);
    // The remainder of SurfaceBytes is not skipped: the segment headers follow
    // the last whole surface record.
    const int32_t surfaceRecords = header.SurfaceBytes / kSurfaceRecordBytes;
    if (auto end = ReadRecords<4>(file, segments, tables.SegmentWords, DecodeSegmentWord)) {
        return end;
    }
    if (auto end = ReadRecords<kTraceRecordBytes>(file, traceRecords, tables.TraceTable,
                                                  DecodeTraceRecord)) {
        return end;
    }
    if (auto end = ReadRecords<kSurfaceRecordBytes>(file, surfaceRecords, tables.SurfaceTable,
                                                    DecodeSurfaceRecord)) {
        return end;
    }
    if (auto end = ReadRecords<kSegmentHeaderBytes>(file, segments, tables.SegmentHeaders,
                                                    DecodeSegmentHeader)) {
        return end;
    }
    // A count below zero read nothing, so it is passed on as zero records.
    return RegroupSegments(tables, std::max(traceRecords, 0), std::max(surfaceRecords, 0),
                           track.TrackDataName);
}

}  // namespace virelap
