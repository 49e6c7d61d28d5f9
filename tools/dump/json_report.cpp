/*
 * Writes the report of a whole run as one JSON object: first the opens and the log, then figures
 * of the state, and last the scene's points and lines. WriteJsonReport drives a single JsonWriter
 * from top to bottom, so its order of calls fixes the order of the keys. Lines are nested arrays,
 * a list of lines holding lists of nodes, and each node an inline array of three floats.
 * WriteOpenRecord takes the writer from its caller, so that other reports can embed the same
 * object.
 */
#include "tools/dump/json_report.h"

#include "tools/dump/json_writer.h"

namespace virelap::dump {

namespace {

using Layout = JsonWriter::Layout;

void WritePoint(JsonWriter& json, float x, float y, float z) {
    const float point[] = {x, y, z};
    json.FloatArray(point);
}

// A released line has no nodes.
void WriteNodes(JsonWriter& json, const Line* line) {
    json.BeginArray(Layout::Block);
    if (line != nullptr) {
        for (const TLineNode& node : line->Nodes()) WritePoint(json, node.X, node.Y, node.Z);
    }
    json.EndArray();
}

// Takes any range whose elements convert to a Line pointer. A null element still gives an empty
// array, so the position in the output matches the position in the list.
template <typename Lines>
void WriteLineList(JsonWriter& json, const Lines& lines) {
    json.BeginArray(Layout::Block);
    for (const Line* line : lines) WriteNodes(json, line);
    json.EndArray();
}

}  // namespace

void WriteOpenRecord(JsonWriter& json, const OpenRecord& open) {
    json.BeginObject();
    json.Key("path");
    json.String(open.path);
    json.Key("completed");
    json.Bool(open.completed);
    json.Key("beeps");
    json.Int(open.beeps);
    json.Key("dialogs");
    json.BeginArray();
    for (const UserMessage& dialog : open.dialogs) {
        json.BeginObject();
        json.Key("kind");
        // A kind other than Error is written as "io", so a new kind would need a name of its own
        // here.
        json.String(dialog.kind == UserMessage::Kind::Error ? "error" : "io");
        json.Key("text");
        json.String(dialog.text);
        // file and detail are left out when they are not set, not written as null, so a reader has
        // to test for the key.
        if (dialog.file) {
            json.Key("file");
            json.String(*dialog.file);
        }
        if (dialog.detail) {
            json.Key("detail");
            json.String(*dialog.detail);
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteJsonReport(std::ostream& out, const std::vector<OpenRecord>& opens,
                     const std::vector<std::string>& log, const State& state) {
    JsonWriter json(out);
    json.BeginObject(Layout::Block);

    json.Key("opens");
    json.BeginArray(Layout::Block);
    for (const OpenRecord& open : opens) WriteOpenRecord(json, open);
    json.EndArray();

    json.Key("log");
    json.BeginArray(Layout::Block);
    for (const std::string& line : log) json.String(line);
    json.EndArray();

    // state.track is dereferenced untested, so it must be set even when no open completed.
    const TTrkHeader& header = state.track->Tables.TrkHeader;
    json.Key("traceCount");
    json.Int(header.TraceCount);
    json.Key("traceDLat");
    json.BeginArray();
    // The count above is written as it stands, but it bounds the loop only when it lies within 0
    // to kMaxTraces. Outside that range the array stays empty, and TraceDLat is not indexed with
    // it.
    if (header.TraceCount >= 0 && header.TraceCount <= kMaxTraces) {
        for (int32_t j = 0; j < header.TraceCount; ++j) json.Int(header.TraceDLat[j]);
    }
    json.EndArray();

    json.Key("followIndex");
    json.Int(state.FollowIndex);
    json.Key("followLast");
    json.Int(state.FollowLast);
    json.Key("progress");
    json.BeginObject();
    json.Key("max");
    json.Int(state.progress.Max);
    json.Key("position");
    json.Int(state.progress.Position);
    json.EndObject();

    const Scene& scene = state.scene;
    const TCoordinates& target = scene.target.Position;
    json.Key("target");
    WritePoint(json, target.X, target.Y, target.Z);
    const TCoordinates& camera = scene.camera.Position;
    json.Key("camera");
    WritePoint(json, camera.X, camera.Y, camera.Z);

    json.Key("centerLine");
    WriteNodes(json, scene.CenterLine());
    json.Key("lapLines");
    WriteLineList(json, scene.LapLines());
    json.Key("traceLines");
    WriteLineList(json, scene.TraceLines());

    json.EndObject();
}

}  // namespace virelap::dump
