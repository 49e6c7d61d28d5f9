/*
 * Builds zip archives from members held in memory and patches the bytes of finished files. A test
 * lists its members, by hand or through TrackFolderMembers, writes them with WriteZip, and may
 * then alter the result with ReplaceInFile. Failures to open, add or close are thrown as
 * exceptions.
 */
#include "tests/support/zip_maker.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace virelap::testing {

void WriteZip(const std::filesystem::path& path, const std::vector<ZipMemberFile>& members) {
    int code = 0;
    // ZIP_TRUNCATE drops the members of an archive already at this path.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) throw std::runtime_error("cannot write " + path.string());
    for (const ZipMemberFile& member : members) {
        // libzip reads the bytes at zip_close, from the caller's vector.
        zip_source_t* source = zip_source_buffer(zip, member.bytes.data(), member.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, member.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes over the source only when the add succeeds; after a failure it is still
            // ours to free.
            zip_source_free(source);
            throw std::runtime_error("cannot add " + member.name);
        }
        if (member.stored)
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (member.encrypted) {
            zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    "secret");
        }
    }
    // The archive is written here, so members must stay alive and unchanged until this call
    // returns.
    if (zip_close(zip) != 0) throw std::runtime_error("cannot close " + path.string());
}

std::vector<ZipMemberFile> TrackFolderMembers(const std::string& folder, const writer::Bytes& trk,
                                              const writer::LapSet& laps,
                                              const std::string& trackName) {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    std::vector<ZipMemberFile> members{{prefix + trackName, trk}};
    for (size_t i = 0; i < kLapFileCount; ++i) {
        members.push_back({prefix + std::string(LapFileNames[i]), writer::Serialize(laps[i])});
    }
    return members;
}

void ReplaceInFile(const std::filesystem::path& path, const std::string& from,
                   const std::string& to) {
    // Zip headers hold sizes and offsets, which a change of length would put out of step.
    if (from.size() != to.size()) throw std::invalid_argument("not of the same length");
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The search covers the whole file, so matching bytes within a member's data change too. Going
    // on from at + 1 ends the loop even when `to` equals `from`.
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
        std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace virelap::testing
