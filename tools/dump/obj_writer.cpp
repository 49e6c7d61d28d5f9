#include "tools/dump/obj_writer.h"

#include <string>

#include "model/lap_lines_list.h"
#include "tools/dump/float_text.h"

namespace virelap::dump {

namespace {

class ObjFile {
  public:
    explicit ObjFile(std::ostream& out) : out_(out) {}

    // Nothing for a line without nodes or one already released.
    void Object(const std::string& name, const Line* line) {
        if (line == nullptr || line->Nodes().empty()) return;
        out_ << "o " << name << '\n';
        for (const TLineNode& node : line->Nodes()) {
            out_ << "v " << FloatText(node.X) << ' ' << FloatText(node.Y) << ' '
                 << FloatText(node.Z) << '\n';
        }
        out_ << 'l';
        for (size_t i = 0; i < line->Nodes().size(); ++i) out_ << ' ' << ++vertexCount_;
        out_ << '\n';
    }

  private:
    std::ostream& out_;
    size_t vertexCount_ = 0;
};

}  // namespace

void WriteObj(std::ostream& out, const Scene& scene) {
    out << "# Track lines written by virelap-dump\n";
    ObjFile obj(out);
    // The lines along the lap under their names in the Lap Lines List.
    obj.Object(std::string(kLapLinesList[0].Caption), scene.CenterLine());
    for (int k = 0; k < kLapLineCount; ++k) {
        obj.Object(std::string(LapLineOfFile(k).Caption), scene.LapLine(k));
    }
    for (int j = 0; j < kTraceLineCount; ++j) {
        obj.Object("Trace" + std::to_string(j), scene.TraceLine(j));
    }
}

}  // namespace virelap::dump
