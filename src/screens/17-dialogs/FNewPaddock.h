#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace verdane {

// The "New Paddock" question of the paddock screen, plain half: whether to create a new paddock
// or to pick from the plan's paddocks that are in no block. Action answers it: 0 create a new
// paddock, 1 show the unassigned paddocks, 2 cancel (also after the close box).
class TfrmNewPaddock {
public:
    static constexpr std::string_view Caption = "New Paddock";
    static constexpr std::string_view NewCaption = "Create a new paddock";
    static constexpr std::string_view ReassignCaption = "Show unassigned paddocks";

    int Count() const { return FCount; }
    void SetCount(int count) { FCount = count; }
    int Action() const { return FAction; }
    const std::string& Label1() const { return m_label; }

    // Words the label after Count and shows the window through the registered runner.
    void ShowModal();
    void btnNewClick();
    void btnReassignClick();
    void btnCancelClick();

    // The window is to close.
    std::function<void()> OnClose;

private:
    void close(int action);

    int FCount = 0;
    int FAction = 2;
    std::string m_label;
};

}  // namespace verdane
