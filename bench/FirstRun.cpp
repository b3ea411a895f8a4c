/*
 * Runs a measure in a newly forked process and brings its double back through a pipe.
 * StartFreshProcesses forks the starter and keeps two pipe ends; RunFresh then writes a fixed-size
 * request and blocks for the answer, while serve has inChild fork once per request. Answers carry
 * no identifier, so they match requests only by strict alternation, one caller at a time.
 */
#include "FirstRun.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace verdane::bench {
namespace {

// Sent as raw bytes. The function pointer stays valid in the starter because that is a fork of
// this program, with the same code at the same addresses.
struct Request {
    FreshMeasure measure = nullptr;
    alignas(std::max_align_t) unsigned char closure[FreshClosureBytes];
};

// This process's ends of the pipes to the starter; -1 without one.
int toStarter = -1;
int fromStarter = -1;

// Moves size bytes through step (a read or a write), again after a signal; false at an end or a
// failure.
template <class Byte, class Step>
bool whole(Byte* at, std::size_t size, Step step) {
    // A pipe may move fewer bytes than asked: if 100 of 256 went through, the next step asks for
    // the other 156.
    while (size > 0) {
        const ssize_t moved = step(at, size);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        at += moved;
        size -= static_cast<std::size_t>(moved);
    }
    return true;
}

bool readAll(int fd, void* into, std::size_t size) {
    return whole(static_cast<unsigned char*>(into), size,
                 [fd](unsigned char* at, std::size_t left) { return ::read(fd, at, left); });
}

bool writeAll(int fd, const void* from, std::size_t size) {
    return whole(static_cast<const unsigned char*>(from), size,
                 [fd](const unsigned char* at, std::size_t left) { return ::write(fd, at, left); });
}

double inChild(FreshMeasure measure, const void* closure) {
    int ends[2];
    if (::pipe(ends) != 0) return -1.0;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return -1.0;
    }
    if (pid == 0) {
        ::close(ends[0]);
        double value = -1.0;
        // An exception must not leave this block, or the child would unwind into its copy of the
        // caller's frames.
        try {
            value = measure(closure);
        } catch (...) {
            value = -1.0;
        }
        [[maybe_unused]] const bool written = writeAll(ends[1], &value, sizeof value);
        ::_exit(0);
    }
    ::close(ends[1]);
    double value = -1.0;
    // The parent has closed its write end, so a child that dies early gives an end of file here,
    // not an endless wait.
    if (!readAll(ends[0], &value, sizeof value)) value = -1.0;
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return value;
}

// The starter: one fresh process per request, until the benchmark program closes its end.
[[noreturn]] void serve(int requests, int answers) {
    Request request;
    while (readAll(requests, &request, sizeof request)) {
        const double value = inChild(request.measure, request.closure);
        if (!writeAll(answers, &value, sizeof value)) break;
    }
    ::_exit(0);
}

}  // namespace

void StartFreshProcesses() {
    if (toStarter >= 0) return;
    int requests[2];
    int answers[2];
    if (::pipe2(requests, O_CLOEXEC) != 0) return;
    if (::pipe2(answers, O_CLOEXEC) != 0) {
        ::close(requests[0]);
        ::close(requests[1]);
        return;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        for (const int fd : {requests[0], requests[1], answers[0], answers[1]}) ::close(fd);
        return;
    }
    // The starter must drop its copy of the request pipe's write end, or its own read would never
    // see the end.
    if (pid == 0) {
        ::close(requests[1]);
        ::close(answers[0]);
        serve(requests[0], answers[1]);
    }
    ::close(requests[0]);
    ::close(answers[1]);
    toStarter = requests[1];
    fromStarter = answers[0];
}

double RunFresh(FreshMeasure measure, const void* closure, std::size_t size) {
    if (toStarter < 0) return inChild(measure, closure);
    Request request;
    request.measure = measure;
    // The size may be at most FreshClosureBytes, which InFreshChild checks at compile time.
    std::memcpy(request.closure, closure, size);
    double value = -1.0;
    if (!writeAll(toStarter, &request, sizeof request) ||
        !readAll(fromStarter, &value, sizeof value))
        return -1.0;
    return value;
}

}  // namespace verdane::bench
