// Whether two paths lead to one file, as a write through either would reach it.
#pragma once

#include <string>

namespace virelap {

// The path of the file a write to path reaches: the file a symbolic link
// leads to, with "." and ".." resolved, when it exists; otherwise path as
// given.
std::string ResolvedPath(const std::string& path);

// True when a and b name the same existing file (the same device and inode,
// through any links), or, when neither exists, the same name in the same
// folder.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace virelap
