#include "files/refusals.h"

#include <cmath>

#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/number_text.h"
#include "model/track_tables.h"

namespace virelap::refusals {

namespace {
std::string Num(int64_t n) {
    return std::to_string(n);
}

// Shortest text that reads back as the same float, never in exponent form.
std::string FloatText(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return ShortestFixedText(value);
}

std::string RecordsOutside(const std::string& name, int32_t segment, const char* kind,
                           int32_t first, int32_t count, int32_t recordsRead) {
    const int64_t last = int64_t{first} + count - 1;
    const std::string held =
        recordsRead > 0 ? Num(recordsRead) + " (0 to " + Num(recordsRead - 1) + ")" : "none";
    return "Segment " + Num(segment) + " of " + name + " takes " + kind + " records " + Num(first) +
           " to " + Num(last) + "; the file holds " + held + ".";
}
}  // namespace

std::string TooManyDatEntries(const std::string& archive, int64_t entries) {
    return archive + " lists " + Num(entries) + " entries; at most " + Num(kMaxDatEntries) +
           " are supported.";
}

std::string TooManySegments(const std::string& name, int32_t segments) {
    return name + " has " + Num(segments) + " segments; at most " + Num(kMaxSegments) +
           " are supported.";
}

std::string TraceCountOutOfRange(const std::string& name, int32_t traces) {
    return name + " has " + Num(traces) + " traces per segment; 1 to " + Num(kMaxTracesRead) +
           " are supported.";
}

std::string TooManyTraceRecords(const std::string& name, int32_t segments, int32_t traces) {
    return name + " has " + Num(segments) + " segments of " + Num(traces) + " traces, " +
           Num(int64_t{segments} * traces) + " trace records; at most " + Num(kMaxTraceRecords) +
           " are supported.";
}

std::string TooManySurfaceRecords(const std::string& name, int32_t surfaceBytes) {
    return name + " has " + Num(surfaceBytes / kSurfaceRecordBytes) + " surface records (" +
           Num(surfaceBytes) + " bytes); at most " + Num(kMaxSurfaceRecords) + " are supported.";
}

std::string SurfaceCountOutOfRange(const std::string& name, int32_t segment, int32_t surfaces) {
    const std::string limit = surfaces < 0 ? "0 to " + Num(kMaxSurfacesPerSegment)
                                           : "at most " + Num(kMaxSurfacesPerSegment);
    return "Segment " + Num(segment) + " of " + name + " has " + Num(surfaces) + " surfaces; " +
           limit + " are supported.";
}

std::string TraceRecordsOutside(const std::string& name, int32_t segment, int32_t first,
                                int32_t count, int32_t recordsRead) {
    return RecordsOutside(name, segment, "trace", first, count, recordsRead);
}

std::string SurfaceRecordsOutside(const std::string& name, int32_t segment, int32_t first,
                                  int32_t count, int32_t recordsRead) {
    return RecordsOutside(name, segment, "surface", first, count, recordsRead);
}

std::string LapFileTooShort(const std::string& name, int64_t bytes) {
    return name + " is " + Num(bytes) + " bytes long; a lap file holds at least " +
           Num(kLapHeadBytes) + " bytes.";
}

std::string LapFileTooLong(const std::string& name, int64_t bytes) {
    return name + " is " + Num(bytes) + " bytes long; at most " + Num(kLapFileMaxBytes) +
           " are supported.";
}

std::string LapRecordCountOutOfRange(const std::string& name, int32_t records) {
    return name + " has " + Num(records) + " records; 1 to " + Num(kMaxLapRecords) +
           " are supported.";
}

std::string LapDLatOutOfRange(const std::string& name, int32_t record, float dlat) {
    return name + " record " + Num(record) + " has the lateral position " + FloatText(dlat) +
           "; it must lie within " + FloatText(kMaxLapDLat) + " of the centre line.";
}

std::string StepTooShort(const std::string& track, int32_t trackLength, int32_t records,
                         const std::string& lapFile) {
    return track + " is " + Num(trackLength) + " units long, shorter than the " + Num(records) +
           " records of " + lapFile + ": a step must be at least 1 unit.";
}

std::string TooManySteps(const std::string& track, int32_t stepLength) {
    return track + " needs more than " + Num(kMaxWalkSteps) + " steps at a step of " +
           Num(stepLength) + " units; at most " + Num(kMaxWalkSteps) + " are supported.";
}

std::string TooManyRows(const std::string& track) {
    return track + " needs more than " + Num(kMaxWalkRows) + " points per trace; at most " +
           Num(kMaxWalkRows) + " are supported.";
}

}  // namespace virelap::refusals
