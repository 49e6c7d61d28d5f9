#include "tools/dump/open_record.h"

#include <gtest/gtest.h>

#include <sstream>

namespace virelap::dump {
namespace {

OpenResult Refused() {
    OpenResult result;
    result.Outcome = OpenOutcome::Refused;
    result.Log = {"TRK Loaded..."};
    result.Message =
        UserMessage{UserMessage::Kind::Error, "Not a valid GPL TRK file.", {}, true, {}};
    return result;
}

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
    ASSERT_EQ(failed.dialogs.size(), 1u);
    EXPECT_EQ(failed.dialogs[0].file, "two/Pass2.LP");

    OpenResult completed;
    completed.Outcome = OpenOutcome::Completed;
    const OpenRecord good = RecordOpen("three.trk", completed);
    EXPECT_TRUE(good.completed);
    EXPECT_EQ(good.beeps, 0);
    EXPECT_TRUE(good.dialogs.empty());
}

TEST(OpenRecordTest, EchoesLogLinesToOneStreamAndTheMessageToTheOther) {
    std::ostringstream log;
    std::ostringstream errors;
    EchoOpen(Refused(), &log, &errors);
    EchoOpen(FailedOnPass2(), &log, &errors);
    EXPECT_EQ(log.str(), "TRK Loaded...\nTRK Loaded...\nMinRace.LP Loaded...\n");
    EXPECT_EQ(errors.str(),
              "error: Not a valid GPL TRK file.\n"
              "error: File not found\n");
    std::ostringstream quiet;
    EchoOpen(Refused(), nullptr, &quiet);
    EXPECT_EQ(quiet.str(), "error: Not a valid GPL TRK file.\n");
}

}  // namespace
}  // namespace virelap::dump
