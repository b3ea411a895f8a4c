#pragma once

#include "platform/canvas/Color.h"

#include <functional>
#include <memory>
#include <string_view>

namespace verdane {

class TCloudPaddockList;
class TFramePaddockMatch;
class TPlan;

// The paddock-match dialog's plain half: hosts the match grid over the incoming paddocks and the
// plan, and tells its caller whether to go on ("Proceed") or to keep only the matches made
// ("Later", which also undoes the plan back to the dialog's creation). Owns the grid; Source and
// Plan are not owned. ShowModal runs the registered runner (none: nothing is shown, OK false).
class TfrmPaddockMatch {
public:
    using Runner = std::function<void(TfrmPaddockMatch& form)>;

    static constexpr std::string_view Caption =
        "Match the incoming paddocks to existing ones:, where possible";
    static constexpr std::string_view btnOKCaption = "Proceed";
    static constexpr std::string_view btnCancelCaption = "Later";
    static constexpr std::string_view pnlHintCaption = "NB. Paddocks only need to be matched once.";
    static constexpr TColor Color = RGB(210, 227, 233);

    // Creates the grid with this form as its host and takes the creation time.
    TfrmPaddockMatch();
    ~TfrmPaddockMatch();
    TfrmPaddockMatch(const TfrmPaddockMatch&) = delete;
    TfrmPaddockMatch& operator=(const TfrmPaddockMatch&) = delete;

    TCloudPaddockList* Source = nullptr;
    TPlan* Plan = nullptr;
    bool OK() const { return FOK; }
    TFramePaddockMatch& Frame() const { return *FFrame; }
    double CreatedAt() const { return FCreated; }

    bool btnOKEnabled() const { return m_isOKEnabled; }
    bool btnCancelEnabled() const { return m_isCancelEnabled; }
    bool pnlHintVisible() const { return m_isHintVisible; }

    // Source to the grid, Plan selected in it, then UpdateButtons.
    void Initialise();
    void UpdateButtons();
    bool ShowModal();
    void btnOKClick();
    void btnCancelClick();

    // The window is to close; the buttons changed.
    std::function<void()> OnClose;
    std::function<void()> OnButtonsChanged;

    // The window half's runner, none at start; tests set their own.
    static Runner& ShowRunner();

private:
    std::unique_ptr<TFramePaddockMatch> FFrame;
    double FCreated = 0.0;
    bool FOK = false;
    bool m_isOKEnabled = false;
    bool m_isCancelEnabled = false;
    bool m_isHintVisible = false;
};

}  // namespace verdane
