#pragma once

// Starts the built program as a user would: its settings in a scratch folder of its own, no
// display, its output and errors kept.
#include "../platform/ScratchFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace verdane::test {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The program (VerdaneDairy unless another is named) started with `arguments`, its settings in a
// folder of its own and no display.
inline ProgramRun runProgram(const verdane::testing::ScratchFolder& folder,
                             const std::vector<std::string>& arguments,
                             const std::string& program = VERDANE_PROGRAM) {
    const std::string home = folder.makeFolder("home");
    std::vector<std::string> environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                            "XDG_DATA_HOME=" + home + "/data", "LANG=C"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (text.starts_with("PATH=") || text.starts_with("TZ=")) environment.emplace_back(text);
    }
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> args = pointers(argv);
    std::vector<char*> env = pointers(environment);
    const std::string outPath = folder / "program.out";
    const std::string errPath = folder / "program.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    ProgramRun run;
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = verdane::testing::readFile(outPath).value_or("");
    run.err = verdane::testing::readFile(errPath).value_or("");
    return run;
}

}  // namespace verdane::test
