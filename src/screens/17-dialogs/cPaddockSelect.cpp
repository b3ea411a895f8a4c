/*
 * Lets the user choose an object's paddocks on a map dialog and lists the chosen ones by name.
 * Click builds the dialog if there is none, marks the object's present paddocks on it and shows it
 * modally. On OK, takeSelection copies the marks back into the paddock list, and Refresh then
 * rebuilds the rows and the caption from that list. The block, object and list must be set
 * beforehand and outlive their use here.
 */
#include "screens/17-dialogs/cPaddockSelect.h"

#include "Common/StoreObject.h"
#include "Common/UndoLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "land/LandEvent.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "shell/FrameDisplay.h"

#include <cstdint>

namespace verdane {

namespace {

constexpr TColor PaddockListColor = RGB(197, 215, 185);
// The uses of the map counted against the farm's cloud model.
constexpr std::uint32_t NitrogenPaddocksActivity = 113;
constexpr std::uint32_t CropPaddocksActivity = 114;

}  // namespace

TPaddockSelect::TPaddockSelect() {
    m_list.SetColor(PaddockListColor);
}

TPaddockSelect::~TPaddockSelect() = default;

void TPaddockSelect::SetBlock(TPastoralBlock* block) {
    // Setting the same block again keeps the dialog; another one drops it, since its map items
    // point at the old block's paddocks.
    if (block == FBlock) return;
    FBlock = block;
    m_dialog.reset();
}

void TPaddockSelect::Click() {
    if (!m_dialog) {
        m_dialog = std::make_unique<TfrmPaddockSelect>();
        if (FBlock != nullptr) {
            const TPaddockData& paddocks = FBlock->Paddocks();
            for (int i = 0; i < paddocks.Count(); ++i) {
                TPaddockMapItem& item = m_dialog->Map().Add();
                item.Paddock = paddocks.GetPaddock(i);
                item.Name = item.Paddock->Name();
            }
        }
        m_dialog->ArrangePaddocks();
    }
    TfrmPaddockSelect& dialog = *m_dialog;
    dialog.SetCaption("Paddocks for " + (FSelObject != nullptr ? FSelObject->Name() : ""));
    // The dialog is reused between clicks, so its answer, its options and the marks below are set
    // afresh each time. Marks left from a cancelled visit are overwritten.
    dialog.SetOK(true);
    dialog.SetAllowNone(FAllowNone);
    for (int i = 0; i < dialog.Map().Count(); ++i) {
        TPaddockMapItem& item = dialog.Map().GetItem(i);
        item.Selected = FSelPaddocks != nullptr && FSelPaddocks->IndexOf(item.Paddock) >= 0;
    }
    dialog.ShowModal();
    if (dialog.OK()) takeSelection();
    Refresh();
}

void TPaddockSelect::takeSelection() {
    // Without an object or a list there is nowhere to write, so an OK changes nothing.
    if (FSelObject == nullptr || FSelPaddocks == nullptr) return;
    if (auto* farm = FSelObject->GetAncestor<TFarm>(); farm != nullptr && farm->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink()) {
            const char code = FSelObject->Code();
            if (code == 'C' || code == 'N')
                sink->LogActivity(*farm->Cloud().Model(),
                                  code == 'C' ? CropPaddocksActivity : NitrogenPaddocksActivity);
        }
    // The undo entry and the snapshot must come before Clear, while the list still holds the old
    // paddocks; later, the snapshot would miss them.
    UndoLog().Add("", "Paddocks", FSelObject->Name());
    FSelObject->SaveSnapshot();
    FSelPaddocks->Clear();
    const TPaddockMap& map = m_dialog->Map();
    for (int i = 0; i < map.Count(); ++i)
        if (const TPaddockMapItem& item = map.GetItem(i); item.Selected && item.Paddock != nullptr)
            FSelPaddocks->Add(item.Paddock);
    // A land event also keeps a map position and an area of its own, which are taken from the new
    // list and so must follow the refill.
    if (auto* event = dynamic_cast<TLandEvent*>(FSelObject)) {
        event->SetMapPos1(FSelPaddocks->YPos());
        event->SetArea(FSelPaddocks->Area());
    }
}

void TPaddockSelect::Refresh() {
    m_list.Clear();
    int count = 0;
    float area = 0.0f;
    if (FSelPaddocks != nullptr) {
        count = FSelPaddocks->Count();
        area = FSelPaddocks->Area();
        for (int i = 0; i < count; ++i)
            if (const TPaddock* paddock = FSelPaddocks->GetPaddock(i))
                m_list.Add1(paddock->Name(), TMenuItemStyle::isNormal, -1);
    }
    // Three paddocks of 12.5 ha together read "3 Paddocks, 12.5 ha"; without a list the text is "0
    // Paddocks, 0.0 ha".
    m_bottomCaption = std::to_string(count) + " Paddocks, " + FormatFloat("0.0", area) + " ha";
    if (OnChange) OnChange();
}

}  // namespace verdane
