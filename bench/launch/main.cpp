// Runs a program and reports what it cost, for the batch benchmark:
//   batch_launch report out program [arguments...]
// The program's standard output goes to out, its errors are dropped; when it ends, report gets
// one line: its exit status (or 128 + the signal that ended it), peak resident set in KiB, and
// user and system processor seconds. A child's peak resident set starts at the resident set of
// the process that started it, so the benchmark starts the program through this small process
// rather than directly. Exits 0 once the report is written, 1 otherwise.
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Usage: batch_launch report out program [arguments...]\n");
        return 1;
    }
    const pid_t pid = ::fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = ::open("/dev/null", O_WRONLY);
        if (out < 0 || null < 0 || ::dup2(out, 1) < 0 || ::dup2(null, 2) < 0) ::_exit(127);
        ::execv(argv[3], argv + 3);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return 1;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::FILE* report = std::fopen(argv[1], "w");
    if (!report) return 1;
    const double user = static_cast<double>(usage.ru_utime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
    const double system = static_cast<double>(usage.ru_stime.tv_sec) +
                          static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
    std::fprintf(report, "%d %ld %.6f %.6f\n", code, usage.ru_maxrss, user, system);
    return std::fclose(report) == 0 ? 0 : 1;
}
