/*
 * Turns changed records and segments into runs of nodes on the drawn lines, then into spans to
 * highlight or a box to frame. Records reach their nodes through a table from record to node,
 * segments through the trace rows, and both end as a first and a last node. MovedSpans takes the
 * centre line's node count at once, so the scene must be built before it is called.
 */
#include "session/change_marks.h"

#include <algorithm>

#include "session/state.h"

namespace virelap {

namespace {

// Nodes first to last and the one on either side, within the line.
NodeSpan SpanAround(int32_t first, int32_t last, size_t lineNodes) {
    // The extra node on either side takes in the edges that lead into and out of the run. Nodes 5
    // to 7 of 100 give start 4, count 5; node 0 alone gives start 0, count 2. A line without nodes
    // gives count 0.
    const int32_t from = std::max(first - 1, 0);
    const int32_t to = std::min(last + 1, static_cast<int32_t>(lineNodes) - 1);
    return {static_cast<uint32_t>(from), static_cast<uint32_t>(std::max(to - from + 1, 0))};
}

// The first and the last node among records First to Last that the build placed.
struct NodeRange {
    // -1 stands for no node found yet; both searches return nothing rather than a range that still
    // holds it.
    int32_t First = -1;
    int32_t Last = -1;
};

// A negative entry is a record without a node and is passed over. With nodes 0, 1, -1, 2, records
// 1 to 3 give nodes 1 to 2. Records outside the table are cut off, so a run that misses it
// entirely gives nothing.
std::optional<NodeRange> NodesOfRun(const std::vector<int32_t>& nodes, int32_t first,
                                    int32_t last) {
    NodeRange range;
    const int32_t end = std::min(last, static_cast<int32_t>(nodes.size()) - 1);
    for (int32_t r = std::max(first, 0); r <= end; ++r) {
        const int32_t node = nodes[static_cast<size_t>(r)];
        if (node < 0) continue;
        if (range.First < 0) range.First = node;
        range.Last = node;
    }
    if (range.First < 0) return std::nullopt;
    return range;
}

// The rows, and so the nodes of every trace line, that segments first to
// last placed: they follow one another, segment after segment.
std::optional<NodeRange> RowsOfSegments(const PointTables& points, size_t rows, int32_t first,
                                        int32_t last) {
    NodeRange range;
    // The caller's row count keeps the search to rows the trace lines show, whatever the table
    // holds beyond them.
    const size_t end = std::min(rows, points.TraceRows.size());
    for (size_t r = 0; r < end; ++r) {
        const int16_t segment = points.TraceRows[r].Segment;
        if (segment < first || segment > last) continue;
        if (range.First < 0) range.First = static_cast<int32_t>(r);
        range.Last = static_cast<int32_t>(r);
    }
    if (range.First < 0) return std::nullopt;
    return range;
}

// The longest trace sets the count; without trace lines it is 0 and no segment finds a row.
size_t TraceRowsOnScreen(const Scene& scene) {
    size_t rows = 0;
    for (const Line* line : scene.TraceLines()) {
        if (line != nullptr) rows = std::max(rows, line->Nodes().size());
    }
    return rows;
}

void MarkRecords(NodeSpans& spans, const State& state, const std::vector<int32_t>& nodes,
                 size_t line, int32_t first, int32_t last) {
    const Line* shown = state.scene.trackGroup.Lines[line].get();
    if (shown == nullptr) return;
    const size_t count = shown->Nodes().size();
    const std::optional<NodeRange> range = NodesOfRun(nodes, first, last);
    // Below two nodes there is no edge to mark, and count - 2 further down would wrap around.
    if (!range || count < 2) return;
    spans[line].push_back(SpanAround(range->First, range->Last, count));
    // The line closes on the first record's point: its last edge moved with it.
    if (range->First == 0) spans[line].push_back({static_cast<uint32_t>(count - 2), 2});
}

void MarkSegments(NodeSpans& spans, const State& state, size_t rows, int32_t first, int32_t last,
                  int32_t fromTrace, int32_t traces) {
    const std::optional<NodeRange> range = RowsOfSegments(state.Points, rows, first, last);
    if (!range) return;
    // The loop stops at kTraceLineCount as well, so that each j has a slot of its own.
    for (int32_t j = fromTrace; j < fromTrace + traces && j < kTraceLineCount; ++j) {
        spans[SlotOf({TrackLineKind::Trace, j})].push_back(
            SpanAround(range->First, range->Last, rows));
    }
}

}  // namespace

NodeSpans MovedSpans(const State& state, const VersionChanges& changes) {
    NodeSpans spans;
    const Line* centre = state.scene.CenterLine();
    // One table serves all the lines along the lap, as a record has the same node number on each.
    const std::vector<int32_t> nodes =
        NodesOfRecords(state.Points.NodeSteps, centre->Nodes().size(), changes.StepCount.After);
    for (size_t line = 0; line < kFollowLineCount; ++line) {
        for (const MovedRun& run : changes.MovedRecords[line]) {
            MarkRecords(spans, state, nodes, line, run.First, run.Last);
        }
        // Records the previous version did not have count as moved: growing from 1000 to 1200
        // marks records 1000 to 1199. A shorter lap adds nothing here.
        if (changes.StepCount.After > changes.StepCount.Before) {
            MarkRecords(spans, state, nodes, line, changes.StepCount.Before,
                        changes.StepCount.After - 1);
        }
    }

    const int32_t built = std::clamp(state.track->Tables.TrkHeader.TraceCount, 0, kTraceLineCount);
    const size_t rows = TraceRowsOnScreen(state.scene);
    for (int32_t trace = 0; trace < built; ++trace) {
        for (const MovedRun& run : changes.MovedTraces[static_cast<size_t>(trace)]) {
            MarkSegments(spans, state, rows, run.First, run.Last, trace, 1);
        }
    }
    const CountChange& segments = changes.SegmentCount;
    // A new segment is marked on all built traces at once, where a moved run above belongs to one
    // trace.
    if (segments.After > segments.Before) {
        MarkSegments(spans, state, rows, segments.Before, segments.After - 1, 0, built);
    }
    return spans;
}

std::optional<NodeBox> PlaceBox(const State& state, const ChangePlace& place) {
    const Scene& scene = state.scene;
    std::optional<NodeBox> box;
    const auto add = [&box](const Line* line, int32_t first, int32_t last) {
        if (line == nullptr) return;
        const auto& nodes = line->Nodes();
        const int32_t end = std::min(last, static_cast<int32_t>(nodes.size()) - 1);
        for (int32_t n = std::max(first, 0); n <= end; ++n) {
            const TLineNode& node = nodes[static_cast<size_t>(n)];
            AddToBox(box, {node.X, node.Y, node.Z});
        }
    };
    switch (place.What) {
        case ChangePlace::Kind::Nothing:
            break;
        case ChangePlace::Kind::Track:
            box = DrawnTrackBox(scene);
            break;
        case ChangePlace::Kind::Records: {
            if (place.Line < 0 || place.Line >= kFollowLineCount) break;
            const auto line = static_cast<size_t>(place.Line);
            // Line and node steps must come from the same version, so this one flag picks both.
            // Without a kept previous track the current pair is used.
            const bool previous = place.Previous && state.previous.track;
            const Line* shown =
                previous ? scene.previous.Lines[line].get() : scene.trackGroup.Lines[line].get();
            if (shown == nullptr) break;
            const std::span<const int16_t> steps =
                previous ? std::span<const int16_t>(state.previous.NodeSteps)
                         : std::span<const int16_t>(state.Points.NodeSteps);
            // The table is asked for Last + 1 records so that the last one has an entry.
            const std::vector<int32_t> nodes =
                NodesOfRecords(steps, shown->Nodes().size(), place.Last + 1);
            if (const std::optional<NodeRange> range = NodesOfRun(nodes, place.First, place.Last))
                add(shown, range->First, range->Last);
            break;
        }
        case ChangePlace::Kind::Segments: {
            const std::optional<NodeRange> range =
                RowsOfSegments(state.Points, TraceRowsOnScreen(scene), place.First, place.Last);
            if (!range) break;
            // Traces may differ in length; add cuts the range to each line's own nodes and skips a
            // missing line.
            for (const Line* line : scene.TraceLines()) add(line, range->First, range->Last);
            break;
        }
    }
    return box;
}

bool FrameChange(State& state, const ChangePlace& place, ViewportSize size) {
    std::optional<NodeBox> box = PlaceBox(state, place);
    if (!box) return false;
    // A run of one record is one point: the view still shows what lies around it.
    for (auto [min, max] :
         {std::pair{&box->Min.X, &box->Max.X}, std::pair{&box->Min.Y, &box->Max.Y}}) {
        // Middle and half are both worked out before the ends are written, since min and max point
        // into the box itself. X from 10 to 12 has middle 11 and half 10, so it becomes 1 to 21; X
        // from 0 to 100 stays as it is. Z is left alone.
        const long double middle = (*min + *max) / 2.0L;
        const long double half = std::max((*max - *min) / 2.0L, kLeastFrameMetres / 2.0L);
        *min = middle - half;
        *max = middle + half;
    }
    FrameBox(state.scene, *box, size);
    return true;
}

}  // namespace virelap
