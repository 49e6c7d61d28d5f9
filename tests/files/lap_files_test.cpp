// Reading the six lap files beside the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "files/lap_file_lookup.h"
#include "tests/support/expected_log.h"
#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

using writer::LapFile;

class LapFilesTest : public OpenFixture {
  protected:
    // The track with the simple laps, lap file `index` replaced by `lap`.
    std::string PutTrackWithLap(size_t index, const LapFile& lap) {
        // PutTrack writes the full set of laps, so the replacement has to come after it or it
        // would be overwritten.
        const std::string path = PutTrack(SimpleTrk());
        writer::WriteBytes(dir / std::string(LapFileNames[index]), Serialize(lap));
        return path;
    }
    // Takes the word unsigned so that a case can say 0xFFFFFFFF; the cast stores the same bits as
    // -1 in the signed field.
    LapFile WithVersion(uint32_t version) const {
        LapFile lap = writer::UniformLap(100, 0);
        lap.Version = static_cast<int32_t>(version);
        return lap;
    }
};

TEST_F(LapFilesTest, VersionWordDecides) {
    // The messages are compared character for character, so the spelling here must stay that of
    // the program.
    const char* indyCar =
        "The file is more than likely an IndyCar 1/2, CART, or NASCAR 1/2/99/3 Lap File";
    const char* unknown = "The file is of an unkown type.";
    struct Case {
        uint32_t version;
        const char* message;  // nullptr: accepted
    };
    // Of these words only 65538 is accepted. The pair 65535 and 65536 marks where the IndyCar
    // message ends. 0xFFFFFFFF must count as unknown: read as -1 and tested for being below 65536,
    // it would wrongly get the IndyCar message.
    const Case cases[] = {{0, indyCar},     {65535, indyCar},
                          {65536, unknown}, {65537, unknown},
                          {65538, nullptr}, {65539, "The file is a N4/N2002/N2003 Lap File"},
                          {65540, unknown}, {0xFFFFFFFF, unknown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        told = Told{};
        Open(PutTrackWithLap(0, WithVersion(c.version)));
        if (c.message == nullptr) {
            ExpectCompleted();
        } else {
            ExpectStopped(OpenOutcome::Refused, Error(c.message), false);
            EXPECT_EQ(told.log, (std::vector<std::string>{"", "TRK Loaded..."}));
        }
    }
}

TEST_F(LapFilesTest, AWrongFileStopsBeforeTheNextIsOpened) {
    // The files are read in the order of their index: MinRace.LP, Pass1.LP, Race.LP, Pass2.LP,
    // MaxRace.LP, Pit.LP. Index 1 is thus refused after one file has loaded and before Race.LP is
    // touched.
    const std::string path = PutTrackWithLap(1, WithVersion(65539));
    // Had it been read, this one would have failed with its own report.
    std::filesystem::remove(dir / "Race.LP");
    std::filesystem::create_directory(dir / "Race.LP");
    Open(path);
    ExpectStopped(OpenOutcome::Refused, Error("The file is a N4/N2002/N2003 Lap File"), false);
    EXPECT_EQ(told.log, (std::vector<std::string>{"", "TRK Loaded...", "MinRace.LP Loaded..."}));
    EXPECT_EQ(told.dialogFiles,
              (std::vector<std::optional<std::string>>{(dir / "Pass1.LP").string()}));
}

TEST_F(LapFilesTest, AMissingPitFileFailsAfterFiveLoadedLines) {
    const std::string path = PutTrack(SimpleTrk());
    std::filesystem::remove(dir / "Pit.LP");
    Open(path);
    ExpectStopped(OpenOutcome::IoFailed, IoError("File not found"), false);
    // The empty line, the line of the TRK and five lap files make 7; Pit.LP is the last to be
    // read.
    EXPECT_EQ(told.log.size(), 7u);
    EXPECT_EQ(told.log.back(), "MaxRace.LP Loaded...");
}

TEST_F(LapFilesTest, ALapFileThatIsAFolderFails) {
    const std::string path = PutTrack(SimpleTrk());
    std::filesystem::remove(dir / "Race.LP");
    std::filesystem::create_directory(dir / "Race.LP");
    Open(path);
    // Error 21 is EISDIR: the folder is taken for the lap file and fails as one, and is not
    // reported as a missing file.
    ExpectStopped(OpenOutcome::IoFailed, IoError("I/O error 21"), false);
}

TEST_F(LapFilesTest, FoundUnderAnotherLetterCase) {
    struct Case {
        std::vector<std::pair<std::string, int32_t>> files;  // name, record count
        std::string found;
        int32_t records;
    };
    // The record counts differ within a case, so they show which file was really read. In byte
    // order "MINRACE.LP" precedes "MinRace.lp" because 'I' is 73 and 'i' is 105. The cases need a
    // file system that tells letter case apart.
    const Case cases[] = {
        {{{"minrace.lp", 40}}, "minrace.lp", 40},
        // The first in byte order: upper case before lower case.
        {{{"minrace.lp", 20}, {"MINRACE.LP", 40}, {"MinRace.lp", 50}}, "MINRACE.LP", 40},
        // The exact name comes first whatever else there is.
        {{{"MINRACE.LP", 20}, {"MinRace.LP", 50}}, "MinRace.LP", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        const std::string path = PutTrack(SimpleTrk());
        // PutTrack has just written the exact name, which would win over the other spellings.
        std::filesystem::remove(dir / "MinRace.LP");
        for (const auto& [name, records] : c.files) {
            writer::WriteBytes(dir / name, Serialize(writer::UniformLap(records, 0)));
        }
        told = Told{};
        Open(path);
        ExpectCompleted();
        EXPECT_EQ(state->track->LapFileFoundNames[0], c.found);
        EXPECT_EQ(state->track->LapFiles[0].RecordCount, c.records);
        // Told without opening, as the watch of the track's files asks it.
        EXPECT_EQ(LapFileNameIn(ListFolder(dir.path().string()), "MinRace.LP"), c.found);
        // PutTrack restores the exact names but leaves other spellings alone, so these would
        // otherwise still lie there in the next case.
        for (const auto& [name, records] : c.files) std::filesystem::remove(dir / name);
    }
}

TEST_F(LapFilesTest, NoBytesOfAnEarlierTrackSurviveInASlot) {
    writer::LapSet longLaps = writer::SameLaps(writer::UniformLap(100, 3.0f));
    Open(PutTrack(SimpleTrk()));
    writer::WriteLapFiles(dir.path(), longLaps);
    told = Told{};
    Open((dir / "TRACK.TRK").string());
    ExpectCompleted();
    // Makes sure that the long laps did fill the slot to its last record; without that, the zeros
    // checked below would prove nothing.
    ASSERT_EQ(state->track->LapFiles[4].Records[99].DLat, 3.0f);

    // Shorter files after a long one, one of them ending inside a record.
    writer::LapSet shortLaps = writer::SameLaps(writer::UniformLap(10, 1.0f));
    // MinRace.LP keeps its 100 records because it sets how many the track uses, which is also why
    // the loop below starts at 1.
    shortLaps[0] = writer::UniformLap(100, 1.0f);
    // The head of 8 bytes, ten records of 20 and 11 bytes of an eleventh. A record's DLat ends at
    // its byte 12, so the eleventh is one byte short of having one and must read as 0.
    shortLaps[4].ByteLength = 8 + 20 * 10 + 11;
    writer::WriteLapFiles(dir.path(), shortLaps);
    told = Told{};
    Open((dir / "TRACK.TRK").string());
    ExpectCompleted();
    for (size_t i = 1; i < kLapFileCount; ++i) {
        SCOPED_TRACE(i);
        const TLapFile& lap = state->track->LapFiles[i];
        EXPECT_EQ(lap.RecordCount, 10);
        EXPECT_EQ(lap.Records[9].DLat, 1.0f);
        // The first record past the file and the last one of the earlier track: a slot that was
        // not cleared would still hold 3 here.
        EXPECT_EQ(lap.Records[10].DLat, 0.0f);
        EXPECT_EQ(lap.Records[99].DLat, 0.0f);
    }
}

TEST_F(LapFilesTest, FileSizesAtAndBeyondTheirLimits) {
    LapFile extra = writer::UniformLap(100, 0);
    extra.ByteLength = 8 + 20 * 100 + 13;  // bytes after the records are read, not used
    LapFile headOnly = writer::UniformLap(100, 0);
    headOnly.ByteLength = 8;
    // The largest file allowed: 8 + 20 x 10000 = 200008 bytes. The next one is a single byte
    // longer.
    LapFile full = writer::UniformLap(kMaxLapRecords, 0);
    LapFile tooLong = full;
    tooLong.ByteLength = kLapFileMaxBytes + 1;
    LapFile tooShort = writer::UniformLap(100, 0);
    tooShort.ByteLength = 7;
    // The laps are held by reference, so they must outlive the table, as the locals above do.
    struct Case {
        const char* what;
        const LapFile& lap;
        const char* refusal;
    };
    const Case cases[] = {
        {"extra bytes", extra, nullptr},
        {"the head alone", headOnly, nullptr},
        {"10000 records", full, nullptr},
        {"one byte too many", tooLong,
         "Pit.LP is 200009 bytes long; at most 200008 are supported."},
        {"shorter than the head", tooShort,
         "Pit.LP is 7 bytes long; a lap file holds at least 8 bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told = Told{};
        // Index 5 is Pit.LP, so MinRace.LP stays as it was and the track uses 100 records whatever
        // size is tried here.
        Open(PutTrackWithLap(5, c.lap));
        if (c.refusal == nullptr) {
            ExpectCompleted();
        } else {
            ExpectStopped(OpenOutcome::Refused, Error(c.refusal), true);
        }
    }
}

// A lap file that holds fewer records than the track uses (those of
// MinRace.LP) is drawn: from its first missing record on its line lies on the
// centre line, and the log says so right after the file's own line.
TEST_F(LapFilesTest, AFileShortOfTheTrackRecordsRunsOnTheCentreLine) {
    constexpr int32_t kRecords = 100;
    // Must not be 0, or a lap's line would lie on the centre line anyway and the held records
    // could not be told from the missing ones.
    constexpr float kDLat = 0.5f;
    const writer::LapSet laps = writer::SameLaps(writer::UniformLap(kRecords, kDLat));
    const std::string path = Put("TRACK.TRK", Serialize(SimpleTrk()));
    writer::WriteLapFiles(dir.path(), laps);
    Open(path);
    ExpectCompleted();
    // The log of an open with whole files. Each case expects this log again, with at most one line
    // added.
    const std::vector<std::string> uncutLog = told.log;
    ASSERT_EQ(state->FollowLast, kRecords - 1);

    struct Case {
        const char* what;
        size_t file;                  // the file that is cut
        const char* foundName;        // its name on disk
        size_t bytes;                 // its length
        std::optional<int32_t> held;  // the records it holds, when short of the track's
    };
    // A record is held once its first 12 bytes, up to the end of DLat, are there. With the head of
    // 8 this comes to the length divided by 20, rounded down: 819 gives 40, 820 gives 41, 600
    // gives 30 and 19 gives 0. At 2007 bytes the last record lacks one byte of its tail but has
    // its DLat, so all 100 are held and no line is logged.
    const Case cases[] = {
        {"in the middle of a record's DLat", 2, "Race.LP", 8 + 20 * 40 + 11, 40},
        {"after a record's DLat, in its tail", 2, "race.lp", 8 + 20 * 40 + 12, 41},
        {"at exactly H x 20 bytes", 3, "Pass2.LP", 20 * 30, 30},
        {"below 20 bytes", 5, "Pit.LP", 19, 0},
        {"the head alone", 1, "Pass1.LP", 8, 0},
        {"MinRace.LP itself", 0, "MinRace.LP", 8 + 20 * 50, 50},
        {"short of the last record's tail", 4, "MaxRace.LP", 8 + 20 * kRecords - 1, std::nullopt},
        {"every record", 4, "MaxRace.LP", 8 + 20 * kRecords, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writer::WriteLapFiles(dir.path(), laps);
        writer::LapFile cut = laps[c.file];
        // Only the length is cut; the head still says 100 records. So the track keeps using 100
        // even where MinRace.LP itself is the short file.
        cut.ByteLength = c.bytes;
        // The cut file may have another spelling, such as race.lp, and the whole file under the
        // exact name would be read in its place.
        std::filesystem::remove(dir / std::string(LapFileNames[c.file]));
        writer::WriteBytes(dir / c.foundName, Serialize(cut));
        told = Told{};
        Open(path);
        std::filesystem::remove(dir / c.foundName);
        ExpectCompleted();

        std::vector<std::string> expected = uncutLog;
        if (c.held) {
            const auto loaded = std::find(expected.begin(), expected.end(),
                                          std::string(LapFileNames[c.file]) + " Loaded...");
            const std::string h = std::to_string(*c.held);
            // The "Loaded..." line carries the fixed name and this one the name on disk, so
            // "Race.LP Loaded..." is followed by "race.lp holds 41 of the 100 records the track
            // uses; from record 41 on its line runs on the centre line."
            expected.insert(loaded + 1, std::string(c.foundName) + " holds " + h + " of the " +
                                            std::to_string(kRecords) +
                                            " records the track uses; from record " + h +
                                            " on its line runs on the centre line.");
        }
        EXPECT_EQ(told.log, expected);

        // No value means that the file holds every record the track uses.
        const int32_t held = c.held.value_or(kRecords);
        const PointLine& centre = state->Points.CenterPoints();
        const PointLine& line = state->Points.LapPoints(static_cast<int>(c.file));
        for (int32_t r = 0; r < kRecords; ++r) {
            SCOPED_TRACE(r);
            const auto at = static_cast<size_t>(r);
            if (r < held) {
                EXPECT_EQ(line[at].DLat, kDLat);
                EXPECT_NE(line[at].Y, centre[at].Y);
            } else {
                // A missing record reads as a DLat of 0, which puts its point exactly on the
                // centre line, so the coordinates are compared for equality.
                EXPECT_EQ(line[at].DLat, 0.0f);
                EXPECT_EQ(line[at].X, centre[at].X);
                EXPECT_EQ(line[at].Y, centre[at].Y);
                EXPECT_EQ(line[at].Z, centre[at].Z);
            }
        }
    }
}

// Outside 1 to 10000 records the track is refused, and no file is said to be short.
TEST_F(LapFilesTest, NoShortFileLineWhenTheRecordCountIsRefused) {
    writer::LapFile tooMany = writer::UniformLap(100, 0);
    // The head claims 10001 records while the file holds 100, so it would count as short as well.
    // The log must nevertheless end without a line about that.
    tooMany.RecordCount = kMaxLapRecords + 1;
    Open(PutTrackWithLap(0, tooMany));
    ExpectStopped(OpenOutcome::Refused,
                  Error("MinRace.LP has 10001 records; 1 to 10000 are supported."), true);
    EXPECT_EQ(told.log, LoadedLog());
}

}  // namespace
}  // namespace virelap::testing
