/*
 * Decides which row sets a segment makes at a step point and computes the values all traces of a
 * set share. Both frame builders take fraction and distance from PlaceAlong, then set the angle; a
 * straight also needs the distance along it, while a turn leaves Along at zero because its points
 * come from centre and radius.
 */
#include "geometry/segment_rows.h"

#include "geometry/units.h"

namespace virelap {

// With Start 110, Length 50 and StepLength 20, P = 120 gives Start and Step, P = 140 Step alone,
// and P = 160 End alone, as a point on the segment's end is no longer on it. End stays true for
// later points, so the caller must stop there.
RowTests TestRows(const TSegmentHeader& header, int32_t StepLength, int32_t P) {
    const int32_t S = header.Start;
    const int32_t end = WrapAdd(S, header.Length);
    return {
        .Start = S < P && WrapAdd(S, StepLength) > P,
        .Step = S <= P && end > P,
        .End = WrapSub(end, StepLength) < P,
    };
}

namespace {

// The fraction of the segment and the track distance at each place; a step
// row lies on the segment, so its Length is positive.
void PlaceAlong(RowFrame& frame, const TSegmentHeader& header, RowPlace place, int32_t D) {
    switch (place) {
        case RowPlace::Start:
            frame.T = 0.0;
            frame.Dist = header.Start;
            break;
        case RowPlace::Step:
            frame.T = static_cast<double>(static_cast<long double>(D) / header.Length);
            frame.Dist = WrapAdd(header.Start, D);
            break;
        case RowPlace::End:
            frame.T = 1.0;
            frame.Dist = WrapAdd(header.Start, header.Length);
            break;
    }
}

void SetAngle(RowFrame& frame, long double radians) {
    frame.Angle = AngleSinCos<>(radians);
    frame.Heading = static_cast<float>(radians);
}

}  // namespace

RowFrame StraightRowFrame(const TSegmentHeader& header, RowPlace place, int32_t D) {
    RowFrame frame;
    PlaceAlong(frame, header, place, D);
    SetAngle(frame, HeadingToRadians(header.Heading));
    switch (place) {
        case RowPlace::Start:
            frame.Along = 0.0L;
            break;
        case RowPlace::Step:
            frame.Along = D;
            break;
        case RowPlace::End:
            frame.Along = header.Length;
            break;
    }
    frame.QuickAlong = static_cast<double>(frame.Along);
    return frame;
}

RowFrame TurnRowFrame(const TSegmentHeader& header, RowPlace place, int32_t D) {
    RowFrame frame;
    PlaceAlong(frame, header, place, D);
    const long double startAngle = static_cast<long double>(HeadingToDegrees(header.Heading)) - 90;
    const long double sweep = TurnAngleToDegrees(header.TurnAngle);
    long double degrees = startAngle;
    // The product comes first, in long double; D / Length alone would be an integer division. A
    // start angle of 0 and a sweep of 60 give 30 degrees halfway.
    if (place == RowPlace::Step) degrees = startAngle + sweep * D / header.Length;
    if (place == RowPlace::End) degrees = startAngle + sweep;
    SetAngle(frame, DegreesToRadians(degrees));
    return frame;
}

}  // namespace virelap
