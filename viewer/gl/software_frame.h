// A frame of the scene drawn without a GPU, into RGBA pixels: what a page
// without WebGL shows, through its 2D canvas. The same lines as the OpenGL
// renderer draws (viewer/gl/frame_order.h), in the same order, from the same
// projection and view matrices, rasterised as OpenGL rasterises lines that
// are one pixel wide (a pixel of each column, or row, that the line crosses
// at its middle; the last pixel of a segment left to the next), with a depth
// buffer: the previous version without depth writes, the open joins and the
// overlay without the depth test. Wider lines add pixels across and at the
// ends; the dotted figures keep the renderer's 2-on 2-off pattern from each
// segment's start. Slower than the GPU on the largest tracks, as each frame
// projects every node.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/color.h"
#include "viewer/gl/axes_figure.h"
#include "viewer/line.h"
#include "viewer/moved_nodes.h"
#include "viewer/projection.h"
#include "viewer/scene.h"

namespace virelap::gl {

class SoftwareFrame {
  public:
    // View > Line Width, 1 to the renderer's widest.
    void SetLineWidth(int pixels);

    // view: the size the projection is made for; width and height: the
    // pixels drawn.
    void Draw(const Scene& scene, ViewportSize view, int width, int height,
              ViewOrientation& orientation);

    // The last frame's pixels, RGBA, rows from the top, width * height * 4.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // For the painter walk of viewer/gl/frame_order.h.
    void AxesFigure();
    void DepthWrites(bool on) { depthWrites_ = on; }
    void Line(size_t slot, const virelap::Line& line);
    void Spans(size_t slot, const virelap::Line& line, std::span<const NodeSpan> spans,
               const Rgba& color);

  private:
    // A point in clip coordinates.
    struct Clip {
        float x, y, z, w;
    };
    Clip Project(const Mat4& mvp, float x, float y, float z) const;
    void Strip(const virelap::Line& line, size_t first, size_t count, const Rgba& color, int width);
    void Dotted(const std::vector<DottedVertex>& figure, const Mat4& mvp);
    // A segment between two clip points, cut to the view's depth; dotted
    // from its start (cut to the near plane) when dotted.
    void Segment(Clip a, Clip b, const Rgba& color, int width, bool dotted);
    // A segment in window coordinates (x right, y up, depth 0 to 1).
    void Raster(double x0, double y0, double z0, double x1, double y1, double z1, uint32_t color,
                int width, bool dotted, double startX, double startY);
    void Plot(int x, int y, double depth, uint32_t color);

    int lineWidth_ = 1;
    int width_ = 0;
    int height_ = 0;
    bool depthTest_ = true;
    bool depthWrites_ = true;
    Mat4 mvp_{};
    Mat4 axesMvp_{};
    std::vector<uint8_t> pixels_;
    std::vector<float> depth_;
    std::vector<DottedVertex> marks_;  // kept, so a node's marks allocate nothing
};

}  // namespace virelap::gl
