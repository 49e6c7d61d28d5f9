/*
 * Builds the sentences shown when a track, a lap file or a zip archive is turned down. The
 * functions decide nothing: the caller has already found the fault and passes in the names and
 * numbers, which are put beside the limit that was broken. The limits come from the same constants
 * the rest of the program uses, so a changed limit changes its message too. Integers go through
 * Num or std::to_string and floats through FloatText, which keeps the numbers' form alike across
 * messages.
 */
#include "files/refusals.h"

#include <cmath>

#include "files/zip_limits.h"
#include "model/lap_files.h"
#include "model/line_points.h"
#include "model/number_text.h"
#include "model/track_tables.h"

namespace virelap::refusals {

namespace {
// Takes 64 bits so that sums and products of 32-bit file values can be printed without being cut.
std::string Num(int64_t n) {
    return std::to_string(n);
}

// Shortest text that reads back as the same float, never in exponent form.
std::string FloatText(float value) {
    // NaN and the infinities have no decimal digits, so they are given as words before the
    // fixed-form conversion.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return ShortestFixedText(value);
}

// Shared by the trace and surface messages; kind is the only word that differs. With first 10,
// count 5 and recordsRead 12 it says "records 10 to 14; the file holds 12 (0 to 11)".
std::string RecordsOutside(const std::string& name, int32_t segment, const char* kind,
                           int32_t first, int32_t count, int32_t recordsRead) {
    // Widened before adding: first and count come as 32-bit values, and a first near the 32-bit
    // maximum would overflow in the very message that reports it. A count of 0 would give a last
    // record below first.
    const int64_t last = int64_t{first} + count - 1;
    // Without records there is no valid range, and "0 to -1" would be printed, so the text says
    // "none" instead.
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

// The product is taken in 64 bits: 100000 segments of 100000 traces make 10000000000 records, far
// more than 32 bits hold.
std::string TooManyTraceRecords(const std::string& name, int32_t segments, int32_t traces) {
    return name + " has " + Num(segments) + " segments of " + Num(traces) + " traces, " +
           Num(int64_t{segments} * traces) + " trace records; at most " + Num(kMaxTraceRecords) +
           " are supported.";
}

// The division drops an incomplete record at the end, so the byte count is given as well to show
// the exact size.
std::string TooManySurfaceRecords(const std::string& name, int32_t surfaceBytes) {
    return name + " has " + Num(surfaceBytes / kSurfaceRecordBytes) + " surface records (" +
           Num(surfaceBytes) + " bytes); at most " + Num(kMaxSurfaceRecords) + " are supported.";
}

std::string SurfaceCountOutOfRange(const std::string& name, int32_t segment, int32_t surfaces) {
    // A negative count broke the lower bound, so the full range is named; for a count that is too
    // high the upper bound says enough.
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

// The limit holds to either side of the centre line, so one positive number describes it. The
// position may be NaN or infinite, which FloatText can print.
std::string LapDLatOutOfRange(const std::string& name, int32_t record, float dlat) {
    return name + " record " + Num(record) + " has the lateral position " + FloatText(dlat) +
           "; it must lie within " + FloatText(kMaxLapDLat) + " of the centre line.";
}

// With fewer units than records, a record's share of the track is below one unit: 300 units over
// 400 records leave 0 in whole numbers.
std::string StepTooShort(const std::string& track, int32_t trackLength, int32_t records,
                         const std::string& lapFile) {
    return track + " is " + Num(trackLength) + " units long, shorter than the " + Num(records) +
           " records of " + lapFile + ": a step must be at least 1 unit.";
}

// Only the step length is passed in, not a number of steps, so the text says "more than" the limit
// and gives no total.
std::string TooManySteps(const std::string& track, int32_t stepLength) {
    return track + " needs more than " + Num(kMaxWalkSteps) + " steps at a step of " +
           Num(stepLength) + " units; at most " + Num(kMaxWalkSteps) + " are supported.";
}

// As with the steps, the real number of points is not given here; only the limit is named.
std::string TooManyRows(const std::string& track) {
    return track + " needs more than " + Num(kMaxWalkRows) + " points per trace; at most " +
           Num(kMaxWalkRows) + " are supported.";
}

std::string ZipDamaged(const std::string& zip) {
    return zip + " is damaged or incomplete: its list of members cannot be read.";
}

std::string ZipMemberDamaged(const std::string& zip, const std::string& member) {
    return member + " in " + zip + " is damaged or incomplete: it cannot be unpacked.";
}

std::string ZipMemberEncrypted(const std::string& zip, const std::string& member) {
    return member + " in " + zip + " is encrypted: unpack it with its password first.";
}

std::string ZipMemberUnsupported(const std::string& zip, const std::string& member) {
    return member + " in " + zip + " is packed in a way that cannot be unpacked here.";
}

// The size is unsigned 64-bit and goes straight to std::to_string; through Num a value above the
// signed maximum would print as negative.
std::string ZipMemberTooLarge(const std::string& zip, const std::string& member, uint64_t bytes) {
    return member + " in " + zip + " unpacks to " + std::to_string(bytes) +
           " bytes; a member may hold at most " + Num(kZipMemberMaxBytes) + ".";
}

// Both sizes are printed so that the user can check the ratio: 1000 bytes that unpack to 5000000
// are 5000 times the packed size.
std::string ZipMemberRatio(const std::string& zip, const std::string& member, uint64_t bytes,
                           uint64_t packed) {
    return member + " in " + zip + " unpacks from " + std::to_string(packed) + " to " +
           std::to_string(bytes) + " bytes, more than " + Num(kZipMaxRatio) +
           " times its packed size: no track's file packs that small.";
}

// The quotes show where the member's name begins and ends, which matters for names made of dots,
// slashes or blanks.
std::string ZipNameLeavesArchive(const std::string& zip, const std::string& member) {
    return zip + " holds a member named \"" + member +
           "\", which leads out of the archive; it is not opened.";
}

std::string ZipDuplicateName(const std::string& zip, const std::string& member) {
    return zip + " holds two members named \"" + member + "\"; it is not opened.";
}

std::string ZipHoldsNoTrack(const std::string& zip) {
    return zip + " holds no track: no folder in it holds a .TRK or .DAT file beside its lap files.";
}

// Lists the tracks in the order given, each with the zip's name before it: for a.zip with x and y
// the text ends in "name one of them: a.zip:x, a.zip:y."
std::string ZipHoldsSeveralTracks(const std::string& zip, const std::vector<std::string>& tracks) {
    std::string text =
        zip + " holds " + Num(static_cast<int64_t>(tracks.size())) + " tracks; name one of them:";
    // The first track follows the colon after a plain space, the later ones after a comma. An
    // empty list would leave nothing between the colon and the full stop.
    for (size_t i = 0; i < tracks.size(); ++i) text += (i > 0 ? ", " : " ") + zip + ":" + tracks[i];
    return text + ".";
}

}  // namespace virelap::refusals
