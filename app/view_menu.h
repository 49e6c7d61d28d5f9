// The View menu (Whole Track, Back to Start, Smooth Lines) and the window's
// keys: Home for Whole Track, Ctrl+O for File > Open, Ctrl+Q for File > Exit.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

namespace virelap {

class TForm1;

class ViewMenu : public QObject {
  public:
    // Puts the menu between File and Help of the form's menu bar.
    explicit ViewMenu(TForm1& form);

    void WholeTrackClick();
    void BackToStartClick();
    void SmoothLinesClick(bool on);

    QMenu* View1;
    QAction* WholeTrack1;
    QAction* BackToStart1;
    QAction* SmoothLines1;

  private:
    TForm1& form_;
};

}  // namespace virelap
