#include "session/status_text.h"

#include "files/track_path.h"
#include "geometry/change_rows.h"

namespace virelap {

namespace {
const char* const kSeparator = " \u00b7 ";

std::string Count(int32_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
}  // namespace

std::string TrackCheckSummary(const TrackCheck& check) {
    const auto joins = static_cast<int32_t>(check.Joins.size());
    if (check.OpenCount == 0) return Count(joins, "join", "joins") + ", all closed";
    return std::to_string(check.OpenCount) + " of " + Count(joins, "join", "joins") + " open";
}

std::string TrackCheckStatus(const TrackCheck& check) {
    const std::string text = "Track check: " + TrackCheckSummary(check);
    return check.OpenCount == 0 ? text : text + " (View > Track Check)";
}

std::string ChangeSummary(const VersionChanges& changes) {
    // One row in words: a reload that moved a thousand segments says one.
    const std::vector<ChangeRow> rows = ChangeRows(changes, 1);
    if (rows.empty()) return "nothing changed";
    const size_t more = ChangeRowCount(changes) - 1;
    if (more == 0) return rows.front().Brief;
    return rows.front().Brief + ", and " +
           Count(static_cast<int32_t>(more), "more change", "more changes") + " (View > Changes)";
}

std::string OpenStatusText(const OpenResult& result, OpenKind kind, const std::string& path) {
    const std::string name = FileNamePart(path);
    if (result.Completed()) {
        const int32_t segments = result.Summary.Segments;
        const std::string counts =
            (segments > 0 ? std::to_string(segments) + " segments" : "no segments") + ", " +
            std::to_string(result.Summary.Records) + " records";
        std::string text = std::string(kind == OpenKind::Open ? "Opened " : "Reloaded ") + name +
                           ": " + (result.Changes ? ChangeSummary(*result.Changes) : counts);
        if (result.Check) text += kSeparator + TrackCheckStatus(*result.Check);
        return text;
    }
    // A message about one of the lap files says which; the track's own needs
    // no second name.
    std::string about;
    if (result.Message && result.Message->file && *result.Message->file != path) {
        about = FileNamePart(*result.Message->file) + ": ";
    }
    const std::string text = name + (kind == OpenKind::Open ? " not opened: " : " not reloaded: ") +
                             about + (result.Message ? result.Message->text : std::string());
    return kind == OpenKind::Open ? text : text + " (the view keeps the track as it was)";
}

}  // namespace virelap
