#pragma once

// Starts the built program as a user would: its settings in a scratch folder of its own, no
// display, its output and errors kept.
#include "../platform/ScratchFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace verdane::test {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The argument and environment vectors of a program started as a user would: its settings in a
// folder of its own (`home`), no display, the C locale, and the caller's PATH and TZ; `extra`
// entries ("NAME=value") are added.
class ProgramCommand {
public:
    ProgramCommand(const std::string& home, const std::string& program,
                   const std::vector<std::string>& arguments,
                   const std::vector<std::string>& extra = {})
        : m_argv{program} {
        m_argv.insert(m_argv.end(), arguments.begin(), arguments.end());
        m_environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                         "XDG_DATA_HOME=" + home + "/data", "LANG=C"};
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view text(*entry);
            if (text.starts_with("PATH=") || text.starts_with("TZ="))
                m_environment.emplace_back(text);
        }
        m_environment.insert(m_environment.end(), extra.begin(), extra.end());
        m_args = pointers(m_argv);
        m_env = pointers(m_environment);
    }
    ProgramCommand(const ProgramCommand&) = delete;
    ProgramCommand& operator=(const ProgramCommand&) = delete;

    char* const* args() const { return m_args.data(); }
    char* const* env() const { return m_env.data(); }

private:
    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    std::vector<std::string> m_argv;
    std::vector<std::string> m_environment;
    std::vector<char*> m_args;
    std::vector<char*> m_env;
};

// The program (VerdaneDairy unless another is named) started with `arguments`, its settings in a
// folder of its own and no display (unless `environment` gives one). A program that ends by a
// signal leaves the status -1.
inline ProgramRun runProgram(const verdane::testing::ScratchFolder& folder,
                             const std::vector<std::string>& arguments,
                             const std::string& program = VERDANE_PROGRAM,
                             const std::vector<std::string>& environment = {}) {
    const ProgramCommand command(folder.makeFolder("home"), program, arguments, environment);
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
    const int spawned =
        ::posix_spawn(&pid, command.args()[0], &actions, nullptr, command.args(), command.env());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = verdane::testing::readFile(outPath).value_or("");
    run.err = verdane::testing::readFile(errPath).value_or("");
    return run;
}

}  // namespace verdane::test
