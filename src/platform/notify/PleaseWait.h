#pragma once

#include <functional>
#include <string>

namespace verdane {

// Where code below the windows shows a long task's progress: a message with a step count. The
// window program registers its progress form for its lifetime; a registration restores the one
// before it when it ends, so tests can follow the steps. With none registered nothing is shown.
class PleaseWaitHandler {
public:
    using Show = std::function<void(const std::string& message, int progressMax)>;
    using Step = std::function<void(int progress)>;
    using Close = std::function<void()>;
    PleaseWaitHandler(Show show, Step step, Close close);
    ~PleaseWaitHandler();
    PleaseWaitHandler(const PleaseWaitHandler&) = delete;
    PleaseWaitHandler& operator=(const PleaseWaitHandler&) = delete;

private:
    friend class PleaseWait;
    Show m_show;
    Step m_step;
    Close m_close;
    PleaseWaitHandler* m_previous;
};

// One task's progress through the handler in force: shown on creation, closed when it ends.
class PleaseWait {
public:
    PleaseWait(const std::string& message, int progressMax);
    ~PleaseWait();
    PleaseWait(const PleaseWait&) = delete;
    PleaseWait& operator=(const PleaseWait&) = delete;

    void SetProgress(int progress);
};

}  // namespace verdane
