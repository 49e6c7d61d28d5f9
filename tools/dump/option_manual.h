// The OPTIONS section of virelap-dump's manual page, made from the option table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace virelap::dump {

// The line of the page's template that the options take the place of.
inline constexpr std::string_view kManualOptionsLine =
    R"(.\" OPTIONS from tools/dump/option_table.cpp)";

// One tagged paragraph (.TP) per option, in roff.
std::string ManualOptions();

// The page: pageTemplate with its line kManualOptionsLine replaced by the
// options; nullopt unless the template has that line exactly once.
std::optional<std::string> FillManualPage(std::string_view pageTemplate);

}  // namespace virelap::dump
