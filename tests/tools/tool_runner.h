// Runs a program as a user would from a shell, in a folder of the test's
// choosing, and collects its exit status and everything it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace virelap::testing {

struct ToolRun {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& workingFolder);

// The same, without root's privileges: run by root (as the tests are in CI),
// the program runs as the user nobody (uid and gid 65534), so that a file or
// folder it may not read refuses it as it would refuse any user. The working
// folder and what the program is to read must be open to others.
ToolRun RunToolUnprivileged(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workingFolder);

std::string ReadWholeFile(const std::filesystem::path& path);

// What a program printed, a line each, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace virelap::testing
