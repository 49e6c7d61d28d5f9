// Help > Mouse and Keys and the README's table are one table: the README's
// rows are the window's, in the same order and words.
#include "session/mouse_and_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace virelap {
namespace {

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

}  // namespace
}  // namespace virelap
