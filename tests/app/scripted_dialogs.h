// Dialogs that never block: the file choice comes from a queue, error boxes
// and beeps are recorded in the order they came.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"

namespace virelap::testing {

class ScriptedDialogs : public Dialogs {
  public:
    std::deque<std::optional<std::string>> choices;  // nullopt = cancel
    int choicesAsked = 0;
    std::vector<QString> startFolders;                // where each file choice started
    std::deque<std::optional<ExportChoice>> exports;  // nullopt = cancel
    // The index of the track chosen from each zip's list; nullopt = cancel.
    std::deque<std::optional<size_t>> zipChoices;
    std::vector<std::vector<std::string>> zipLists;  // the tracks each zip's list offered
    std::vector<std::string> errors;
    std::vector<std::string> informativeTexts;  // one per error, "" where it has none
    std::vector<std::string> events;            // "beep", "error:TEXT"
    int beeps = 0;

    std::optional<std::string> ChooseTrackFile(QWidget*, const QString& startFolder) override {
        ++choicesAsked;
        startFolders.push_back(startFolder);
        if (choices.empty()) return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
    std::optional<std::string> ChooseZipTrack(QWidget*,
                                              const std::vector<std::string>& tracks) override {
        zipLists.push_back(tracks);
        if (zipChoices.empty() || !zipChoices.front()) {
            if (!zipChoices.empty()) zipChoices.pop_front();
            return std::nullopt;
        }
        const size_t chosen = *zipChoices.front();
        zipChoices.pop_front();
        return tracks.at(chosen);
    }
    std::optional<ExportChoice> ChooseExportFile(QWidget*) override {
        if (exports.empty()) return std::nullopt;
        auto choice = exports.front();
        exports.pop_front();
        return choice;
    }
    void ShowError(QWidget*, const QString& text, const QString& informativeText) override {
        errors.push_back(text.toStdString());
        informativeTexts.push_back(informativeText.toStdString());
        events.push_back("error:" + text.toStdString());
    }
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
};

}  // namespace virelap::testing
