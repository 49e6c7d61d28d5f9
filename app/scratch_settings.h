// Settings kept in a folder of their own that goes when this object goes:
// the tests, the benchmarks and the screenshot tool start from the defaults
// and never touch the user's choices.
#pragma once

#include <QTemporaryDir>

namespace virelap {

class ScratchSettings {
  public:
    ScratchSettings();

  private:
    QTemporaryDir dir_;
};

}  // namespace virelap
