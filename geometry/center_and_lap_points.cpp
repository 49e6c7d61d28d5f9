/*
 * Places the points of one step, one on the centre line and one for each lap file, starting from
 * the first trace's point in row StepRow. That trace point must be filled in before the call,
 * since heading, distance and, on a straight, position come from it. The results go to index
 * StepIndex of the point tables, and each is also appended as a node to its line.
 */
#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/step_point_floats.h"
#include "geometry/step_points.h"
#include "geometry/units.h"

namespace virelap {

bool PlaceStepPoints(const Track& track, PointTables& points, const TrackLineTargets& lines,
                     int32_t StepIndex, int32_t StepRow, int32_t ArcCenterX, int32_t ArcCenterY,
                     int32_t CenterRadius, int32_t Mode) {
    // The first lap file's count bounds the step for all the files; a count of 0 or less refuses
    // every step.
    const int32_t records = std::min(track.LapFiles[0].RecordCount, kMaxLapRecords);
    // Both range checks come before the first write, so a false return leaves tables and lines
    // unchanged.
    if (StepIndex < 0 || StepIndex >= records) return false;
    if (StepRow < 0 || StepRow >= kMaxLinePoints) return false;
    const auto step = static_cast<size_t>(StepIndex);
    const bool turn = Mode == kTurnMode;

    const TLinePoint& P = points.TracePoints[0][static_cast<size_t>(StepRow)];
    const AngleSinCos<> a(P.Heading);
    const QuickSinCos& q = a.InDouble();
    auto sin = [&a] { return a.Exact().Sin; };
    auto cos = [&a] { return a.Exact().Cos; };
    // Less a move is plus the move the other way, to the bit.
    auto minusSin = [&a] { return -a.Exact().Sin; };
    auto minusCos = [&a] { return -a.Exact().Cos; };
    const int32_t firstDLat = track.Tables.TrkHeader.TraceDLat[0];

    TLinePoint& M = points.CenterPoints()[step];
    if (turn) {
        M.X = step_detail::TurnCentre(CenterRadius, q.Cos, q.Error, cos, ArcCenterX);
        M.Y = step_detail::TurnCentre(CenterRadius, q.Sin, q.Error, sin, ArcCenterY);
    } else {
        M.X = step_detail::StraightCentre(P.X, firstDLat, q.Sin, q.Error, sin);
        // The cosine is negated in both its quick and its exact form; the two must keep the same
        // sign.
        M.Y = step_detail::StraightCentre(P.Y, firstDLat, -q.Cos, q.Error, minusCos);
    }
    M.Dist = P.Dist;
    M.DLat = 0.0f;
    M.Heading = P.Heading;
    M.Z = SceneHeightAtDLat(track, points, StepRow, 0);
    M.Color = lines.Center.Color;
    AppendNode(lines.Center, M);

    const step_detail::ScaledArc arc = step_detail::ScaleArc(CenterRadius, ArcCenterX, ArcCenterY);
    for (int k = 0; k < kLapFileCount; ++k) {
        TLinePoint& L = points.LapPoints(k)[step];
        const float e = track.LapFiles[static_cast<size_t>(k)].Records[step].DLat;
        L.Dist = P.Dist;
        L.DLat = e;
        if (turn) {
            L.X = step_detail::TurnLapPoint(arc, arc.X, arc.QuickX, e, q.Cos, q.Error, cos);
            L.Y = step_detail::TurnLapPoint(arc, arc.Y, arc.QuickY, e, q.Sin, q.Error, sin);
        } else {
            // The lap point is offset from M, so the centre point has to be placed first.
            L.X = step_detail::StraightLapPoint(M.X, -q.Sin, q.Error, minusSin, e);
            L.Y = step_detail::StraightLapPoint(M.Y, q.Cos, q.Error, cos, e);
        }
        L.Z = SceneHeightAtDLat(track, points, StepRow, SceneToTrack(e));
        const NodeTarget& line = lines.Laps[static_cast<size_t>(k)];
        L.Color = line.Color;
        AppendNode(line, L);
    }
    NoteLinePoint(points, StepIndex);
    return true;
}

}  // namespace virelap
