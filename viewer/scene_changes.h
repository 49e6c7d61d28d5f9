// How the scene tells that it changed: every change of a line's nodes, of the
// camera or target, the marks or the Show choices counts one revision. A
// shell compares the revision with the one it last drew and paints when it
// differs; nothing in the scene draws or asks for a frame itself.
#pragma once

#include <cstdint>

namespace virelap {

class SceneChanges {
  public:
    void Changed() { ++revision_; }
    uint64_t Revision() const { return revision_; }

  private:
    uint64_t revision_ = 0;
};

}  // namespace virelap
