#include "viewer/show_groups.h"

#include "viewer/palette.h"

namespace virelap {

namespace {
constexpr std::array<Rgba, 1> kTraceSwatch = {TraceColor};
// The colours of the axis lines, which show far larger than the figure's.
constexpr std::array<Rgba, 3> kAxesSwatch = {AxisXColor, AxisYColor, AxisZColor};

constexpr std::array<Rgba, 1> kOpenJoinSwatch = {OpenJoinColor};
constexpr std::array<Rgba, 1> kSegmentJoinSwatch = {SegmentJoinColor};
constexpr std::array<Rgba, 1> kPreviousSwatch = {PreviousColor};
constexpr std::array<Rgba, 1> kChangeSwatch = {ChangeColor};
constexpr std::array<Rgba, 1> kLineFindingSwatch = {LineFindingColor};

ShowGroupInfo LapLinesItemGroup(int i) {
    const LapLinesListItem& item = kLapLinesList[static_cast<size_t>(i)];
    return {GroupOfLapLinesItem(i), item.ShowCaption, item.ShowKey, {&item.Color, 1}};
}
}  // namespace

const std::array<ShowGroupInfo, kShowGroupCount>& ShowGroups() {
    static const std::array<ShowGroupInfo, kShowGroupCount> groups = {{
        {ShowGroup::Traces, "Traces", "traces", kTraceSwatch},
        {ShowGroup::BoundaryTraces, "Boundary traces", "boundaryTraces", kTraceSwatch},
        LapLinesItemGroup(0),
        LapLinesItemGroup(1),
        LapLinesItemGroup(2),
        LapLinesItemGroup(3),
        LapLinesItemGroup(4),
        LapLinesItemGroup(5),
        LapLinesItemGroup(6),
        {ShowGroup::Axes, "Axes", "axes", kAxesSwatch},
        {ShowGroup::OpenJoins, "Open joins", "openJoins", kOpenJoinSwatch},
        // A tick at each of hundreds of joins crowds the map; off until asked for.
        {ShowGroup::SegmentJoins, "Segment joins", "segmentJoins", kSegmentJoinSwatch, false},
        {ShowGroup::PreviousVersion, "Previous version", "previousVersion", kPreviousSwatch},
        {ShowGroup::Changes, "Changes", "changes", kChangeSwatch},
        {ShowGroup::LineFindings, "Line findings", "lineFindings", kLineFindingSwatch, true, false},
        // Off until asked for, so that the view opens as it always has; in
        // View > Show only, the Show box being full.
        {ShowGroup::AxisLabels, "Axis labels", "axisLabels", kAxesSwatch, false, false},
    }};
    return groups;
}

ShowGroup GroupOf(TrackLineId line, const std::bitset<kTraceLineCount>& boundaryTraces) {
    switch (line.Kind) {
        case TrackLineKind::Center:
            return ShowGroup::CenterLine;
        case TrackLineKind::Lap:
            return GroupOfLapLinesItem(line.Index + 1);
        case TrackLineKind::Trace:
            break;
    }
    return boundaryTraces.test(static_cast<size_t>(line.Index)) ? ShowGroup::BoundaryTraces
                                                                : ShowGroup::Traces;
}

}  // namespace virelap
