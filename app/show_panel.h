// The "Show" group box: one checkbox per group of lines, each with its
// colour swatch, and the same choices as checkable items of View > Show. The
// two stay in step, the scene's choice follows them and the settings keep it.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <array>
#include <functional>

#include "session/session_output.h"

namespace virelap {

class ShowPanel : public QGroupBox {
  public:
    // Starts with the choice the settings hold (every group shown when they
    // hold none), handed to apply, as is each change of the choice.
    ShowPanel(std::function<void(ShowGroup, bool shown)> apply, QWidget* parent);

    // View > Show; the panel owns it.
    QMenu* Menu() const { return menu_; }
    // Null for a group that only View > Show offers.
    QCheckBox* Box(ShowGroup group) const { return boxes_[static_cast<size_t>(group)]; }
    QAction* Item(ShowGroup group) const { return items_[static_cast<size_t>(group)]; }

  private:
    void Apply(ShowGroup group, bool shown);

    std::function<void(ShowGroup, bool shown)> apply_;
    QMenu* menu_;
    std::array<QCheckBox*, kShowGroupCount> boxes_{};
    std::array<QAction*, kShowGroupCount> items_{};
};

}  // namespace virelap
