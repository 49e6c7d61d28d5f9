// The scene's track lines as the line build fills them. The build appends to
// their node lists directly; Finish then reports each line that received
// nodes once, in the build's colour, so the next frame uploads it and the
// scene counts one change per line.
#pragma once

#include <array>
#include <cstddef>

#include "model/node_lists.h"
#include "viewer/scene.h"

namespace virelap {

class LineFill {
  public:
    // Lines already released give targets without a node list.
    explicit LineFill(Scene& scene);
    const TrackLineTargets& Targets() const { return targets_; }
    void Finish();

  private:
    struct Filled {
        Line* line = nullptr;
        const NodeTarget* target = nullptr;
        size_t nodesBefore = 0;
    };
    void Add(Line* line, NodeTarget& target, const Rgba& color);

    TrackLineTargets targets_;
    PerTrackLine<Filled> lines_{};
    size_t count_ = 0;
};

}  // namespace virelap
