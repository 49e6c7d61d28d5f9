/*
 * Runs a program in a child process and gathers its output through two files in a temporary
 * folder. The parent waits for the child to end before it reads them, so a long output cannot
 * block on a full pipe. Both public run functions go through Run and differ only in the user they
 * ask for.
 */
#include "tools/tool_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "support/temp_folder.h"

extern char** environ;

namespace virelap::testing {

namespace {

constexpr uid_t kNobody = 65534;

// In the child between fork and exec only calls that are safe there: the
// descriptors, the folder and the user, then the program.
[[noreturn]] void StartChild(const char* program, char* const* argv, const char* outPath,
                             const char* errPath, const char* folder, std::optional<uid_t> user) {
    // Opened before the change of user: the files and their folder belong to the caller, and the
    // new user might not be let in. Descriptors already open stay usable afterwards.
    const int out = ::open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(folder) != 0) {
        ::_exit(127);
    }
    // The user id goes last, since without root's privileges the calls that set the groups and the
    // group id would be refused.
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) {
        ::_exit(127);
    }
    ::execve(program, argv, environ);
    ::_exit(127);
}

ToolRun Run(const std::string& program, const std::vector<std::string>& args,
            const std::filesystem::path& workingFolder, std::optional<uid_t> user) {
    const writer::TempFolder capture;
    const std::string outPath = (capture.path() / "stdout").string();
    const std::string errPath = (capture.path() / "stderr").string();
    const std::string folder = workingFolder.string();

    // The pointers refer to name and copies, which must stay unchanged until the exec. The array
    // is finished before the fork, so the child need not allocate memory.
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start " + program);
    if (pid == 0) {
        StartChild(program.c_str(), argv.data(), outPath.c_str(), errPath.c_str(), folder.c_str(),
                   user);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) throw std::runtime_error("waitpid failed");
    ToolRun run;
    // A program ended by a signal keeps the -1. A status of 127 can also mean that the set-up in
    // the child or the exec failed.
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    return run;
}

}  // namespace

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args,
                const std::filesystem::path& workingFolder) {
    return Run(program, args, workingFolder, std::nullopt);
}

ToolRun RunToolUnprivileged(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workingFolder) {
    // Only root can take on another user, so for other callers this is the same as RunTool.
    return Run(program, args, workingFolder,
               ::geteuid() == 0 ? std::optional<uid_t>(kNobody) : std::nullopt);
}

}  // namespace virelap::testing
