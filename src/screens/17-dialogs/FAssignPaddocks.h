#pragma once

#include "controls/model/MenuPanel.h"

#include <functional>
#include <string>
#include <string_view>

namespace verdane {

class TPastoralBlock;
class TPlan;

// The "Unassigned Paddocks" dialog, plain half: a checklist of the plan's paddocks that are in no
// block; OK moves the ticked ones into the block. The block is not owned.
class TfrmAssignPaddocks {
public:
    static constexpr std::string_view Caption = "Unassigned Paddocks";
    static constexpr TColor TickedColor = RGB(255, 255, 224);

    TfrmAssignPaddocks();
    TfrmAssignPaddocks(const TfrmAssignPaddocks&) = delete;
    TfrmAssignPaddocks& operator=(const TfrmAssignPaddocks&) = delete;

    TPastoralBlock* Block() const { return FBlock; }
    void SetBlock(TPastoralBlock* block) { FBlock = block; }

    // Lists the unassigned paddocks of the block's plan, each with a check box.
    void Fill();
    const std::string& Panel2Caption() const { return m_panel2Caption; }
    TMenuPanel& MenuPanel1() { return m_list; }
    const std::string& lblCount() const { return m_count; }
    const std::string& lblArea() const { return m_area; }
    bool OKEnabled() const { return m_okEnabled; }

    void ShowModal();
    // Moves every ticked paddock, in list order, to the end of the block's paddocks as one
    // undoable edit, then closes.
    void btnOKClick();
    void btnCancelClick();

    // The labels and the OK button are to be shown again.
    std::function<void()> OnChange;
    // The window is to close.
    std::function<void()> OnClose;

private:
    void itemCheck(TMenuPanelItem& item);
    void close();

    TPastoralBlock* FBlock = nullptr;
    TPlan* FPlan = nullptr;
    TMenuPanel m_list;
    std::string m_panel2Caption;
    std::string m_count;
    std::string m_area;
    bool m_okEnabled = true;
};

}  // namespace verdane
