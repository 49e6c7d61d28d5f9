/*
 * Places the scene's camera and target on points of a chosen line. ChosenLine picks the point
 * table, NextFollowIndex steps through it and wraps, and RideAlong or LookDownOn move the view.
 */
#include "viewer/follow.h"

#include "model/wrapping.h"

namespace virelap {

namespace {

bool IsPointIndex(int32_t index) {
    return index >= 0 && index < kMaxLinePoints;
}

const TLinePoint& PointAt(const PointLine& line, int32_t index) {
    return line[static_cast<size_t>(index)];
}

}  // namespace

const PointLine* ChosenLine(const PointTables& points, int32_t itemIndex) {
    if (itemIndex < 0 || itemIndex >= kFollowLineCount) return nullptr;
    return &points.LinePoints[static_cast<size_t>(itemIndex)];
}

int32_t NextFollowIndex(int32_t index, int32_t last) {
    // With last = 3 the indices run 0, 1, 2 and then 0 again.
    return WrapMod(WrapAdd(index, 1), last);
}

void RideAlong(Scene& scene, const PointLine* line, int32_t behind, int32_t ahead) {
    // Both indices are checked before anything moves, so the target never moves without the
    // camera.
    if (line == nullptr || !IsPointIndex(behind) || !IsPointIndex(ahead)) return;
    const TLinePoint& to = PointAt(*line, ahead);
    const TLinePoint& from = PointAt(*line, behind);
    scene.target.MoveTo(to.X, to.Y, to.Z + 1.0f);
    scene.camera.MoveTo(from.X, from.Y, from.Z + 1.0f);
}

void LookDownOn(Scene& scene, const PointLine* line, int32_t index) {
    if (line == nullptr || !IsPointIndex(index)) return;
    const TLinePoint& here = PointAt(*line, index);
    scene.target.MoveTo(here.X, here.Y, here.Z);
    scene.camera.MoveTo(here.X, here.Y, here.Z + 1000.0f);
}

}  // namespace virelap
