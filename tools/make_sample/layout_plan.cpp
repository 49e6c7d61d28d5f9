/*
 * Works a layout sketched in metres and degrees into integer pieces that close. The order of the
 * steps matters: the arcs are first made to add up to a full turn, because the straights'
 * directions depend on them. Then CloseLap corrects the lengths of three straights, and only after
 * that are the straights cut, so that the cuts share out the final lengths. The same element list
 * is changed in place throughout, and Pieces turns it into pieces both for measuring the gap and
 * for the finished plan.
 */
#include "tools/make_sample/layout_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "model/lap_files.h"
#include "model/track_tables.h"
#include "tools/make_sample/circuit_geometry.h"

namespace virelap::sample {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// Half the units a heading uses for a full circle, so a turn angle counts double when it is added
// to a heading.
constexpr int64_t kTurnAngleUnitsPerLap = int64_t{1} << 31;
constexpr double kAngleToleranceDegrees = 0.01;
constexpr double kRunOffMetres = 0.5;
constexpr double kPitBeyondMetres = 8.0;

long double TurnRadians(int64_t turnAngle) {
    return static_cast<long double>(turnAngle) * 2 * kPi / kTurnAngleUnitsPerLap;
}

// An element in integers, before the straights are cut into pieces.
struct Element {
    bool Straight = true;
    int64_t Length = 0;        // straights
    int32_t CenterRadius = 0;  // arcs
    int64_t TurnAngle = 0;     // arcs, the whole arc
    int Cuts = 1;              // how many pieces the element becomes
};

// Right turns get a negative radius as well as a negative angle. Arcs get their number of cuts
// here, as closing the lap does not change them beyond a rounding correction: 45 degrees at 10 a
// piece gives 5 pieces of 9 degrees.
std::vector<Element> ToIntegers(const CircuitLayout& layout) {
    std::vector<Element> elements;
    for (const LayoutElement& e : layout.Elements) {
        Element out;
        if (e.kind == LayoutElement::Kind::Straight) {
            out.Length = MetresToTrack(e.Length);
            if (out.Length <= 0) throw std::runtime_error("a straight needs a positive length");
        } else {
            if (e.Radius <= 0.0 || e.Angle == 0.0 || std::abs(e.Angle) >= 360.0) {
                throw std::runtime_error("an arc needs a positive radius and an angle below 360");
            }
            out.Straight = false;
            out.CenterRadius = MetresToTrack(e.Angle > 0 ? e.Radius : -e.Radius);
            out.TurnAngle = std::llround(e.Angle / 360.0 * kTurnAngleUnitsPerLap);
            out.Cuts = static_cast<int>(std::ceil(std::abs(e.Angle) / layout.MaxArcPiece));
        }
        elements.push_back(out);
    }
    return elements;
}

// Makes the arcs add up to exactly one turn, so the heading closes without
// any rounding left over; the last arc takes up the difference.
void CloseHeading(std::vector<Element>& elements) {
    int64_t sum = 0;
    Element* last = nullptr;
    for (Element& e : elements) {
        if (e.Straight) continue;
        sum += e.TurnAngle;
        last = &e;
    }
    const double degrees = static_cast<double>(sum) * 360.0 / kTurnAngleUnitsPerLap;
    if (last == nullptr || std::abs(std::abs(degrees) - 360.0) > kAngleToleranceDegrees) {
        throw std::runtime_error("the layout turns " + std::to_string(degrees) +
                                 " degrees; a closed lap turns 360");
    }
    last->TurnAngle += (sum > 0 ? kTurnAngleUnitsPerLap : -kTurnAngleUnitsPerLap) - sum;
}

// Cuts n pieces whose integer sizes add up to total exactly.
int64_t Share(int64_t total, int n, int i) {
    return total * (i + 1) / n - total * i / n;
}

std::vector<Piece> Cut(const Element& e) {
    std::vector<Piece> pieces;
    for (int i = 0; i < e.Cuts; ++i) {
        Piece p;
        p.Straight = e.Straight;
        if (e.Straight) {
            p.Length = static_cast<int32_t>(Share(e.Length, e.Cuts, i));
        } else {
            p.CenterRadius = e.CenterRadius;
            p.TurnAngle = static_cast<int32_t>(Share(e.TurnAngle, e.Cuts, i));
            // The length follows from the rounded angle of this piece. Radius and angle share
            // their sign, so the product is positive for right turns too.
            p.Length = static_cast<int32_t>(
                std::llround(std::abs(e.CenterRadius * TurnRadians(p.TurnAngle))));
        }
        pieces.push_back(p);
    }
    return pieces;
}

std::vector<Piece> Pieces(const std::vector<Element>& elements) {
    std::vector<Piece> pieces;
    for (const Element& e : elements) {
        for (const Piece& p : Cut(e)) pieces.push_back(p);
    }
    return pieces;
}

long double Det3(const std::array<std::array<long double, 3>, 3>& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Lengthening straight i by one unit moves the lap's end by its direction
// and adds one to the lap's length: three straights of different headings
// can take up any gap and any length difference together.
struct Adjustment {
    std::array<size_t, 3> Straights{};
    std::array<std::array<long double, 3>, 3> Matrix{};
    long double Det = 0.0L;
};

// Tries every three straights and keeps those with the largest determinant, whose directions
// differ most and so need the smallest corrections for a given gap. Two straights of the same
// heading make two equal columns and a determinant of 0; headings of 0, 90 and 180 degrees give 2.
Adjustment ChooseStraights(const std::vector<Element>& elements, const Pose& start) {
    std::vector<size_t> straights;
    std::vector<int64_t> headings;
    int64_t heading = start.Heading;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].Straight) {
            straights.push_back(i);
            headings.push_back(heading);
        } else {
            // A straight's heading is the start's plus all the arcs before it. A left arc of 90
            // degrees is 2^29 units of turn angle but 2^30 of heading.
            heading += 2 * elements[i].TurnAngle;
        }
    }
    Adjustment best;
    for (size_t a = 0; a < straights.size(); ++a) {
        for (size_t b = a + 1; b < straights.size(); ++b) {
            for (size_t c = b + 1; c < straights.size(); ++c) {
                Adjustment candidate;
                candidate.Straights = {straights[a], straights[b], straights[c]};
                const std::array<size_t, 3> k = {a, b, c};
                for (size_t col = 0; col < 3; ++col) {
                    const long double h = HeadingRadians(headings[k[col]]);
                    candidate.Matrix[0][col] = std::cos(h);
                    candidate.Matrix[1][col] = std::sin(h);
                    candidate.Matrix[2][col] = 1.0L;
                }
                candidate.Det = Det3(candidate.Matrix);
                if (std::abs(candidate.Det) > std::abs(best.Det)) best = candidate;
            }
        }
    }
    // Fewer than three straights also end here, as the loops then leave the determinant at 0.
    if (std::abs(best.Det) < 0.01L) {
        throw std::runtime_error("the layout needs three straights of different headings");
    }
    return best;
}

// Lays the lap once, measures how far its end misses the start and solves for three length
// changes. One pass is enough, because a longer straight only shifts what follows it. The arcs
// must already make a full turn, and the straights are still whole here.
void CloseLap(std::vector<Element>& elements, const Pose& start, int32_t recordCount) {
    const std::vector<PlacedPiece> placed = LayPieces(Pieces(elements), start);
    const Pose end = EndPose(placed.back());
    const int64_t length = EndDistance(placed);
    // The nearest whole multiple of recordCount, but at least one unit a step. With 3000 records a
    // length of 47000400 becomes 47001000, which is 15667 units a step.
    const int64_t target = std::max<int64_t>(
        recordCount, std::llround(static_cast<long double>(length) / recordCount) * recordCount);
    const Adjustment adj = ChooseStraights(elements, start);
    const std::array<long double, 3> rhs = {start.X - end.X, start.Y - end.Y,
                                            static_cast<long double>(target - length)};
    std::array<int64_t, 3> delta{};
    // Cramer's rule: the column of the wanted straight is replaced by the gap, and the determinant
    // is divided by that of the unchanged matrix.
    for (size_t col = 0; col < 2; ++col) {
        auto m = adj.Matrix;
        for (size_t row = 0; row < 3; ++row) m[row][col] = rhs[row];
        delta[col] = std::llround(Det3(m) / adj.Det);
    }
    // The third takes what is left, so the length comes out exact.
    delta[2] = (target - length) - delta[0] - delta[1];
    for (size_t k = 0; k < 3; ++k) {
        Element& e = elements[adj.Straights[k]];
        e.Length += delta[k];
        if (e.Length <= 0) throw std::runtime_error("closing the layout leaves a straight empty");
    }
}

void CutStraights(std::vector<Element>& elements, double maxPieceMetres) {
    const long double maxPiece = maxPieceMetres * kTrackUnitsPerMetre<long double>;
    for (Element& e : elements) {
        // Rounds up so that no piece exceeds the maximum. A straight of 600 metres that closing
        // made slightly longer is cut into 7 pieces, not 6.
        if (e.Straight) e.Cuts = static_cast<int>(std::ceil(e.Length / maxPiece));
    }
}

// The distance from the centre line to the outermost trace, counted positive towards the given
// side.
int32_t OutermostOnSide(const std::vector<int32_t>& dlats, double side) {
    return side < 0 ? -dlats.front() : dlats.back();
}

}  // namespace

TrackPlan PlanFromLayout(const CircuitLayout& layout) {
    if (layout.Elements.empty() || layout.Elements.front().kind != LayoutElement::Kind::Straight) {
        throw std::runtime_error("a layout begins with its main straight");
    }
    // Comparing with less_equal makes the order strict, so two traces at the same offset are
    // refused as well.
    if (layout.TraceDLats.empty() || layout.TraceDLats.size() > kMaxTracesRead ||
        !std::ranges::is_sorted(layout.TraceDLats, std::less_equal<>())) {
        throw std::runtime_error("a layout has 1 to 16 traces, min side first");
    }
    // CloseLap divides by the record count, so zero must be refused before it runs.
    if (layout.RecordCount < 1 || layout.RecordCount > kMaxLapRecords) {
        throw std::runtime_error("a layout has 1 to 10000 lap-path records");
    }
    TrackPlan plan;
    plan.FileStem = layout.FileStem;
    plan.Archive = layout.Archive;
    plan.Start.X = layout.StartX * kTrackUnitsPerMetre<long double>;
    plan.Start.Y = layout.StartY * kTrackUnitsPerMetre<long double>;
    // Headings count 2^31 units for 180 degrees, so 90 degrees becomes 2^30.
    plan.Start.Heading = std::llround(layout.StartHeading / 180.0 * 2147483648.0);

    std::vector<Element> elements = ToIntegers(layout);
    CloseHeading(elements);
    CloseLap(elements, plan.Start, layout.RecordCount);
    CutStraights(elements, layout.MaxStraightPiece);
    plan.Pieces = Pieces(elements);
    // Distances along the lap are stored as int32_t in the track file, so the finished length has
    // to fit.
    if (EndDistance(LayPieces(plan.Pieces, plan.Start)) > std::numeric_limits<int32_t>::max()) {
        throw std::runtime_error("the layout is too long for a track file");
    }

    for (double d : layout.TraceDLats) plan.TraceDLats.push_back(MetresToTrack(d));
    plan.HalfWidth = MetresToTrack(layout.HalfWidth);
    plan.Hills = layout.Hills;
    plan.BankPerCurvature = layout.BankPerCurvature * kTrackUnitsPerMetre<long double>;
    plan.RecordCount = layout.RecordCount;
    plan.PitFrom = 0;
    // Read after CloseLap, which may have changed the main straight's length.
    plan.PitTo = static_cast<int32_t>(elements.front().Length);
    // With the outermost trace at -14 metres and PitSide -1 this gives -(14 + 8) = -22 metres.
    plan.PitDLat =
        static_cast<int32_t>(layout.PitSide * (OutermostOnSide(plan.TraceDLats, layout.PitSide) +
                                               MetresToTrack(kPitBeyondMetres)));
    plan.RunOff = MetresToTrack(kRunOffMetres);
    return plan;
}

}  // namespace virelap::sample
