/*
 * Gives height and slope at any distance from formulas: sine waves along the lap plus the lateral
 * offset times a cross slope that follows the turns. The constructor tabulates each piece's start,
 * curvature and the turning done before it; Bank and BankSlope read those tables through Turned
 * and Curvature. FitHeights samples both ends of a segment and derives integer cubic coefficients.
 */
#include "tools/make_sample/height_profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace virelap::sample {

namespace {
constexpr long double kPi = std::numbers::pi_v<long double>;
// Banking builds up and dies away over this distance either side of a turn.
constexpr long double kBankWindowMetres = 30.0L;

long double Wrap(long double d, long double lap) {
    // Floor, not truncation, brings negative distances into the lap as well: with a lap of 1000,
    // -10 becomes 990 and 1000 becomes 0.
    return d - std::floor(d / lap) * lap;
}
}  // namespace

HeightProfile::HeightProfile(const TrackPlan& plan, const std::vector<PlacedPiece>& placed)
    : lapLength_(static_cast<long double>(EndDistance(placed))),
      hills_(plan.Hills),
      bankPerCurvature_(plan.BankPerCurvature),
      bankWindow_(kBankWindowMetres * kTrackUnitsPerMetre<long double>) {
    long double turned = 0.0L;
    for (const PlacedPiece& p : placed) {
        const long double k = p.piece.Straight ? 0.0L : 1.0L / p.piece.CenterRadius;
        starts_.push_back(p.Start);
        curvatures_.push_back(k);
        turnedAtStart_.push_back(turned);
        turned += k * p.piece.Length;
    }
    turnedPerLap_ = turned;
}

long double HeightProfile::Height(int64_t d, long double dlat) const {
    const long double at = Wrap(static_cast<long double>(d), lapLength_);
    return Elevation(at) + dlat * Bank(at);
}

long double HeightProfile::Slope(int64_t d, long double dlat) const {
    const long double at = Wrap(static_cast<long double>(d), lapLength_);
    return ElevationSlope(at) + dlat * BankSlope(at);
}

long double HeightProfile::Elevation(long double d) const {
    long double e = 0.0L;
    for (const ElevationWave& w : hills_) {
        e += w.Amplitude * kTrackUnitsPerMetre<long double> *
             std::sin(2 * kPi * w.Cycles * d / lapLength_ + w.Phase);
    }
    return e;
}

long double HeightProfile::ElevationSlope(long double d) const {
    long double e = 0.0L;
    for (const ElevationWave& w : hills_) {
        const long double rate = 2 * kPi * w.Cycles / lapLength_;
        e += w.Amplitude * kTrackUnitsPerMetre<long double> * rate * std::cos(rate * d + w.Phase);
    }
    return e;
}

// The cross slope: the mean curvature over the window about d, so the track
// tilts into each turn gradually. A left turn (positive curvature) raises the
// min side, which is its outside.
long double HeightProfile::Bank(long double d) const {
    // Two lookups of the integral give the mean without walking the pieces. Where a long straight
    // meets a long left turn of curvature k, half the window lies in the turn and the result is
    // -bankPerCurvature_ * k / 2.
    return -bankPerCurvature_ * (Turned(d + bankWindow_) - Turned(d - bankWindow_)) /
           (2 * bankWindow_);
}

long double HeightProfile::BankSlope(long double d) const {
    return -bankPerCurvature_ * (Curvature(d + bankWindow_) - Curvature(d - bankWindow_)) /
           (2 * bankWindow_);
}

long double HeightProfile::Turned(long double d) const {
    // The window in Bank can reach past either end of the lap; counting whole laps, negative ones
    // too, keeps the integral continuous over the line.
    const long double laps = std::floor(d / lapLength_);
    const long double at = d - laps * lapLength_;
    const size_t i = PieceAt(at);
    return laps * turnedPerLap_ + turnedAtStart_[i] + curvatures_[i] * (at - starts_[i]);
}

long double HeightProfile::Curvature(long double d) const {
    return curvatures_[PieceAt(Wrap(d, lapLength_))];
}

size_t HeightProfile::PieceAt(long double lapDistance) const {
    // The first start beyond the distance, so the piece is the one before it: with starts 0, 100
    // and 250, distance 100 gives piece 1.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), lapDistance);
    return static_cast<size_t>(std::max<std::ptrdiff_t>(after - starts_.begin() - 1, 0));
}

void FitHeights(const HeightProfile& profile, int64_t start, int32_t length, int32_t dlat,
                TTraceRecord& trace) {
    const int64_t end = start + length;
    const long double h0 = profile.Height(start, dlat);
    const long double h1 = profile.Height(end, dlat);
    // t covers the whole segment from 0 to 1, so a slope per track unit is scaled by the length.
    const long double m0 = profile.Slope(start, dlat) * length;
    const long double m1 = profile.Slope(end, dlat) * length;
    // Hermite form: h(t) = C3 t^3 + C2 t^2 + C1 t + C0 with h(0) = h0,
    // h(1) = h1, h'(0) = m0, h'(1) = m1.
    trace.C0 = static_cast<int32_t>(std::llround(h0));
    trace.C1 = static_cast<int32_t>(std::llround(m0));
    trace.C2 = static_cast<int32_t>(std::llround(3 * (h1 - h0) - 2 * m0 - m1));
    // Takes up the rounding of the others so that the four sum to the rounded h1, which is also
    // the C0 of a segment starting at end. With h0 = 0, h1 = 100 and flat ends, C2 is 300 and C3
    // is -200.
    trace.C3 = static_cast<int32_t>(std::llround(h1)) - trace.C0 - trace.C1 - trace.C2;
}

}  // namespace virelap::sample
