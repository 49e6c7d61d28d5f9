// Finding the TRK member of a DAT archive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/dat_lookup.h"
#include "tests/support/open_fixture.h"

namespace virelap::testing {
namespace {

using writer::Bytes;
using writer::DatArchive;

class DatArchiveTest : public OpenFixture {
  protected:
    // Two members told apart by their unnamed header word.
    static Bytes Member(int32_t tag) {
        // The open carries this word through to the loaded track's header, so a test can read
        // there which member was taken.
        writer::TrkFile trk = SimpleTrk();
        trk.Unknown6 = tag;
        return Serialize(trk);
    }
    // Neither name matches track.dat, so a test has to rename an entry, or add one, before the
    // archive opens. The offsets stay as packed, which keeps entry and member paired.
    DatArchive TwoMembers() const {
        return writer::PackDat({{"FIRST.TRK", Member(1)}, {"SECOND.TRK", Member(2)}});
    }
    // The archive's own name decides which member is looked for: track.dat asks for TRACK.TRK. The
    // lap files are put beside it so that an open which finds its member can complete.
    OpenOutcome OpenDat(const DatArchive& dat, const std::string& name = "track.dat") {
        writer::WriteLapFiles(dir.path(), SimpleLaps());
        return Open(Put(name, Serialize(dat)));
    }
};

TEST_F(DatArchiveTest, EntryNamesMatchByTheirRules) {
    struct Case {
        const char* what;
        std::vector<std::string> names;  // of the two entries, which point to member 1 and 2
        // Empty leaves the count to the writer, which then covers both entries, as the matches on
        // the second entry show.
        std::optional<uint16_t> entryCount;
        int32_t member;  // the member read, 0 for none
    };
    // A name counts up to its first NUL and must then match as a whole, letter case aside. The NUL
    // case gives its length, 9 + 1 + 2 = 12, because a string made from the bare literal would end
    // at the NUL and lose the two bytes after it.
    const Case cases[] = {
        {"exact", {"TRACK.TRK", "OTHER.TRK"}, {}, 1},
        {"lower case", {"OTHER.TRK", "track.trk"}, {}, 2},
        {"mixed case", {"Track.Trk", "OTHER.TRK"}, {}, 1},
        {"bytes after the NUL", {std::string("TRACK.TRK\0XY", 12), "OTHER.TRK"}, {}, 1},
        {"the last of two wins", {"TRACK.TRK", "track.trk"}, {}, 2},
        {"a longer name", {"TRACK.TRKX", "TRACK.TR"}, {}, 0},
        {"a trailing space", {"TRACK.TRK ", "OTHER.TRK"}, {}, 0},
        {"no entries counted", {"TRACK.TRK", "TRACK.TRK"}, uint16_t{0}, 0},
        {"beyond the count", {"OTHER.TRK", "TRACK.TRK"}, uint16_t{1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatArchive dat = TwoMembers();
        dat.Entries[0].Name = c.names[0];
        dat.Entries[1].Name = c.names[1];
        dat.EntryCount = c.entryCount;
        told = Told{};
        // This also writes the track.dat that the lookup below reads, so it has to come first.
        OpenDat(dat);
        // The lookup alone, as a search for tracks asks it, agrees.
        EXPECT_EQ(LookUpDatTrack((dir / "track.dat").string()),
                  c.member != 0 ? DatLookup::HoldsItsTrack : DatLookup::NoTrackOfItsName);
        if (c.member == 0) {
            ExpectStopped(OpenOutcome::Refused, Error("Not a valid track DAT file."), true);
        } else {
            ExpectCompleted();
            EXPECT_EQ(state->track->Tables.TrkHeader.Unknown6, c.member);
        }
    }
}

TEST_F(DatArchiveTest, EveryCountedSlotIsScanned) {
    DatArchive dat = TwoMembers();
    // The slots between the two packed entries and the last one are filled with default entries.
    // The only match sits in slot 4000 and points to the second member, so a scan that ended early
    // would miss it.
    dat.Entries.resize(kMaxDatEntries);
    dat.Entries.back() = {"TRACK.TRK", dat.Members[1].Offset};
    dat.EntryCount = kMaxDatEntries;
    OpenDat(dat);
    ExpectCompleted();
    EXPECT_EQ(state->track->Tables.TrkHeader.Unknown6, 2);
    EXPECT_EQ(state->track->Tables.DatDirectory.EntryCount, kMaxDatEntries);
}

TEST_F(DatArchiveTest, MoreThan4000EntriesAreRefused) {
    DatArchive dat = writer::PackDat({{"TRACK.TRK", Member(1)}});
    // The one entry present would match, so the refusal rests on the count alone.
    dat.EntryCount = kMaxDatEntries + 1;
    OpenDat(dat);
    ExpectStopped(OpenOutcome::Refused,
                  Error("track.dat lists 4001 entries; at most 4000 are supported."), true);
}

// Nine characters and ".TRK" fill the 13 of a name field. Here the base has ten, so the wanted
// name cannot be stored whole, and "longname10.tr", which just fits with 13, is not taken for it.
TEST_F(DatArchiveTest, ABaseNameLongerThanNineNeverMatches) {
    // LONGNAME10.TRK has 14 characters; a name field holds 13.
    OpenDat(writer::PackDat({{"LONGNAME10.TRK", Member(1)}, {"longname10.tr", Member(2)}}),
            "longname10.dat");
    ExpectStopped(OpenOutcome::Refused, Error("Not a valid track DAT file."), true);
}

TEST_F(DatArchiveTest, RefusalsNameTheMemberInItsArchive) {
    writer::TrkFile trk = SimpleTrk();
    trk.SegmentCount = 1001;
    OpenDat(writer::PackDat({{"TRACK.TRK", Serialize(trk)}}), "track.dat");
    ExpectStopped(OpenOutcome::Refused,
                  Error("TRACK.TRK in track.dat has 1001 segments; at most 1000 are supported."),
                  true);
}

// An archive holds its track when its directory lists the member, even where
// the open then fails on the member itself; it is another program's file
// only where it can be read and names no such member.
TEST_F(DatArchiveTest, WhetherAFileHoldsItsTrackIsTheLookupAlone) {
    const Bytes whole = Serialize(writer::PackDat({{"TRACK.TRK", Member(1)}}));
    DatArchive farOff = writer::PackDat({{"TRACK.TRK", Member(1)}});
    // The lookup reads the directory and does not go to the member, so an offset that no seek
    // accepts still counts as holding the track. The same offset makes the open fail in
    // FailedReadsAndSeeks.
    farOff.Entries[0].Offset = uint32_t{1} << 31;
    DatArchive tooMany = writer::PackDat({{"TRACK.TRK", Member(1)}});
    tooMany.EntryCount = kMaxDatEntries + 1;
    struct Case {
        const char* what;
        std::optional<Bytes> bytes;  // none: no file
        DatLookup found;
    };
    // A directory cut short is Unreadable only if what is left names the track. The cut at 10 KiB
    // keeps the first entry whole; the cut at 2 + 12 keeps the count and 12 bytes of an entry
    // whose name field alone takes 13, so no name is found. The 500 bytes of 7 give a count of
    // 0x0707 = 1799, which is within the limit, and no match.
    const Case cases[] = {
        {"an archive with its member", whole, DatLookup::HoldsItsTrack},
        {"the member beyond any file position", Serialize(farOff), DatLookup::HoldsItsTrack},
        {"cut within a directory that names it", writer::Cut(whole, 10 * 1024),
         DatLookup::Unreadable},
        {"cut within its entry", writer::Cut(whole, 2 + 12), DatLookup::NoTrackOfItsName},
        {"a short file of another program", Bytes(500, 7), DatLookup::NoTrackOfItsName},
        {"an empty file", Bytes{}, DatLookup::NoTrackOfItsName},
        {"too many entries", Serialize(tooMany), DatLookup::NoTrackOfItsName},
        {"no file", std::nullopt, DatLookup::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file of the case before, which the case without a file would otherwise find.
        std::filesystem::remove(dir / "track.dat");
        if (c.bytes) Put("track.dat", *c.bytes);
        EXPECT_EQ(LookUpDatTrack((dir / "track.dat").string()), c.found);
    }
    EXPECT_EQ(LookUpDatTrack(dir.path().string()), DatLookup::Unreadable);  // a folder
    const std::filesystem::path fifo = dir / "fifo.dat";
    // A plain blocking open for reading would wait here for a writer that never comes and hang the
    // test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(LookUpDatTrack(fifo.string()),
              DatLookup::Unreadable);  // and never waits for a writer
}

TEST_F(DatArchiveTest, FailedReadsAndSeeks) {
    const Bytes whole = Serialize(writer::PackDat({{"TRACK.TRK", Member(1)}}));
    struct Case {
        const char* what;
        std::optional<size_t> cutAt;
        std::optional<uint32_t> offset;
        const char* text;
    };
    // The cuts and offsets each miss by a known amount: size - 91 leaves 91 bytes where 92 are
    // needed. An offset 1000 past the end can still be sought, and the read then fails; from 2^31
    // on the seek itself fails with error 22.
    const Case cases[] = {
        {"directory cut short", size_t{kDatDirectoryBytes - 1}, {}, "Read beyond end of file"},
        {"member cut short", whole.size() - 1, {}, "Read beyond end of file"},
        {"under 92 bytes left",
         {},
         static_cast<uint32_t>(whole.size() - 91),
         "Read beyond end of file"},
        {"offset past the end",
         {},
         static_cast<uint32_t>(whole.size() + 1000),
         "Read beyond end of file"},
        {"offset 2^31", {}, uint32_t{1} << 31, "I/O error 22"},
        {"offset 2^32 - 1", {}, UINT32_MAX, "I/O error 22"},
    };
    // Written once, since the loop replaces only track.dat. With the laps in place, the failure
    // can come only from the archive.
    writer::WriteLapFiles(dir.path(), SimpleLaps());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatArchive dat = writer::PackDat({{"TRACK.TRK", Member(1)}});
        // The offset is changed before the archive is serialized, while a cut applies to the
        // finished bytes.
        if (c.offset) dat.Entries[0].Offset = *c.offset;
        Bytes bytes = Serialize(dat);
        if (c.cutAt) bytes = writer::Cut(bytes, *c.cutAt);
        told = Told{};
        const std::string path = Put("track.dat", bytes);
        Open(path);
        ExpectStopped(OpenOutcome::IoFailed, IoError(c.text), false);
        // The report is about the archive, as chosen.
        EXPECT_EQ(told.dialogFiles, std::vector<std::optional<std::string>>{path});
    }
}

}  // namespace
}  // namespace virelap::testing
