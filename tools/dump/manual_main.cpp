// virelap-dump-manual TEMPLATE PAGE: writes virelap-dump's manual page, the
// configured template with its OPTIONS made from the option table. Run by the
// build (packaging/CMakeLists.txt), so the page lists what the parser accepts.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "tools/dump/option_manual.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) return std::nullopt;
    return text.str();
}

// Through a file beside it, so that PAGE is never left half-written.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path part = path;
    part += ".part";
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(part, path, error);
    if (file && !error) return true;
    std::filesystem::remove(part, error);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: virelap-dump-manual TEMPLATE PAGE\n";
        return 2;
    }
    const std::optional<std::string> pageTemplate = ReadFile(argv[1]);
    if (!pageTemplate) {
        std::cerr << "virelap-dump-manual: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::optional<std::string> page = virelap::dump::FillManualPage(*pageTemplate);
    if (!page) {
        std::cerr << "virelap-dump-manual: " << argv[1] << " must hold the line \""
                  << virelap::dump::kManualOptionsLine << "\" once\n";
        return 1;
    }
    if (!WriteFile(argv[2], *page)) {
        std::cerr << "virelap-dump-manual: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
