#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/step_points.h"
#include "geometry/units.h"

namespace virelap {

namespace {
constexpr long double kScale = kTrackUnitsPerMetre<float>;
}  // namespace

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
    const long double firstDLat = track.Tables.TrkHeader.TraceDLat[0];

    TLinePoint& M = points.CenterPoints()[step];
    if (turn) {
        M.X = static_cast<float>((CenterRadius * a.Cos + ArcCenterX) / kScale);
        M.Y = static_cast<float>((CenterRadius * a.Sin + ArcCenterY) / kScale);
    } else {
        M.X = static_cast<float>(P.X + (firstDLat * a.Sin) / kScale);
        M.Y = static_cast<float>(P.Y - (firstDLat * a.Cos) / kScale);
    }
    M.Dist = P.Dist;
    M.DLat = 0.0f;
    M.Heading = P.Heading;
    M.Z = static_cast<float>(HeightAtDLat(track, points, StepRow, 0));
    M.Color = lines.Center.Color;
    AppendNode(lines.Center, M);

    const long double centreRadius = CenterRadius / kScale;
    const long double centreX = ArcCenterX / kScale;
    const long double centreY = ArcCenterY / kScale;
    for (int k = 0; k < kLapFileCount; ++k) {
        TLinePoint& L = points.LapPoints(k)[step];
        const float e = track.LapFiles[static_cast<size_t>(k)].Records[step].DLat;
        L.Dist = P.Dist;
        L.DLat = e;
        if (turn) {
            const long double rho = centreRadius - e;
            L.X = static_cast<float>(rho * a.Cos + centreX);
            L.Y = static_cast<float>(rho * a.Sin + centreY);
        } else {
            L.X = static_cast<float>(M.X - a.Sin * e);
            L.Y = static_cast<float>(M.Y + a.Cos * e);
        }
        L.Z = static_cast<float>(HeightAtDLat(track, points, StepRow, SceneToTrack(e)));
        const NodeTarget& line = lines.Laps[static_cast<size_t>(k)];
        L.Color = line.Color;
        AppendNode(line, L);
    }
    NoteLinePoint(points, StepIndex);
    return true;
}

}  // namespace virelap
