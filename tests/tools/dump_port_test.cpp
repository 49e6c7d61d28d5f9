/*
 * Drives a DumpPort by hand through the calls of a track open and checks what it keeps and what it
 * echoes. BeginOpen starts a record and holds the path that ChooseTrackFile then hands out, beeps
 * and dialogs go into that record, and EndOpen sets whether it completed. Log lines are kept apart
 * from the records, in one list for all opens.
 */
#include "tools/dump/dump_port.h"

#include <gtest/gtest.h>

#include <sstream>

namespace virelap::dump {
namespace {

// What the open command does to the port in one refused open.
void RefusedOpen(DumpPort& port, const std::string& path) {
    port.BeginOpen(path);
    EXPECT_EQ(port.ChooseTrackFile(), path);
    port.AddLogLine("TRK Loaded...");
    port.RepaintNow();
    port.Beep();
    port.ShowError("Not a valid GPL TRK file.", std::nullopt);
    port.EndOpen(false);
}

TEST(DumpPortTest, RecordsEachOpenAndTheWholeLog) {
    // Both streams may be null: the records and the log are kept all the same.
    DumpPort port(nullptr, nullptr);
    RefusedOpen(port, "a/one.trk");
    port.BeginOpen("two.dat");
    EXPECT_EQ(port.ChooseTrackFile(), "two.dat");
    EXPECT_EQ(port.ChooseTrackFile(), std::nullopt);  // a second dialog is cancelled
    port.ShowIoError("File not found", "two/Pass2.LP");
    port.AddLogLine("second");
    port.EndOpen(true);

    ASSERT_EQ(port.Opens().size(), 2u);
    const OpenRecord& first = port.Opens()[0];
    EXPECT_EQ(first.path, "a/one.trk");
    EXPECT_FALSE(first.completed);
    EXPECT_EQ(first.beeps, 1);
    EXPECT_EQ(first.dialogs,
              (std::vector<DialogRecord>{
                  {DialogRecord::Kind::Error, "Not a valid GPL TRK file.", std::nullopt}}));
    const OpenRecord& second = port.Opens()[1];
    EXPECT_TRUE(second.completed);
    EXPECT_EQ(second.beeps, 0);
    EXPECT_EQ(
        second.dialogs,
        (std::vector<DialogRecord>{{DialogRecord::Kind::Io, "File not found", "two/Pass2.LP"}}));
    EXPECT_EQ(port.Log(), (std::vector<std::string>{"", "TRK Loaded...", "second"}));
}

TEST(DumpPortTest, EchoesLogLinesToOneStreamAndDialogsToTheOther) {
    std::ostringstream log;
    std::ostringstream dialogs;
    DumpPort port(&log, &dialogs);
    RefusedOpen(port, "one.trk");
    port.BeginOpen("two.trk");
    // No EndOpen follows, so the dialog has to reach its stream when it is shown. The file name is
    // left out of the echo.
    port.ShowIoError("Read beyond end of file", "two.trk");
    EXPECT_EQ(log.str(), "TRK Loaded...\n");  // the initial empty line is no added line
    EXPECT_EQ(dialogs.str(),
              "error: Not a valid GPL TRK file.\n"
              "error: Read beyond end of file\n");
}

}  // namespace
}  // namespace virelap::dump
