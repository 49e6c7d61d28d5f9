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
    const int32_t records = std::min(track.LapFiles[0].RecordCount, kMaxLapRecords);
    if (StepIndex < 0 || StepIndex >= records) return false;
    if (StepRow < 0 || StepRow >= kMaxLinePoints) return false;
    const auto step = static_cast<size_t>(StepIndex);
    const bool turn = Mode == kTurnMode;

    const TLinePoint& P = points.TracePoints[0][static_cast<size_t>(StepRow)];
    const SinCos a = SinCosOf(P.Heading);
    const double quickSin = static_cast<double>(a.Sin);
    const double quickCos = static_cast<double>(a.Cos);
    const int32_t firstDLat = track.Tables.TrkHeader.TraceDLat[0];

    TLinePoint& M = points.CenterPoints()[step];
    if (turn) {
        M.X = step_detail::TurnCentre(CenterRadius, a.Cos, quickCos, ArcCenterX);
        M.Y = step_detail::TurnCentre(CenterRadius, a.Sin, quickSin, ArcCenterY);
    } else {
        // P.Y less the move is P.Y plus the move the other way, to the bit.
        M.X = step_detail::StraightCentre(P.X, firstDLat, a.Sin, quickSin);
        M.Y = step_detail::StraightCentre(P.Y, firstDLat, -a.Cos, -quickCos);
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
            L.X = step_detail::TurnLapPoint(arc, arc.X, arc.QuickX, e, a.Cos, quickCos);
            L.Y = step_detail::TurnLapPoint(arc, arc.Y, arc.QuickY, e, a.Sin, quickSin);
        } else {
            L.X = step_detail::StraightLapPoint(M.X, -a.Sin, -quickSin, e);
            L.Y = step_detail::StraightLapPoint(M.Y, a.Cos, quickCos, e);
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
