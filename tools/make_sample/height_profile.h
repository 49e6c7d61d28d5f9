// The height of the ground anywhere on the track: long waves of hills along
// the lap, and banking that follows the turns, tilting the track up on the
// outside. Smooth and periodic, so the heights of each segment can be fitted
// from its two ends and the lap joins itself at the line.
#pragma once

#include <cstdint>
#include <vector>

#include "model/track_tables.h"
#include "tools/make_sample/circuit_geometry.h"
#include "tools/make_sample/track_plan.h"

namespace virelap::sample {

class HeightProfile {
  public:
    HeightProfile(const TrackPlan& plan, const std::vector<PlacedPiece>& placed);

    // Track units at distance d (any integer, taken round the lap) and DLat.
    long double Height(int64_t d, long double dlat) const;
    // Its rate of change along the track.
    long double Slope(int64_t d, long double dlat) const;

  private:
    long double Elevation(long double d) const;
    long double ElevationSlope(long double d) const;
    long double Bank(long double d) const;
    long double BankSlope(long double d) const;
    // The integral of the curvature from 0 to d, and the curvature at d.
    long double Turned(long double d) const;
    long double Curvature(long double d) const;
    size_t PieceAt(long double lapDistance) const;

    long double lapLength_;
    std::vector<ElevationWave> hills_;
    long double bankPerCurvature_;
    long double bankWindow_;
    std::vector<long double> starts_;
    std::vector<long double> curvatures_;
    std::vector<long double> turnedAtStart_;
    long double turnedPerLap_;
};

// The height coefficients of one trace over one segment: a cubic that meets
// the profile at both ends with its slope there. The end height is matched
// exactly in integers, so consecutive segments join without a step.
void FitHeights(const HeightProfile& profile, int64_t start, int32_t length, int32_t dlat,
                TTraceRecord& trace);

}  // namespace virelap::sample
