/*
 * Turns stored bytes into table records by reading each field at its fixed offset through the
 * little-endian loaders, so neither the host's byte order nor its struct padding matters. The
 * fixed-extent spans make the caller supply a full record, and nothing here checks a length or a
 * value. Counts are passed on as stored; a caller must check them before using them as limits.
 */
#include "files/record_decoding.h"

#include <algorithm>

#include "files/little_endian.h"

namespace virelap {

namespace {
// The array's own size decides how many bytes are taken, so changing a field's size in the table
// changes what is read. The caller must make sure that at + N stays within bytes.
template <size_t N>
void CopyBytes(std::span<const uint8_t> bytes, size_t at, std::array<uint8_t, N>& into) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), N, into.begin());
}
}  // namespace

void DecodeTrkHeader(std::span<const uint8_t, kTrkHeaderBytes> bytes, TTrkHeader& header) {
    for (size_t i = 0; i < header.Magic.size(); ++i) header.Magic[i] = static_cast<char>(bytes[i]);
    header.Version = LoadI32(bytes, 4);
    header.TrackLength = LoadI32(bytes, 8);
    header.TraceCount = LoadI32(bytes, 12);
    header.SegmentCount = LoadI32(bytes, 16);
    header.SurfaceBytes = LoadI32(bytes, 20);
    header.Unknown6 = LoadI32(bytes, 24);
    // The lateral positions follow seven four-byte fields, hence 28; with 16 of them the last
    // starts at 88 and ends at 92, the header's end.
    for (size_t j = 0; j < kMaxTracesRead; ++j) header.TraceDLat[j] = LoadI32(bytes, 28 + 4 * j);
}

TSegmentHeader DecodeSegmentHeader(std::span<const uint8_t, kSegmentHeaderBytes> bytes) {
    auto word = [bytes](size_t n) { return LoadI32(bytes, 4 * n); };
    // The words fill the members in the order they are declared, so reordering the struct would
    // silently mix up the fields.
    return {word(0), word(1), word(2), word(3),  word(4),  word(5), word(6),
            word(7), word(8), word(9), word(10), word(11), word(12)};
}

TTraceRecord DecodeTraceRecord(std::span<const uint8_t, kTraceRecordBytes> bytes) {
    auto word = [bytes](size_t n) { return LoadI32(bytes, 4 * n); };
    return {word(0), word(1), word(2), word(3), word(4), word(5), word(6), word(7)};
}

TSurfaceRecord DecodeSurfaceRecord(std::span<const uint8_t, kSurfaceRecordBytes> bytes) {
    TSurfaceRecord record;
    record.DLatStart = LoadI32(bytes, 0);
    record.DLatEnd = LoadI32(bytes, 4);
    CopyBytes(bytes, 8, record.Unknown);
    return record;
}

void DecodeDatDirectory(std::span<const uint8_t, kDatDirectoryBytes> bytes,
                        TDatDirectory& directory) {
    directory.EntryCount = LoadU16(bytes, 0);
    for (size_t i = 0; i < directory.Entries.size(); ++i) {
        // Entries follow the two-byte count without a gap: entry 0 starts at 2, entry 1 at 2 +
        // kDatEntryBytes. All slots are decoded, also those beyond EntryCount.
        const size_t at = 2 + i * kDatEntryBytes;
        TDatEntry& entry = directory.Entries[i];
        CopyBytes(bytes, at, entry.Unknown);
        for (size_t c = 0; c < entry.Name.size(); ++c) {
            entry.Name[c] = static_cast<char>(bytes[at + 10 + c]);
        }
        entry.Offset = LoadU32(bytes, at + 10 + kDatNameBytes);
    }
}

void DecodeLapFile(std::span<const uint8_t, kLapFileMaxBytes> bytes, TLapFile& lapFile) {
    lapFile.Version = LoadI32(bytes, 0);
    lapFile.RecordCount = LoadI32(bytes, 4);
    // Every slot is decoded whatever RecordCount says, so slots in the zero fill come out as
    // zeros.
    for (size_t k = 0; k < lapFile.Records.size(); ++k) {
        const size_t at = kLapHeadBytes + k * kLapRecordBytes;
        TLapRecord& record = lapFile.Records[k];
        CopyBytes(bytes, at, record.Unknown0);
        record.DLat = LoadF32(bytes, at + 8);
        CopyBytes(bytes, at + 12, record.Unknown12);
    }
}

}  // namespace virelap
