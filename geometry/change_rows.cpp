/*
 * Turns the differences between two versions of a track into rows of text, each with the place it
 * refers to. ChangeRows goes through counts, moved segments, boundary traces, moved records,
 * segment fields and header in that order, while the helpers put ranges, distances and values into
 * words. RowList carries the limit that stops the wording once enough rows exist. ChangeRowCount
 * counts without that limit, so its conditions have to match those of ChangeRows.
 */
#include "geometry/change_rows.h"

#include <algorithm>

#include "geometry/fixed_text.h"
#include "geometry/join_figure_text.h"
#include "geometry/track_check.h"
#include "geometry/units.h"
#include "model/lap_files.h"

namespace virelap {

namespace {

const char* const kDash = "\u2013";
const char* const kArrow = " \u2192 ";

ChangeRow Row(std::string where, std::string change, std::string at, ChangePlace place,
              const char* separator = " ") {
    // The brief form leaves out the position: "Segments 3–5 moved, at most 1.00 m" is the brief,
    // and the text adds " at segment 4". Both are built before the parts are moved into the row.
    std::string brief = where + separator + change;
    std::string text = at.empty() ? brief : brief + " at " + at;
    return {std::move(where), std::move(change), std::move(at),
            std::move(text),  std::move(brief),  place};
}

// The name of line `line` of the Lap Lines List, as the readout names it.
std::string LineName(size_t line) {
    return line == 0 ? "Centre line" : std::string(LapFileNames[line - 1]);
}

// "moved, at most 1.00 m"; a record whose DLat changed and whose node did
// not move, or that only one version placed, "changed".
std::string MovedText(const LargestMove& largest) {
    if (largest.Metres <= 0.0) return "changed";
    // With two decimals a move of 0.004 m would read as 0.00 m, so moves below half a centimetre
    // get their own words.
    if (largest.Metres < 0.005) return "moved, less than 0.01 m";
    return "moved, at most " + FigureText(largest.Metres, 2) + " m";
}

std::string LargestAt(const char* item, const LargestMove& largest) {
    // An empty result makes Row drop the " at " part.
    if (largest.Metres <= 0.0) return "";
    std::string at = std::string(item) + " " + std::to_string(largest.At);
    return largest.Trace >= 0 ? at + ", trace " + std::to_string(largest.Trace) : at;
}

std::string ValueText(int32_t value, FieldScale scale) {
    switch (scale) {
        case FieldScale::TrackUnits:
            return MetresText(value / static_cast<double>(kTrackUnitsPerMetre<float>));
        case FieldScale::Heading:
            return DegreesText(HeadingToDegrees(value));
        case FieldScale::TurnAngle:
            return DegreesText(TurnAngleToDegrees(value));
        case FieldScale::Plain:
            break;
    }
    return std::to_string(value);
}

std::string FieldText(const FieldChange& field) {
    return std::string(field.Name) + " " + ValueText(field.Before, field.Scale) + kArrow +
           ValueText(field.After, field.Scale);
}

// "Length 80.0000 m → 81.0000 m, traces 0–8 Y 1.0000 m → 2.0000 m": the
// header's own fields, then each field of the traces, trace after trace, those
// that changed alike side by side taken together.
std::string FieldsText(const std::vector<FieldChange>& fields) {
    std::vector<std::string> parts;
    std::vector<std::string_view> traceFields;
    for (const FieldChange& field : fields) {
        if (field.Trace < 0) {
            parts.push_back(FieldText(field));
        } else if (std::find(traceFields.begin(), traceFields.end(), field.Name) ==
                   traceFields.end()) {
            // Names are kept in the order they first appear, which sets the order of the trace
            // parts in the text.
            traceFields.push_back(field.Name);
        }
    }
    for (std::string_view name : traceFields) {
        std::vector<const FieldChange*> same;
        for (const FieldChange& field : fields) {
            if (field.Trace >= 0 && field.Name == name) same.push_back(&field);
        }
        // Joins neighbours only when the trace numbers follow on and both values match the first
        // of the run. If Y changed alike on traces 0, 1, 2 and 4, this gives "traces 0–2" and then
        // "trace 4". It relies on the fields of one name being listed in rising trace order.
        for (size_t i = 0; i < same.size();) {
            size_t end = i + 1;
            while (end < same.size() && same[end]->Trace == same[end - 1]->Trace + 1 &&
                   same[end]->Before == same[i]->Before && same[end]->After == same[i]->After) {
                ++end;
            }
            parts.push_back(RangeText("trace", "traces", same[i]->Trace, same[end - 1]->Trace) +
                            " " + FieldText(*same[i]));
            i = end;
        }
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string Capitalised(std::string text) {
    // Only ASCII lower-case letters change, as their codes lie 32 above the capitals: 's' is 115
    // and 'S' is 83.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 32);
    return text;
}

// Rows up to a number: those past it are not put into words.
class RowList {
  public:
    explicit RowList(size_t most) : most_(most) {}
    bool Full() const { return rows_.size() >= most_; }
    // Add does not test the limit itself; callers ask Full() first, which also saves them building
    // text for a row that would not be kept.
    void Add(ChangeRow row) { rows_.push_back(std::move(row)); }
    std::vector<ChangeRow> Take() { return std::move(rows_); }

  private:
    size_t most_;
    std::vector<ChangeRow> rows_;
};

// What one version holds beyond the other: "added" in the new one, "removed"
// from the old.
void AddCountRow(RowList& rows, const std::string& owner, const char* one, const char* many,
                 const CountChange& count, ChangePlace place) {
    if (!count.Changed() || rows.Full()) return;
    const bool added = count.After > count.Before;
    // The range covers the items that only the longer version has, numbered from 0: a count going
    // from 10 to 12 gives "10–11 added", and from 12 to 10 gives "10–11 removed".
    const int32_t first = added ? count.Before : count.After;
    const int32_t last = (added ? count.After : count.Before) - 1;
    const std::string range = RangeText(one, many, first, last);
    place.First = first;
    place.Last = last;
    rows.Add(Row(owner.empty() ? Capitalised(range) : owner + " " + range,
                 added ? "added" : "removed", "", place));
}

void AddRunRows(RowList& rows, const std::string& owner, const char* one, const char* many,
                const char* largestItem, const std::vector<MovedRun>& runs, ChangePlace place) {
    for (const MovedRun& run : runs) {
        if (rows.Full()) return;
        const std::string range = RangeText(one, many, run.First, run.Last);
        place.First = run.First;
        place.Last = run.Last;
        // Unlike AddCountRow, this puts no space between owner and range, so a caller's owner must
        // end with its own separator, such as ", " or " ".
        rows.Add(Row(owner.empty() ? Capitalised(range) : owner + range, MovedText(run.Largest),
                     LargestAt(largestItem, run.Largest), place));
    }
}

const char* SideName(size_t side) {
    return side == 0 ? "Min-side boundary trace" : "Max-side boundary trace";
}

}  // namespace

// Both ends are inclusive: 3 and 3 give "segment 3", 3 and 5 give "segments 3–5".
std::string RangeText(const char* one, const char* many, int32_t first, int32_t last) {
    if (first == last) return std::string(one) + " " + std::to_string(first);
    return std::string(many) + " " + std::to_string(first) + kDash + std::to_string(last);
}

std::vector<ChangeRow> ChangeRows(const VersionChanges& changes, size_t most) {
    using Kind = ChangePlace::Kind;
    RowList rows(most);
    const bool segmentsAdded = changes.SegmentCount.After > changes.SegmentCount.Before;
    // Removed segments get Kind::Nothing, since the new version no longer has segments with those
    // numbers.
    AddCountRow(rows, "", "segment", "segments", changes.SegmentCount,
                {segmentsAdded ? Kind::Segments : Kind::Nothing});
    AddCountRow(rows, "", "trace", "traces", changes.TraceCount, {Kind::Track});
    for (size_t k = 0; k < kLapFileCount; ++k) {
        const CountChange& count = changes.RecordCount[k];
        AddCountRow(rows, LineName(k + 1), "record", "records", count,
                    {Kind::Records, static_cast<int32_t>(k + 1), 0, 0, count.After < count.Before});
    }

    AddRunRows(rows, "", "segment", "segments", "segment", changes.MovedSegments, {Kind::Segments});
    for (size_t side = 0; side < changes.Boundary.size(); ++side) {
        const BoundaryChange& boundary = changes.Boundary[side];
        if (boundary.Before != boundary.After && !rows.Full()) {
            rows.Add(Row(SideName(side), boundary.After ? "added" : "removed", "", {Kind::Track}));
        }
        AddRunRows(rows, std::string(SideName(side)) + ", ", "segment", "segments", "segment",
                   boundary.Moved, {Kind::Segments});
    }
    // The lap lines first: a lap file is what an edit of the lines changes.
    for (size_t line = 1; line <= kFollowLineCount; ++line) {
        // The loop starts at 1 and the remainder brings its last pass, where line equals
        // kFollowLineCount, round to 0, so the centre line comes after the lap lines.
        const size_t l = line % kFollowLineCount;
        AddRunRows(rows, LineName(l) + " ", "record", "records", "record", changes.MovedRecords[l],
                   {Kind::Records, static_cast<int32_t>(l)});
    }

    for (const SegmentFields& segment : changes.Segments) {
        if (rows.Full()) break;
        rows.Add(
            Row("Segment " + std::to_string(segment.Segment) + ", " + SegmentKindName(segment.Kind),
                FieldsText(segment.Fields), "",
                {Kind::Segments, 0, segment.Segment, segment.Segment}, ": "));
    }
    if (!changes.Header.empty() && !rows.Full()) {
        rows.Add(Row("Track header", FieldsText(changes.Header), "", {Kind::Track}, ": "));
    }
    return rows.Take();
}

// Gives the number of rows ChangeRows would make with no limit, without wording them. Each changed
// count, moved run, boundary trace added or removed, and segment with changed fields adds one, and
// a changed header adds one in total. A changed trace count with three moved segment runs gives 4.
// A new kind of row needs its count here as well.
size_t ChangeRowCount(const VersionChanges& changes) {
    const auto counted = [](const CountChange& count) { return count.Changed() ? 1u : 0u; };
    size_t count = counted(changes.SegmentCount) + counted(changes.TraceCount) +
                   changes.MovedSegments.size() + changes.Segments.size() +
                   (changes.Header.empty() ? 0u : 1u);
    for (const CountChange& records : changes.RecordCount) count += counted(records);
    for (const BoundaryChange& boundary : changes.Boundary) {
        count += (boundary.Before != boundary.After ? 1u : 0u) + boundary.Moved.size();
    }
    for (const std::vector<MovedRun>& runs : changes.MovedRecords) count += runs.size();
    return count;
}

}  // namespace virelap
