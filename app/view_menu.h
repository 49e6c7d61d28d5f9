// The View menu: Top, Along the Lap, Side, Back to Start, Zoom to Cursor,
// Reverse Wheel, Full Screen, Smooth Lines, Line Width.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <array>

#include "viewer/gl/scene_renderer.h"

namespace virelap {

class TForm1;

class ViewMenu : public QObject {
  public:
    // Puts the menu between File and Help of the form's menu bar.
    explicit ViewMenu(TForm1& form);

    void WholeTrackClick();
    void AlongTheLapClick();
    void SideClick();
    void BackToStartClick();
    void ZoomToCursorClick(bool on);
    // Kept in the settings, for the next start.
    void ReverseWheelClick(bool on);
    void SmoothLinesClick(bool on);
    void LineWidthClick(int pixels);

    QMenu* View1;
    QAction* WholeTrack1;  // Top (Whole Track)
    QAction* AlongTheLap1;
    QAction* Side1;
    QAction* BackToStart1;
    QAction* WholeTrackAfterOpen1;  // off by default: the start view is the window's
    QAction* ZoomToCursor1;
    QAction* ReverseWheel1;
    QAction* FullScreen1;
    QAction* SmoothLines1;
    QMenu* LineWidth1;
    // 1, 2 and 3 pixels.
    std::array<QAction*, gl::SceneRenderer::kWidestLine> LineWidths{};

  private:
    TForm1& form_;
};

}  // namespace virelap
