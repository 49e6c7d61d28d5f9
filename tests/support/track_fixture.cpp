/*
 * Writes segments, traces and lap records straight into the tables of a State's track, with no
 * file read. The traces' lateral positions must be set first, since both layouts loop over the
 * header's trace count and read its DLats. Each layout appends through AddSegment, which advances
 * the shared segment count, and starts its own position and distance from zero, so it expects a
 * track without segments. The track length is written last.
 */
#include "tests/support/track_fixture.h"

#include <cmath>

#include "geometry/units.h"
#include "model/wrapping.h"

namespace virelap::testing {

void SetTraceDLats(State& state, std::initializer_list<int32_t> dlats) {
    TTrkHeader& header = state.track->Tables.TrkHeader;
    header.TraceCount = static_cast<int32_t>(dlats.size());
    size_t j = 0;
    for (int32_t d : dlats) header.TraceDLat[j++] = d;
}

// The old count is the new record's index. Just four header fields are set here; a turn's angle
// and centre and all traces are left to the caller.
TSegmentRecord& AddSegment(State& state, int32_t kind, int32_t start, int32_t length,
                           int32_t heading) {
    TTrkHeader& header = state.track->Tables.TrkHeader;
    TSegmentRecord& segment =
        state.track->Tables.Segments[static_cast<size_t>(header.SegmentCount++)];
    segment.Header.Kind = kind;
    segment.Header.Start = start;
    segment.Header.Length = length;
    segment.Header.Heading = heading;
    return segment;
}

void SetLapFiles(State& state, int32_t count, const std::vector<float>& dlats) {
    state.track->LapFiles[0].RecordCount = count;
    for (size_t k = 0; k < state.track->LapFiles.size(); ++k) {
        for (int32_t n = 0; n < count; ++n) {
            // Indexed without a check: dlats needs one entry per lap file.
            state.track->LapFiles[k].Records[static_cast<size_t>(n)].DLat = dlats[k];
        }
    }
}

void LayStraightTrack(State& state, int32_t segments, int32_t length) {
    const TTrkHeader& header = state.track->Tables.TrkHeader;
    for (int32_t s = 0; s < segments; ++s) {
        TSegmentRecord& segment = AddSegment(state, kKindStraight, s * length, length);
        for (int32_t j = 0; j < header.TraceCount; ++j) {
            segment.Traces[static_cast<size_t>(j)].X = s * length;
            segment.Traces[static_cast<size_t>(j)].Y = header.TraceDLat[static_cast<size_t>(j)];
        }
    }
    state.track->Tables.TrkHeader.TrackLength = segments * length;
}

namespace {
int32_t Round(long double v) {
    return static_cast<int32_t>(std::llround(v));
}
}  // namespace

void LayCircuit(State& state, const std::vector<Piece>& pieces) {
    const TTrkHeader& header = state.track->Tables.TrkHeader;
    long double x = 0.0L;
    long double y = 0.0L;
    int32_t heading = 0;
    int32_t start = 0;
    for (const Piece& piece : pieces) {
        const long double h = HeadingToRadians(heading);
        const long double sinH = std::sin(h);
        const long double cosH = std::cos(h);
        const bool turn = piece.TurnAngle != 0;
        // The length is rounded, but the end point below uses this exact sweep, so the rounding
        // does not move the next piece.
        const long double sweep = DegreesToRadians(TurnAngleToDegrees(piece.TurnAngle));
        const int32_t length = turn ? Round(piece.Radius * std::fabs(sweep)) : piece.Length;
        TSegmentRecord& segment =
            AddSegment(state, turn ? 2 : kKindStraight, start, length, heading);
        // A right turn has its centre on the right: a negative centre-line radius.
        const int32_t radius = piece.TurnAngle < 0 ? -piece.Radius : piece.Radius;
        if (turn) {
            segment.Header.TurnAngle = piece.TurnAngle;
            // The centre lies radius to the left of the heading. From the origin along +X, radius
            // 1000 gives (0, 1000), and a right turn's -1000 gives (0, -1000).
            segment.Header.CenterX = Round(x - radius * sinH);
            segment.Header.CenterY = Round(y + radius * cosH);
        }
        for (int32_t j = 0; j < header.TraceCount; ++j) {
            TTraceRecord& trace = segment.Traces[static_cast<size_t>(j)];
            const int32_t d = header.TraceDLat[static_cast<size_t>(j)];
            trace.C0 = 1000 * j;
            if (turn) {
                // On a turn X holds a signed radius. With d = 100, radius 1000 gives 900, nearer
                // the centre, and -1000 gives -1100, farther out.
                trace.X = radius - d;
            } else {
                trace.X = Round(x - d * sinH);
                trace.Y = Round(y + d * cosH);
            }
        }
        if (turn) {
            // The angle from the centre to the end point. A quarter turn left of radius 1000 from
            // the origin gives 0 degrees, so the end is (1000, 1000).
            const long double end = h - DegreesToRadians(90.0L) + sweep;
            x = segment.Header.CenterX + radius * std::cos(end);
            y = segment.Header.CenterY + radius * std::sin(end);
            // A heading counts 2^32 to the full circle and a TurnAngle 2^31, hence the doubling;
            // wrapping keeps several turns in range.
            heading = WrapAdd(heading, WrapMul(piece.TurnAngle, 2));
        } else {
            x += length * cosH;
            y += length * sinH;
        }
        start += length;
    }
    state.track->Tables.TrkHeader.TrackLength = start;
}

}  // namespace virelap::testing
