#include "tools/dump/option_manual.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "tools/dump/exit_status.h"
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

// One word of a plain text: the given names in italics, option names in bold.
std::string RoffWord(std::span<const std::string_view> italics, std::string_view word) {
    const size_t begin = std::min(word.find_first_not_of("(\""), word.size());
    const size_t end = std::max(word.find_last_not_of(".,:;)\"") + 1, begin);
    const std::string_view core = word.substr(begin, end - begin);
    std::string marked;
    if (std::find(italics.begin(), italics.end(), core) != italics.end()) {
        marked = "\\fI" + std::string(core) + "\\fR";
    } else if (core.starts_with("--") && FindOption(core)) {
        marked = "\\fB" + RoffName(core) + "\\fR";
    } else {
        marked = RoffText(core);
    }
    return RoffText(word.substr(0, begin)) + marked + RoffText(word.substr(end));
}

// Words as the manual says them: after lead, one sentence a line, as roff
// wants them.
std::string RoffSentences(const std::vector<std::string_view>& words,
                          std::span<const std::string_view> italics, std::string roff) {
    for (size_t i = 0; i < words.size(); ++i) {
        std::string word = RoffWord(italics, words[i]);
        // A line that begins with a dot or an apostrophe would be a request.
        if ((roff.empty() || roff.back() == '\n') && (word[0] == '.' || word[0] == '\'')) {
            word.insert(0, "\\&");
        }
        roff += word;
        if (i + 1 < words.size()) roff += words[i].ends_with('.') ? '\n' : ' ';
    }
    return roff;
}

void Capitalise(std::string& roff) {
    if (!roff.empty())
        roff[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(roff[0])));
}

// The help text as the manual says it: a sentence, capitalised, or one after
// "With ONLY_WITH:"; its arguments in italics.
std::string ManualFromHelp(const OptionRow& row) {
    std::string lead;
    if (!row.onlyWith.empty()) lead = "With \\fB" + RoffName(row.onlyWith) + "\\fR: ";
    std::string roff = RoffSentences(HelpWords(row), row.arguments, lead);
    if (row.onlyWith.empty()) Capitalise(roff);
    return roff;
}

// Replaces the one line `line` of page by section; false unless page has it once.
bool FillSection(std::string& page, std::string_view line, const std::string& section) {
    const std::string whole = "\n" + std::string(line) + "\n";
    const size_t at = page.find(whole);
    if (at == std::string::npos || page.find(whole, at + 1) != std::string::npos) return false;
    page.replace(at + 1, whole.size() - 1, section);
    return true;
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

std::string ManualExitStatuses() {
    constexpr std::string_view kItalics[] = {"FILE", "PATH", "OLD", "NEW"};
    std::string roff;
    for (const ExitStatusRow& row : ExitStatusTable()) {
        std::string meaning = RoffSentences(WordsOf(row.meaning), kItalics, "");
        Capitalise(meaning);
        roff += ".TP\n.B " + std::to_string(row.code) + "\n" + meaning + ".\n";
    }
    return roff;
}

std::optional<std::string> FillManualPage(std::string_view pageTemplate) {
    std::string page(pageTemplate);
    if (!FillSection(page, kManualOptionsLine, ManualOptions()) ||
        !FillSection(page, kManualExitStatusLine, ManualExitStatuses())) {
        return std::nullopt;
    }
    return page;
}

}  // namespace virelap::dump
