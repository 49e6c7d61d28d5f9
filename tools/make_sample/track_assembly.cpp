/*
 * Fills the tables of a TRK file from the pieces laid out in order. Every piece becomes one
 * segment: a header, one trace record for each lateral offset of the plan, and a run of surfaces.
 * Traces and surfaces of all segments share two flat lists, and the header says where its own rows
 * begin, so the rows must be appended in segment order.
 */
#include "tools/make_sample/track_assembly.h"

#include <algorithm>
#include <cmath>

namespace virelap::sample {

namespace {

constexpr int32_t kTurnKind = 2;
constexpr long double kKerbMetres = 1.0L;
constexpr long double kGrassBeyondMetres = 3.0L;  // past the outermost traces
constexpr long double kPitHalfWidthMetres = 4.0L;

int32_t Round(long double v) {
    return static_cast<int32_t>(std::llround(v));
}

TSegmentHeader Header(const PlacedPiece& p) {
    TSegmentHeader h;
    h.Kind = p.piece.Straight ? kKindStraight : kTurnKind;
    h.Start = p.Start;
    h.Length = p.piece.Length;
    h.Heading = WrapHeading(p.At.Heading);
    // Only turns have a centre and an angle; on a straight these fields keep their initial values.
    if (!p.piece.Straight) {
        h.CenterX = Round(p.CenterX);
        h.CenterY = Round(p.CenterY);
        h.TurnAngle = p.piece.TurnAngle;
    }
    return h;
}

// On a straight, X and Y are the trace's starting point, moved to the left of the heading by dlat:
// at heading 0 an offset of 100 adds 100 to Y. On a turn X holds the signed radius instead. At
// offset 100 a left turn of radius 1000 gives 900, and a right turn of -1000 gives -1100, farther
// from its centre.
TTraceRecord Trace(const PlacedPiece& p, int32_t dlat, const HeightProfile& heights) {
    TTraceRecord t;
    if (p.piece.Straight) {
        const long double h = HeadingRadians(p.At.Heading);
        t.X = Round(p.At.X - dlat * std::sin(h));
        t.Y = Round(p.At.Y + dlat * std::cos(h));
    } else {
        t.X = p.piece.CenterRadius - dlat;  // larger DLat, nearer a left turn's centre
    }
    FitHeights(heights, p.Start, p.piece.Length, dlat, t);
    return t;
}

TSurfaceRecord Surface(long double from, long double to) {
    TSurfaceRecord s;
    s.DLatStart = Round(from);
    s.DLatEnd = Round(to);
    return s;
}

// Grass out past the outermost traces on both sides, the tarmac between, kerbs
// at the edges of turns, and the pit lane beside the main straight.
std::vector<TSurfaceRecord> Surfaces(const TrackPlan& plan, const PlacedPiece& p) {
    const long double half = plan.HalfWidth;
    // Without a kerb the grass starts right at the tarmac's edge, so a straight has 3 surfaces and
    // a turn 5, before any pit lane.
    const long double kerb =
        p.piece.Straight ? 0.0L : kKerbMetres * kTrackUnitsPerMetre<long double>;
    const long double grass = kGrassBeyondMetres * kTrackUnitsPerMetre<long double>;
    std::vector<TSurfaceRecord> out;
    out.push_back(Surface(plan.TraceDLats.front() - grass, -half - kerb));
    if (kerb > 0) out.push_back(Surface(-half - kerb, -half));
    out.push_back(Surface(-half, half));
    if (kerb > 0) out.push_back(Surface(half, half + kerb));
    out.push_back(Surface(half + kerb, plan.TraceDLats.back() + grass));
    // True when the piece overlaps the pit range at all; one that merely touches either end gets
    // no pit lane. An offset of 0 means the plan has none.
    const bool inPits = p.Start < plan.PitTo && p.Start + p.piece.Length > plan.PitFrom;
    if (inPits && plan.PitDLat != 0) {
        const long double pitHalf = kPitHalfWidthMetres * kTrackUnitsPerMetre<long double>;
        out.push_back(Surface(plan.PitDLat - pitHalf, plan.PitDLat + pitHalf));
    }
    return out;
}

}  // namespace

writer::TrkFile AssembleTrk(const TrackPlan& plan, const std::vector<PlacedPiece>& placed,
                            const HeightProfile& heights) {
    writer::TrkFile trk;
    const auto traceCount = static_cast<int32_t>(plan.TraceDLats.size());
    trk.TrackLength = static_cast<int32_t>(EndDistance(placed));
    trk.TraceCount = traceCount;
    trk.SegmentCount = static_cast<int32_t>(placed.size());
    std::copy(plan.TraceDLats.begin(), plan.TraceDLats.end(), trk.TraceDLat.begin());
    trk.SegmentWords.assign(placed.size(), 0);
    for (size_t s = 0; s < placed.size(); ++s) {
        TSegmentHeader header = Header(placed[s]);
        const std::vector<TSurfaceRecord> surfaces = Surfaces(plan, placed[s]);
        // Every segment has the same number of traces, so with 7 traces segment 3 begins at record
        // 21.
        header.FirstTrace = static_cast<int32_t>(s) * traceCount;
        header.SurfaceCount = static_cast<int32_t>(surfaces.size());
        // Surface counts vary, so the start is the size of the list before this segment's rows are
        // added below.
        header.FirstSurface = static_cast<int32_t>(trk.Surfaces.size());
        trk.SegmentHeaders.push_back(header);
        for (int32_t dlat : plan.TraceDLats) trk.Traces.push_back(Trace(placed[s], dlat, heights));
        trk.Surfaces.insert(trk.Surfaces.end(), surfaces.begin(), surfaces.end());
    }
    trk.SurfaceBytes = static_cast<int32_t>(trk.Surfaces.size()) * kSurfaceRecordBytes;
    return trk;
}

}  // namespace virelap::sample
