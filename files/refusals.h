// Every text with which the open command refuses a file, in one place.
#pragma once

#include <cstdint>
#include <string>

namespace virelap::refusals {

// The DAT lookup and the TRK header check (after a beep).
inline constexpr const char* kNotTrackDat = "Not a valid track DAT file.";
inline constexpr const char* kNotGplTrk = "Not a valid GPL TRK file.";

// The lap-file version check (no beep).
inline constexpr const char* kIndyCarLapFile =
    "The file is more than likely an IndyCar 1/2, CART, or NASCAR 1/2/99/3 Lap File";
inline constexpr const char* kNascar4LapFile = "The file is a N4/N2002/N2003 Lap File";
inline constexpr const char* kUnknownLapFile = "The file is of an unkown type.";

// Capacities of the tables (after a beep). `name` is how the file is known to
// the user: "TRACK1.TRK", "TRACK1.TRK in track1.dat", "Pit.LP".
std::string TooManyDatEntries(const std::string& archive, int64_t entries);
std::string TooManySegments(const std::string& name, int32_t segments);
std::string TraceCountOutOfRange(const std::string& name, int32_t traces);
std::string TooManyTraceRecords(const std::string& name, int32_t segments, int32_t traces);
std::string TooManySurfaceRecords(const std::string& name, int32_t surfaceBytes);
std::string SurfaceCountOutOfRange(const std::string& name, int32_t segment, int32_t surfaces);
// A segment's records first .. first + count - 1 against the records read.
std::string TraceRecordsOutside(const std::string& name, int32_t segment, int32_t first,
                                int32_t count, int32_t recordsRead);
std::string SurfaceRecordsOutside(const std::string& name, int32_t segment, int32_t first,
                                  int32_t count, int32_t recordsRead);
std::string LapFileTooShort(const std::string& name, int64_t bytes);
std::string LapFileTooLong(const std::string& name, int64_t bytes);

// What the line build needs (after a beep).
std::string LapRecordCountOutOfRange(const std::string& name, int32_t records);
std::string LapDLatOutOfRange(const std::string& name, int32_t record, float dlat);
std::string StepTooShort(const std::string& track, int32_t trackLength, int32_t records,
                         const std::string& lapFile);
std::string TooManySteps(const std::string& track, int32_t stepLength);
std::string TooManyRows(const std::string& track);

}  // namespace virelap::refusals
