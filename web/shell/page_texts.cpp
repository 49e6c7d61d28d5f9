#include "web/shell/page_texts.h"

#include "files/track_path.h"

namespace virelap::web {

std::string PageTitle(const std::string& path) {
    if (path.empty()) return "Virelap";
    return FileNamePart(path) + " - Virelap";
}

std::string FileInformativeText(const std::string& path) {
    const std::string text = "File: " + FileNamePart(path);
    // Files picked on their own lie in no folder the page can name.
    if (path.find('/') == std::string::npos) return text;
    return text + "\nFolder: " + FolderPart(path);
}

bool IsTrackFileName(std::string_view name) {
    const std::string extension = ExtensionOf(name);
    return EqualIgnoringAsciiCase(extension, ".TRK") || EqualIgnoringAsciiCase(extension, ".DAT");
}

}  // namespace virelap::web
