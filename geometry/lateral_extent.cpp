#include "geometry/lateral_extent.h"

#include <algorithm>

#include "geometry/units.h"
#include "model/wrapping.h"

namespace virelap {

LateralExtent MeasureLateralExtent(const Track& track) {
    LateralExtent e;
    const int32_t segments = std::clamp(track.Tables.TrkHeader.SegmentCount, 0, kMaxSegments);
    for (int32_t s = 0; s < segments; ++s) {
        const TSegmentRecord& segment = track.Tables.Segments[static_cast<size_t>(s)];
        const int32_t surfaces = std::clamp(segment.Header.SurfaceCount, 0, kMaxSurfacesPerSegment);
        for (int32_t k = 0; k < surfaces; ++k) {
            const TSurfaceRecord& surface = segment.Surfaces[static_cast<size_t>(k)];
            const int32_t a = surface.DLatStart;
            const int32_t b = surface.DLatEnd;
            if (a < e.Min) e.Min = a;
            if (b < e.Min) e.Min = b;
            if (a > e.Max) e.Max = a;
            if (b > e.Max) e.Max = b;
        }
    }
    // The first lap file's count serves for all six, as the build pairs step k
    // with record k of every file.
    const int32_t records = std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords);
    for (const TLapFile& file : track.LapFiles) {
        for (int32_t n = 0; n < records; ++n) {
            const int32_t r = SceneToTrack(file.Records[static_cast<size_t>(n)].DLat);
            if (r < e.Min) e.Min = WrapSub(r, 1);
            if (r > e.Max) e.Max = WrapAdd(r, 1);
        }
    }
    return e;
}

}  // namespace virelap
