#include <algorithm>

#include "geometry/geometry.h"
#include "geometry/line_nodes.h"
#include "geometry/point_extent.h"
#include "geometry/step_points.h"
#include "geometry/units.h"
#include "viewer/palette.h"

namespace virelap {

namespace {
constexpr long double kScale = TrackUnitsPerSceneUnit;
}  // namespace

bool PlaceStepPoints(State& state, int32_t StepIndex, int32_t StepRow, int32_t ArcCenterX,
                     int32_t ArcCenterY, int32_t CenterRadius, int32_t Mode) {
    const int32_t records = std::min(state.track->LapFiles[0].RecordCount, kMaxLapRecords);
    if (StepIndex < 0 || StepIndex >= records) return false;
    if (StepRow < 0 || StepRow >= kMaxLinePoints) return false;
    const auto step = static_cast<size_t>(StepIndex);
    const bool turn = Mode == kTurnMode;

    const TLinePoint& P = state.Points.TracePoints[0][static_cast<size_t>(StepRow)];
    const SinCos a = SinCosOf(P.Heading);
    const long double firstDLat = state.track->Tables.TrkHeader.TraceDLat[0];

    TLinePoint& M = state.Points.CenterPoints()[step];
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
    M.Z = static_cast<float>(HeightAtDLat(state, StepRow, 0));
    M.Color = CenterColor;
    AppendNode(*state.scene.CenterLine, CenterColor, M);

    const long double centreRadius = CenterRadius / kScale;
    const long double centreX = ArcCenterX / kScale;
    const long double centreY = ArcCenterY / kScale;
    for (int k = 0; k < kLapFileCount; ++k) {
        TLinePoint& L = state.Points.LapPoints(k)[step];
        const float e = state.track->LapFiles[static_cast<size_t>(k)].Records[step].DLat;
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
        L.Z = static_cast<float>(HeightAtDLat(state, StepRow, SceneToTrack(e)));
        const Rgba& color = state.scene.LapColors[static_cast<size_t>(k)];
        L.Color = color;
        AppendNode(*state.scene.LapLines[static_cast<size_t>(k)], color, L);
    }
    NoteLinePoint(state, StepIndex);
    return true;
}

void PlaceCenterAndLapPoints(State& state, int32_t StepIndex, int32_t StepRow, int32_t ArcCenterX,
                             int32_t ArcCenterY, int32_t CenterRadius, int32_t Mode) {
    PlaceStepPoints(state, StepIndex, StepRow, ArcCenterX, ArcCenterY, CenterRadius, Mode);
}

}  // namespace virelap
