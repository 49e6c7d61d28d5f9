/*
 * Turns the result of a track check into one JSON object, sent through a single JsonWriter to the
 * output stream. WriteCheckJson leads: it writes the record of the open, then, if there is a
 * check, its tolerances, counts, open joins and worst figures. The functions it calls here each
 * write one complete value, so the key must already be written; WriteWorst is the exception and
 * writes its own key.
 */
#include "tools/dump/check_json.h"

#include "tools/dump/json_report.h"
#include "tools/dump/json_writer.h"

namespace virelap::dump {

namespace {

// Written as an array element, so it has no key. The two trace arrays both follow the order of
// join.Traces, so the same index in each means the same trace.
void WriteJoin(JsonWriter& json, const JoinFigures& join) {
    json.BeginObject();
    json.Key("from");
    json.Int(join.From);
    json.Key("to");
    json.Int(join.To);
    json.Key("fromKind");
    json.String(SegmentKindName(join.FromKind));
    json.Key("toKind");
    json.String(SegmentKindName(join.ToKind));
    json.Key("gap");
    json.Double(join.Gap);
    json.Key("heading");
    json.Double(join.Heading);
    json.Key("traceDistance");
    json.BeginArray();
    for (const TraceAtJoin& trace : join.Traces) json.Double(trace.Distance);
    json.EndArray();
    json.Key("heightStep");
    json.BeginArray();
    for (const TraceAtJoin& trace : join.Traces) json.Double(trace.HeightStep);
    json.EndArray();
    json.EndObject();
}

// A missing figure still gets its key, with null as the value, so a reader finds the same four
// keys on every track.
void WriteWorst(JsonWriter& json, const char* key, const std::optional<WorstFigure>& worst,
                bool perTrace) {
    json.Key(key);
    if (!worst) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("value");
    json.Double(worst->Value);
    json.Key("from");
    json.Int(worst->From);
    json.Key("to");
    json.Int(worst->To);
    // Gap and heading belong to the join as a whole, so the trace number is written only for the
    // figures measured on one trace.
    if (perTrace) {
        json.Key("trace");
        json.Int(static_cast<int64_t>(worst->Trace));
    }
    json.EndObject();
}

}  // namespace

void WriteTolerance(JsonWriter& json, const JoinTolerances& tolerances) {
    json.BeginObject();
    json.Key("m");
    json.Double(tolerances.Metres);
    json.Key("deg");
    json.Double(tolerances.Degrees);
    json.EndObject();
}

void WriteJoinCount(JsonWriter& json, size_t joins, int32_t open) {
    json.BeginObject();
    json.Key("joins");
    json.Int(static_cast<int64_t>(joins));
    json.Key("open");
    json.Int(open);
    json.EndObject();
}

void WriteWorstFigures(JsonWriter& json, const WorstFigures& worst) {
    json.BeginObject();
    WriteWorst(json, "gap", worst.Gap, false);
    WriteWorst(json, "heading", worst.Heading, false);
    WriteWorst(json, "traceDistance", worst.TraceDistance, true);
    WriteWorst(json, "heightStep", worst.HeightStep, true);
    json.EndObject();
}

void WriteCheckJson(std::ostream& out, const OpenRecord& open, const TrackCheck* check,
                    const JoinTolerances& tolerances) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("open");
    WriteOpenRecord(json, open);
    // Without a check the object still closes properly, with "open" as its only key, and the
    // tolerances are not used.
    if (check != nullptr) {
        json.Key("tolerance");
        WriteTolerance(json, tolerances);

        json.Key("count");
        WriteJoinCount(json, check->Joins.size(), check->OpenCount);

        json.Key("joins");
        json.BeginArray();
        // Joins that are not open are skipped, so a position in this array is not a join's number.
        // A reader has to identify a join by its "from" and "to", and take the total from "count".
        for (const JoinFigures& join : check->Joins) {
            if (join.Open) WriteJoin(json, join);
        }
        json.EndArray();

        json.Key("worst");
        WriteWorstFigures(json, check->Worst);
    }
    json.EndObject();
}

}  // namespace virelap::dump
