/*
 * Compares two built versions of a track and collects what differs between them: fields, counts,
 * moved traces and moved lap records. CompareVersions fills one VersionChanges, first from the
 * headers and counts, then through CompareSegments and CompareLines. Stored integers are compared
 * through tables of member pointers, while movement is a distance between computed points.
 * Segments, traces and records are paired by their number, only as far as both versions have them,
 * so a surplus shows in the counts alone. NoteMoved joins neighbouring moved items into runs,
 * which works because the loops go upward.
 */
#include "geometry/version_changes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/segment_rows.h"

namespace virelap {

namespace {

// One int32 member of a record, reached through a pointer to member so that the same two loops
// serve track headers, segment headers and traces. Scale is handed on with a difference and plays
// no part in the comparison.
template <typename Record>
struct Field {
    std::string_view Name;
    int32_t Record::*Member;
    FieldScale Scale;
};

// Magic, Version and the counts are not among them: the reader refuses other
// marks, and the counts are compared as counts.
constexpr std::array<Field<TTrkHeader>, 3> kHeaderFields = {{
    {"TrackLength", &TTrkHeader::TrackLength, FieldScale::TrackUnits},
    {"SurfaceBytes", &TTrkHeader::SurfaceBytes, FieldScale::Plain},
    {"Unknown6", &TTrkHeader::Unknown6, FieldScale::Plain},
}};

// SameFields reads this table too: a member left out would go unlisted and also would not count as
// a header change when the boundary traces are judged.
constexpr std::array<Field<TSegmentHeader>, 13> kSegmentFields = {{
    {"Kind", &TSegmentHeader::Kind, FieldScale::Plain},
    {"Start", &TSegmentHeader::Start, FieldScale::TrackUnits},
    {"Length", &TSegmentHeader::Length, FieldScale::TrackUnits},
    {"Heading", &TSegmentHeader::Heading, FieldScale::Heading},
    {"Unknown4", &TSegmentHeader::Unknown4, FieldScale::Plain},
    {"CenterX", &TSegmentHeader::CenterX, FieldScale::TrackUnits},
    {"CenterY", &TSegmentHeader::CenterY, FieldScale::TrackUnits},
    {"TurnAngle", &TSegmentHeader::TurnAngle, FieldScale::TurnAngle},
    {"Unknown8", &TSegmentHeader::Unknown8, FieldScale::Plain},
    {"Unknown9", &TSegmentHeader::Unknown9, FieldScale::Plain},
    {"FirstTrace", &TSegmentHeader::FirstTrace, FieldScale::Plain},
    {"SurfaceCount", &TSegmentHeader::SurfaceCount, FieldScale::Plain},
    {"FirstSurface", &TSegmentHeader::FirstSurface, FieldScale::Plain},
}};

// Used for the file's traces and the boundary traces alike. A segment that differs only in a
// member missing here would pass as unchanged and never be measured.
constexpr std::array<Field<TTraceRecord>, 8> kTraceFields = {{
    {"C3", &TTraceRecord::C3, FieldScale::TrackUnits},
    {"C2", &TTraceRecord::C2, FieldScale::TrackUnits},
    {"C1", &TTraceRecord::C1, FieldScale::TrackUnits},
    {"C0", &TTraceRecord::C0, FieldScale::TrackUnits},
    {"Unknown4", &TTraceRecord::Unknown4, FieldScale::Plain},
    {"Unknown5", &TTraceRecord::Unknown5, FieldScale::Plain},
    {"X", &TTraceRecord::X, FieldScale::TrackUnits},
    {"Y", &TTraceRecord::Y, FieldScale::TrackUnits},
}};

// Appends one entry per unequal member, in the table's order. The trace number is passed through
// as given; -1 stands for a record that belongs to no trace.
template <typename Record, size_t N>
void AddChangedFields(const std::array<Field<Record>, N>& fields, const Record& before,
                      const Record& after, int32_t trace, std::vector<FieldChange>& out) {
    for (const Field<Record>& field : fields) {
        const int32_t a = before.*field.Member;
        const int32_t b = after.*field.Member;
        if (a != b) out.push_back({field.Name, trace, a, b, field.Scale});
    }
}

// The yes-or-no form of the test above, for boundary traces, whose single field differences are
// not listed.
template <typename Record, size_t N>
bool SameFields(const std::array<Field<Record>, N>& fields, const Record& a, const Record& b) {
    return std::all_of(fields.begin(), fields.end(), [&](const Field<Record>& field) {
        return a.*field.Member == b.*field.Member;
    });
}

// The count comes from the header and bounds loops over the segment table, so it is held to the
// range 0 to kMaxSegments.
int32_t SegmentsOf(const Track& track) {
    return std::clamp(track.Tables.TrkHeader.SegmentCount, 0, kMaxSegments);
}

// A step has lap records only below the first lap file's count, so that file alone decides how
// many steps there are to compare.
int32_t StepsOf(const Track& track) {
    return std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords);
}

// The file's own traces in the tables as built: after the min-side boundary
// trace, before the max-side one.
struct FileTraces {
    // An index into the tables as built: 1 behind a min-side boundary trace, otherwise 0.
    int32_t First = 0;
    int32_t Count = 0;
};

// With 9 built traces and both boundary traces added, First is 1 and Count 7: built traces 1 to 7
// are the file's and trace 8 is the max side's. The outer max gives 0 where fewer traces were
// built than the flags would take away.
FileTraces FileTracesOf(const TrackVersion& version) {
    const int32_t built = std::clamp(version.track->Tables.TrkHeader.TraceCount, 0, kMaxTraces);
    const int32_t first = version.boundary.MinSide ? 1 : 0;
    return {first, std::max(built - first - (version.boundary.MaxSide ? 1 : 0), 0)};
}

// The built trace of a boundary side (0 min, 1 max), when the build added it.
std::optional<int32_t> BoundaryTraceOf(const TrackVersion& version, size_t side) {
    if (side == 0) return version.boundary.MinSide ? std::optional<int32_t>(0) : std::nullopt;
    if (!version.boundary.MaxSide) return std::nullopt;
    // The max-side trace is the last one built, number 8 of 9. The lower limit of 1 keeps the
    // index from becoming -1 when the header counts no traces.
    return std::clamp(version.track->Tables.TrkHeader.TraceCount, 1, kMaxTraces) - 1;
}

// Items arrive in ascending order; one that follows the last run's end
// lengthens it.
void NoteMoved(std::vector<MovedRun>& runs, int32_t item, double metres, int32_t trace = -1) {
    // Items 4, 5 and 7 moved by 0.2, 0.5 and 0.1 become two runs: 4 to 5 with Largest 0.5 at item
    // 5, and 7 to 7 with 0.1.
    if (!runs.empty() && runs.back().Last + 1 == item) {
        MovedRun& run = runs.back();
        run.Last = item;
        // Strictly greater, so that of equal moves the earliest item stays.
        if (metres > run.Largest.Metres) run.Largest = {metres, item, trace};
        return;
    }
    runs.push_back({item, item, {metres, item, trace}});
}

// Exact equality without a tolerance: points that differ in the last bit already count as moved.
template <typename A, typename B>
bool SamePlace(const A& a, const B& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// The coordinates are widened before subtracting, so the differences are taken in double whatever
// types the two points store.
template <typename A, typename B>
double Distance(const A& a, const B& b) {
    const double dx = static_cast<double>(a.X) - b.X;
    const double dy = static_cast<double>(a.Y) - b.Y;
    const double dz = static_cast<double>(a.Z) - b.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Where a segment's traces are compared: at its start, a third and two
// thirds along it, and at its end. A straight's trace is a line and a turn's
// an arc, each with a cubic for its height, and four points pin down each of
// them: traces that agree there agree everywhere.
class SegmentProbes {
  public:
    // Works out the four frames once, in order along the segment, so that all its traces can share
    // them. Any kind other than straight takes the turn's functions.
    explicit SegmentProbes(const TSegmentRecord& segment) : segment_(segment) {
        const TSegmentHeader& header = segment.Header;
        const auto frame = Straight() ? StraightRowFrame : TurnRowFrame;
        frames_[0] = frame(header, RowPlace::Start, 0);
        frames_[3] = frame(header, RowPlace::End, 0);
        // A segment without length has no point along it.
        if (header.Length == 0) {
            // TraceMove reads all four probes, so the inner two still need frames; they repeat the
            // start.
            frames_[1] = frames_[2] = frames_[0];
            return;
        }
        for (int k = 1; k <= 2; ++k) {
            // Multiplied in 64 bits because twice a length can leave the int32 range: 1500000000 *
            // 2 / 3 passes through 3000000000 and ends at 1000000000. A length of 1000 gives
            // probes at 333 and 666.
            const auto along = static_cast<int32_t>(int64_t{header.Length} * k / 3);
            frames_[static_cast<size_t>(k)] = frame(header, RowPlace::Step, along);
        }
    }
    // The probes of another version of the segment whose frames are these:
    // its kind, length and angles are the same.
    SegmentProbes(const TSegmentRecord& segment, const SegmentProbes& sameFrames)
        : segment_(segment), frames_(sameFrames.frames_) {}

    // Whether two versions of a segment place their probes by the same frames.
    static bool SameFrames(const TSegmentHeader& a, const TSegmentHeader& b) {
        // Kinds are told apart only as straight or not, as in the constructor, and a straight's
        // TurnAngle is ignored. If a frame came to depend on a further field, that field would
        // have to be tested here, or the later version would be probed with the earlier one's
        // frames.
        return (a.Kind == kKindStraight) == (b.Kind == kKindStraight) && a.Length == b.Length &&
               a.Heading == b.Heading && (a.Kind == kKindStraight || a.TurnAngle == b.TurnAngle);
    }

    // The trace number counts in the tables as built, so callers add FileTraces::First to a number
    // that counts the file's traces.
    TLinePoint Row(int32_t trace, size_t probe) const {
        const RowFrame& frame = frames_[probe];
        return Straight() ? StraightTraceRow(segment_, trace, 0, frame)
                          : TurnTraceRow(segment_, trace, 0, frame);
    }

    static constexpr size_t kCount = 4;

  private:
    bool Straight() const { return segment_.Header.Kind == kKindStraight; }

    // Held by reference: the record has to outlive the probes.
    const TSegmentRecord& segment_;
    std::array<RowFrame, kCount> frames_{};
};

// The farthest a trace lies from where it lay before.
double TraceMove(const SegmentProbes& before, int32_t beforeTrace, const SegmentProbes& after,
                 int32_t afterTrace) {
    // The result is the largest of the four distances, not their sum: a trace whose end alone
    // moved by 0.3 gives 0.3.
    double farthest = 0.0;
    for (size_t probe = 0; probe < SegmentProbes::kCount; ++probe) {
        farthest = std::max(farthest,
                            Distance(before.Row(beforeTrace, probe), after.Row(afterTrace, probe)));
    }
    return farthest;
}

// Works in two stages for each common segment: the stored fields are compared first, and only if
// something differs are the traces placed and measured. Changed fields go to Segments, moves to
// MovedTraces by built trace, and one summary per segment goes to MovedSegments or, where only
// boundary traces moved, to Boundary.
void CompareSegments(const TrackVersion& before, const TrackVersion& after,
                     VersionChanges& changes) {
    const auto& segmentsBefore = before.track->Tables.Segments;
    const auto& segmentsAfter = after.track->Tables.Segments;
    const FileTraces tracesBefore = FileTracesOf(before);
    const FileTraces tracesAfter = FileTracesOf(after);
    const int32_t traces = std::min(tracesBefore.Count, tracesAfter.Count);
    const int32_t common = std::min(SegmentsOf(*before.track), SegmentsOf(*after.track));
    for (int32_t s = 0; s < common; ++s) {
        const TSegmentRecord& a = segmentsBefore[static_cast<size_t>(s)];
        const TSegmentRecord& b = segmentsAfter[static_cast<size_t>(s)];
        SegmentFields fields{s, b.Header.Kind, {}};
        AddChangedFields(kSegmentFields, a.Header, b.Header, -1, fields.Fields);
        // Traces are paired by their number in the file, so a boundary trace added at the min side
        // does not shift the pairs: file trace 2 is then built trace 2 before and 3 after.
        for (int32_t j = 0; j < traces; ++j) {
            AddChangedFields(kTraceFields, a.Traces[static_cast<size_t>(tracesBefore.First + j)],
                             b.Traces[static_cast<size_t>(tracesAfter.First + j)], j,
                             fields.Fields);
        }
        // The header takes part in placing the traces, so a boundary trace with an unchanged
        // record must still be measured when the header differs.
        const bool headerSame = SameFields(kSegmentFields, a.Header, b.Header);
        std::array<std::optional<int32_t>, 2> boundary;
        for (size_t side = 0; side < 2; ++side) {
            const std::optional<int32_t> from = BoundaryTraceOf(before, side);
            const std::optional<int32_t> to = BoundaryTraceOf(after, side);
            const bool same = headerSame && from && to &&
                              SameFields(kTraceFields, a.Traces[static_cast<size_t>(*from)],
                                         b.Traces[static_cast<size_t>(*to)]);
            // Holds the earlier version's trace index for a side that may have moved. A side
            // present in only one version has nothing to be measured against and shows in Before
            // and After instead.
            if (from && to && !same) boundary[side] = *from;
        }
        // Records alike to the bit place their traces alike: only a segment
        // whose records differ is measured.
        if (fields.Fields.empty() && !boundary[0] && !boundary[1]) continue;
        const SegmentProbes probesBefore(a);
        // Most edits leave the frames: a trace moved, a turn's centre.
        const SegmentProbes probesAfter = SegmentProbes::SameFrames(a.Header, b.Header)
                                              ? SegmentProbes(b, probesBefore)
                                              : SegmentProbes(b);
        LargestMove largest;
        for (int32_t j = 0; j < traces; ++j) {
            const int32_t trace = tracesAfter.First + j;
            const double move = TraceMove(probesBefore, tracesBefore.First + j, probesAfter, trace);
            // A changed field that leaves all four probes in place is listed among the fields but
            // makes no run.
            if (move <= 0.0) continue;
            NoteMoved(changes.MovedTraces[static_cast<size_t>(trace)], s, move);
            // Here the trace is numbered as in the file, while MovedTraces above is indexed as
            // built: behind a min-side boundary trace, file trace 2 is noted under 3 and named 2
            // here.
            if (move > largest.Metres) largest = {move, s, j};
        }
        // One entry per segment, carrying the farthest of its file traces, however many of them
        // moved.
        if (largest.Metres > 0.0)
            NoteMoved(changes.MovedSegments, s, largest.Metres, largest.Trace);
        for (size_t side = 0; side < 2; ++side) {
            if (!boundary[side]) continue;
            // Looked up again because the max side's index follows the trace count and may differ
            // between the versions. It has a value here, since boundary[side] is set only when
            // both versions have the side.
            const int32_t trace = *BoundaryTraceOf(after, side);
            const double move = TraceMove(probesBefore, *boundary[side], probesAfter, trace);
            if (move <= 0.0) continue;
            NoteMoved(changes.MovedTraces[static_cast<size_t>(trace)], s, move);
            // Where the file's traces moved the segment is said moved already.
            if (largest.Metres <= 0.0) NoteMoved(changes.Boundary[side].Moved, s, move);
        }
        // The list is empty when only a boundary trace's record changed; the segment then appears
        // among the moves alone.
        if (!fields.Fields.empty()) changes.Segments.push_back(std::move(fields));
    }
}

// The node of a line, where it has one.
const TLineNode* NodeAt(std::span<const TLineNode> line, int32_t node) {
    // Refuses -1, the mark of a record without a node, and the last node, which closes the line on
    // the first: a line of 5 nodes answers for 0 to 3.
    if (node < 0 || static_cast<size_t>(node) + 1 >= line.size()) return nullptr;
    return &line[static_cast<size_t>(node)];
}

void CompareLines(const TrackVersion& before, const TrackVersion& after, VersionChanges& changes) {
    const int32_t common = std::min(StepsOf(*before.track), StepsOf(*after.track));
    const std::vector<int32_t> nodesBefore =
        NodesOfRecords(before.nodeSteps, before.lines[0].size(), common);
    const std::vector<int32_t> nodesAfter =
        NodesOfRecords(after.nodeSteps, after.lines[0].size(), common);
    // Line k reads lap file k - 1, so there may be at most one more line than lap files.
    for (size_t line = 0; line < kFollowLineCount; ++line) {
        std::vector<MovedRun>& runs = changes.MovedRecords[line];
        for (int32_t r = 0; r < common; ++r) {
            const auto record = static_cast<size_t>(r);
            // The centre line has no lap file: its DLat is 0 throughout.
            bool moved = line > 0 && before.track->LapFiles[line - 1].Records[record].DLat !=
                                         after.track->LapFiles[line - 1].Records[record].DLat;
            // Stays 0 where only the DLat changed or only one version has a node: the record
            // counts as moved, without a distance.
            double metres = 0.0;
            const TLineNode* from = NodeAt(before.lines[line], nodesBefore[record]);
            const TLineNode* to = NodeAt(after.lines[line], nodesAfter[record]);
            if (from != nullptr && to != nullptr) {
                // Tested even when the DLat is unchanged, because a record also moves when the
                // track beneath it does.
                if (!SamePlace(*from, *to)) {
                    moved = true;
                    metres = Distance(*from, *to);
                }
            } else if ((from == nullptr) != (to == nullptr)) {
                // A record that gained or lost its node counts as moved; without a node in either
                // version, the DLat alone decides.
                moved = true;
            }
            if (moved) NoteMoved(runs, r, metres);
        }
    }
}

}  // namespace

// MovedTraces needs no test of its own: whenever CompareSegments notes a trace there, it also
// notes the segment in MovedSegments or in a boundary side's Moved.
bool VersionChanges::Any() const {
    const auto hasRuns = [](const std::vector<MovedRun>& runs) { return !runs.empty(); };
    const auto changed = [](const CountChange& count) { return count.Changed(); };
    const auto boundaryChanged = [](const BoundaryChange& b) {
        return b.Before != b.After || !b.Moved.empty();
    };
    return !Header.empty() || SegmentCount.Changed() || TraceCount.Changed() || !Segments.empty() ||
           !MovedSegments.empty() ||
           std::any_of(Boundary.begin(), Boundary.end(), boundaryChanged) ||
           std::any_of(MovedRecords.begin(), MovedRecords.end(), hasRuns) ||
           std::any_of(RecordCount.begin(), RecordCount.end(), changed) || StepCount.Changed();
}

// Turns the node-to-step list round into a record-to-node list, with -1 for records that have no
// node. Steps 0, 2, 4, 0 with 4 line nodes and 5 records give 0, -1, 1, -1, 2: the closing fourth
// node is left out, or it would take record 0 from the first. A line without nodes is handled
// apart, since 0 - 1 would wrap to a huge size.
std::vector<int32_t> NodesOfRecords(std::span<const int16_t> nodeSteps, size_t lineNodes,
                                    int32_t records) {
    std::vector<int32_t> nodes(static_cast<size_t>(std::max(records, 0)), -1);
    // The last node closes the line on the first.
    const size_t placed = lineNodes > 0 ? std::min(lineNodes - 1, nodeSteps.size()) : 0;
    for (size_t n = 0; n < placed; ++n) {
        const int32_t step = nodeSteps[n];
        // Steps outside the requested records are passed over; if two nodes name the same step,
        // the later one stays.
        if (step >= 0 && step < records) nodes[static_cast<size_t>(step)] = static_cast<int32_t>(n);
    }
    return nodes;
}

// Both track pointers are followed without a test, so each version must refer to a built track for
// the length of the call.
VersionChanges CompareVersions(const TrackVersion& before, const TrackVersion& after) {
    VersionChanges changes;
    const TTrkHeader& a = before.track->Tables.TrkHeader;
    const TTrkHeader& b = after.track->Tables.TrkHeader;
    AddChangedFields(kHeaderFields, a, b, -1, changes.Header);
    const FileTraces tracesBefore = FileTracesOf(before);
    const FileTraces tracesAfter = FileTracesOf(after);
    // TraceDLat is an array whose file entries may start at 0 in one version and at 1 in the
    // other, so it cannot go through kHeaderFields.
    for (int32_t j = 0; j < std::min(tracesBefore.Count, tracesAfter.Count); ++j) {
        const int32_t from = a.TraceDLat[static_cast<size_t>(tracesBefore.First + j)];
        const int32_t to = b.TraceDLat[static_cast<size_t>(tracesAfter.First + j)];
        if (from != to)
            changes.Header.push_back({"TraceDLat", j, from, to, FieldScale::TrackUnits});
    }
    changes.SegmentCount = {SegmentsOf(*before.track), SegmentsOf(*after.track)};
    // Counts the file's traces only: adding a boundary trace leaves this unchanged and shows in
    // Boundary.
    changes.TraceCount = {tracesBefore.Count, tracesAfter.Count};
    // Index 0 is the min side and 1 the max side, the same numbering BoundaryTraceOf and
    // CompareSegments use.
    changes.Boundary[0].Before = before.boundary.MinSide;
    changes.Boundary[0].After = after.boundary.MinSide;
    changes.Boundary[1].Before = before.boundary.MaxSide;
    changes.Boundary[1].After = after.boundary.MaxSide;
    CompareSegments(before, after, changes);

    for (size_t k = 0; k < kLapFileCount; ++k) {
        // Taken as stored, while StepCount below is clamped: a count that rises further above
        // kMaxLapRecords changes here but not there.
        changes.RecordCount[k] = {before.track->LapFiles[k].RecordCount,
                                  after.track->LapFiles[k].RecordCount};
    }
    changes.StepCount = {StepsOf(*before.track), StepsOf(*after.track)};
    CompareLines(before, after, changes);
    return changes;
}

}  // namespace virelap
