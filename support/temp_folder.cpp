/*
 * Makes a fresh folder under the system's temporary directory and removes it with its contents
 * when the object dies.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace virelap::writer {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "virelap-XXXXXX").string();
    // mkdtemp replaces the six X in the string itself, so path_ is taken from it afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Takes the error so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace virelap::writer
