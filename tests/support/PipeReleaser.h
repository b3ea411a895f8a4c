#pragma once

// For tests of readers that must not wait on a named pipe: while it lives, the pipe's writing end
// is opened and closed again every half second, so that a reader blocked on the pipe gets its end
// of file and the test fails instead of hanging. Whether a reader was waiting is remembered.
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace verdane::testing {

class PipeReleaser {
public:
    explicit PipeReleaser(std::string pipe)
        : m_pipe(std::move(pipe)), m_thread([this] {
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(500));
                  // Without a reader the open fails at once; with one it lets it go.
                  const int fd = ::open(m_pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      m_released = true;
                      ::close(fd);
                  }
              }
          }) {}
    ~PipeReleaser() {
        m_stop = true;
        m_thread.join();
    }
    PipeReleaser(const PipeReleaser&) = delete;
    PipeReleaser& operator=(const PipeReleaser&) = delete;

    // Whether a reader had the pipe open (waiting on it) when the writing end was opened.
    bool ReleasedAReader() const { return m_released; }

private:
    std::string m_pipe;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

}  // namespace verdane::testing
