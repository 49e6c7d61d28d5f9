/*
 * Works out the extra lines an error box shows below its message. MessageDetail looks at the
 * message's kind and text and at the file on disk to say what is wrong, and InformativeText puts
 * that detail above the file's name and folder. The detail has to be stored in the message before
 * InformativeText is called, since it does not work it out itself.
 */
#include "session/message_detail.h"

#include <filesystem>
#include <system_error>

#include "files/io_status.h"
#include "files/track_path.h"
#include "files/zip_path.h"
#include "model/track_tables.h"

namespace virelap {

namespace {

// "HARBOUR" of "tracks/HARBOUR" and of "tracks/HARBOUR/".
std::string LastName(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return FileNamePart(path);
}

}  // namespace

std::optional<std::string> MessageDetail(const UserMessage& message, const std::string& trackPath) {
    if (!message.file) return std::nullopt;
    const std::string& file = *message.file;
    const bool track = file == trackPath;
    std::error_code error;
    const std::filesystem::path onDisk(file);
    // The overload with an error code returns false for a path it cannot look up, instead of
    // throwing.
    if (message.kind == UserMessage::Kind::Io && std::filesystem::is_directory(onDisk, error)) {
        return LastName(file) + " is a folder, not a " + (track ? "track" : "lap") + " file.";
    }
    const bool cutShort =
        message.kind == UserMessage::Kind::Io && message.text == IoStatus::EndOfFile().Text();
    // An archive is left out because its own size says nothing about the track inside it.
    // Upper-casing first makes ".dat" count too.
    if (cutShort && track && ExtensionOf(UpperCaseAscii(file)) != ".DAT") {
        const std::uintmax_t bytes = std::filesystem::file_size(onDisk, error);
        // The error is tested first, since a failed file_size returns the largest possible number.
        // A file of exactly the header's size gets no detail.
        if (!error && bytes < static_cast<std::uintmax_t>(kTrkHeaderBytes)) {
            return "The file is shorter than a GPL track's header; it is probably not a track.";
        }
    }
    return std::nullopt;
}

std::string InformativeText(const UserMessage& message) {
    std::string text = message.detail.value_or("");
    auto line = [&text](const std::string& words) {
        // The break goes in front of a line only when text is already there, so the result neither
        // starts nor ends with one.
        if (!text.empty()) text += '\n';
        text += words;
    };
    if (message.file) {
        // A member of a zip is named by its name in the zip and the zip's.
        const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(*message.file);
        const std::string& onDisk = inZip ? inZip->Archive : *message.file;
        line("File: " + (inZip ? MemberInArchiveText(*inZip) : FileNamePart(onDisk)));
        if (onDisk.find('/') != std::string::npos) line("Folder: " + FolderPart(onDisk));
    }
    return text;
}

}  // namespace virelap
