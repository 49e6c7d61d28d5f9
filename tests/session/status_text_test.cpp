// What the status line says after an open or a reload.
#include "session/status_text.h"

#include <gtest/gtest.h>

namespace virelap {
namespace {

OpenResult Completed(int32_t segments, int32_t records, int32_t openJoins, int32_t joins) {
    OpenResult result;
    result.Outcome = OpenOutcome::Completed;
    result.Summary.Segments = segments;
    result.Summary.Records = records;
    TrackCheck check;
    check.Joins.resize(static_cast<size_t>(joins));
    check.OpenCount = openJoins;
    result.Check = check;
    return result;
}

OpenResult Ended(UserMessage::Kind kind, const std::string& text, std::optional<std::string> file) {
    OpenResult result;
    result.Outcome = kind == UserMessage::Kind::Io ? OpenOutcome::IoFailed : OpenOutcome::Refused;
    result.Message = UserMessage{kind, text, std::move(file), false};
    return result;
}

TEST(StatusTextTest, SaysWhatEachOpenDid) {
    const std::string track = "/tracks/harbour/HARBOUR.TRK";
    struct Case {
        const char* name;
        OpenResult result;
        OpenKind kind;
        std::string text;
    };
    const Case cases[] = {
        {"opened", Completed(75, 2000, 0, 75), OpenKind::Open,
         "Opened HARBOUR.TRK: 75 segments, 2000 records \u00b7 Track check: 75 joins, all closed"},
        {"reloaded with open joins", Completed(75, 2000, 2, 75), OpenKind::ReloadAfterChange,
         "Reloaded HARBOUR.TRK: 75 segments, 2000 records \u00b7 Track check: 2 of 75 joins open "
         "(View > Track Check)"},
        {"one join", Completed(1, 10, 0, 1), OpenKind::Open,
         "Opened HARBOUR.TRK: 1 segments, 10 records \u00b7 Track check: 1 join, all closed"},
        // A count of segments below one is a track without segments.
        {"a negative count", Completed(-5, 100, 0, 0), OpenKind::Open,
         "Opened HARBOUR.TRK: no segments, 100 records \u00b7 Track check: 0 joins, all closed"},
        {"no segments", Completed(0, 100, 0, 0), OpenKind::Reload,
         "Reloaded HARBOUR.TRK: no segments, 100 records \u00b7 Track check: 0 joins, all "
         "closed"},
        {"a lap file is named",
         Ended(UserMessage::Kind::Io, "File not found", "/tracks/harbour/Pass2.LP"), OpenKind::Open,
         "HARBOUR.TRK not opened: Pass2.LP: File not found"},
        {"the track's own file is not named twice",
         Ended(UserMessage::Kind::Io, "Read beyond end of file", track), OpenKind::Reload,
         "HARBOUR.TRK not reloaded: Read beyond end of file (the view keeps the track as it was)"},
        {"a refusal that names its file",
         Ended(UserMessage::Kind::Error,
               "HARBOUR.TRK has 1200 segments; at most 1000 are supported.", std::nullopt),
         OpenKind::ReloadAfterChange,
         "HARBOUR.TRK not reloaded: HARBOUR.TRK has 1200 segments; at most 1000 are supported. "
         "(the view keeps the track as it was)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenStatusText(c.result, c.kind, track), c.text);
    }
}

}  // namespace
}  // namespace virelap
