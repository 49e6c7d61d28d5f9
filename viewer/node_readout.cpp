/*
 * Turns a node of a track line into the readout's text and its two figures in metres. ReadNode
 * checks the line and the node index, then sends trace nodes to TraceReadout by table row and
 * centre or lap nodes to StepReadout by step. Both join their parts with the same separator and
 * format numbers through Decimal2.
 */
#include "viewer/node_readout.h"

#include <algorithm>
#include <cmath>

#include "geometry/units.h"
#include "model/number_text.h"

namespace virelap {

namespace {

const char* const kSeparator = " \u00b7 ";

// Divides by the track units in a metre: 39370 track units give 2 m.
double Metres(double trackUnits) {
    return trackUnits / static_cast<double>(kTrackUnitsPerMetre<float>);
}

std::string Position(const TLineNode& node) {
    return "x " + Decimal2(node.X) + " y " + Decimal2(node.Y) + " z " + Decimal2(node.Z) + " m";
}

std::string AlongTheLap(double metres) {
    return Decimal2(metres) + " m along the lap";
}

const char* PlaceWords(RowPlace place) {
    switch (place) {
        case RowPlace::Start:
            return ", where it starts";
        case RowPlace::End:
            return ", where it ends";
        case RowPlace::Step:
            break;
    }
    return "";
}

// "segment 41 of 75, turn"; empty for a row whose segment is not known.
std::string SegmentPart(const TrackTables& tables, const TraceRowSource& source) {
    // The header's count is clamped before it bounds the index; a negative count becomes 0, and
    // then no row gets a segment part.
    const int32_t count = std::clamp(tables.TrkHeader.SegmentCount, 0, kMaxSegments);
    if (source.Segment < 0 || source.Segment >= count) return "";
    const TSegmentHeader& header = tables.Segments[static_cast<size_t>(source.Segment)].Header;
    // The parentheses build a std::string first, since kSeparator and the literal are both char
    // pointers, which + cannot join.
    return kSeparator +
           ("segment " + std::to_string(source.Segment) + " of " + std::to_string(count) + ", ") +
           (header.Kind == kKindStraight ? "straight" : "turn") + PlaceWords(source.Place);
}

// Relies on ReadNode having checked row against TraceRows, because row indexes both that list and
// the trace's points unchecked.
NodeReadout TraceReadout(const Scene& scene, const ReadoutSources& track, int trace, size_t row,
                         const TLineNode& node) {
    const TLinePoint& point = track.Points.TracePoints[static_cast<size_t>(trace)][row];
    const bool boundary = scene.BoundaryTraceLines.test(static_cast<size_t>(trace));
    const std::string name = boundary ? "Boundary trace" : "Trace " + std::to_string(trace);
    const double along = Metres(point.Dist);
    const double dlat = Metres(point.DLat);
    const std::string& reason = scene.BoundaryTraceReasons[static_cast<size_t>(trace)];
    // A reason goes inside the parentheses after a colon; without one they hold the DLat alone, as
    // in "(DLat -4.20 m)".
    return {name + " (DLat " + Decimal2(dlat) + " m" + (reason.empty() ? "" : ": " + reason) + ")" +
                SegmentPart(track.Tables, track.Points.TraceRows[row]) + kSeparator +
                AlongTheLap(along) + kSeparator + "height " + Decimal2(point.Z) + " m" +
                kSeparator + Position(node),
            along, dlat};
}

// Lap line `lap`, or the centre line for -1; node is not the closing node.
NodeReadout StepReadout(const ReadoutSources& track, int lap, size_t step, const TLineNode& node) {
    const PointLine& points = lap < 0 ? track.Points.CenterPoints() : track.Points.LapPoints(lap);
    const TLinePoint& point = points[step];
    // Every line steps through as many records as the first lap file holds.
    const int32_t records = track.LapFiles[0].RecordCount;
    const std::string name =
        lap < 0 ? std::string("Centre line") : std::string(LapFileNames[static_cast<size_t>(lap)]);
    // Only Dist is converted here: the DLat of these points is taken as metres already, whereas a
    // trace row's DLat is in track units.
    const double along = Metres(point.Dist);
    return {name + kSeparator + "record " + std::to_string(step) + " of " +
                std::to_string(records) + kSeparator + AlongTheLap(along) + kSeparator + "DLat " +
                Decimal2(point.DLat) + " m" + kSeparator + "height " + Decimal2(point.Z) + " m" +
                kSeparator + Position(node),
            along, static_cast<double>(point.DLat)};
}

}  // namespace

std::string Decimal2(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    std::string text = FixedText(value, 2);
    // For example, -0.004 formats as "-0.00" and loses its sign, while -0.01 keeps it.
    if (text == "-0.00") text.erase(0, 1);
    return text;
}

std::optional<NodeReadout> ReadNode(const Scene& scene, const ReadoutSources& track, TrackLineId id,
                                    size_t node) {
    const Line* line = scene.TrackLine(id);
    // This check comes before the node is read below, so a released line or an index past the end
    // gives no readout.
    if (line == nullptr || node >= line->Nodes().size()) return std::nullopt;
    const TLineNode& shown = line->Nodes()[node];
    const size_t nodes = line->Nodes().size();
    if (id.Kind == TrackLineKind::Trace) {
        // Trace line nodes are the rows of its table, in order.
        if (node >= track.Points.TraceRows.size()) return std::nullopt;
        return TraceReadout(scene, track, id.Index, node, shown);
    }
    // The last node closes the line on the point of step 0.
    const size_t step =
        node + 1 == nodes || node >= track.Points.NodeSteps.size()
            ? 0
            : static_cast<size_t>(std::max<int16_t>(track.Points.NodeSteps[node], 0));
    return StepReadout(track, id.Kind == TrackLineKind::Lap ? id.Index : -1, step, shown);
}

}  // namespace virelap
