/*
 * Builds a table of zips with one fault each and writes a chosen row to disk. BadZips describes
 * the faults as data: a member list, a byte swap to make in the written file, or a cut.
 * WriteBadZip applies them in a fixed order, swap before cut, and returns the expected message.
 * One message quotes a packed size known only once the zip exists, so it is measured from the
 * finished file.
 */
#include "tests/support/bad_zips.h"

#include <fstream>
#include <iterator>

#include "files/zip/libzip_reader.h"
#include "files/zip_listing.h"

namespace virelap::testing {

namespace {

using writer::Bytes;

std::vector<ZipMemberFile> Joined(std::vector<ZipMemberFile> a,
                                  const std::vector<ZipMemberFile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives 0 when the zip does not open or holds no such member, so a failed lookup shows as a 0 in
// the message.
uint64_t PackedSize(const std::filesystem::path& zip, const std::string& member) {
    std::unique_ptr<ZipArchive> archive;
    if (!LibzipReader().Open(zip.string(), archive).ok()) return 0;
    const std::optional<size_t> index = FindZipMember(archive->Entries(), member);
    return index ? archive->Entries()[*index].PackedSize : 0;
}

}  // namespace

std::vector<BadZip> BadZips(const writer::TrkFile& trk, const writer::LapSet& laps) {
    const auto folder = [&](const std::string& name) {
        return TrackFolderMembers(name, writer::Serialize(trk), laps);
    };
    const auto withPit = [&](const Bytes& pit) {
        std::vector<ZipMemberFile> members = folder("");
        // The last member is taken to be Pit.LP, the name the table's messages use, so
        // TrackFolderMembers has to put it last; noPit relies on the same order.
        members.back().bytes = pit;
        return members;
    };
    std::vector<ZipMemberFile> encrypted = folder("h");
    encrypted[0].encrypted = true;
    std::vector<ZipMemberFile> noPit = folder("h");
    noPit.pop_back();
    // A member whose bytes no longer match their check sum.
    writer::TrkFile marked = trk;
    marked.Trailing = Bytes{'M', 'A', 'R', 'K', 'E', 'D', 'M', 'A', 'R', 'K'};
    std::vector<ZipMemberFile> damaged = TrackFolderMembers("", writer::Serialize(marked), laps);
    // Compressed data would not hold the ten marker letters as they are, and the swap to
    // MARKEDMARX would not find them. Stored, one byte changes while the recorded check sum stays.
    damaged[0].stored = true;
    // Both sides of a swap have equal length, such as the 12 characters of xy/TRACK.TRK and
    // ../TRACK.TRK, so sizes and offsets recorded in the zip still hold. The ratio case unpacks to
    // 2 MB, below the 16 MB limit, so its size alone does not get it refused.
    return {
        {"not a zip", {}, "", "", false, "", false, "Not a valid zip archive.", ""},
        {"cut short", folder(""), "", "", true, "", false,
         "tracks.zip is damaged or incomplete: its list of members cannot be read.", ""},
        {"a member that fails its check sum", damaged, "MARKEDMARK", "MARKEDMARX", false, "", false,
         "TRACK.TRK in tracks.zip is damaged or incomplete: it cannot be unpacked.", "TRACK.TRK"},
        {"encrypted", encrypted, "", "", false, ":h/TRACK.TRK", false,
         "h/TRACK.TRK in tracks.zip is encrypted: unpack it with its password first.",
         "h/TRACK.TRK"},
        {"larger than 16 MB", withPit(Bytes(17 * 1024 * 1024, 0)), "", "", false, "", false,
         "Pit.LP in tracks.zip unpacks to 17825792 bytes; a member may hold at most 16777216.",
         "Pit.LP"},
        {"a zip bomb's ratio", withPit(Bytes(2 * 1024 * 1024, 0)), "", "", false, "", false,
         "Pit.LP in tracks.zip unpacks from PACKED to 2097152 bytes, more than 100 times its "
         "packed size: no track's file packs that small.",
         "Pit.LP"},
        {"a name with ..", folder("xy"), "xy/TRACK.TRK", "../TRACK.TRK", false, "", false,
         "tracks.zip holds a member named \"../TRACK.TRK\", which leads out of the archive; it is "
         "not opened.",
         ""},
        {"an absolute name", folder("xy"), "xy/TRACK.TRK", "/y/TRACK.TRK", false, "", false,
         "tracks.zip holds a member named \"/y/TRACK.TRK\", which leads out of the archive; it is "
         "not opened.",
         ""},
        {"two members of one name", Joined(folder(""), {{"TRACK.TRX", Bytes(10, 1)}}), "TRACK.TRX",
         "TRACK.TRK", false, "", false,
         "tracks.zip holds two members named \"TRACK.TRK\"; it is not opened.", ""},
        {"several tracks, the zip alone", Joined(folder("a"), folder("b")), "", "", false, "",
         false,
         "tracks.zip holds 2 tracks; name one of them: tracks.zip:a/TRACK.TRK, "
         "tracks.zip:b/TRACK.TRK.",
         ""},
        {"no track",
         {{"readme.txt", Bytes(10, 'x')}},
         "",
         "",
         false,
         "",
         false,
         "tracks.zip holds no track: no folder in it holds a .TRK or .DAT file beside its lap "
         "files.",
         ""},
        {"no such member", folder("h"), "", "", false, ":g/TRACK.TRK", true, "File not found",
         "g/TRACK.TRK"},
        {"a lap file missing", noPit, "", "", false, ":h/TRACK.TRK", true, "File not found",
         "h/Pit.LP"},
    };
}

std::string WriteBadZip(const std::filesystem::path& path, const BadZip& bad) {
    if (bad.members.empty()) {
        writer::WriteBytes(path, Bytes(100, 'x'));
    } else {
        WriteZip(path, bad.members);
    }
    if (!bad.from.empty()) ReplaceInFile(path, bad.from, bad.to);
    // A zip's list of members sits at its end, so the first half lacks it.
    if (bad.cut) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration. All bytes
        // are in memory before the same path is written again.
        const Bytes whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        writer::WriteBytes(
            path, Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    }
    std::string text = bad.text;
    if (const size_t at = text.find("PACKED"); at != std::string::npos) {
        text.replace(at, 6, std::to_string(PackedSize(path, "Pit.LP")));
    }
    return text;
}

}  // namespace virelap::testing
