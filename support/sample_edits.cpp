/*
 * Edits lap and track files in place by patching their bytes. Each edit reads the whole file into
 * memory, finds its fields by fixed offsets or through TrkLayout, changes them and writes the
 * whole file back. An exception thrown before that last step leaves the file on disk as it was.
 * The track edits share MoveSegment, which knows where straights and turns keep their position.
 */
#include "support/sample_edits.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/track_writer.h"

namespace virelap::writer {

namespace {

namespace fs = std::filesystem;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32At(const Bytes& bytes, size_t offset) {
    uint32_t v = 0;
    // Runs from the highest byte down, as the files are little-endian: 10 27 00 00 (hex) reads as
    // 0x2710, 10000. The at() calls throw when the offset lies past the end.
    for (size_t i = 4; i-- > 0;) v = (v << 8) | bytes.at(offset + i);
    return v;
}
int32_t I32At(const Bytes& bytes, size_t offset) {
    return static_cast<int32_t>(U32At(bytes, offset));
}
void PutU32At(Bytes& bytes, size_t offset, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<uint8_t>(v >> (8 * i));
}
void PutI32At(Bytes& bytes, size_t offset, int32_t v) {
    PutU32At(bytes, offset, static_cast<uint32_t>(v));
}
// The sum is taken in 64 bits and then cut to 32, so a result out of range wraps instead of being
// a signed overflow.
void AddI32At(Bytes& bytes, size_t offset, int64_t add) {
    PutI32At(bytes, offset, static_cast<int32_t>(I32At(bytes, offset) + add));
}

// A lap file: an 8-byte head (version, record count), then 20-byte records
// whose DLat float lies at byte 8.
constexpr size_t kLapHead = 8;
constexpr size_t kLapRecord = 20;
constexpr size_t kLapDLat = 8;

// A track file: the 92-byte header, a word per segment, the trace records
// (32 bytes, segments x traces), the surface records, then the 52-byte
// segment headers.
struct TrkLayout {
    // Offsets follow from the counts in the header. With 3 segments, 5 traces and 96 surface bytes
    // the segment headers begin at 92 + 12 + 480 + 96 = 680, and that of segment 1 at 732. Surface
    // bytes are rounded down to whole 32-byte records.
    explicit TrkLayout(const Bytes& bytes)
        : segments(static_cast<size_t>(I32At(bytes, 16))),
          traces(static_cast<size_t>(I32At(bytes, 12))),
          headers(92 + 4 * segments + 32 * segments * traces +
                  static_cast<size_t>(I32At(bytes, 20)) / 32 * 32) {}
    size_t Header(size_t s) const { return headers + 52 * s; }
    size_t Field(size_t s, size_t field) const { return Header(s) + 4 * field; }
    size_t Trace(size_t record) const { return 92 + 4 * segments + 32 * record; }

    // The order of declaration matters: headers is computed from segments and traces, which must
    // be initialized first.
    size_t segments;
    size_t traces;
    size_t headers;
};

// Indexes of 4-byte words in a segment header, for Field: kFirstTrace lies at byte 40. The trace
// constants below are byte offsets instead.
constexpr size_t kKind = 0, kStart = 1, kLength = 2, kHeading = 3, kCenterX = 5, kCenterY = 6,
                 kFirstTrace = 10;
constexpr size_t kTraceX = 24, kTraceY = 28;

}  // namespace

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        fs::copy_file(entry.path(), to / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
}

void ShiftLapRecords(const fs::path& lapFile, int32_t first, int32_t last, float metres) {
    Bytes bytes = ReadBytes(lapFile);
    // Both ends are included, and records count from 0: record 2 has its DLat at 8 + 40 + 8 = 56.
    for (int32_t r = first; r <= last; ++r) {
        const size_t at = kLapHead + kLapRecord * static_cast<size_t>(r) + kLapDLat;
        PutU32At(bytes, at,
                 std::bit_cast<uint32_t>(std::bit_cast<float>(U32At(bytes, at)) + metres));
    }
    WriteBytes(lapFile, bytes);
}

// Needs a count of at least 1. With 3 records the last begins at byte 48; the file is cut to 68
// bytes and grows to 88.
void AppendLapRecord(const fs::path& lapFile) {
    Bytes bytes = ReadBytes(lapFile);
    const int32_t count = I32At(bytes, 4);
    const auto last = bytes.begin() + static_cast<std::ptrdiff_t>(
                                          kLapHead + kLapRecord * static_cast<size_t>(count - 1));
    // Copied out first, because the resize and the insert below may invalidate the iterator.
    const Bytes record(last, last + kLapRecord);
    // Drops bytes after the counted records, so that the new one follows the last directly.
    bytes.resize(kLapHead + kLapRecord * static_cast<size_t>(count));
    bytes.insert(bytes.end(), record.begin(), record.end());
    PutI32At(bytes, 4, count + 1);
    WriteBytes(lapFile, bytes);
}

namespace {

// Moves segment s by (dx, dy): a straight's traces, a turn's centre.
void MoveSegment(Bytes& bytes, const TrkLayout& trk, size_t s, int64_t dx, int64_t dy) {
    // A turn's traces stay untouched: they hold distances from its centre, not places, and so move
    // with it.
    if (I32At(bytes, trk.Field(s, kKind)) != 1) {
        AddI32At(bytes, trk.Field(s, kCenterX), dx);
        AddI32At(bytes, trk.Field(s, kCenterY), dy);
        return;
    }
    const auto first = static_cast<size_t>(I32At(bytes, trk.Field(s, kFirstTrace)));
    for (size_t j = 0; j < trk.traces; ++j) {
        AddI32At(bytes, trk.Trace(first + j) + kTraceX, dx);
        AddI32At(bytes, trk.Trace(first + j) + kTraceY, dy);
    }
}

}  // namespace

void LengthenStraight(const fs::path& trkFile, int32_t segment, int32_t trackUnits) {
    Bytes bytes = ReadBytes(trkFile);
    const TrkLayout trk(bytes);
    const auto s0 = static_cast<size_t>(segment);
    if (I32At(bytes, trk.Field(s0, kKind)) != 1) throw std::runtime_error("not a straight");
    // 2^31 heading units are 180 degrees: a heading of 1073741824 is 90 degrees, so the shift is
    // all in y.
    const long double heading =
        I32At(bytes, trk.Field(s0, kHeading)) * 3.14159265358979323846L / 2147483648.0L;
    // Rounded once and used for all later segments, so these keep their places relative to one
    // another to the unit.
    const auto dx = static_cast<int64_t>(std::llround(trackUnits * std::cos(heading)));
    const auto dy = static_cast<int64_t>(std::llround(trackUnits * std::sin(heading)));
    AddI32At(bytes, trk.Field(s0, kLength), trackUnits);
    for (size_t s = s0 + 1; s < trk.segments; ++s) {
        AddI32At(bytes, trk.Field(s, kStart), trackUnits);
        MoveSegment(bytes, trk, s, dx, dy);
    }
    // Byte 8 of the file header is the track length, which must grow with the starts.
    AddI32At(bytes, 8, trackUnits);
    WriteBytes(trkFile, bytes);
}

void OverrunStraight(const fs::path& trkFile, int32_t segment, int32_t trackUnits) {
    Bytes bytes = ReadBytes(trkFile);
    const TrkLayout trk(bytes);
    const auto s0 = static_cast<size_t>(segment);
    // A negative segment becomes a huge size_t and is refused here as well.
    if (s0 >= trk.segments || I32At(bytes, trk.Field(s0, kKind)) != 1)
        throw std::runtime_error("not a straight");
    AddI32At(bytes, trk.Field(s0, kLength), trackUnits);
    WriteBytes(trkFile, bytes);
}

void MoveTrack(const fs::path& trkFile, int32_t trackUnits) {
    Bytes bytes = ReadBytes(trkFile);
    const TrkLayout trk(bytes);
    // One shift for all segments keeps the joins as they were; starts, lengths and headings need
    // no change.
    for (size_t s = 0; s < trk.segments; ++s) MoveSegment(bytes, trk, s, trackUnits, 0);
    WriteBytes(trkFile, bytes);
}

}  // namespace virelap::writer
