/*
 * Copies the parts of a State that carry meaning into byte vectors, so that two moments can be
 * compared for equality. Tables are cut to the counts in use, because what lies beyond them may be
 * left over from an earlier track. Those counts come from the state itself and are clamped to the
 * table sizes before they bound a read. FirstDifference then compares two snapshots part by part
 * and names the first that differs.
 */
#include "fuzz/targets/track_snapshot.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "files/track_path.h"

namespace virelap::fuzz {

namespace {
// Records without padding, so that their bytes are their fields' bits.
static_assert(sizeof(TSegmentHeader) == 13 * 4);
// Padding has no defined value, so with it two equal records could compare as different.
static_assert(sizeof(TTraceRecord) == 8 * 4);
static_assert(sizeof(TSurfaceRecord) == 32);
static_assert(sizeof(TLapRecord) == kLapRecordBytes);
static_assert(sizeof(TLinePoint) == 10 * 4);

template <typename T>
void Append(std::vector<uint8_t>& out, const T& value) {
    // Only for such types may the object be read as plain bytes. Floats are thus compared by their
    // bits: a NaN equals its own copy, while 0.0 and -0.0 differ.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Of a std::array or a ZeroedTable.
template <typename Table>
void AppendFirst(std::vector<uint8_t>& out, const Table& table, int64_t count) {
    // A negative count takes nothing and one beyond the table takes all of it, so first() stays in
    // range.
    const auto n =
        static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(table.size())));
    for (const auto& record : std::span(table).first(n)) Append(out, record);
}

// The archive's directory belongs to a track only when it came from an archive.
std::vector<uint8_t> TablesWithinCounts(const TrackTables& tables, bool fromArchive) {
    std::vector<uint8_t> out;
    const TTrkHeader& h = tables.TrkHeader;
    for (const int32_t field :
         {h.Version, h.TrackLength, h.TraceCount, h.SegmentCount, h.SurfaceBytes, h.Unknown6}) {
        Append(out, field);
    }
    Append(out, h.Magic);
    AppendFirst(out, h.TraceDLat, h.TraceCount);

    // Clamped once here, since it also bounds the span over Segments below, which AppendFirst does
    // not guard.
    const auto segments = static_cast<size_t>(std::clamp(h.SegmentCount, 0, kMaxSegments));
    // Every record the file can have filled: the traces as read are at most 16.
    const int64_t traceRecords =
        static_cast<int64_t>(segments) * std::clamp(h.TraceCount, 0, kMaxTracesRead);
    // One word for each segment; the trace table below takes segments times traces, so 4 segments
    // of 3 traces give 12 records.
    AppendFirst(out, tables.SegmentWords, static_cast<int64_t>(segments));
    AppendFirst(out, tables.TraceTable, traceRecords);
    // The division drops a partial record at the end: 68 bytes in records of 32 count as 2.
    AppendFirst(out, tables.SurfaceTable, h.SurfaceBytes / kSurfaceRecordBytes);
    AppendFirst(out, tables.SegmentHeaders, static_cast<int64_t>(segments));
    for (const TSegmentRecord& segment : std::span(tables.Segments).first(segments)) {
        Append(out, segment.Header);
        // Uses the header's own count, not the one cut to 16, so boundary traces added by a
        // rebuild are included as far as the table reaches.
        AppendFirst(out, segment.Traces, h.TraceCount);
        AppendFirst(out, segment.Surfaces, segment.Header.SurfaceCount);
    }

    if (!fromArchive) return out;
    const TDatDirectory& directory = tables.DatDirectory;
    Append(out, directory.EntryCount);
    // Cut to the table's size, because first() beyond the end of a span is undefined.
    const size_t entries = std::min<size_t>(directory.EntryCount, kMaxDatEntries);
    for (const TDatEntry& entry : std::span(directory.Entries).first(entries)) {
        Append(out, entry.Unknown);
        Append(out, entry.Name);
        Append(out, entry.Offset);
    }
    return out;
}

std::vector<uint8_t> LapSlot(const TLapFile& slot) {
    std::vector<uint8_t> out;
    Append(out, slot.Version);
    Append(out, slot.RecordCount);
    // Takes the records up to kMaxLapRecords whatever RecordCount says, so a write past the lap's
    // own end shows as well.
    AppendFirst(out, slot.Records, kMaxLapRecords);
    return out;
}

std::vector<uint8_t> PointsWritten(const PointTables& points) {
    std::vector<uint8_t> out;
    Append(out, points.LinePointsUsed);
    Append(out, points.TraceRowsUsed);
    Append(out, points.TracesUsed);
    // Every line shares one count of used points. The traces below have two counts: how many
    // traces, and how many rows of each.
    for (const PointLine& line : points.LinePoints) AppendFirst(out, line, points.LinePointsUsed);
    // This count bounds a span directly, so it is clamped here rather than in AppendFirst.
    const auto traces = static_cast<size_t>(std::clamp(points.TracesUsed, 0, kMaxTraces));
    for (const PointLine& trace : std::span(points.TracePoints).first(traces)) {
        AppendFirst(out, trace, points.TraceRowsUsed);
    }
    return out;
}
}  // namespace

TrackSnapshot TakeTrackSnapshot(const State& state) {
    const Track& track = *state.track;
    TrackSnapshot shot;
    shot.Names = {track.TrackPath, track.TrackFolder, track.TrackDataName};
    shot.Names.insert(shot.Names.end(), track.LapFileFoundNames.begin(),
                      track.LapFileFoundNames.end());
    shot.Tables = TablesWithinCounts(track.Tables, ExtensionOf(track.TrackPath) == ".DAT");
    for (size_t i = 0; i < kLapFileCount; ++i) shot.LapSlots[i] = LapSlot(track.LapFiles[i]);
    shot.Points = PointsWritten(state.Points);
    return shot;
}

// Gives a phrase such as "lap slot 2" for the first part that differs, or nothing when all are
// equal. Vectors of unequal length differ too, so a changed count is noticed.
std::optional<std::string> FirstDifference(const TrackSnapshot& a, const TrackSnapshot& b) {
    if (a.Names != b.Names) return "the track's paths or file names";
    if (a.Tables != b.Tables) return "the track tables";
    for (size_t i = 0; i < kLapFileCount; ++i) {
        if (a.LapSlots[i] != b.LapSlots[i]) return "lap slot " + std::to_string(i);
    }
    if (a.Points != b.Points) return "the point tables";
    return std::nullopt;
}

}  // namespace virelap::fuzz
