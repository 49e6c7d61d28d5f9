// The options of virelap-dump, each declared once: the parser, the --help text
// and the manual page's OPTIONS section are all made from this table, so a new
// option is one more row plus what the run does with what the row sets.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dump/options.h"

namespace virelap::dump {

// What the parser has gathered so far; an option's row changes it.
struct ParseState {
    ParsedCommandLine parsed;
    bool optionsEnded = false;  // after "--" every argument is a PATH
};

using OptionValues = std::span<const std::string_view>;

struct OptionRow {
    std::string_view name;                         // "--obj"
    std::vector<std::string_view> arguments = {};  // the words after it, as the texts name them
    // Stores the arguments, one per name in `arguments`; false refuses them.
    // Missing or refused, the usage error is "option NAME needs NEEDS".
    bool (*take)(ParseState& state, OptionValues values) = nullptr;
    std::string_view needs = {};     // "a FILE"
    std::string_view onlyWith = {};  // the option it is refused without ("--check"), if any
    // False for an option whose arguments are all it reports on: a PATH
    // beside it is refused.
    bool takesPaths = true;
    std::string_view help = {};  // for --help: one paragraph, wrapped as it is printed
    // roff for the manual page, where the help text with the names marked up
    // (and "With ONLY_WITH:" before it) would not say the same.
    std::string_view manual = {};
};

// In the order --help and the manual list them.
std::span<const OptionRow> OptionTable();

// The row of an option given by its full name; nullptr when there is none.
const OptionRow* FindOption(std::string_view name);

// What the texts show after the name: " FILE", " OLD NEW"; empty for a flag.
std::string ShownArguments(const OptionRow& row);

// The words of a text, split at its spaces.
std::vector<std::string_view> WordsOf(std::string_view text);
// The words of the row's help text.
std::vector<std::string_view> HelpWords(const OptionRow& row);

}  // namespace virelap::dump
