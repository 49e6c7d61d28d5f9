/*
 * Copies the view's values out of a State and names the first part in which two such copies
 * differ. The Same overloads compare floats by their bits, and SameAll and LineDifference carry
 * that over to point lists and whole lines. The comparison runs from the track lines through
 * colours, camera and follow state to the points, and ends with the track's own snapshot, so when
 * several parts differ the earliest in that order is named.
 */
#include "fuzz/targets/view_snapshot.h"

#include <algorithm>

#include "model/number_text.h"

namespace virelap::fuzz {

namespace {
// Bit for bit: a -0 that became 0, or a NaN, is a change too.
bool Same(float a, float b) {
    // Plain == would take -0 and 0 as equal and a NaN as unequal to itself; compared as bits,
    // 0x80000000 and 0 differ and two identical NaNs match.
    return BitCast<uint32_t>(a) == BitCast<uint32_t>(b);
}
bool Same(const Rgba& a, const Rgba& b) {
    return Same(a.R, b.R) && Same(a.G, b.G) && Same(a.B, b.B) && Same(a.A, b.A);
}
bool Same(const TCoordinates& a, const TCoordinates& b) {
    return Same(a.X, b.X) && Same(a.Y, b.Y) && Same(a.Z, b.Z);
}
bool Same(const TLineNode& a, const TLineNode& b) {
    return Same(a.X, b.X) && Same(a.Y, b.Y) && Same(a.Z, b.Z) && Same(a.Color, b.Color);
}
bool Same(const TLinePoint& a, const TLinePoint& b) {
    return Same(a.X, b.X) && Same(a.Y, b.Y) && Same(a.Z, b.Z) && Same(a.Heading, b.Heading) &&
           a.Dist == b.Dist && Same(a.DLat, b.DLat) && Same(a.Color, b.Color);
}
template <typename T>
bool SameAll(const std::vector<T>& a, const std::vector<T>& b) {
    // Giving std::equal both ends makes a difference in length a mismatch too, and keeps it from
    // reading past the shorter vector.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return Same(x, y); });
}

std::optional<std::string> LineDifference(const LineSnapshot& a, const LineSnapshot& b) {
    if (!SameAll(a.Nodes, b.Nodes)) return "its nodes";
    if (!Same(a.LineColor, b.LineColor)) return "its line colour";
    if (!Same(a.NodeColor, b.NodeColor)) return "its node colour";
    if (a.Marks != b.Marks) return "its node marks";
    if (a.Visible != b.Visible) return "its visibility";
    return std::nullopt;
}
}  // namespace

ViewSnapshot TakeViewSnapshot(const State& state) {
    const Scene& scene = state.scene;
    ViewSnapshot shot;
    for (const auto& line : scene.trackGroup.Lines) {
        // Empty slots are skipped, so an index in shot.Lines counts the lines present: with slot 0
        // empty, the line of slot 1 is stored at 0.
        if (line == nullptr) continue;
        shot.Lines.push_back(
            {line->Nodes(), line->LineColor, line->NodeColor, line->Marks, line->Visible});
    }
    shot.LapColors = scene.LapColors;
    shot.Target = scene.target.Position;
    shot.Camera = scene.camera.Position;
    shot.CameraUp = scene.camera.Up;
    shot.FocalLength = scene.camera.FocalLength;
    shot.DepthOfView = scene.camera.DepthOfView;
    shot.FollowIndex = state.FollowIndex;
    shot.FollowLast = state.FollowLast;
    shot.Following = state.followClock.Enabled;
    shot.MinDeltaTime = state.followClock.MinDeltaTime;
    shot.progress = state.progress;
    // FollowLast is an index, so the count is one more: 9 gives 10 points and -1 gives none. The
    // clamp bounds the count before it serves as an iterator offset.
    const auto points = static_cast<size_t>(std::clamp(state.FollowLast + 1, 0, kMaxLinePoints));
    for (size_t k = 0; k < kFollowLineCount; ++k) {
        const PointLine& line = state.Points.LinePoints[k];
        shot.RidePoints[k].assign(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(points));
    }
    shot.TrackBytes = TakeTrackSnapshot(state);
    return shot;
}

std::optional<std::string> FirstDifference(const ViewSnapshot& a, const ViewSnapshot& b) {
    // The loop below indexes both vectors by the length of a, so the sizes must match first.
    if (a.Lines.size() != b.Lines.size()) return "the number of track lines";
    for (size_t i = 0; i < a.Lines.size(); ++i) {
        if (auto what = LineDifference(a.Lines[i], b.Lines[i])) {
            return "track line " + std::to_string(i) + ": " + *what;
        }
    }
    if (!std::equal(a.LapColors.begin(), a.LapColors.end(), b.LapColors.begin(),
                    [](const Rgba& x, const Rgba& y) { return Same(x, y); })) {
        return "the lap colours";
    }
    if (!Same(a.Target, b.Target)) return "the camera target";
    if (!Same(a.Camera, b.Camera)) return "the camera position";
    if (!Same(a.CameraUp, b.CameraUp) || !Same(a.FocalLength, b.FocalLength) ||
        !Same(a.DepthOfView, b.DepthOfView)) {
        return "the camera settings";
    }
    if (a.FollowIndex != b.FollowIndex || a.FollowLast != b.FollowLast) return "the follow range";
    if (a.Following != b.Following || a.MinDeltaTime != b.MinDeltaTime) return "the follow timer";
    if (a.progress.Max != b.progress.Max || a.progress.Position != b.progress.Position) {
        return "the progress bar";
    }
    for (size_t k = 0; k < kFollowLineCount; ++k) {
        if (!SameAll(a.RidePoints[k], b.RidePoints[k])) {
            return "the points of follow line " + std::to_string(k);
        }
    }
    return FirstDifference(a.TrackBytes, b.TrackBytes);
}

}  // namespace virelap::fuzz
