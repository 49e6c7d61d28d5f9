// Decoding of the records of TRK files, DAT directories and lap files from
// their stored bytes into the in-memory tables.
#pragma once

#include <cstdint>
#include <span>

#include "model/lap_files.h"
#include "model/track_tables.h"

namespace virelap {

// The 92 stored header bytes; only TraceDLat[0..15] are written, the two
// boundary slots keep their values.
void DecodeTrkHeader(std::span<const uint8_t, kTrkHeaderBytes> bytes, TTrkHeader& header);
TSegmentHeader DecodeSegmentHeader(std::span<const uint8_t, kSegmentHeaderBytes> bytes);
TTraceRecord DecodeTraceRecord(std::span<const uint8_t, kTraceRecordBytes> bytes);
TSurfaceRecord DecodeSurfaceRecord(std::span<const uint8_t, kSurfaceRecordBytes> bytes);
void DecodeDatDirectory(std::span<const uint8_t, kDatDirectoryBytes> bytes,
                        TDatDirectory& directory);
// A whole slot image: the file's bytes followed by zeros up to the slot size.
void DecodeLapFile(std::span<const uint8_t, kLapFileMaxBytes> bytes, TLapFile& lapFile);

}  // namespace virelap
