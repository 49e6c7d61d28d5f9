// Export dialogs of the profiles window that answer from a queue and record
// the error boxes.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/export_dialogs.h"

namespace virelap::testing {

class ScriptedExports : public ExportDialogs {
  public:
    std::deque<std::optional<std::string>> choices;  // nullopt = cancel
    std::vector<std::string> errors;
    std::optional<std::string> ChooseExportFile(QWidget*, const QString&, const QString&,
                                                const QString&) override {
        if (choices.empty()) return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
    void ShowError(QWidget*, const QString& text) override { errors.push_back(text.toStdString()); }
};

}  // namespace virelap::testing
