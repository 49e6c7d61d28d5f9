/*
 * Parses a size such as 250x16 and plans a closed lap with that many segments and traces.
 * LargestPlan checks the limits, has HalfLap make half of the pieces and lays that list twice. As
 * the half turns exactly 180 degrees, each piece of the second copy runs opposite to its twin in
 * the first, so the two displacements cancel and no straight has to be adjusted to close the lap.
 */
#include "tools/make_sample/largest_track.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "model/track_tables.h"

namespace virelap::sample {

namespace {

constexpr int64_t kHalfTurn = int64_t{1} << 30;  // 180 degrees of turn angle
constexpr long double kPi = std::numbers::pi_v<long double>;

// Half a lap repeats straight, left, left, straight, right, with these shares
// of its length.
enum class Shape { Straight, Left, Right };
constexpr std::array<Shape, 5> kPattern = {Shape::Straight, Shape::Left, Shape::Left,
                                           Shape::Straight, Shape::Right};
constexpr std::array<int64_t, 5> kWeights = {5, 3, 3, 5, 4};

// The whole text must be one number: an empty text, trailing characters and a value beyond int32_t
// all give nothing. A minus sign is read, so negative sizes are left for LargestPlan to refuse.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Needs at least 2 pieces, since with the opening straight alone the divisor of the left angle
// would be zero. With 5 pieces there are two lefts and one right, so a left turns 180 / 1.5 = 120
// degrees and the right turns back 60.
std::vector<Piece> HalfLap(int32_t pieces) {
    std::vector<int64_t> weights;
    int lefts = 0;
    int rights = 0;
    for (int32_t i = 0; i < pieces; ++i) {
        weights.push_back(kWeights[static_cast<size_t>(i) % kPattern.size()]);
        lefts += kPattern[static_cast<size_t>(i) % kPattern.size()] == Shape::Left;
        rights += kPattern[static_cast<size_t>(i) % kPattern.size()] == Shape::Right;
    }
    int64_t totalWeight = 0;
    for (int64_t w : weights) totalWeight += w;
    const int64_t halfSteps = kLargestRecords / 2;
    // A right turn turns back half as far as a left one, and half a lap turns
    // 180 degrees in all.
    const long double left = static_cast<long double>(kHalfTurn) / (lefts - rights / 2.0L);

    std::vector<Piece> half;
    int64_t weightSoFar = 0;
    int64_t stepsSoFar = 0;
    int64_t turned = 0;
    size_t lastLeft = 0;
    for (int32_t i = 0; i < pieces; ++i) {
        weightSoFar += weights[static_cast<size_t>(i)];
        // Rounding the running total, not each share, makes the steps add up to halfSteps exactly.
        // Three pieces weigh 5, 3 and 3, so the totals are 2272, 3636 and 5000 and the pieces get
        // 2272, 1364 and 1364 steps.
        const int64_t stepsTo = halfSteps * weightSoFar / totalWeight;
        Piece p;
        p.Length = static_cast<int32_t>((stepsTo - stepsSoFar) * kLargestStepLength);
        stepsSoFar = stepsTo;
        const Shape shape = kPattern[static_cast<size_t>(i) % kPattern.size()];
        if (shape != Shape::Straight) {
            p.Straight = false;
            p.TurnAngle =
                static_cast<int32_t>(std::llround(shape == Shape::Left ? left : -left / 2));
            turned += p.TurnAngle;
            if (shape == Shape::Left) lastLeft = half.size();
        }
        half.push_back(p);
    }
    // The last left turn takes up what rounding the angles left over, so the half turns exactly
    // 180 degrees. This must come before the radii are derived from the angles.
    half[lastLeft].TurnAngle += static_cast<int32_t>(kHalfTurn - turned);
    for (Piece& p : half) {
        if (p.Straight) continue;
        const long double radians = p.TurnAngle * kPi / kHalfTurn;
        // The radius takes the sign of the angle, so right turns get a negative one.
        p.CenterRadius = static_cast<int32_t>(std::llround(p.Length / radians));
    }
    return half;
}

std::vector<int32_t> TraceDLats(int32_t traces) {
    // A single trace lies on the centre line; the spacing below would divide by zero.
    if (traces == 1) return {0};
    // Two metres apart when there are many, else spread over 9 metres a side.
    const long double outer = std::max<long double>(9.0L, traces - 1);
    std::vector<int32_t> dlats;
    for (int32_t j = 0; j < traces; ++j) {
        // Four traces lie at -9, -3, 3 and 9 metres; sixteen reach 15 metres a side.
        dlats.push_back(MetresToTrack(-outer + 2 * outer * j / (traces - 1)));
    }
    return dlats;
}

}  // namespace

std::optional<LargestSize> ParseLargestSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto segments = ParseInt(text.substr(0, x));
    const auto traces = ParseInt(text.substr(x + 1));
    if (!segments || !traces) return std::nullopt;
    return LargestSize{*segments, *traces};
}

TrackPlan LargestPlan(LargestSize size) {
    if (size.Traces < 1 || size.Traces > kMaxTracesRead) {
        throw std::invalid_argument("a track has 1 to 16 traces");
    }
    // An even count lets both halves be the same list, and 4 segments give each half a straight
    // and a left turn.
    if (size.Segments < 4 || size.Segments > kMaxSegments || size.Segments % 2 != 0) {
        throw std::invalid_argument("the largest tracks have an even number of 4 to 1000 segments");
    }
    if (int64_t{size.Segments} * size.Traces > kMaxTraceRecords) {
        throw std::invalid_argument("segments x traces is at most 4000");
    }
    TrackPlan plan;
    // Formatted in a buffer: g++ 12 at -O3 warns falsely (-Wrestrict) on string concatenation.
    char stem[32];
    std::snprintf(stem, sizeof stem, "L%dX%d", size.Segments, size.Traces);
    plan.FileStem = stem;
    plan.Archive = false;
    const std::vector<Piece> half = HalfLap(size.Segments / 2);
    plan.Pieces = half;
    plan.Pieces.insert(plan.Pieces.end(), half.begin(), half.end());
    plan.TraceDLats = TraceDLats(size.Traces);
    plan.HalfWidth = MetresToTrack(7.0L);
    plan.Hills = {{6.0, 1, 0.5}, {2.0, 5, 1.1}};
    plan.BankPerCurvature = 3.0L * kTrackUnitsPerMetre<long double>;
    plan.RecordCount = kLargestRecords;
    plan.PitFrom = 0;
    // The pit lane covers the first twentieth of the lap, 500 steps, however many segments that
    // takes in.
    plan.PitTo = kLargestRecords / 20 * kLargestStepLength;
    // Two metres beyond the outermost trace or the tarmac's edge, whichever is farther out: 9
    // metres from the centre line with one trace, 17 with sixteen.
    plan.PitDLat = std::min(plan.TraceDLats.front(), -plan.HalfWidth) - MetresToTrack(2.0L);
    plan.RunOff = MetresToTrack(0.5L);
    return plan;
}

}  // namespace virelap::sample
