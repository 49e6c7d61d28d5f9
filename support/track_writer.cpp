/*
 * Builds track, lap and archive files in memory and writes them to disk. TrackBuilder works like a
 * pen: StartAt and Height set its state, Straight and Turn append a segment and move the pen to
 * its end, Surface adds to the latest segment, and Build numbers the parts into a TrkFile. The
 * Serialize functions turn the structures into little-endian bytes, taking counts and offsets as
 * given, so contradictory files can be written too.
 */
#include "support/track_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "model/number_text.h"

namespace virelap::writer {

namespace {
void PutU16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(Bytes& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
void PutI32(Bytes& out, int32_t v) {
    PutU32(out, static_cast<uint32_t>(v));
}
void PutBytes(Bytes& out, const auto& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutTrace(Bytes& out, const TTraceRecord& t) {
    // The coefficients go out from C3 down to C0; the eight words make a 32-byte record.
    for (int32_t v : {t.C3, t.C2, t.C1, t.C0, t.Unknown4, t.Unknown5, t.X, t.Y}) PutI32(out, v);
}
void PutSurface(Bytes& out, const TSurfaceRecord& s) {
    PutI32(out, s.DLatStart);
    PutI32(out, s.DLatEnd);
    PutBytes(out, s.Unknown);
}
void PutSegmentHeader(Bytes& out, const TSegmentHeader& h) {
    for (int32_t v :
         {h.Kind, h.Start, h.Length, h.Heading, h.Unknown4, h.CenterX, h.CenterY, h.TurnAngle,
          h.Unknown8, h.Unknown9, h.FirstTrace, h.SurfaceCount, h.FirstSurface}) {
        PutI32(out, v);
    }
}

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kTwoPow31 = 2147483648.0L;

long double HeadingRadians(int64_t heading) {
    return heading * kPi / kTwoPow31;
}
// Keeps the low 32 bits, so that a heading past half a turn comes round to the negative side:
// 3000000000 becomes -1294967296, the same direction.
int32_t Wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
// To the nearest unit, halves away from zero; a plain cast would pull values toward zero.
int32_t Round32(long double v) {
    return static_cast<int32_t>(std::llround(v));
}
}  // namespace

Bytes Serialize(const TrkFile& trk) {
    Bytes out;
    PutBytes(out, trk.Magic);
    // These come from the fields, not from the sizes of the arrays written below.
    for (int32_t v : {trk.Version, trk.TrackLength, trk.TraceCount, trk.SegmentCount,
                      trk.SurfaceBytes, trk.Unknown6}) {
        PutI32(out, v);
    }
    for (int32_t v : trk.TraceDLat) PutI32(out, v);
    for (int32_t v : trk.SegmentWords) PutI32(out, v);
    for (const TTraceRecord& t : trk.Traces) PutTrace(out, t);
    for (const TSurfaceRecord& s : trk.Surfaces) PutSurface(out, s);
    PutBytes(out, trk.AfterSurfaces);
    for (const TSegmentHeader& h : trk.SegmentHeaders) PutSegmentHeader(out, h);
    PutBytes(out, trk.Trailing);
    return out;
}

Bytes Serialize(const DatArchive& dat) {
    Bytes out;
    // A count set by the caller wins over the real number of entries.
    PutU16(out, dat.EntryCount.value_or(static_cast<uint16_t>(dat.Entries.size())));
    for (const DatEntry& entry : dat.Entries) {
        out.insert(out.end(), 10, uint8_t{0});
        // A longer name is cut and a shorter one filled with zeros; a name of exactly
        // kDatNameBytes has no zero after it.
        std::string name = entry.Name.substr(0, kDatNameBytes);
        name.resize(kDatNameBytes, '\0');
        PutBytes(out, name);
        PutU32(out, entry.Offset);
    }
    // Fills the directory to its full size, where PackDat puts the first member. A directory
    // already longer is not cut.
    out.resize(std::max<size_t>(out.size(), kDatDirectoryBytes), 0);
    // Members go to their own offsets in whatever order they come: the file grows as needed, gaps
    // are zeros, and where two overlap the later one overwrites.
    for (const DatMember& member : dat.Members) {
        const size_t end = size_t{member.Offset} + member.Data.size();
        if (out.size() < end) out.resize(end, 0);
        std::copy(member.Data.begin(), member.Data.end(), out.begin() + member.Offset);
    }
    return out;
}

DatArchive PackDat(const std::vector<std::pair<std::string, Bytes>>& members) {
    DatArchive dat;
    size_t offset = kDatDirectoryBytes;
    for (const auto& [name, data] : members) {
        dat.Entries.push_back({name, static_cast<uint32_t>(offset)});
        dat.Members.push_back({static_cast<uint32_t>(offset), data});
        // Members lie back to back: after one of 100 bytes the next begins 100 bytes farther on.
        offset += data.size();
    }
    return dat;
}

Bytes Serialize(const LapFile& lap) {
    Bytes out;
    PutI32(out, lap.Version);
    PutI32(out, lap.RecordCount.value_or(static_cast<int32_t>(lap.DLat.size())));
    for (float dlat : lap.DLat) {
        // Eight zero bytes on either side of the float make the 20-byte record with DLat at byte
        // 8.
        out.insert(out.end(), 8, uint8_t{0});
        PutU32(out, BitCast<uint32_t>(dlat));
        out.insert(out.end(), 8, uint8_t{0});
    }
    // Applied last, to the whole file: a smaller length cuts it, even inside a record, and a
    // larger one adds zeros.
    if (lap.ByteLength) out.resize(*lap.ByteLength, 0);
    return out;
}

LapFile UniformLap(int32_t records, float dlat) {
    LapFile lap;
    lap.DLat.assign(static_cast<size_t>(records), dlat);
    return lap;
}

LapSet SameLaps(const LapFile& lap) {
    LapSet laps;
    laps.fill(lap);
    return laps;
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // One test covers both a failed open and a failed write, as the stream keeps its error state.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteLapFiles(const std::filesystem::path& folder, const LapSet& laps) {
    for (size_t i = 0; i < laps.size(); ++i) {
        WriteBytes(folder / std::string(LapFileNames[i]), Serialize(laps[i]));
    }
}

Bytes Cut(Bytes bytes, size_t length) {
    // Only shortens: a length beyond the end leaves the bytes as they are.
    bytes.resize(std::min(length, bytes.size()));
    return bytes;
}

TrackBuilder::TrackBuilder(std::vector<int32_t> traceDLats) : dlats_(std::move(traceDLats)) {}

TrackBuilder& TrackBuilder::StartAt(int32_t x, int32_t y, int32_t heading) {
    x_ = x;
    y_ = y;
    heading_ = heading;
    return *this;
}

TrackBuilder& TrackBuilder::Height(int32_t height) {
    height_ = height;
    return *this;
}

// Each trace begins at the pen moved d to the left of the heading: at heading 0 a DLat of 100
// gives (x, y + 100). The pen then goes length along the heading.
TrackBuilder& TrackBuilder::Straight(int32_t length) {
    const long double h = HeadingRadians(heading_);
    Segment segment;
    segment.Header.Kind = kKindStraight;
    segment.Header.Start = start_;
    segment.Header.Length = length;
    // Only the stored heading is wrapped; heading_ itself runs on.
    segment.Header.Heading = Wrap32(heading_);
    for (int32_t d : dlats_) {
        TTraceRecord trace;
        trace.C0 = height_;
        trace.X = Round32(x_ - d * std::sin(h));
        trace.Y = Round32(y_ + d * std::cos(h));
        segment.Traces.push_back(trace);
    }
    segments_.push_back(std::move(segment));
    x_ += length * std::cos(h);
    y_ += length * std::sin(h);
    start_ += length;
    return *this;
}

// The centre lies to the left for a positive radius and to the right for a negative one, which
// also makes the sweep negative; the radius must not be 0. From the origin at heading 0 with
// radius 1000 the centre is (0, 1000), and a quarter turn ends near (1000, 1000).
TrackBuilder& TrackBuilder::Turn(int32_t length, int32_t centerRadius) {
    const long double h = HeadingRadians(heading_);
    const long double cx = x_ - centerRadius * std::sin(h);
    const long double cy = y_ + centerRadius * std::cos(h);
    // The swept angle in radians; TurnAngle has 2^31 = 360 degrees.
    const long double sweep = static_cast<long double>(length) / centerRadius;
    // A quarter turn gives 2^29 here and adds 2^30 to the heading below, 90 degrees in either
    // scale.
    const int32_t turnAngle = Round32(sweep / (2 * kPi) * kTwoPow31);
    Segment segment;
    segment.Header.Kind = 2;
    segment.Header.Start = start_;
    segment.Header.Length = length;
    segment.Header.Heading = Wrap32(heading_);
    segment.Header.CenterX = Round32(cx);
    segment.Header.CenterY = Round32(cy);
    segment.Header.TurnAngle = turnAngle;
    for (int32_t d : dlats_) {
        TTraceRecord trace;
        trace.C0 = height_;
        // A turn's trace is a signed distance from the centre: with radius 1000 a DLat of 100
        // gives 900, and with radius -1000 it gives -1100.
        trace.X = centerRadius - d;
        segment.Traces.push_back(trace);
    }
    segments_.push_back(std::move(segment));
    // Two heading units per turn-angle unit: the scales are 180 and 360 degrees.
    heading_ += 2 * int64_t{turnAngle};
    // Seen from the centre, the pen stands 90 degrees behind the heading. Using the heading made
    // from the rounded turnAngle keeps the end in step with the angle stored in the file.
    const long double endAngle = HeadingRadians(heading_) - kPi / 2;
    x_ = cx + centerRadius * std::cos(endAngle);
    y_ = cy + centerRadius * std::sin(endAngle);
    start_ += length;
    return *this;
}

TrackBuilder& TrackBuilder::Surface(int32_t dlatStart, int32_t dlatEnd) {
    TSurfaceRecord surface;
    surface.DLatStart = dlatStart;
    surface.DLatEnd = dlatEnd;
    // Needs a Straight or Turn before it, as there must be a latest segment to add to.
    segments_.back().Surfaces.push_back(surface);
    return *this;
}

TrkFile TrackBuilder::Build() const {
    TrkFile trk;
    const auto traceCount = static_cast<int32_t>(dlats_.size());
    trk.TrackLength = start_;
    trk.TraceCount = traceCount;
    trk.SegmentCount = static_cast<int32_t>(segments_.size());
    // The header has room for kMaxTracesRead DLats only; the segments still carry a trace for each
    // DLat given.
    std::copy_n(dlats_.begin(), std::min<size_t>(dlats_.size(), kMaxTracesRead),
                trk.TraceDLat.begin());
    trk.SegmentWords.assign(segments_.size(), 0);
    for (size_t s = 0; s < segments_.size(); ++s) {
        const Segment& segment = segments_[s];
        TSegmentHeader header = segment.Header;
        // Every segment has traceCount traces, appended in segment order: with 5 traces, segment 2
        // begins at trace 10.
        header.FirstTrace = static_cast<int32_t>(s) * traceCount;
        header.SurfaceCount = static_cast<int32_t>(segment.Surfaces.size());
        // Must be read before this segment's surfaces are appended, while the size is still the
        // index of its first one.
        header.FirstSurface = static_cast<int32_t>(trk.Surfaces.size());
        trk.SegmentHeaders.push_back(header);
        trk.Traces.insert(trk.Traces.end(), segment.Traces.begin(), segment.Traces.end());
        trk.Surfaces.insert(trk.Surfaces.end(), segment.Surfaces.begin(), segment.Surfaces.end());
    }
    trk.SurfaceBytes = static_cast<int32_t>(trk.Surfaces.size()) * kSurfaceRecordBytes;
    return trk;
}

}  // namespace virelap::writer
