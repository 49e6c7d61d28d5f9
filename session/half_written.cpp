/*
 * Tells from an open's result whether it met a file still being written: a completed open counts
 * when a lap file was short, one that ended early when its end-of-file message names the track
 * itself.
 */
#include "session/half_written.h"

#include "files/io_status.h"

namespace virelap {

bool TrackEndsEarly(const OpenResult& result, const std::string& path) {
    const std::optional<UserMessage>& message = result.Message;
    return !result.Completed() && message && message->kind == UserMessage::Kind::Io &&
           message->text == IoStatus::EndOfFile().Text() && message->file == path;
}

bool LooksHalfWritten(const OpenResult& result, const std::string& path) {
    if (result.Completed()) return !result.Summary.ShortLapFiles.empty();
    return TrackEndsEarly(result, path);
}

}  // namespace virelap
