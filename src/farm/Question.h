#pragma once

#include <functional>
#include <string>

namespace verdane {

// Where the farm structure asks the user to confirm a step with OK or Cancel. The window program
// registers its message box for its lifetime; a registration restores the one before it when it
// ends, so tests can answer. With none registered (the console) every question is answered OK.
class QuestionHandler {
public:
    using Ask = std::function<bool(const std::string& text)>;
    explicit QuestionHandler(Ask ask);
    ~QuestionHandler();
    QuestionHandler(const QuestionHandler&) = delete;
    QuestionHandler& operator=(const QuestionHandler&) = delete;

    // True for OK.
    static bool Confirm(const std::string& text);

private:
    Ask m_ask;
    QuestionHandler* m_previous;
};

}  // namespace verdane
