/*
 * Joins and splits the text form of a path into a zip, so that code looking for lap files can
 * treat a folder on disk and one in an archive alike. TrackFolderOf makes the folder text and
 * FileInFolder extends it; both recognise a zip through SplitZipMemberPath.
 */
#include "files/zip_path.h"

#include "files/track_path.h"

namespace virelap {

namespace {
constexpr std::string_view kZip = ".zip";
}  // namespace

bool IsZipFileName(std::string_view name) {
    return EqualIgnoringAsciiCase(ExtensionOf(name), kZip);
}

std::optional<ZipMemberPath> SplitZipMemberPath(std::string_view path) {
    // Tries the colons from the left. In "C:x.zip:a/B.TRK" the first leaves "C", which is no zip
    // name; the second leaves "C:x.zip", and the member is "a/B.TRK".
    for (size_t colon = path.find(':'); colon != std::string_view::npos;
         colon = path.find(':', colon + 1)) {
        const std::string_view archive = path.substr(0, colon);
        // ".zip" alone is a hidden file's name, not a name with the extension.
        if (IsZipFileName(archive) && FileNamePart(archive).size() > kZip.size()) {
            return ZipMemberPath{std::string(archive), std::string(path.substr(colon + 1))};
        }
    }
    return std::nullopt;
}

std::string ZipMemberPathText(std::string_view archive, std::string_view member) {
    return std::string(archive) + ":" + std::string(member);
}

std::string TrackFolderOf(std::string_view path) {
    const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(path);
    if (!inZip) return FolderPart(path);
    const size_t slash = inZip->Member.rfind('/');
    // The colon stays even when the member's folder is empty, or FileInFolder could not tell the
    // zip's top from a file on disk.
    return ZipMemberPathText(inZip->Archive,
                             slash == std::string::npos
                                 ? std::string_view()
                                 : std::string_view(inZip->Member).substr(0, slash));
}

std::string FileInFolder(std::string_view folder, std::string_view name) {
    const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(folder);
    // At the top the colon already separates: "t.zip:" gives "t.zip:Pit.LP", while "t.zip:h" gives
    // "t.zip:h/Pit.LP".
    const bool zipTop = inZip && inZip->Member.empty();
    return std::string(folder) + (zipTop ? "" : "/") + std::string(name);
}

std::string MemberInArchiveText(const ZipMemberPath& path) {
    return path.Member + " in " + FileNamePart(path.Archive);
}

}  // namespace virelap
