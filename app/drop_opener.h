// Opens a track file dropped on the window. The log takes drops of text of
// its own; a dropped file opens there too instead of landing in it as text.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <string>

namespace virelap {

class DropOpener : public QObject {
  public:
    // open receives the dropped file's path in the file system's bytes.
    DropOpener(QWidget& window, QWidget& log, std::function<void(const std::string&)> open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const std::string&)> open_;
};

}  // namespace virelap
