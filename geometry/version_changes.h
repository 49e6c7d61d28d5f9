// What changed from one version of a track to the next, measured on the
// tables as the files gave them and on the lines the build made of each:
// per line along the lap the runs of records whose DLat or node moved, per
// segment the header and trace fields that changed, the runs of segments
// whose traces moved, and what one version holds beyond the other. Where the
// counts differ, what both hold is compared and the rest is counted.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/geometry.h"
#include "model/lap_lines_list.h"
#include "model/node_lists.h"
#include "model/track.h"

namespace virelap {

// One version as the comparison reads it.
struct TrackVersion {
    // As built: Boundary names the traces the build added to its tables.
    const Track* track = nullptr;
    BoundaryTraces boundary;
    // The nodes of the centre line and of the six lap lines, in the order of
    // the Lap Lines List; the last node of each closes the line.
    std::array<std::span<const TLineNode>, kFollowLineCount> lines{};
    // The step, and so the record, that node n of each of those lines shows
    // (PointTables::NodeSteps).
    std::span<const int16_t> nodeSteps;
};

// The largest distance a node moved, in metres, and where.
struct LargestMove {
    double Metres = 0.0;
    int32_t At = 0;      // the record, or the segment
    int32_t Trace = -1;  // of a segment: the trace as the file numbers it; -1 for none
};

// Records or segments First to Last, every one of which moved.
struct MovedRun {
    int32_t First = 0;
    int32_t Last = 0;
    LargestMove Largest;
};

// How a field is read: track units (metres), a heading (2^31 = 180
// degrees), a turn angle (2^31 = 360 degrees), or a plain number.
enum class FieldScale { TrackUnits, Heading, TurnAngle, Plain };

struct FieldChange {
    std::string_view Name;  // as the tables name it: "Length", "X", "TraceDLat"
    int32_t Trace = -1;     // the file's trace it belongs to; -1 for the header's own
    int32_t Before = 0;
    int32_t After = 0;
    FieldScale Scale = FieldScale::Plain;
};

struct SegmentFields {
    int32_t Segment = 0;
    int32_t Kind = 0;  // of the new version
    std::vector<FieldChange> Fields;
};

struct CountChange {
    int32_t Before = 0;
    int32_t After = 0;
    bool Changed() const { return Before != After; }
};

// One of the boundary traces the build adds beyond the file's own.
struct BoundaryChange {
    bool Before = false;  // whether the build added it
    bool After = false;
    // Segments where it moved and none of the file's traces did, when both
    // versions have it.
    std::vector<MovedRun> Moved;
};

struct VersionChanges {
    // Of the track header, as read: TrackLength, SurfaceBytes, Unknown6 and
    // each TraceDLat both versions hold.
    std::vector<FieldChange> Header;
    CountChange SegmentCount;
    CountChange TraceCount;  // the file's own traces
    // The segments both versions hold whose fields changed, in order.
    std::vector<SegmentFields> Segments;
    // Runs of segments where a trace of the file lies elsewhere.
    std::vector<MovedRun> MovedSegments;
    std::array<BoundaryChange, 2> Boundary;  // min side, max side
    // Per trace line of the new version, boundary traces too: the runs of
    // segments where it moved.
    std::array<std::vector<MovedRun>, kMaxTraces> MovedTraces;
    // Per line of the Lap Lines List: runs of records.
    std::array<std::vector<MovedRun>, kFollowLineCount> MovedRecords;
    // Each lap file's own record count.
    std::array<CountChange, kLapFileCount> RecordCount;
    // The records every line steps through: MinRace.LP's, within the tables.
    CountChange StepCount;

    // Whether anything at all differs.
    bool Any() const;
};

VersionChanges CompareVersions(const TrackVersion& before, const TrackVersion& after);

// Which node of a line along the lap shows each of the first `records`
// records: -1 where the build placed none. nodeSteps as in TrackVersion;
// lineNodes counts the line's nodes, the closing one too.
std::vector<int32_t> NodesOfRecords(std::span<const int16_t> nodeSteps, size_t lineNodes,
                                    int32_t records);

}  // namespace virelap
