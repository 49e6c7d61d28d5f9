/*
 * Carries a pose along the pieces: LayPieces starts each piece at the pose where the last one
 * ended, and EndPose works out the next. Headings add up as 64-bit integers, so their sum picks up
 * no rounding, and become radians where a sine or cosine needs them. A turn's centre must be set
 * before EndPose is called, since the end is measured from it.
 */
#include "tools/make_sample/circuit_geometry.h"

#include <cmath>
#include <numbers>

namespace virelap::sample {

namespace {
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kHeadingUnitsPerHalfTurn = 2147483648.0L;
}  // namespace

long double HeadingRadians(int64_t heading) {
    return static_cast<long double>(heading) * kPi / kHeadingUnitsPerHalfTurn;
}

int32_t WrapHeading(int64_t heading) {
    // Keeps the heading modulo a full turn of 2^32: 3221225472, three quarters of a turn, becomes
    // -1073741824, a quarter turn the other way.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(heading)));
}

int64_t HeadingAfter(const Piece& piece, int64_t heading) {
    return piece.Straight ? heading : heading + 2 * int64_t{piece.TurnAngle};
}

std::vector<PlacedPiece> LayPieces(const std::vector<Piece>& pieces, const Pose& start) {
    std::vector<PlacedPiece> placed;
    placed.reserve(pieces.size());
    Pose at = start;
    int64_t distance = 0;
    for (const Piece& piece : pieces) {
        PlacedPiece p;
        p.piece = piece;
        p.Start = static_cast<int32_t>(distance);
        p.At = at;
        if (!piece.Straight) {
            const long double h = HeadingRadians(at.Heading);
            // The radius is signed, so one formula puts the centre left of the heading for a
            // positive radius and right for a negative one: heading 0 at (0, 0) with radius 100
            // gives (0, 100).
            p.CenterX = at.X - piece.CenterRadius * std::sin(h);
            p.CenterY = at.Y + piece.CenterRadius * std::cos(h);
        }
        at = EndPose(p);
        distance += piece.Length;
        placed.push_back(p);
    }
    return placed;
}

Pose EndPose(const PlacedPiece& placed) {
    const Piece& piece = placed.piece;
    Pose end;
    end.Heading = HeadingAfter(piece, placed.At.Heading);
    if (piece.Straight) {
        const long double h = HeadingRadians(placed.At.Heading);
        end.X = placed.At.X + piece.Length * std::cos(h);
        end.Y = placed.At.Y + piece.Length * std::sin(h);
    } else {
        // Seen from the centre, the centre line lies at heading - 90 degrees.
        const long double angle = HeadingRadians(end.Heading) - kPi / 2;
        end.X = placed.CenterX + piece.CenterRadius * std::cos(angle);
        end.Y = placed.CenterY + piece.CenterRadius * std::sin(angle);
    }
    return end;
}

int64_t EndDistance(const std::vector<PlacedPiece>& placed) {
    return placed.empty() ? 0 : int64_t{placed.back().Start} + placed.back().piece.Length;
}

}  // namespace virelap::sample
