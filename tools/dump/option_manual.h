// The sections of virelap-dump's manual page made from its tables: OPTIONS
// from the option table, EXIT STATUS from the exit statuses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace virelap::dump {

// The lines of the page's template that the sections take the place of.
inline constexpr std::string_view kManualOptionsLine =
    R"(.\" OPTIONS from tools/dump/option_table.cpp)";
inline constexpr std::string_view kManualExitStatusLine =
    R"(.\" EXIT STATUS from tools/dump/exit_status.cpp)";

// One tagged paragraph (.TP) per option, in roff.
std::string ManualOptions();
// One tagged paragraph per exit status.
std::string ManualExitStatuses();

// The page: pageTemplate with its lines kManualOptionsLine and
// kManualExitStatusLine replaced by their sections; nullopt unless the
// template has each of them exactly once.
std::optional<std::string> FillManualPage(std::string_view pageTemplate);

}  // namespace virelap::dump
