/*
 * Writes the comparison of two opens as one JSON object through a single JsonWriter. WriteDiffJson
 * puts down both open records and, when there are changes, hands over to WriteChanges, which adds
 * its keys to the same outer object. The writing helpers append to that one writer, so the order
 * of calls is the order of the output, and a key must come right before its value. Long lists are
 * laid out as blocks, with the objects in them inline.
 */
#include "tools/dump/diff_json.h"

#include "geometry/change_rows.h"
#include "geometry/track_check.h"
#include "model/lap_lines_list.h"
#include "tools/dump/json_report.h"
#include "tools/dump/json_writer.h"

namespace virelap::dump {

namespace {

using Layout = JsonWriter::Layout;

const char* ScaleName(FieldScale scale) {
    switch (scale) {
        case FieldScale::TrackUnits:
            return "trackUnits";
        case FieldScale::Heading:
            return "heading";
        case FieldScale::TurnAngle:
            return "turnAngle";
        // Plain leaves the switch and shares the return below with a value that matches no case,
        // so there is a name to return for either.
        case FieldScale::Plain:
            break;
    }
    return "plain";
}

// A negative value stands for no index and becomes null; 0 is a real index and is written as a
// number.
void IntOrNull(JsonWriter& json, int32_t value) {
    if (value < 0) {
        json.Null();
    } else {
        json.Int(value);
    }
}

// Writes its own key, unlike WriteFields and WriteRuns, whose callers must write the key first.
void WriteCount(JsonWriter& json, const char* key, const CountChange& count) {
    json.Key(key);
    json.BeginObject();
    json.Key("before");
    json.Int(count.Before);
    json.Key("after");
    json.Int(count.After);
    json.EndObject();
}

void WriteFields(JsonWriter& json, const std::vector<FieldChange>& fields) {
    json.BeginArray();
    for (const FieldChange& field : fields) {
        json.BeginObject();
        json.Key("field");
        json.String(field.Name);
        json.Key("trace");
        IntOrNull(json, field.Trace);
        json.Key("before");
        json.Int(field.Before);
        json.Key("after");
        json.Int(field.After);
        json.Key("scale");
        json.String(ScaleName(field.Scale));
        json.EndObject();
    }
    json.EndArray();
}

void WriteRuns(JsonWriter& json, const std::vector<MovedRun>& runs) {
    json.BeginArray(Layout::Block);
    for (const MovedRun& run : runs) {
        json.BeginObject();
        json.Key("first");
        json.Int(run.First);
        json.Key("last");
        json.Int(run.Last);
        json.Key("largest");
        json.BeginObject();
        json.Key("metres");
        json.Double(run.Largest.Metres);
        json.Key("at");
        json.Int(run.Largest.At);
        json.Key("trace");
        IntOrNull(json, run.Largest.Trace);
        json.EndObject();
        json.EndObject();
    }
    json.EndArray();
}

// Expects the writer to be inside an open object and leaves it there: the keys land beside "old"
// and "new", not in an object of their own.
void WriteChanges(JsonWriter& json, const VersionChanges& changes) {
    json.Key("changed");
    json.Bool(changes.Any());
    json.Key("rows");
    json.BeginArray(Layout::Block);
    for (const ChangeRow& row : ChangeRows(changes)) json.String(row.Text);
    json.EndArray();

    json.Key("header");
    WriteFields(json, changes.Header);
    WriteCount(json, "segmentCount", changes.SegmentCount);
    WriteCount(json, "traceCount", changes.TraceCount);
    json.Key("segments");
    json.BeginArray(Layout::Block);
    for (const SegmentFields& segment : changes.Segments) {
        json.BeginObject();
        json.Key("segment");
        json.Int(segment.Segment);
        json.Key("kind");
        json.String(SegmentKindName(segment.Kind));
        json.Key("fields");
        WriteFields(json, segment.Fields);
        json.EndObject();
    }
    json.EndArray();
    json.Key("movedSegments");
    WriteRuns(json, changes.MovedSegments);

    json.Key("boundaryTraces");
    json.BeginObject(Layout::Block);
    for (size_t side = 0; side < changes.Boundary.size(); ++side) {
        const BoundaryChange& boundary = changes.Boundary[side];
        // Index 0 is the min side; a further index would be named max as well, so Boundary must
        // hold no more than the two sides or keys would repeat.
        json.Key(side == 0 ? "min" : "max");
        json.BeginObject();
        json.Key("before");
        json.Bool(boundary.Before);
        json.Key("after");
        json.Bool(boundary.After);
        json.Key("moved");
        WriteRuns(json, boundary.Moved);
        json.EndObject();
    }
    json.EndObject();

    WriteCount(json, "steps", changes.StepCount);
    json.Key("lines");
    json.BeginArray(Layout::Block);
    for (size_t line = 0; line < kFollowLineCount; ++line) {
        const LapLinesListItem& item = kLapLinesList[line];
        json.BeginObject();
        json.Key("line");
        json.String(item.Caption);
        json.Key("file");
        // The first line has no lap file, so its file and records are null, yet both keys stay so
        // that the entries share one shape.
        if (line == 0) {
            json.Null();
            json.Key("records");
            json.Null();
        } else {
            json.String(item.FileName);
            WriteCount(json, "records", changes.RecordCount[line - 1]);
        }
        json.Key("moved");
        WriteRuns(json, changes.MovedRecords[line]);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

void WriteDiffJson(std::ostream& out, const OpenRecord& oldOpen,
                   const std::optional<OpenRecord>& newOpen, const VersionChanges* changes) {
    JsonWriter json(out);
    json.BeginObject(Layout::Block);
    json.Key("old");
    WriteOpenRecord(json, oldOpen);
    json.Key("new");
    if (newOpen) {
        WriteOpenRecord(json, *newOpen);
    } else {
        json.Null();
    }
    // Without changes their keys are left out altogether, while "new" is still there as null when
    // the second open was not tried.
    if (changes != nullptr) WriteChanges(json, *changes);
    json.EndObject();
}

}  // namespace virelap::dump
