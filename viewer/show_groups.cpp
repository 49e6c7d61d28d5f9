#include "viewer/show_groups.h"

#include "viewer/palette.h"
#include "viewer/scene.h"

namespace virelap {

namespace {
constexpr std::array<Rgba, 1> kTraceSwatch = {TraceColor};
constexpr std::array<Rgba, 1> kCenterSwatch = {CenterColor};
constexpr std::array<Rgba, 3> kAxesSwatch = {{
    {1.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 1.0f, 1.0f},
}};

constexpr std::array<Rgba, 1> kOpenJoinSwatch = {OpenJoinColor};
constexpr std::array<Rgba, 1> kSegmentJoinSwatch = {SegmentJoinColor};

std::span<const Rgba> LapSwatch(size_t i) {
    return {&LapPalette[i], 1};
}
}  // namespace

const std::array<ShowGroupInfo, kShowGroupCount>& ShowGroups() {
    static const std::array<ShowGroupInfo, kShowGroupCount> groups = {{
        {ShowGroup::Traces, "Traces", "traces", kTraceSwatch},
        {ShowGroup::BoundaryTraces, "Boundary traces", "boundaryTraces", kTraceSwatch},
        {ShowGroup::CenterLine, "Centre line", "centreLine", kCenterSwatch},
        {ShowGroup::MinRace, "MinRace", "minRace", LapSwatch(0)},
        {ShowGroup::Pass1, "Pass1", "pass1", LapSwatch(1)},
        {ShowGroup::Race, "Race", "race", LapSwatch(2)},
        {ShowGroup::Pass2, "Pass2", "pass2", LapSwatch(3)},
        {ShowGroup::MaxRace, "MaxRace", "maxRace", LapSwatch(4)},
        {ShowGroup::Pit, "Pit", "pit", LapSwatch(5)},
        {ShowGroup::Axes, "Axes", "axes", kAxesSwatch},
        {ShowGroup::OpenJoins, "Open joins", "openJoins", kOpenJoinSwatch},
        // A tick at each of hundreds of joins crowds the map; off until asked for.
        {ShowGroup::SegmentJoins, "Segment joins", "segmentJoins", kSegmentJoinSwatch, false},
    }};
    return groups;
}

std::optional<ShowGroup> GroupOfLine(const Scene& scene, const Line& line) {
    if (&line == scene.CenterLine) return ShowGroup::CenterLine;
    if (&line == &scene.PositiveX || &line == &scene.PositiveY || &line == &scene.PositiveZ) {
        return ShowGroup::Axes;
    }
    for (size_t i = 0; i < scene.LapLines.size(); ++i) {
        if (&line == scene.LapLines[i]) {
            return static_cast<ShowGroup>(static_cast<size_t>(ShowGroup::MinRace) + i);
        }
    }
    for (size_t i = 0; i < scene.TraceLines.size(); ++i) {
        if (&line == scene.TraceLines[i]) {
            return scene.BoundaryTraceLines.test(i) ? ShowGroup::BoundaryTraces : ShowGroup::Traces;
        }
    }
    return std::nullopt;
}

bool IsShown(const Scene& scene, const Line& line) {
    const std::optional<ShowGroup> group = GroupOfLine(scene, line);
    return !group || scene.Shown.Shows(*group);
}

}  // namespace virelap
