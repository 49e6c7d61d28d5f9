#include "geometry/lap_line_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/step_length.h"
#include "geometry/track_walk.h"
#include "model/units.h"

namespace virelap {

namespace {

constexpr double kUnitsPerMetre = kTrackUnitsPerMetre<float>;
constexpr double kRadiansToDegrees = 57.295779513082320876798;
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The road of one segment: below its smallest DLatStart and above its
// largest DLatEnd a record is off it.
struct Road {
    bool Surfaced = false;
    double Min = 0.0;  // track units
    double Max = 0.0;
};

std::vector<Road> RoadsOf(const TrackTables& tables, int32_t& withoutSurfaces) {
    const int32_t count = std::clamp(tables.TrkHeader.SegmentCount, 0, kMaxSegments);
    std::vector<Road> roads(static_cast<size_t>(count));
    for (int32_t s = 0; s < count; ++s) {
        const TSegmentRecord& segment = tables.Segments[static_cast<size_t>(s)];
        const int32_t surfaces = std::clamp(segment.Header.SurfaceCount, 0, kMaxSurfacesPerSegment);
        Road& road = roads[static_cast<size_t>(s)];
        if (surfaces == 0) {
            ++withoutSurfaces;
            continue;
        }
        int32_t low = std::numeric_limits<int32_t>::max();
        int32_t high = std::numeric_limits<int32_t>::min();
        for (int32_t k = 0; k < surfaces; ++k) {
            low = std::min(low, segment.Surfaces[static_cast<size_t>(k)].DLatStart);
            high = std::max(high, segment.Surfaces[static_cast<size_t>(k)].DLatEnd);
        }
        road = {true, static_cast<double>(low), static_cast<double>(high)};
    }
    return roads;
}

// The records the build placed, in the line's order, each with its segment,
// and how they follow one another: a record follows the one before it when
// their numbers are one apart, and the first follows the last where the lap
// closes, one step from the last step point to the track's length.
struct PlacedRecords {
    std::vector<int32_t> Record;
    std::vector<int32_t> Segment;
    // From each record to the one that follows it: NaN where none does, 0
    // where the step has no length and so no direction.
    std::vector<double> StepMetres;
    bool Closed = false;

    size_t Size() const { return Record.size(); }
    bool Follows(size_t p) const { return !std::isnan(StepMetres[p]); }
    size_t Next(size_t p) const { return p + 1 == Size() ? 0 : p + 1; }
    // The position before p in the line, or Size() where none leads to p.
    size_t Previous(size_t p) const {
        const size_t before = p == 0 ? Size() - 1 : p - 1;
        return (p == 0 && !Closed) || !Follows(before) ? Size() : before;
    }
};

PlacedRecords PlacedRecordsOf(const Track& track, const PointTables& points) {
    PlacedRecords placed;
    const int32_t records = std::clamp(track.LapFiles[0].RecordCount, 0, kMaxLapRecords);
    const int32_t StepLength = StepLengthOf(track);
    // The build's own walk, as far as steps that have records: where each lies.
    std::vector<int32_t> segmentOfStep(static_cast<size_t>(records), -1);
    const TrackTables& tables = track.Tables;
    WalkTrack(
        tables, StepLength, records,
        [&](const TSegmentRecord& segment, int32_t step) {
            segmentOfStep[static_cast<size_t>(step)] =
                static_cast<int32_t>(&segment - tables.Segments.data());
            return true;
        },
        [](int32_t) {});
    const int32_t count = std::clamp(points.StepsPlaced, 0, kMaxLinePoints);
    for (int32_t n = 0; n < count; ++n) {
        const int32_t step = points.NodeSteps[static_cast<size_t>(n)];
        if (step < 0 || step >= records || segmentOfStep[static_cast<size_t>(step)] < 0) continue;
        placed.Record.push_back(step);
        placed.Segment.push_back(segmentOfStep[static_cast<size_t>(step)]);
    }
    const size_t size = placed.Size();
    placed.StepMetres.assign(size, kNone);
    const double stepMetres = StepLength < 1 ? 0.0 : StepLength / kUnitsPerMetre;
    for (size_t p = 0; p + 1 < size; ++p) {
        if (placed.Record[p + 1] == placed.Record[p] + 1) placed.StepMetres[p] = stepMetres;
    }
    if (size >= 2 && placed.Record.front() == 0 && placed.Record.back() == records - 1) {
        const int64_t closing =
            int64_t{tables.TrkHeader.TrackLength} - int64_t{records - 1} * int64_t{StepLength};
        if (closing >= 1) {
            placed.Closed = true;
            placed.StepMetres.back() =
                StepLength < 1 ? 0.0 : static_cast<double>(closing) / kUnitsPerMetre;
        }
    }
    return placed;
}

// One mark per placed record for the grouping below: which kind of run it
// belongs to (none below 0) and how large it is there.
struct Mark {
    int Key = -1;
    double Value = 0.0;
};

struct Run {
    size_t First = 0;  // positions in PlacedRecords
    size_t Last = 0;
    int Key = 0;
    double Largest = 0.0;
    size_t LargestAt = 0;
};

// Neighbouring marks of one key as runs, the largest value of each with its
// place (the first of equals); where the lap closes, the run that ends the
// line and the one that begins it are one.
std::vector<Run> RunsOf(const std::vector<Mark>& marks, const PlacedRecords& placed) {
    std::vector<Run> runs;
    for (size_t p = 0; p < marks.size(); ++p) {
        const Mark& mark = marks[p];
        if (mark.Key < 0) continue;
        const bool goesOn = !runs.empty() && runs.back().Last + 1 == p &&
                            runs.back().Key == mark.Key && placed.Follows(p - 1);
        if (goesOn) {
            Run& run = runs.back();
            run.Last = p;
            if (mark.Value > run.Largest) {
                run.Largest = mark.Value;
                run.LargestAt = p;
            }
        } else {
            runs.push_back({p, p, mark.Key, mark.Value, p});
        }
    }
    if (runs.size() >= 2 && placed.Closed && runs.front().First == 0 &&
        runs.back().Last == marks.size() - 1 && runs.front().Key == runs.back().Key) {
        Run& first = runs.front();
        const Run& last = runs.back();
        // The line's order: the last run's records come before the first's.
        if (last.Largest >= first.Largest) {
            first.Largest = last.Largest;
            first.LargestAt = last.LargestAt;
        }
        first.First = last.First;
        runs.pop_back();
    }
    return runs;
}

// A finding with where its run begins in the line, for the order of the list.
struct PlacedFinding {
    size_t At = 0;
    LineFinding Finding;
};

LineFinding FindingOf(LineFinding::Kind what, int32_t file, const Run& run,
                      const PlacedRecords& placed) {
    LineFinding finding;
    finding.What = what;
    finding.File = file;
    finding.FirstRecord = placed.Record[run.First];
    finding.LastRecord = placed.Record[run.Last];
    finding.FirstSegment = placed.Segment[run.First];
    finding.LastSegment = placed.Segment[run.Last];
    finding.Side = run.Key == 1 ? RoadSide::Max : RoadSide::Min;
    finding.Largest = run.Largest;
    finding.LargestAt = placed.Record[run.LargestAt];
    return finding;
}

void AddRuns(std::vector<PlacedFinding>& findings, LineFinding::Kind what, int32_t file,
             const std::vector<Mark>& marks, const PlacedRecords& placed) {
    for (const Run& run : RunsOf(marks, placed)) {
        // A run across the start of the lap comes first.
        const size_t at = run.First > run.Last ? 0 : run.First;
        findings.push_back({at, FindingOf(what, file, run, placed)});
    }
}

double LengthOf(const PointLine& line, const PlacedRecords& placed) {
    double length = 0.0;
    for (size_t p = 0; p < placed.Size(); ++p) {
        const TLinePoint& a = line[static_cast<size_t>(placed.Record[p])];
        const TLinePoint& b = line[static_cast<size_t>(placed.Record[placed.Next(p)])];
        const double dx = double{b.X} - a.X;
        const double dy = double{b.Y} - a.Y;
        const double dz = double{b.Z} - a.Z;
        // A square root rather than hypot, which is not the same to the last
        // bit in every C library: the page's figures are the window's.
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (std::isfinite(d)) length += d;
    }
    return length;
}

void CheckLine(LapLineCheck& check, int32_t file, const Track& track, const PointTables& points,
               const PlacedRecords& placed, const std::vector<Road>& roads, double kinkRadians) {
    const size_t size = placed.Size();
    const TLapFile& lap = track.LapFiles[static_cast<size_t>(file)];
    std::vector<double> dlat(size);
    for (size_t p = 0; p < size; ++p)
        dlat[p] = lap.Records[static_cast<size_t>(placed.Record[p])].DLat;

    LapLineFigures& figures = check.Figures[static_cast<size_t>(file)];
    figures.LengthMetres = LengthOf(points.LapPoints(file), placed);

    std::vector<Mark> notNumbers(size), offRoad(size), kinks(size);
    // The slope of the step from each record to the next; NaN where there is none.
    std::vector<double> slope(size, kNone);
    for (size_t p = 0; p < size; ++p) {
        const double e = dlat[p];
        if (!std::isfinite(e)) {
            notNumbers[p] = {0, 0.0};
            continue;
        }
        const Road& road = roads[static_cast<size_t>(placed.Segment[p])];
        const double units = e * kUnitsPerMetre;
        if (road.Surfaced && units < road.Min) {
            offRoad[p] = {0, (road.Min - units) / kUnitsPerMetre};
        } else if (road.Surfaced && units > road.Max) {
            offRoad[p] = {1, (units - road.Max) / kUnitsPerMetre};
        }
        if (offRoad[p].Key >= 0) ++figures.RecordsOffRoad;
        if (!placed.Follows(p)) continue;
        const size_t next = placed.Next(p);
        if (!std::isfinite(dlat[next])) continue;
        const double step = dlat[next] - e;
        if (std::abs(step) > figures.LargestStepMetres) {
            figures.LargestStepMetres = std::abs(step);
            figures.LargestStepAt = placed.Record[next];
        }
        if (placed.StepMetres[p] > 0.0) slope[p] = step / placed.StepMetres[p];
    }
    for (size_t p = 0; p < size; ++p) {
        const size_t before = placed.Previous(p);
        if (before == size || std::isnan(slope[before]) || std::isnan(slope[p])) continue;
        // |atan a - atan b| <= |a - b|: most steps need no arc tangent.
        if (!(std::abs(slope[p] - slope[before]) > kinkRadians)) continue;
        const double turn = std::abs(std::atan(slope[p]) - std::atan(slope[before]));
        if (turn > kinkRadians) kinks[p] = {0, turn * kRadiansToDegrees};
    }
    std::vector<PlacedFinding> found;
    AddRuns(found, LineFinding::Kind::NotANumber, file, notNumbers, placed);
    AddRuns(found, LineFinding::Kind::OffRoad, file, offRoad, placed);
    AddRuns(found, LineFinding::Kind::Kink, file, kinks, placed);
    std::stable_sort(found.begin(), found.end(),
                     [](const PlacedFinding& a, const PlacedFinding& b) { return a.At < b.At; });
    for (PlacedFinding& f : found) check.Findings.push_back(std::move(f.Finding));
}

}  // namespace

std::vector<BoundaryTraceReason> BoundaryTraceReasons(const Track& track,
                                                      const BoundaryTraces& added) {
    std::vector<BoundaryTraceReason> reasons;
    const TTrkHeader& header = track.Tables.TrkHeader;
    const int32_t traces = std::clamp(header.TraceCount, 0, kMaxTraces);
    const int32_t fileFirst = added.MinSide ? 1 : 0;
    const int32_t fileLast = traces - 1 - (added.MaxSide ? 1 : 0);
    if (fileFirst > fileLast) return reasons;
    const LateralExtent extent = MeasureLateralExtent(track);
    auto beyond = [](int64_t from, int64_t to) {
        return static_cast<double>(to - from) / kUnitsPerMetre;
    };
    if (added.MinSide) {
        reasons.push_back(
            {RoadSide::Min, extent.MinSource,
             beyond(extent.MinSource.DLat, header.TraceDLat[static_cast<size_t>(fileFirst)])});
    }
    if (added.MaxSide) {
        reasons.push_back(
            {RoadSide::Max, extent.MaxSource,
             beyond(header.TraceDLat[static_cast<size_t>(fileLast)], extent.MaxSource.DLat)});
    }
    return reasons;
}

LapLineCheck CheckLapLines(const Track& track, const PointTables& points,
                           const BoundaryTraces& added, const LapLineCheckOptions& options) {
    LapLineCheck check;
    check.KinkDegrees = options.KinkDegrees;
    const std::vector<Road> roads = RoadsOf(track.Tables, check.SegmentsWithoutSurfaces);
    const PlacedRecords placed = PlacedRecordsOf(track, points);
    check.RecordsPlaced = static_cast<int32_t>(placed.Size());
    const double kinkRadians = options.KinkDegrees / kRadiansToDegrees;
    for (int32_t file = 0; file < kLapFileCount; ++file) {
        if (!options.Lines[static_cast<size_t>(file)]) continue;
        check.Figures[static_cast<size_t>(file)].Judged = true;
        if (placed.Size() > 0) CheckLine(check, file, track, points, placed, roads, kinkRadians);
    }
    check.BoundaryReasons = BoundaryTraceReasons(track, added);
    return check;
}

}  // namespace virelap
