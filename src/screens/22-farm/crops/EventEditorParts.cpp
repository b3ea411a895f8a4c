/*
 * Holds the pieces shared by the event editors: filling the header band and comment box, the
 * earliest date allowed, and the paddock choice. The first three just derive display values, while
 * the paddock choice runs a dialog and then edits the event.
 */
#include "screens/22-farm/crops/EventEditorParts.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "land/LandEvent.h"
#include "platform/rtl/DateTime.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "shell/FrameDisplay.h"

namespace verdane {

// A null block leaves its caption empty.
void TEventHeader::Fill(const TStoreObject& event, const TStoreObject* block) {
    EventCaption = event.DisplayName();
    BlockCaption = block ? block->DisplayName() : std::string();
    Shadow = DarkenColor(Color, 30);
    Highlight = LightenColor(Color, 30);
}

void TEventComment::Fill(const std::string& text, bool isReadOnly) {
    Text = text;
    ReadOnly = isReadOnly;
    Color = isReadOnly ? clBtnFace : clWhite;
}

// A run starting on 1 July gives 1 January of the same year.
double EventDateMin(TCalendar& calendar) {
    return IncMonth(calendar.Run()->StartDate(), -6);
}

bool ChooseEventPaddocks(TLandEvent& event, TPastoralBlock& block, std::uint32_t activity) {
    TfrmPaddockSelect dialog;
    const TPaddockData& paddocks = block.Paddocks();
    for (int i = 0; i < paddocks.Count(); ++i) {
        TPaddockMapItem& item = dialog.Map().Add();
        item.Paddock = paddocks.GetPaddock(i);
        item.Name = item.Paddock->Name();
        item.Selected = event.Paddocks().IndexOf(item.Paddock) >= 0;
    }
    dialog.ArrangePaddocks();
    dialog.SetCaption("Paddocks for " + event.Name());
    dialog.SetAllowNone(true);
    dialog.SetOK(true);
    dialog.ShowModal();
    // Returning here leaves the event and the undo log untouched.
    if (!dialog.OK()) return false;

    // Logging is optional: without a farm above the event, a cloud model or a registered sink, the
    // edit still goes ahead.
    if (auto* farm = event.GetAncestor<TFarm>(); farm && farm->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink())
            sink->LogActivity(*farm->Cloud().Model(), activity);
    // The undo entry and the snapshot must come before the list is cleared, while the event still
    // holds its former paddocks.
    UndoLog().Add("", "Paddocks", event.Name());
    event.SaveSnapshot();
    TPaddockPointerList& chosen = event.Paddocks();
    chosen.Clear();
    const TPaddockMap& map = dialog.Map();
    for (int i = 0; i < map.Count(); ++i)
        if (const TPaddockMapItem& item = map.GetItem(i); item.Selected && item.Paddock)
            chosen.Add(item.Paddock);
    // An empty choice leaves the event's position and area unchanged.
    if (chosen.Count() > 0) {
        event.SetMapPos1(chosen.YPos());
        event.SetArea(chosen.Area());
    }
    return true;
}

}  // namespace verdane
