/*
 * Checks how the result of opening a track is kept and reported, using results built by hand, so
 * no track is read. RecordOpen turns a result into a record with its beeps and message boxes.
 * EchoOpen sends the log to one stream and the message to another, and ErrorLine words that
 * message. Expected folders depend on the working folder of the test run, which Absolute looks up.
 */
#include "tools/dump/open_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace virelap::dump {
namespace {

// A refusal whose message names no file and has its fourth value set; that value is what makes
// RecordOpen count one beep.
OpenResult Refused() {
    OpenResult result;
    result.Outcome = OpenOutcome::Refused;
    result.Log = {"TRK Loaded..."};
    result.Message =
        UserMessage{UserMessage::Kind::Error, "Not a valid GPL TRK file.", {}, true, {}};
    return result;
}

// A failure part of the way through: the log holds what was loaded before it, and the message
// names the lap file, not the track. Its fourth value is false, so there is no beep.
OpenResult FailedOnPass2() {
    OpenResult result;
    result.Outcome = OpenOutcome::IoFailed;
    result.Log = {"TRK Loaded...", "MinRace.LP Loaded..."};
    result.Message =
        UserMessage{UserMessage::Kind::Io, "File not found", "two/Pass2.LP", false, {}};
    return result;
}

TEST(OpenRecordTest, KeepsThePathTheOutcomeTheBeepAndTheBox) {
    const OpenRecord refused = RecordOpen("a/one.trk", Refused());
    EXPECT_EQ(refused.path, "a/one.trk");
    EXPECT_FALSE(refused.completed);
    EXPECT_EQ(refused.beeps, 1);
    EXPECT_EQ(refused.dialogs, std::vector<UserMessage>{*Refused().Message});

    const OpenRecord failed = RecordOpen("two/TWO.TRK", FailedOnPass2());
    EXPECT_EQ(failed.beeps, 0);
    // Stops the test before dialogs[0] is read from an empty list.
    ASSERT_EQ(failed.dialogs.size(), 1u);
    EXPECT_EQ(failed.dialogs[0].file, "two/Pass2.LP");

    OpenResult completed;
    completed.Outcome = OpenOutcome::Completed;
    const OpenRecord good = RecordOpen("three.trk", completed);
    EXPECT_TRUE(good.completed);
    EXPECT_EQ(good.beeps, 0);
    EXPECT_TRUE(good.dialogs.empty());
}

// The folder of a path as the error line names it: absolute.
std::string Absolute(const std::string& folder) {
    const std::string working = std::filesystem::current_path().string();
    // Joined as plain text, so a ".." in the folder stays as written; the folder must be relative.
    return folder.empty() ? working : working + "/" + folder;
}

TEST(OpenRecordTest, EchoesLogLinesToOneStreamAndTheMessageToTheOther) {
    std::ostringstream log;
    std::ostringstream errors;
    EchoOpen("one/ONE.TRK", Refused(), &log, &errors);
    EchoOpen("two/TWO.TRK", FailedOnPass2(), &log, &errors);
    // Both calls add to the same streams: the log lines of the two opens follow each other, and
    // each open adds one error line.
    EXPECT_EQ(log.str(), "TRK Loaded...\nTRK Loaded...\nMinRace.LP Loaded...\n");
    EXPECT_EQ(errors.str(), "error: ONE.TRK (in " + Absolute("one") +
                                "): Not a valid GPL TRK file.\n"
                                "error: Pass2.LP (in " +
                                Absolute("two") + "): File not found\n");
    std::ostringstream quiet;
    // Without a log stream the log lines are dropped, while the error line is still written.
    EchoOpen("one.trk", Refused(), nullptr, &quiet);
    EXPECT_EQ(quiet.str(), "error: one.trk (in " + Absolute("") + "): Not a valid GPL TRK file.\n");
}

// The line names the file the message is about and its folder, made absolute
// without resolving what a ".." might lead through.
TEST(OpenRecordTest, TheErrorLineNamesTheFileAndItsFolder) {
    using Kind = UserMessage::Kind;
    struct Case {
        const char* what;
        std::string path;
        UserMessage message;
        std::string line;
    };
    // The file of the message, where there is one, gives both name and folder; otherwise the path
    // of the track does. In "a/./b/../T1.DAT" the "." goes and the ".." stays, giving "a/b/..",
    // since b may be a link to a folder elsewhere. A closing slash is not taken for an empty name,
    // and the folder of a file in the root is "/".
    const Case cases[] = {
        {"a lap file that cannot be opened",
         "/home/me/tracks/harbour/HARBOUR.TRK",
         {Kind::Io, "File not found", "/home/me/tracks/harbour/Pass2.LP", false, std::nullopt},
         "error: Pass2.LP (in /home/me/tracks/harbour): File not found"},
        {"the track file that cannot be read",
         "t/short.trk",
         {Kind::Io, "Read beyond end of file", "t/short.trk", false, std::nullopt},
         "error: short.trk (in " + Absolute("t") + "): Read beyond end of file"},
        {"a lap file of another game, by the file of the message",
         "T.TRK",
         {Kind::Error, "The file is a N4/N2002/N2003 Lap File", "RACE.LP", false, std::nullopt},
         "error: RACE.LP (in " + Absolute("") + "): The file is a N4/N2002/N2003 Lap File"},
        {"a refusal of the track data",
         "a/./b/../T1.DAT",
         {Kind::Error, "Not a valid track DAT file.", std::nullopt, true, std::nullopt},
         "error: T1.DAT (in " + Absolute("a/b/..") + "): Not a valid track DAT file."},
        {"a refusal that names its lap file: the track's folder holds it",
         "/t/X.TRK",
         {Kind::Error, "Pit.LP is 7 bytes long; a lap file holds at least 8 bytes.", std::nullopt,
          true, std::nullopt},
         "error: X.TRK (in /t): Pit.LP is 7 bytes long; a lap file holds at least 8 bytes."},
        {"a folder given with its slash",
         "/t/HARBOUR/",
         {Kind::Io, "I/O error 21", "/t/HARBOUR/", false, std::nullopt},
         "error: HARBOUR (in /t): I/O error 21"},
        {"a track in the root",
         "/T.TRK",
         {Kind::Error, "Not a valid GPL TRK file.", std::nullopt, true, std::nullopt},
         "error: T.TRK (in /): Not a valid GPL TRK file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ErrorLine gives the text without a line end; the "\n" seen in the test above comes with
        // EchoOpen.
        EXPECT_EQ(ErrorLine(c.path, c.message), c.line);
    }
}

}  // namespace
}  // namespace virelap::dump
