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
            // Min and Max move apart from each other: the start, then the end.
            for (const int32_t v : {surface.DLatStart, surface.DLatEnd}) {
                const ExtentSource edge{ExtentSource::Kind::Surface, s, k, v};
                if (v < e.Min) {
                    e.Min = v;
                    e.MinSource = edge;
                }
                if (v > e.Max) {
                    e.Max = v;
                    e.MaxSource = edge;
                }
            }
        }
    }
    // The first lap file's count serves for all six, as the build pairs step k
    // with record k of every file.
    const int32_t records = std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords);
    // Within +-kMonotone scene units a larger DLat never gives a smaller track
    // value, so a record can move Min only if its DLat lies below every DLat
    // already converted, and Max only if above: the others need no
    // conversion. Anything else (huge, not a number) is converted each time,
    // and starts the reckoning anew.
    constexpr float kMonotone = 100000.0f;
    float below = kMonotone;   // DLats at or above it cannot lower Min
    float above = -kMonotone;  // DLats at or below it cannot raise Max
    for (int32_t i = 0; i < kLapFileCount; ++i) {
        const TLapFile& file = track.LapFiles[static_cast<size_t>(i)];
        for (int32_t n = 0; n < records; ++n) {
            const float dlat = file.Records[static_cast<size_t>(n)].DLat;
            const bool inRange = dlat > -kMonotone && dlat < kMonotone;
            if (inRange && dlat >= below && dlat <= above) continue;
            const int32_t r = SceneToTrack(dlat);
            if (r < e.Min) {
                e.Min = WrapSub(r, 1);
                e.MinSource = {ExtentSource::Kind::LapRecord, i, n, r};
            }
            if (r > e.Max) {
                e.Max = WrapAdd(r, 1);
                e.MaxSource = {ExtentSource::Kind::LapRecord, i, n, r};
            }
            if (inRange) {
                below = std::min(below, dlat);
                above = std::max(above, dlat);
            } else {
                // Its value wraps Min or Max around: what was known is void.
                below = kMonotone;
                above = -kMonotone;
            }
        }
    }
    return e;
}

}  // namespace virelap
