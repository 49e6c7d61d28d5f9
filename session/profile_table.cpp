/*
 * Turns the latest build's points and the lap files into tables of distance, lateral position and
 * height, one row per placed record. PlacedRecordsOf lists the rows first, and MakeProfileTable
 * fills the lines, traces and extent in around them. The kept version gets a table of the same
 * shape, from which PreviousCurvesOf cuts the moved stretch of each line. Rows and record numbers
 * differ as soon as the build leaves a gap, so lookups go through Record. The functions that take
 * a State read what a finished build left there.
 */
#include "session/profile_table.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "geometry/lateral_extent.h"
#include "geometry/step_length.h"
#include "geometry/version_changes.h"
#include "viewer/pan.h"

namespace virelap {

// A binary search, so Distance must ascend. With records 0, 1 and 5 at 0, 2 and 10 metres, 6
// metres is 4 from both neighbours and gives record 5, while 5 metres gives record 1.
int32_t ProfileTable::NearestRecord(double metres) const {
    if (Distance.empty()) return -1;
    if (std::isnan(metres)) return Record.front();
    // The first row at or beyond the distance, or the one before it; halfway
    // between two, the later.
    const auto next = std::lower_bound(Distance.begin(), Distance.end(), metres);
    if (next == Distance.begin()) return Record.front();
    if (next == Distance.end()) return Record.back();
    const auto before = next - 1;
    const auto row = metres - *before < *next - metres ? before : next;
    return Record[static_cast<size_t>(row - Distance.begin())];
}

double ProfileTable::DistanceOf(int32_t record) const {
    // The record becomes a double before the multiplication, so the product is not formed in
    // 32-bit integers.
    return static_cast<double>(record) * StepLength / kTrackUnitsPerMetre<double>;
}

std::vector<ProfileRun> ProfileTable::Runs() const {
    std::vector<ProfileRun> runs;
    for (size_t row = 0; row < Record.size(); ++row) {
        // The first row opens a run before row - 1 is read. Records 0, 1, 5 give the runs {0, 2}
        // and {2, 3}.
        if (runs.empty() || Record[row] != Record[row - 1] + 1) runs.push_back({row, row});
        runs.back().End = row + 1;
    }
    return runs;
}

int32_t BuiltRecords(const State& state) {
    // A build places its points from record 0 on, one per step below the
    // record count, and counts them as it goes.
    return std::clamp(std::min(state.Points.LinePointsUsed, state.track->LapFiles[0].RecordCount),
                      0, kMaxLinePoints);
}

namespace {

// The build notes each step that placed its points, in the order of the walk.
std::span<const int16_t> PlacedSteps(const PointTables& points) {
    // StepsPlaced is held to the size of NodeSteps, so the span cannot reach past the array. It is
    // a view into the point tables and copies nothing.
    const auto placed = static_cast<size_t>(
        std::clamp(points.StepsPlaced, 0, static_cast<int32_t>(points.NodeSteps.size())));
    return std::span<const int16_t>(points.NodeSteps).first(placed);
}

}  // namespace

bool PlacedRecord(const State& state, int32_t k) {
    const std::span<const int16_t> steps = PlacedSteps(state.Points);
    return std::any_of(steps.begin(), steps.end(), [k](int16_t step) { return step == k; });
}

ProfileTable PlacedRecordsOf(const State& state) {
    ProfileTable table;
    table.StepLength = StepLengthOf(*state.track);
    table.StepMetres = table.StepLength / kTrackUnitsPerMetre<double>;
    const int32_t records = std::min(state.track->LapFiles[0].RecordCount, kMaxLinePoints);
    for (const int16_t k : PlacedSteps(state.Points)) {
        // Later code uses these numbers as indexes into the points and lap records, so a step
        // outside the lap file's count or the point tables is dropped here.
        if (k >= 0 && k < records) table.Record.push_back(k);
    }
    table.Distance.resize(table.Record.size());
    for (size_t i = 0; i < table.Record.size(); ++i) {
        table.Distance[i] = table.DistanceOf(table.Record[i]);
    }
    return table;
}

// Fills each column with one value per row of Record, so the same row index fits Distance, DLat
// and Height of each line. state.track must be set.
ProfileTable MakeProfileTable(const State& state) {
    ProfileTable table = PlacedRecordsOf(state);
    const PointTables& points = state.Points;
    const size_t rows = table.Record.size();
    for (size_t line = 0; line < table.Lines.size(); ++line) {
        ProfileLine& profile = table.Lines[line];
        const PointLine& linePoints = points.LinePoints[line];
        profile.DLat.resize(rows);
        profile.Height.resize(rows);
        for (size_t i = 0; i < rows; ++i) {
            const auto k = static_cast<size_t>(table.Record[i]);
            profile.DLat[i] = line == 0 ? 0.0f : state.track->LapFiles[line - 1].Records[k].DLat;
            // Current points are indexed by record number, not by row: a gap keeps its place in
            // LinePoints.
            profile.Height[i] = linePoints[k].Z;
        }
    }

    const TTrkHeader& header = state.track->Tables.TrkHeader;
    const int32_t traces = std::clamp(header.TraceCount, 0, kMaxTraces);
    for (int32_t j = 0; j < traces; ++j) {
        // A trace numbered kTraceLineCount or higher has no flag to test and counts as not added.
        const bool boundary =
            j < kTraceLineCount && state.scene.BoundaryTraceLines.test(static_cast<size_t>(j));
        table.Traces.push_back(
            {header.TraceDLat[static_cast<size_t>(j)] / kTrackUnitsPerMetre<double>, boundary});
    }
    const LateralExtent extent = MeasureLateralExtent(*state.track);
    table.ExtentMin = extent.Min / kTrackUnitsPerMetre<double>;
    table.ExtentMax = extent.Max / kTrackUnitsPerMetre<double>;
    return table;
}

std::optional<double> FollowDistanceOf(const State& state, const ProfileTable& table,
                                       int32_t line) {
    const int32_t index = state.FollowIndex;
    // The index is checked against FollowLast, not looked up in the table, so a record in a gap
    // still gets its distance.
    if (state.followClock.Enabled && line >= 0 && line < kFollowLineCount && state.FollowLast > 0 &&
        table.Records() > 0 && index >= 0 && index <= state.FollowLast) {
        return table.DistanceOf(index);
    }
    return std::nullopt;
}

bool MoveTargetAlong(State& state, const ProfileTable& table, double metres) {
    const int32_t k = table.NearestRecord(metres);
    // The -1 of an empty table has to stop here, before it becomes an index into the centre
    // points.
    if (k < 0) return false;
    const TLinePoint& centre = state.Points.CenterPoints()[static_cast<size_t>(k)];
    TargetPoint(state.scene, centre.X, centre.Y, centre.Z);
    return true;
}

namespace {

// The lines along the lap of the previous version, from its track and the
// nodes of its lines; its traces and extent are left out.
ProfileTable PreviousTableOf(const State& state) {
    // The track is dereferenced without a test; PreviousCurvesOf calls this only once it has found
    // one.
    const PreviousVersion& previous = state.previous;
    const Track& track = *previous.track;
    const auto& lines = state.scene.previous.Lines;
    ProfileTable table;
    table.StepLength = StepLengthOf(track);
    table.StepMetres = table.StepLength / kTrackUnitsPerMetre<double>;
    // Gives the node that belongs to each record, negative where there is none. The kept lines are
    // read through this mapping, unlike the current points, which are indexed by record directly.
    const std::vector<int32_t> nodes =
        NodesOfRecords(previous.NodeSteps, lines[0]->Nodes().size(),
                       std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords));
    // The records the build placed, as MakeProfileTable lists them.
    for (size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k] >= 0) table.Record.push_back(static_cast<int32_t>(k));
    }
    const size_t rows = table.Record.size();
    table.Distance.resize(rows);
    for (size_t i = 0; i < rows; ++i) table.Distance[i] = table.DistanceOf(table.Record[i]);
    for (size_t line = 0; line < table.Lines.size(); ++line) {
        ProfileLine& profile = table.Lines[line];
        const auto& points = lines[line]->Nodes();
        profile.DLat.resize(rows);
        profile.Height.resize(rows);
        for (size_t i = 0; i < rows; ++i) {
            const auto k = static_cast<size_t>(table.Record[i]);
            profile.DLat[i] = line == 0 ? 0.0f : track.LapFiles[line - 1].Records[k].DLat;
            const auto node = static_cast<size_t>(nodes[k]);
            profile.Height[i] = node < points.size() ? points[node].Z : 0.0f;
        }
    }
    return table;
}

// One range covers all runs, including unmoved records between them, and relies on the runs being
// in ascending order. With records 0, 1, 2, 3, 7, 8 and a run from 2 to 3, the search spans 1 to 4
// and returns rows {1, 4}, which are records 1, 2 and 3.
ProfileRun MovedRowsOf(const ProfileTable& previous, const std::vector<MovedRun>& runs) {
    if (runs.empty()) return {};
    const int32_t first = runs.front().First - 1;
    const int32_t last = runs.back().Last + 1;
    const std::vector<int32_t>& records = previous.Record;
    const auto begin = std::lower_bound(records.begin(), records.end(), first);
    const auto end = std::upper_bound(begin, records.end(), last);
    return {static_cast<size_t>(begin - records.begin()),
            static_cast<size_t>(end - records.begin())};
}

}  // namespace

std::optional<PreviousCurves> PreviousCurvesOf(const State& state) {
    const std::optional<VersionChanges>& changes = state.previous.changes;
    if (!state.previous.track || !changes) return std::nullopt;
    const ProfileTable previous = PreviousTableOf(state);
    PreviousCurves curves;
    for (size_t line = 0; line < curves.size(); ++line) {
        const ProfileRun rows = MovedRowsOf(previous, changes->MovedRecords[line]);
        // Cuts the same rows from each column, so the three vectors of a curve stay equally long.
        // An empty range gives empty vectors.
        const auto part = [&rows](const auto& values) {
            return std::vector(values.begin() + static_cast<std::ptrdiff_t>(rows.Begin),
                               values.begin() + static_cast<std::ptrdiff_t>(rows.End));
        };
        curves[line] = {part(previous.Distance), part(previous.Lines[line].DLat),
                        part(previous.Lines[line].Height)};
    }
    return curves;
}

}  // namespace virelap
