#include "tools/dump/open_record.h"

#include <filesystem>
#include <system_error>

#include "files/track_path.h"

namespace virelap::dump {

namespace {

// The folder of a file as opened, absolute; its "." parts left out, its ".."
// kept (a link may lead elsewhere). As given when the working folder is gone.
std::string AbsoluteFolderOf(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(FolderPart(file)), error);
    if (error) return FolderPart(file);
    fs::path folder;
    for (const fs::path& part : absolute) {
        if (part != "." && !part.empty()) folder /= part;
    }
    return folder.string();
}

}  // namespace

OpenRecord RecordOpen(const std::string& path, const OpenResult& result) {
    OpenRecord record{path, result.Completed(), 0, {}};
    if (result.Message) {
        record.beeps = result.Message->beep ? 1 : 0;
        record.dialogs.push_back(*result.Message);
    }
    return record;
}

std::string ErrorLine(const std::string& path, const UserMessage& message) {
    std::string file = message.file ? *message.file : path;
    // A folder given with its slash is named by its own name.
    while (file.size() > 1 && file.back() == '/') file.pop_back();
    return "error: " + FileNamePart(file) + " (in " + AbsoluteFolderOf(file) + "): " + message.text;
}

void EchoOpen(const std::string& path, const OpenResult& result, std::ostream* log,
              std::ostream* errors) {
    if (log != nullptr) {
        for (const std::string& line : result.Log) *log << line << '\n';
        log->flush();
    }
    if (errors != nullptr && result.Message) {
        *errors << ErrorLine(path, *result.Message) << std::endl;
    }
}

}  // namespace virelap::dump
