#include "tools/dump/option_manual.h"

#include <algorithm>
#include <cctype>

#include "tools/dump/option_table.h"

namespace virelap::dump {

namespace {

// An option name in roff: its dashes are minus signs, as a shell wants them.
std::string RoffName(std::string_view name) {
    std::string roff;
    for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

// Plain text in roff: a backslash is printed with \e.
std::string RoffText(std::string_view text) {
    std::string roff;
    for (char c : text) roff += c == '\\' ? std::string("\\e") : std::string(1, c);
    return roff;
}

// One word of a help text: the row's argument names in italics, option names in bold.
std::string RoffWord(const OptionRow& row, std::string_view word) {
    const size_t begin = std::min(word.find_first_not_of("(\""), word.size());
    const size_t end = std::max(word.find_last_not_of(".,:;)\"") + 1, begin);
    const std::string_view core = word.substr(begin, end - begin);
    std::string marked;
    if (std::find(row.arguments.begin(), row.arguments.end(), core) != row.arguments.end()) {
        marked = "\\fI" + std::string(core) + "\\fR";
    } else if (core.starts_with("--") && FindOption(core)) {
        marked = "\\fB" + RoffName(core) + "\\fR";
    } else {
        marked = RoffText(core);
    }
    return RoffText(word.substr(0, begin)) + marked + RoffText(word.substr(end));
}

// The help text as the manual says it: a sentence, capitalised, or one after
// "With ONLY_WITH:"; one sentence a line, as roff wants them.
std::string ManualFromHelp(const OptionRow& row) {
    std::string roff;
    if (!row.onlyWith.empty()) roff = "With \\fB" + RoffName(row.onlyWith) + "\\fR: ";
    const std::vector<std::string_view> words = HelpWords(row);
    for (size_t i = 0; i < words.size(); ++i) {
        std::string word = RoffWord(row, words[i]);
        // A line that begins with a dot or an apostrophe would be a request.
        if ((roff.empty() || roff.back() == '\n') && (word[0] == '.' || word[0] == '\'')) {
            word.insert(0, "\\&");
        }
        roff += word;
        if (i + 1 < words.size()) roff += words[i].ends_with('.') ? '\n' : ' ';
    }
    if (row.onlyWith.empty() && !roff.empty()) {
        roff[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(roff[0])));
    }
    return roff;
}

// The tag: the name in bold, its arguments in italics.
std::string ManualTag(const OptionRow& row) {
    if (row.arguments.empty()) return ".B " + RoffName(row.name);
    return ".BI " + RoffName(row.name) + " \"" + ShownArguments(row) + "\"";
}

}  // namespace

std::string ManualOptions() {
    std::string roff;
    for (const OptionRow& row : OptionTable()) {
        roff += ".TP\n" + ManualTag(row) + "\n";
        roff += (row.manual.empty() ? ManualFromHelp(row) : std::string(row.manual)) + "\n";
    }
    return roff;
}

std::optional<std::string> FillManualPage(std::string_view pageTemplate) {
    const std::string line = "\n" + std::string(kManualOptionsLine) + "\n";
    const size_t at = pageTemplate.find(line);
    if (at == std::string_view::npos || pageTemplate.find(line, at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(pageTemplate.substr(0, at + 1)) + ManualOptions() +
           std::string(pageTemplate.substr(at + line.size()));
}

}  // namespace virelap::dump
