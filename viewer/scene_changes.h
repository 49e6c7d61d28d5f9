// Coalesces change notices into at most one repaint request per frame: a build
// that adds a hundred thousand nodes asks for one repaint, not for each node.
#pragma once

#include <functional>

namespace virelap {

class SceneChangeSink {
  public:
    // Inline: every node added passes here.
    void Changed() {
        if (repaintPending_) return;
        repaintPending_ = true;
        if (RequestRepaint) RequestRepaint();
    }
    void FrameDrawn() { repaintPending_ = false; }
    bool RepaintPending() const { return repaintPending_; }

    std::function<void()> RequestRepaint;  // the view's "repaint when you can"

  private:
    bool repaintPending_ = false;
};

}  // namespace virelap
