/*
 * Copies what the staging tables hold for each segment into that segment's own record, checking
 * the header's counts and ranges before they serve as indexes. Segments are handled in order, so a
 * refusal leaves the earlier ones already filled and the later ones as they were.
 */
#include "files/segment_regroup.h"

#include "files/refusals.h"

namespace virelap {

namespace {
// Records first .. first + count - 1 all lie among the records read.
bool WithinRecords(int32_t first, int32_t count, int32_t recordsRead) {
    // Adding in 64 bits keeps a large first from overflowing. With 13 records read, first 10 and
    // count 3 just fit, ending at record 12; first 11 does not.
    return first >= 0 && int64_t{first} + count <= recordsRead;
}
}  // namespace

StageResult RegroupSegments(TrackTables& tables, int32_t traceRecords, int32_t surfaceRecords,
                            const std::string& trackName) {
    const int32_t traceCount = tables.TrkHeader.TraceCount;
    for (int32_t s = 0; s < tables.TrkHeader.SegmentCount; ++s) {
        const TSegmentHeader& header = tables.SegmentHeaders[static_cast<size_t>(s)];
        if (header.SurfaceCount < 0 || header.SurfaceCount > kMaxSurfacesPerSegment) {
            return Refuse(refusals::SurfaceCountOutOfRange(trackName, s, header.SurfaceCount));
        }
        if (!WithinRecords(header.FirstTrace, traceCount, traceRecords)) {
            return Refuse(refusals::TraceRecordsOutside(trackName, s, header.FirstTrace, traceCount,
                                                        traceRecords));
        }
        // With no surfaces, FirstSurface is not used as an index, so its value does not matter.
        if (header.SurfaceCount > 0 &&
            !WithinRecords(header.FirstSurface, header.SurfaceCount, surfaceRecords)) {
            return Refuse(refusals::SurfaceRecordsOutside(trackName, s, header.FirstSurface,
                                                          header.SurfaceCount, surfaceRecords));
        }
        TSegmentRecord& segment = tables.Segments[static_cast<size_t>(s)];
        segment.Header = header;
        for (int32_t j = 0; j < traceCount; ++j) {
            segment.Traces[static_cast<size_t>(j)] =
                tables.TraceTable[static_cast<size_t>(header.FirstTrace + j)];
        }
        // Slots from SurfaceCount on are left as they were.
        for (int32_t k = 0; k < header.SurfaceCount; ++k) {
            segment.Surfaces[static_cast<size_t>(k)] =
                tables.SurfaceTable[static_cast<size_t>(header.FirstSurface + k)];
        }
    }
    return kGoOn;
}

}  // namespace virelap
