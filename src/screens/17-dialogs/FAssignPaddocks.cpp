/*
 * Lists a plan's unassigned paddocks as check-box rows and moves the ticked ones into a block.
 * FBlock must be set before Fill, which finds the plan through it and builds the rows; each tick
 * then recomputes count and area, and btnOKClick makes the move. Rows hold plain pointers to the
 * paddocks, so Fill must run again once that list has changed.
 */
#include "screens/17-dialogs/FAssignPaddocks.h"

#include "Common/UndoLog.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "shell/MenuPanelImages.h"

#include <cstdint>
#include <vector>

namespace verdane {

TfrmAssignPaddocks::TfrmAssignPaddocks() {
    m_list.SetColor(clWhite);
    m_list.SetImages(&ImageListMenuPanel());
}

void TfrmAssignPaddocks::Fill() {
    // Without a block, or with one outside a plan, the list stays empty.
    FPlan = FBlock != nullptr ? FBlock->GetAncestor<TPlan>() : nullptr;
    m_panel2Caption =
        "Select any paddocks that belong to " + (FBlock ? FBlock->Name() : std::string()) + ":";
    m_list.Clear();
    if (FPlan != nullptr) {
        TPaddockList& unassigned = FPlan->Paddocks();
        for (int i = 0; i < unassigned.Count(); ++i) {
            TPaddock* paddock = unassigned.GetPaddock(i);
            TMenuPanelItem& item =
                m_list.Add1(paddock->Name() + " (" + FormatFloat("0.0", paddock->Area()) + " ha)",
                            TMenuItemStyle::isNormal, 0);
            item.Data = paddock;
            item.SetCheckBox(true);
            item.SetMargin(20);
            item.OnCheck = [this](TMenuPanelItem& sender) { itemCheck(sender); };
        }
    }
    m_count.clear();
    m_area.clear();
    m_okEnabled = true;
    if (OnChange) OnChange();
}

void TfrmAssignPaddocks::itemCheck(TMenuPanelItem& item) {
    item.SetColor(item.Checked() ? TickedColor : clWhite);
    item.SetBold(item.Checked());
    int count = 0;
    // Whole square metres, rounded at each step.
    std::int64_t total = 0;
    // Everything is counted afresh on each tick, so the totals cannot drift from the boxes.
    for (int i = 0; i < m_list.Count(); ++i) {
        const TMenuPanelItem& row = m_list.GetItem(i);
        if (!row.Checked() || row.Data == nullptr) continue;
        ++count;
        // Hectares times 10000 are square metres: 2.34 ha and 1.5 ha add up to 38400, shown below
        // as 3.8 ha.
        total = Round(static_cast<double>(total) +
                      static_cast<double>(static_cast<TPaddock*>(row.Data)->Area()) * 10000.0);
    }
    m_okEnabled = count > 0;
    m_count = count == 0   ? std::string()
              : count == 1 ? std::string("1 paddock selected.")
                           : std::to_string(count) + " paddocks selected.";
    m_area = count == 0 ? std::string()
                        : "(" + FormatFloat("0.0", static_cast<double>(total) / 10000.0) + " ha)";
    if (OnChange) OnChange();
}

void TfrmAssignPaddocks::ShowModal() {
    // With no runner registered nothing is shown and nothing changes.
    if (const auto& runner = LandDialogRunners().AssignPaddocks) runner(*this);
}

void TfrmAssignPaddocks::btnOKClick() {
    std::vector<TPaddock*> ticked;
    for (int i = 0; i < m_list.Count(); ++i)
        if (const TMenuPanelItem& row = m_list.GetItem(i); row.Checked() && row.Data != nullptr)
            ticked.push_back(static_cast<TPaddock*>(row.Data));
    if (!ticked.empty() && FBlock != nullptr && FPlan != nullptr) {
        // The undo entry and snapshot come before the first move, so that they hold the state to
        // go back to. With nothing ticked neither is made.
        UndoLog().Add("Assign", "Paddocks", FBlock->Name());
        FPlan->SaveSnapshot();
        TPaddockList& target = FBlock->Paddocks().List();
        TPaddockList& unassigned = FPlan->Paddocks();
        for (TPaddock* paddock : ticked) {
            // Looked up anew each time because a deletion shifts the later paddocks: of two at 1
            // and 3, the second is at 2 once the first is gone.
            const int index = unassigned.IndexOf(paddock);
            if (index < 0) continue;
            // The block gets a copy in a new item, made before the original is deleted from the
            // unassigned list.
            target.AddItem()->Assign(*paddock);
            unassigned.DeleteItem(index);
        }
    }
    close();
}

void TfrmAssignPaddocks::btnCancelClick() {
    close();
}

void TfrmAssignPaddocks::close() {
    if (OnClose) OnClose();
}

}  // namespace verdane
