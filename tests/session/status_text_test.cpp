// The status line's words after each kind of open: what completed, what
// changed on a reload and when, the lap files still short, and why an open did
// not complete.
#include "session/status_text.h"

#include <gtest/gtest.h>

namespace virelap {
namespace {

// Builds a completed open whose track check has 1 open join of 75, so each completed case below
// can end with the same kCheck part. A changed list left at nullopt means the changes are not
// known, which reads differently from an empty list, where no file changed. LineCheck stays unset,
// and OpenStatus then adds no part about the lap lines.
OpenResult Completed(std::vector<ShortLapFile> shortFiles = {},
                     std::optional<std::vector<std::string>> changed = std::nullopt) {
    OpenResult result;
    result.Outcome = OpenOutcome::Completed;
    result.Summary.Segments = 75;
    result.Summary.Records = 2000;
    result.Summary.ShortLapFiles = std::move(shortFiles);
    result.Summary.ChangedFiles = std::move(changed);
    TrackCheck check;
    check.Joins.resize(75);
    check.OpenCount = 1;
    result.Check = check;
    return result;
}

// The outcome follows the kind of message: Io gives IoFailed, any other kind gives Refused. The
// file in the message may be the track or one of its lap files, and the expected words depend on
// which.
OpenResult Failed(UserMessage::Kind kind, std::string text, std::optional<std::string> file) {
    OpenResult result;
    result.Outcome = kind == UserMessage::Kind::Io ? OpenOutcome::IoFailed : OpenOutcome::Refused;
    result.Message = UserMessage{kind, std::move(text), std::move(file), false, std::nullopt};
    return result;
}

// The folders in front matter: the expected texts name HARBOUR.TRK alone, so a status that showed
// the whole path would fail.
const std::string kPath = "tracks/harbour/HARBOUR.TRK";
const char* const kCheck = "Track check: 1 of 75 joins open (View > Track Check)";

TEST(StatusTextTest, EachOpenSaysWhatItDidInParts) {
    const ShortLapFile race{"Race.LP", 1000, 2000};
    // Hour, minute and second of the reload. The case with 9, 5, 0 expects 09:05:00, so each field
    // is padded to two digits.
    const ReloadFacts at{{10, 42, 7}};
    struct Case {
        const char* name;
        OpenResult result;
        OpenKind kind;
        ReloadFacts facts;
        std::vector<StatusPart> parts;
    };
    // The rows differ in one thing at a time. An open never shows the time, even when it is given
    // one. A file in the message that is the track itself is not named twice, while Pass2.LP is
    // put before the text. A short lap file is a warning after any open, but only a reload after a
    // change asks whether it is still being written; a track cut short is likewise a warning only
    // there.
    const Case cases[] = {
        {"open",
         Completed(),
         OpenKind::Open,
         {},
         {{"Opened HARBOUR.TRK: 75 segments, 2000 records"}, {kCheck}}},
        {"open, a short lap file",
         Completed({race}),
         OpenKind::Open,
         at,
         {{"Opened HARBOUR.TRK: 75 segments, 2000 records"},
          {"Race.LP holds 1000 of the 2000 records", true},
          {kCheck}}},
        {"reload, one file changed",
         Completed({}, {{"Race.LP"}}),
         OpenKind::Reload,
         at,
         {{"Reloaded HARBOUR.TRK at 10:42:07: Race.LP"}, {kCheck}}},
        {"reload after a change, two files",
         Completed({}, {{"HARBOUR.TRK", "Pit.LP"}}),
         OpenKind::ReloadAfterChange,
         {{9, 5, 0}},
         {{"Reloaded HARBOUR.TRK at 09:05:00: HARBOUR.TRK, Pit.LP"}, {kCheck}}},
        {"reload, nothing changed",
         Completed({}, {{}}),
         OpenKind::Reload,
         at,
         {{"Reloaded HARBOUR.TRK at 10:42:07: no file changed"}, {kCheck}}},
        {"reload, changes not known",
         Completed(),
         OpenKind::Reload,
         at,
         {{"Reloaded HARBOUR.TRK at 10:42:07"}, {kCheck}}},
        {"reload by hand, a short lap file",
         Completed({race}, {{"Race.LP"}}),
         OpenKind::Reload,
         at,
         {{"Reloaded HARBOUR.TRK at 10:42:07: Race.LP"},
          {"Race.LP holds 1000 of the 2000 records", true},
          {kCheck}}},
        {"reload after a change, a short lap file",
         Completed({race}, {{"Race.LP"}}),
         OpenKind::ReloadAfterChange,
         at,
         {{"Reloaded HARBOUR.TRK at 10:42:07: Race.LP"},
          {"Race.LP holds 1000 of 2000 records \u2014 still being written?", true},
          {kCheck}}},
        {"open refused",
         Failed(UserMessage::Kind::Error, "Not a valid GPL TRK file.", kPath),
         OpenKind::Open,
         {},
         {{"HARBOUR.TRK not opened: Not a valid GPL TRK file."}}},
        {"open of a lap file failed",
         Failed(UserMessage::Kind::Io, "File not found", "tracks/harbour/Pass2.LP"),
         OpenKind::Open,
         {},
         {{"HARBOUR.TRK not opened: Pass2.LP: File not found"}}},
        {"reload failed",
         Failed(UserMessage::Kind::Io, "File not found", "tracks/harbour/Pass2.LP"),
         OpenKind::ReloadAfterChange,
         at,
         {{"HARBOUR.TRK not reloaded at 10:42:07: Pass2.LP: File not found (the view keeps the "
           "track as it was)"}}},
        {"reload by hand of a track cut short",
         Failed(UserMessage::Kind::Io, "Read beyond end of file", kPath),
         OpenKind::Reload,
         at,
         {{"HARBOUR.TRK not reloaded at 10:42:07: Read beyond end of file (the view keeps the "
           "track as it was)"}}},
        {"reload after a change of a track cut short",
         Failed(UserMessage::Kind::Io, "Read beyond end of file", kPath),
         OpenKind::ReloadAfterChange,
         at,
         {{"HARBOUR.TRK not reloaded at 10:42:07: Read beyond end of file \u2014 still being "
           "written? (the view keeps the track as it was)",
           true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StatusMessage message = OpenStatus(c.result, c.kind, kPath, c.facts);
        EXPECT_EQ(message.Parts, c.parts);
        // The whole message warns if a single part does, and its text is the parts joined by a
        // middle dot, with none before the first. Both are worked out here from the expected
        // parts, so the joining is checked apart from the parts themselves.
        bool warning = false;
        std::string text;
        for (const StatusPart& part : c.parts) {
            warning = warning || part.Warning;
            text += (text.empty() ? "" : " \u00b7 ") + part.Text;
        }
        EXPECT_EQ(message.HasWarning(), warning);
        EXPECT_EQ(message.Text(), text);
        // The plain text form has to agree with the parts, or the two would tell different things
        // about one open.
        EXPECT_EQ(OpenStatusText(c.result, c.kind, kPath, c.facts), text);
    }
}

// The lap line check's part follows the track check's, with the count of
// its findings and where they are listed, or that there are none.
TEST(StatusTextTest, TheLapLinesFindingsFollowTheTrackCheck) {
    // Zero, one and several findings each have their own wording: none points to no menu item, and
    // one takes the singular.
    struct Case {
        size_t findings;
        const char* says;
    };
    const Case cases[] = {
        {0, "Lap lines: no findings"},
        {1, "Lap lines: 1 finding (View > Lap Line Check)"},
        {3, "Lap lines: 3 findings (View > Lap Line Check)"},
    };
    for (const Case& c : cases) {
        OpenResult result = Completed();
        // An engaged LineCheck is what brings in the third part, even with no findings in it.
        result.LineCheck = LapLineCheck{};
        // Only the number of findings counts for the text, so default ones will do.
        result.LineCheck->Findings.resize(c.findings);
        const StatusMessage message = OpenStatus(result, OpenKind::Open, kPath);
        // Stops the test before the indexing below could run past the parts.
        ASSERT_EQ(message.Parts.size(), 3u);
        EXPECT_EQ(message.Parts[1].Text, kCheck);
        EXPECT_EQ(message.Parts[2].Text, c.says);
        EXPECT_FALSE(message.Parts[2].Warning);
    }
}

// A count below zero must not reach the status line as a number: -5 segments reads "no segments",
// while the records are still counted.
TEST(StatusTextTest, ATrackWithoutSegmentsSaysSo) {
    OpenResult result = Completed();
    result.Summary.Segments = -5;
    EXPECT_EQ(OpenStatus(result, OpenKind::Open, kPath).Parts.front().Text,
              "Opened HARBOUR.TRK: no segments, 2000 records");
}

}  // namespace
}  // namespace virelap
