// A folder's files and their bytes, to tell that nothing in it changed, and
// a file written with a text.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/track_writer.h"
#include "tools/tool_runner.h"

namespace virelap::testing {

inline void PutText(const std::filesystem::path& file, const std::string& text) {
    writer::WriteBytes(file, writer::Bytes(text.begin(), text.end()));
}

// Every file under the folder, by its path within it, with its bytes.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            contents[fs::relative(entry.path(), folder).string()] = ReadWholeFile(entry.path());
        }
    }
    return contents;
}

}  // namespace virelap::testing
