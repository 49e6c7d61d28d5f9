// Help > Mouse and Keys and the README's table are one table: the README's
// rows are the window's, in the same order and words; and the keys it gives
// for the menus' commands are the command table's.
#include "session/mouse_and_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "session/command_table.h"

namespace virelap {
namespace {

// "Ctrl+O, F5, Ctrl+Q" as its parts.
std::vector<std::string> Split(std::string_view text, std::string_view by) {
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t end = text.find(by, at);
        parts.emplace_back(text.substr(at, end - at));
        if (end == std::string_view::npos) return parts;
        at = end + by.size();
    }
}

// The cells of a Markdown table row, trimmed.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) {
        const size_t first = cell.find_first_not_of(' ');
        const size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

TEST(MouseAndKeysTest, TheReadmesTableIsTheWindowsTable) {
    std::ifstream readme(VIRELAP_SAMPLES_DIR "/../README.md");
    ASSERT_TRUE(readme.good());
    std::string line;
    while (std::getline(readme, line) && line != "| mouse or key | where | what it does |") {
    }
    ASSERT_TRUE(readme.good()) << "no table of the mouse and keys";
    std::getline(readme, line);  // |---|---|---|
    std::vector<std::vector<std::string>> rows;
    while (std::getline(readme, line) && !line.empty() && line[0] == '|')
        rows.push_back(Cells(line));
    ASSERT_EQ(rows.size(), kMouseAndKeys.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const MouseOrKey& entry = kMouseAndKeys[i];
        EXPECT_EQ(rows[i],
                  (std::vector<std::string>{std::string(entry.Input), std::string(entry.Where),
                                            std::string(entry.Does)}));
    }
}

// A row that names menu items ("File > Open, File > Reload, File > Exit:
// ..." or "View > Full Screen: ...") gives their keys in the same order; every
// key of the table is in such a row, or, for a key of no menu item, named in
// what a row says.
TEST(MouseAndKeysTest, TheKeysOfTheMenusAreTheCommandTables) {
    std::vector<std::string> named;
    for (const MouseOrKey& row : kMouseAndKeys) {
        const std::string_view does = row.Does;
        const std::vector<std::string> paths = Split(does.substr(0, does.find(':')), ", ");
        if (paths[0].find(" > ") == std::string::npos) continue;
        SCOPED_TRACE(row.Does);
        const std::vector<std::string> keys = Split(row.Input, ", ");
        ASSERT_EQ(keys.size(), paths.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const CommandEntry* entry = nullptr;
            for (const CommandEntry& command : kCommands) {
                if (!command.Menu.empty() && MenuPath(command) == paths[i]) entry = &command;
            }
            ASSERT_NE(entry, nullptr) << paths[i] << " is no command";
            EXPECT_EQ(entry->Shortcut, keys[i]) << paths[i];
            named.push_back(keys[i]);
        }
    }
    for (const CommandEntry& command : kCommands) {
        if (command.Shortcut.empty()) continue;
        SCOPED_TRACE(command.Caption);
        if (!command.Menu.empty()) {
            EXPECT_NE(std::find(named.begin(), named.end(), command.Shortcut), named.end());
            continue;
        }
        bool said = false;
        for (const MouseOrKey& row : kMouseAndKeys) {
            said = said || std::string_view(row.Does).find(command.Shortcut) != std::string::npos;
        }
        EXPECT_TRUE(said);
    }
}

TEST(CommandTableTest, CaptionsAsTextsNameThem) {
    EXPECT_EQ(PlainCaption("&Go To..."), "Go To");
    EXPECT_EQ(PlainCaption("&Top (Whole Track)"), "Top (Whole Track)");
    EXPECT_EQ(MenuPath(CommandOf(Command::Exit)), "File > Exit");
    EXPECT_EQ(CommandOf(Command::GoTo).Shortcut, "Ctrl+G");
    // Each name once, for the page to find its command by.
    for (size_t i = 0; i < kCommands.size(); ++i) {
        for (size_t j = i + 1; j < kCommands.size(); ++j) {
            EXPECT_NE(kCommands[i].Name, kCommands[j].Name);
            if (!kCommands[i].Shortcut.empty()) {
                EXPECT_NE(kCommands[i].Shortcut, kCommands[j].Shortcut);
            }
        }
    }
}

}  // namespace
}  // namespace virelap
