/*
 * Composes the status line's words from the result of an open or a reload. OpenStatus is the
 * entry: a result that did not complete becomes a single part from FailurePart; a completed one
 * becomes a headline, then a warning for each short lap file, then the two checks where the result
 * holds them. The summaries of a check or of the changes can also be called alone. Nothing is kept
 * between calls, so the text depends on the arguments only.
 */
#include "session/status_text.h"

#include <algorithm>
#include <cstdio>

#include "files/track_path.h"
#include "geometry/change_rows.h"
#include "session/half_written.h"

namespace virelap {

namespace {
const char* const kSeparator = " \u00b7 ";
const char* const kStillBeingWritten = " \u2014 still being written?";

// Only exactly 1 takes the singular: 0 gives "0 joins", 1 gives "1 join".
std::string Count(int32_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "10:42:07".
std::string ClockText(const ClockTime& at) {
    // Eight characters and the terminating null fit with room to spare; snprintf cuts a longer
    // text at the buffer's end instead of writing past it.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", at.Hour, at.Minute, at.Second);
    return text;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    // The comma goes in front of a name once there is text before it, so one name stands bare and
    // an empty list gives an empty string.
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string Headline(const OpenResult& result, OpenKind kind, const std::string& name,
                     const ReloadFacts& facts) {
    // An open returns before facts is read, so its caller may leave the time at its default.
    if (kind == OpenKind::Open) {
        const int32_t segments = result.Summary.Segments;
        return "Opened " + name + ": " +
               (segments > 0 ? std::to_string(segments) + " segments" : "no segments") + ", " +
               std::to_string(result.Summary.Records) + " records";
    }
    std::string text = "Reloaded " + name + " at " + ClockText(facts.At);
    // What moved says most, where something did; else which files changed.
    if (result.Changes && ChangeRowCount(*result.Changes) > 0) {
        text += ": " + ChangeSummary(*result.Changes);
    } else if (const auto& changed = result.Summary.ChangedFiles) {
        // An unset list adds nothing after the time; a list that is set but empty says that no
        // file changed.
        text += ": " + (changed->empty() ? std::string("no file changed") : Joined(*changed));
    }
    return text;
}

// Both wordings carry the warning flag; the kind decides only whether the text asks if the file is
// still being written.
StatusPart ShortFilePart(const ShortLapFile& file, OpenKind kind) {
    const std::string counts = std::to_string(file.Held) + " of ";
    if (kind == OpenKind::ReloadAfterChange) {
        return {file.Name + " holds " + counts + std::to_string(file.Used) + " records" +
                    kStillBeingWritten,
                true};
    }
    return {file.Name + " holds " + counts + "the " + std::to_string(file.Used) + " records", true};
}

StatusPart FailurePart(const OpenResult& result, OpenKind kind, const std::string& path,
                       const std::string& name, const ReloadFacts& facts) {
    // A message about one of the lap files says which; the track's own needs
    // no second name.
    std::string about;
    // The paths are compared as text, so a message about the track file goes without a prefix only
    // where it spells the path as the caller did.
    if (result.Message && result.Message->file && *result.Message->file != path) {
        about = FileNamePart(*result.Message->file) + ": ";
    }
    const std::string text = result.Message ? result.Message->text : std::string();
    if (kind == OpenKind::Open) return {name + " not opened: " + about + text};
    // One flag decides both the suffix and the warning: a failed reload by hand stays plain text
    // even when the track file ends early.
    const bool stillWritten = kind == OpenKind::ReloadAfterChange && TrackEndsEarly(result, path);
    return {name + " not reloaded at " + ClockText(facts.At) + ": " + about + text +
                (stillWritten ? kStillBeingWritten : "") + " (the view keeps the track as it was)",
            stillWritten};
}

}  // namespace

std::string StatusMessage::Text() const {
    std::string text;
    for (const StatusPart& part : Parts) text += (text.empty() ? "" : kSeparator) + part.Text;
    return text;
}

bool StatusMessage::HasWarning() const {
    return std::any_of(Parts.begin(), Parts.end(), [](const StatusPart& p) { return p.Warning; });
}

std::string ChangeSummary(const VersionChanges& changes) {
    // One row in words: a reload that moved a thousand segments says one.
    const std::vector<ChangeRow> rows = ChangeRows(changes, 1);
    if (rows.empty()) return "nothing changed";
    // The early return leaves at least one row, so the unsigned subtraction does not wrap as long
    // as ChangeRowCount counts the rows ChangeRows makes: 4 changes leave 3 more, 1 leaves none.
    const size_t more = ChangeRowCount(changes) - 1;
    if (more == 0) return rows.front().Brief;
    return rows.front().Brief + ", and " +
           Count(static_cast<int32_t>(more), "more change", "more changes") + " (View > Changes)";
}

std::string ChangeListSummary(const std::optional<VersionChanges>& changes) {
    if (!changes) return "No previous version: the changes show after a reload.";
    const size_t rows = ChangeRowCount(*changes);
    if (rows == 0) return "Nothing changed in the last reload.";
    return Count(static_cast<int32_t>(rows), "change", "changes") + " in the last reload.";
}

std::string TrackCheckSummary(const TrackCheck& check) {
    const auto joins = static_cast<int32_t>(check.Joins.size());
    // A track without joins lands here too and reads "0 joins, all closed".
    if (check.OpenCount == 0) return Count(joins, "join", "joins") + ", all closed";
    return std::to_string(check.OpenCount) + " of " + Count(joins, "join", "joins") + " open";
}

std::string TrackCheckStatus(const TrackCheck& check) {
    const std::string text = "Track check: " + TrackCheckSummary(check);
    return check.OpenCount == 0 ? text : text + " (View > Track Check)";
}

std::string LapLinesStatus(const LapLineCheck& check) {
    const auto findings = static_cast<int32_t>(check.Findings.size());
    if (findings == 0) return "Lap lines: no findings";
    return "Lap lines: " + Count(findings, "finding", "findings") + " (View > Lap Line Check)";
}

StatusMessage OpenStatus(const OpenResult& result, OpenKind kind, const std::string& path,
                         const ReloadFacts& facts) {
    const std::string name = FileNamePart(path);
    StatusMessage message;
    if (!result.Completed()) {
        message.Parts.push_back(FailurePart(result, kind, path, name, facts));
        return message;
    }
    // Built from the text alone, the part keeps Warning at false; so do the two checks below,
    // which leaves HasWarning to the short lap files.
    message.Parts.push_back({Headline(result, kind, name, facts)});
    for (const ShortLapFile& file : result.Summary.ShortLapFiles) {
        message.Parts.push_back(ShortFilePart(file, kind));
    }
    if (result.Check) message.Parts.push_back({TrackCheckStatus(*result.Check)});
    if (result.LineCheck) message.Parts.push_back({LapLinesStatus(*result.LineCheck)});
    return message;
}

std::string OpenStatusText(const OpenResult& result, OpenKind kind, const std::string& path,
                           const ReloadFacts& facts) {
    return OpenStatus(result, kind, path, facts).Text();
}

}  // namespace virelap
