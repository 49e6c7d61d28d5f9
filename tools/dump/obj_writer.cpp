#include "tools/dump/obj_writer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "model/lap_lines_list.h"
#include "model/number_text.h"
#include "tools/dump/float_text.h"

namespace virelap::dump {

namespace {

// The text is made in a piece of its own and handed to the stream a piece at
// a time: a stream insertion per number costs as much as writing the number.
class ObjFile {
  public:
    explicit ObjFile(std::ostream& out) : out_(out) { text_.reserve(2 * kPieceBytes); }
    ~ObjFile() { Flush(); }
    ObjFile(const ObjFile&) = delete;
    ObjFile& operator=(const ObjFile&) = delete;

    // Nothing for a line without nodes or one already released.
    void Object(std::string_view name, const Line* line) {
        if (line == nullptr || line->Nodes().empty()) return;
        text_.append("o ").append(name) += '\n';
        for (const TLineNode& node : line->Nodes()) {
            char buffer[3 * kShortestTextCapacity + 8];
            char* end = std::copy_n("v ", 2, buffer);
            end = WriteFloatText(end, node.X);
            *end++ = ' ';
            end = WriteFloatText(end, node.Y);
            *end++ = ' ';
            end = WriteFloatText(end, node.Z);
            *end++ = '\n';
            Append(buffer, end);
        }
        text_ += 'l';
        for (size_t i = 0; i < line->Nodes().size(); ++i) {
            char buffer[24];
            buffer[0] = ' ';
            Append(buffer, std::to_chars(buffer + 1, buffer + sizeof buffer, ++vertexCount_).ptr);
        }
        text_ += '\n';
    }

  private:
    static constexpr size_t kPieceBytes = size_t{1} << 16;

    void Append(const char* begin, const char* end) {
        text_.append(begin, end);
        if (text_.size() >= kPieceBytes) Flush();
    }
    void Flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

    std::ostream& out_;
    std::string text_;  // not yet handed to out_
    size_t vertexCount_ = 0;
};

}  // namespace

void WriteObj(std::ostream& out, const Scene& scene) {
    out << "# Track lines written by virelap-dump\n";
    ObjFile obj(out);
    // The lines along the lap under their names in the Lap Lines List.
    obj.Object(kLapLinesList[0].Caption, scene.CenterLine());
    for (int k = 0; k < kLapLineCount; ++k) obj.Object(LapLineOfFile(k).Caption, scene.LapLine(k));
    for (int j = 0; j < kTraceLineCount; ++j) {
        obj.Object("Trace" + std::to_string(j), scene.TraceLine(j));
    }
}

}  // namespace virelap::dump
