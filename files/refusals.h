// Every text with which the open command refuses a file, in one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// A zip archive and its members. `zip` is the archive's file name, `member`
// the member's name in it.
inline constexpr const char* kNotZip = "Not a valid zip archive.";
inline constexpr const char* kNoZipReader = "Zip archives cannot be opened here.";
std::string ZipDamaged(const std::string& zip);
std::string ZipMemberDamaged(const std::string& zip, const std::string& member);
std::string ZipMemberEncrypted(const std::string& zip, const std::string& member);
std::string ZipMemberUnsupported(const std::string& zip, const std::string& member);
std::string ZipMemberTooLarge(const std::string& zip, const std::string& member, uint64_t bytes);
std::string ZipMemberRatio(const std::string& zip, const std::string& member, uint64_t bytes,
                           uint64_t packed);
std::string ZipNameLeavesArchive(const std::string& zip, const std::string& member);
std::string ZipDuplicateName(const std::string& zip, const std::string& member);
std::string ZipHoldsNoTrack(const std::string& zip);
// tracks: the members that are tracks, of which there are several.
std::string ZipHoldsSeveralTracks(const std::string& zip, const std::vector<std::string>& tracks);

}  // namespace virelap::refusals
