/*
 * Writes a lap line check as JSON, with a helper for each kind of element: a finding, a judged
 * line's figures and a boundary reason. WriteLineCheckJson opens the outer object and calls them
 * in turn on one JsonWriter, so each helper must close what it opens before the next key is
 * written. Findings keep one set of keys and use null where a figure does not apply, while a
 * boundary reason changes its keys with its source.
 */
#include "tools/dump/line_check_json.h"

#include "geometry/lap_line_rows.h"
#include "model/lap_files.h"
#include "tools/dump/json_report.h"
#include "tools/dump/json_writer.h"

namespace virelap::dump {

namespace {

// NotANumber leaves the switch for the return at the end, which also gives every path a value.
// Without a default, a compiler that warns of unhandled enumerators can point here when a kind is
// added.
const char* KindName(LineFinding::Kind kind) {
    switch (kind) {
        case LineFinding::Kind::OffRoad:
            return "offRoad";
        case LineFinding::Kind::Kink:
            return "kink";
        case LineFinding::Kind::NotANumber:
            break;
    }
    return "notANumber";
}

// Adds two keys to an object the caller has already begun. The file number indexes LapFileNames
// unchecked, so it must be a valid lap file.
void WriteLine(JsonWriter& json, int32_t file) {
    json.Key("line");
    json.String(LapLineOfFile(file).Caption);
    json.Key("file");
    json.String(LapFileNames[static_cast<size_t>(file)]);
}

// An OffRoad finding fills "side", "largest" and "at"; a Kink has a null side; a NotANumber has
// null for all three.
void WriteFinding(JsonWriter& json, const LineFinding& finding) {
    json.BeginObject();
    WriteLine(json, finding.File);
    json.Key("kind");
    json.String(KindName(finding.What));
    json.Key("firstRecord");
    json.Int(finding.FirstRecord);
    json.Key("lastRecord");
    json.Int(finding.LastRecord);
    json.Key("firstSegment");
    json.Int(finding.FirstSegment);
    json.Key("lastSegment");
    json.Int(finding.LastSegment);
    json.Key("side");
    if (finding.What == LineFinding::Kind::OffRoad) {
        json.String(SideName(finding.Side));
    } else {
        json.Null();
    }
    // Metres beyond the road, or degrees of the kink, at record "at".
    json.Key("largest");
    const bool figured = finding.What != LineFinding::Kind::NotANumber;
    if (figured) {
        json.Double(finding.Largest);
    } else {
        json.Null();
    }
    json.Key("at");
    if (figured) {
        json.Int(finding.LargestAt);
    } else {
        json.Null();
    }
    json.Key("text");
    json.String(RowOf(finding).Text);
    json.EndObject();
}

// The file is the index of these figures in check->Figures, from which WriteLine gets the names.
void WriteFigures(JsonWriter& json, int32_t file, const LapLineFigures& figures) {
    json.BeginObject();
    WriteLine(json, file);
    json.Key("lengthM");
    json.Double(figures.LengthMetres);
    json.Key("largestStepM");
    json.Double(figures.LargestStepMetres);
    json.Key("largestStepAt");
    json.Int(figures.LargestStepAt);
    json.Key("recordsOffRoad");
    json.Int(figures.RecordsOffRoad);
    json.EndObject();
}

void WriteReason(JsonWriter& json, const BoundaryTraceReason& reason) {
    json.BeginObject();
    json.Key("side");
    json.String(SideName(reason.Side));
    const ExtentSource& source = reason.Source;
    json.Key("source");
    // Owner and Index change meaning with the kind: segment and surface for a Surface, lap file
    // and record for a LapRecord, and neither is used for a CentreLine. A reader of the JSON must
    // look at "source" before expecting the keys that follow it.
    switch (source.What) {
        case ExtentSource::Kind::Surface:
            json.String("surface");
            json.Key("segment");
            json.Int(source.Owner);
            json.Key("surface");
            json.Int(source.Index);
            break;
        case ExtentSource::Kind::LapRecord:
            json.String("lapRecord");
            WriteLine(json, source.Owner);
            json.Key("record");
            json.Int(source.Index);
            break;
        case ExtentSource::Kind::CentreLine:
            json.String("centreLine");
            break;
    }
    json.Key("beyondM");
    json.Double(reason.BeyondMetres);
    json.Key("text");
    json.String(BoundaryReasonText(reason));
    json.EndObject();
}

}  // namespace

void WriteLineCheckJson(std::ostream& out, const OpenRecord& open, const LapLineCheck* check) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("open");
    WriteOpenRecord(json, open);
    if (check != nullptr) {
        json.Key("kinkDegrees");
        json.Double(check->KinkDegrees);
        // These are numbers; "findings" occurs again below as the array itself, whose length is
        // the number given here.
        json.Key("count");
        json.BeginObject();
        json.Key("findings");
        json.Int(static_cast<int64_t>(check->Findings.size()));
        json.Key("records");
        json.Int(check->RecordsPlaced);
        json.Key("segmentsWithoutSurfaces");
        json.Int(check->SegmentsWithoutSurfaces);
        json.EndObject();

        json.Key("findings");
        json.BeginArray();
        for (const LineFinding& finding : check->Findings) WriteFinding(json, finding);
        json.EndArray();

        json.Key("lines");
        json.BeginArray();
        for (int32_t file = 0; file < kLapFileCount; ++file) {
            const LapLineFigures& figures = check->Figures[static_cast<size_t>(file)];
            // Lines not judged are left out, so a place in the array is not a file number: if file
            // 0 was not judged, file 1 may come first. The "file" key tells them apart.
            if (figures.Judged) WriteFigures(json, file, figures);
        }
        json.EndArray();

        json.Key("boundaryTraces");
        json.BeginArray();
        for (const BoundaryTraceReason& reason : check->BoundaryReasons) WriteReason(json, reason);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace virelap::dump
