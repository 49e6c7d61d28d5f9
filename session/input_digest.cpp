/*
 * Boils what an open decoded down to a name and a 64-bit hash per file, then compares two such
 * digests slot by slot. DigestOf gives each file its own Hasher, and the order of the Add calls is
 * part of the hash, so digests can be compared only when the same sequence made them. Table rows
 * beyond their counts stay out, because they may still hold an earlier track's records.
 */
#include "session/input_digest.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

#include "files/track_path.h"

namespace virelap {

namespace {

// FNV-1a over 64-bit words: quick, and no two edits a user makes will meet.
class Hasher {
  public:
    template <typename T>
    void Add(std::span<const T> items) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        const size_t size = items.size_bytes();
        size_t at = 0;
        for (; at + 8 <= size; at += 8) {
            uint64_t word = 0;
            std::memcpy(&word, bytes + at, 8);
            Mix(word);
        }
        // The last 0 to 7 bytes: 20 bytes make two words and a tail of 4. The low byte of the size
        // goes into the top byte, so one zero byte and two zero bytes hash differently, and an
        // empty span still stirs the hash.
        uint64_t tail = 0;
        std::memcpy(&tail, bytes + at, size - at);
        Mix(tail ^ (static_cast<uint64_t>(size) << 56));
    }
    template <typename T>
    void Add(const T& item) {
        Add(std::span<const T>(&item, 1));
    }
    uint64_t Value() const { return hash_; }

  private:
    void Mix(uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x100000001b3ULL;
        hash_ ^= hash_ >> 29;
    }
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The records of a table that its count uses; none for a count below 1.
template <typename Table>
std::span<const typename Table::value_type> Used(const Table& table, int64_t count) {
    // A count of -1 gives an empty span and one past the table stops at its size, so a wrong count
    // in a file cannot lead the hash outside the storage.
    const auto size = static_cast<int64_t>(table.size());
    return {table.data(), static_cast<size_t>(std::clamp<int64_t>(count, 0, size))};
}

// Padding would hash bytes nobody wrote.
static_assert(sizeof(TTrkHeader) == 4 + 6 * 4 + kMaxTraces * 4);
static_assert(sizeof(TTraceRecord) == kTraceRecordBytes);
static_assert(sizeof(TSurfaceRecord) == kSurfaceRecordBytes);
static_assert(sizeof(TSegmentHeader) == kSegmentHeaderBytes);
static_assert(sizeof(TLapRecord) == kLapRecordBytes);

}  // namespace

TrackDigest DigestOf(const Track& track) {
    TrackDigest digest;
    const TrackTables& tables = track.Tables;
    const TTrkHeader& header = tables.TrkHeader;
    Hasher trk;
    trk.Add(header);
    const int64_t segments = header.SegmentCount;
    trk.Add(Used(tables.SegmentWords, segments));
    // The product is taken in 64 bits because segments is int64_t.
    trk.Add(Used(tables.TraceTable, segments * header.TraceCount));
    trk.Add(Used(tables.SurfaceTable, header.SurfaceBytes / kSurfaceRecordBytes));
    trk.Add(Used(tables.SegmentHeaders, segments));
    digest[0] = {FileNamePart(track.TrackFile), trk.Value()};
    for (size_t k = 0; k < track.LapFiles.size(); ++k) {
        const TLapFile& lap = track.LapFiles[k];
        Hasher hash;
        hash.Add(lap.Version);
        hash.Add(lap.RecordCount);
        hash.Add(Used(lap.Records, lap.RecordCount));
        digest[k + 1] = {track.LapFileFoundNames[k], hash.Value()};
    }
    return digest;
}

std::vector<std::string> ChangedFiles(const TrackDigest& before, const TrackDigest& now) {
    std::vector<std::string> changed;
    for (size_t i = 0; i < now.size(); ++i) {
        // The hash alone is not enough here: a file found under another letter case counts as
        // changed although its contents are the same.
        if (before[i] != now[i]) changed.push_back(now[i].Name);
    }
    return changed;
}

}  // namespace virelap
