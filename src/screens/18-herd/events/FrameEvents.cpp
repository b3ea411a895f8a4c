/*
 * Keeps a mob's dated events as selectable rows and hosts the detail view of the chosen one.
 * Refresh reads the mob from the selected object, sorts its events, fills the rows and shows the
 * detail. A New command runs from menu entry to runNewItem to a handler, which adds an event to
 * the mob, makes it FSelEvent and fires OnChange. Rows are rebuilt only by the next Refresh, so
 * FSelEvent carries the choice across. Handlers work on the FMob and FCal that the last Refresh
 * stored, so Refresh has to run before them.
 */
#include "screens/18-herd/events/FrameEvents.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/ButtonGlyphs.h"
#include "dairy/Dairy.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/AutoDryOff.h"
#include "herd/BCS.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/MgtEvent.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameEventProperties.h"
#include "shell/FrameClassRegistry.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameEvents::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameEvents>("TFrameEvents", TFrameDisplay::Class());
}

namespace {

using H = TNewEventHandler;

// Row order matters: a row's position is also its index in the menu, its Tag and the value of the
// itmNew constants below, so a row inserted or moved here shifts them all. The two mating rows
// share one handler and are told apart by position alone. Exactly 24 rows are needed: with fewer,
// the rest would have a null Name, which NewEventItemIndex must not compare with a string.
constexpr std::array<TNewEventItem, NewEventItemCount> NewEventItemTable = {{
    {"itmNewSale", "Sale", "New Sale", H::NewSale, 1, true},
    {"itmNewPurchase", "Purchase", "New Buy", H::NewPurchase, 2, true},
    {"itmNewTransferOut", "Transfer Out", "New Tr.Out", H::NewTransferOut, 11, true},
    {"itmNewTransferIn", "Transfer In", "New Tr.In", H::NewTransferIn, 10, true},
    {"itmNewWeaning", "Weaning In", "New Wean", H::NewWeaning, 7, true},
    {"itmNewDeath", "Death", "New Death", H::NewDeath, 4, true},
    {"itmNewShearing", "Shearing", "New Shear", H::NewShear, 6, false},
    {"itmNewVelveting", "Velveting", "New Velvet", H::NewVelvet, 17, false},
    {"itmNewMating1", "Mating (Spr. Calving)", "New Mating", H::NewMating, 8, true},
    {"itmNewMating2", "Mating (Aut. Calving)", "New Mating", H::NewMating, 8, true},
    {"itmNewOnceADay", "Once-a-day Milking", "New OAD", H::NewOnceADay, 21, true},
    {"itmNewTwiceADay", "Twice-a-day Milking", "New TAD", H::NewTwiceADay, 23, true},
    {"itmNewDryingOff", "Drying Off", "New Dry Off", H::NewDryingOff, 22, true},
    {"itmNewWeighing", "Weighing", "New Weigh", H::NewWeight, 16, true},
    {"itmNewMgte", "Management", "New Event", H::NewMgte, 18, true},
    {"itmNewAdjust", "Adjustment", "New Adjust", H::NewAdjust, 3, false},
    {"itmNewLost", "Lost", "New Lost", H::NewLost, 32, false},
    {"itmNewFound", "Found", "New Found", H::NewFound, 31, false},
    {"itmNewMoveIn", "Move In", "New Shed In", H::NewMoveIn, 33, false},
    {"itmNewMoveOut", "Move Out", "New Shed Out", H::NewMoveOut, 33, false},
    {"itmNewBCS", "Condition Scoring", "New BCS", H::NewBCS, 24, true},
    {"itmNewSendOff", "Send Off", "New Send", H::NewSendOff, 29, true},
    {"itmNewBringBack", "Bring Back", "New Return", H::NewBringBack, 30, true},
    {"itmNewUnitTransfer", "Farmlet Transfer", "", H::NewUnitTransfer, 11, false},
}};

// The New items the list's own popup handler shows or hides.
constexpr int itmNewMating1 = 8;
constexpr int itmNewMating2 = 9;
constexpr int itmNewOnceADay = 10;
constexpr int itmNewTwiceADay = 11;
constexpr int itmNewDryingOff = 12;
constexpr int itmNewWeighing = 13;
constexpr int itmNewMgte = 14;

// The activity code counted for a new management event.
constexpr std::uint32_t NewMgteActivityCode = 121;

// The pictures of the list and the New items: a framed square in a colour of its own per index.
class FrameEventsImageList : public TImageList {
public:
    Bitmap GetBitmap(int index) const override {
        static const TColor colours[] = {0x808080, 0x2020C0, 0x20A020, 0xC08020, 0x303030, 0xA0A0A0,
                                         0xE0E0E0, 0x40C0C0, 0xC040C0, 0x808080, 0x60C060, 0x6060E0,
                                         0x808080, 0x808080, 0x808080, 0x808080, 0xC0A060, 0x40A0A0,
                                         0x2080E0, 0x808080, 0xE08080, 0x80E0E0, 0x4080C0, 0x40C040,
                                         0x80A0C0, 0x808080, 0x6080A0, 0x80C080, 0x80C0E0, 0xE0A040,
                                         0x40A0E0, 0x60E060, 0x6060C0, 0xA06040};
        Bitmap picture(16, 16);
        BitmapCanvas canvas(picture);
        canvas.brush().Color = clWhite;
        canvas.fillRect({0, 0, 16, 16});
        const int last = static_cast<int>(std::size(colours)) - 1;
        // An index outside the table takes the nearest end instead of reading past it: there are
        // 34 colours, so 40 paints with colour 33 and -1 with colour 0.
        canvas.brush().Color = colours[std::clamp(index, 0, last)];
        canvas.pen().Color = clBlack;
        canvas.rectangle({2, 2, 14, 14});
        return picture;
    }
};

constexpr int MinLeftWidth = 118;

// The cast is unchecked, so each row added to the panel must carry a TMobEvent, or a class derived
// from it, in Data.
TMobEvent* itemEvent(const TMenuPanelItem& item) {
    return static_cast<TMobEvent*>(item.Data);
}

// Picks the row picture from the event's class. The first match wins, so a class derived from
// another one tested here must be tested before it. The numbers agree with those in
// NewEventItemTable, so an event has the same picture as its New entry: a death is 4 in both. A
// class not tested here gets 0.
int eventImageIndex(TMobEvent& event) {
    if (dynamic_cast<TBCS*>(&event)) return 24;
    if (auto* dryOff = dynamic_cast<TNewDryOff*>(&event)) {
        switch (dryOff->NewState()) {
            case TDryOffState::dosDry:
                return 22;
            case TDryOffState::dosOAD:
                return 21;
            case TDryOffState::dosTAD:
                return 23;
        }
    }
    if (auto* relocate = dynamic_cast<TRelocate*>(&event)) {
        switch (relocate->Direction()) {
            case TRelocateDirection::rdSendOff:
                return 29;
            case TRelocateDirection::rdBringBack:
                return 30;
            case TRelocateDirection::rdSetTo:
                return 27;
        }
    }
    if (dynamic_cast<TDairyMating*>(&event)) return 8;
    if (dynamic_cast<TWeanIn*>(&event)) return 7;
    if (dynamic_cast<TDeath*>(&event)) return 4;
    if (dynamic_cast<TMgtEvent*>(&event)) return 18;
    if (dynamic_cast<TWeight*>(&event)) return 16;
    if (dynamic_cast<TTransferOut*>(&event)) return 11;
    if (dynamic_cast<TTransferIn*>(&event)) return 10;
    if (dynamic_cast<TPurchase*>(&event)) return 2;
    if (dynamic_cast<TSale*>(&event)) return 1;
    if (dynamic_cast<TMonthInitial*>(&event) || dynamic_cast<TMonthFinal*>(&event)) return 24;
    return 0;
}

// The live-weight variation of a new arrival by the mob's age in whole months.
float newArrivalLiveCV(std::int64_t ageMonths) {
    if (ageMonths < 8) return 0.15f;
    switch (ageMonths) {
        case 8:
            return 0.14f;
        case 9:
            return 0.13f;
        case 10:
            return 0.12f;
        case 11:
            return 0.11f;
        default:
            return 0.10f;
    }
}

// Works for a mob's events as well as for the mob selection, since it searches by ancestor; the
// result is null when nothing is selected, and callers test for that.
TMob* selectedMobOf(TUndoObject* selected) {
    return selected ? selected->GetAncestor<TMob>() : nullptr;
}

}  // namespace

const std::array<TNewEventItem, NewEventItemCount>& NewEventItems() {
    return NewEventItemTable;
}

int NewEventItemIndex(const std::string& name) {
    for (int i = 0; i < NewEventItemCount; ++i)
        if (name == NewEventItemTable[static_cast<std::size_t>(i)].Name) return i;
    return -1;
}

TFrameEvents::TFrameEvents()
    : m_menuPanel(std::make_unique<TMenuPanel>()),
      m_btnNew(std::make_unique<TPanelButton>()),
      m_btnDelete(std::make_unique<TPanelButton>()) {
    Editable = true;
    m_menuPanel->SetImages(&ImageList1());
    m_menuPanel->SetColor(Palette().ListView.Face());
    m_menuPanel->OnSelect = [this](TMenuPanelItem& item) { MenuPanel1Select(item); };
    // Hidden items are added too, so that menu index and table index stay equal. The Tag carries
    // the index back to runNewItem on a click.
    for (int i = 0; i < NewEventItemCount; ++i) {
        const TNewEventItem& item = NewEventItemTable[static_cast<std::size_t>(i)];
        PopupMenuEntry& entry = m_mnuNew.Add(item.Caption);
        entry.Visible = item.VisibleAtCreation;
        entry.Tag = i;
        entry.OnClick = [this](const PopupMenuEntry& sender) { runNewItem(sender.Tag); };
    }
    m_btnNew->SetCaption("New");
    m_btnNew->SetArrow(true);
    m_btnNew->SetPopupMenu(&m_mnuNew);
    m_btnDelete->SetHint("Delete Event");
    m_btnDelete->SetGlyph(DeleteGlyph());
    m_btnDelete->OnClick = [this](TPanelButton&) { DeleteEvent(); };
}

// The detail is released explicitly so that onDetailReleasing is called; plain member destruction
// would free the detail without telling the listener.
TFrameEvents::~TFrameEvents() {
    releaseDetail();
}

// The listener is told first, while the detail still exists, so that it can drop its own pointer.
// A second call finds FDetail null and does nothing, so the listener hears of each detail once.
void TFrameEvents::releaseDetail() {
    if (!FDetail) return;
    if (onDetailReleasing) onDetailReleasing();
    FDetail.reset();
}

// One static list serves all frames and lives until the program ends, so the pointer handed to
// each menu panel stays valid for the panel's life.
const TImageList& TFrameEvents::ImageList1() {
    static const FrameEventsImageList images;
    return images;
}

void TFrameEvents::SetShowMiniToolBar(bool value) {
    m_isMiniToolBarVisible = value;
}

// False when nothing is selected, or when the selection is not a TStoreObject, so a false result
// does not prove that there is a mob.
bool TFrameEvents::HistoryOnly() const {
    auto* named = dynamic_cast<TStoreObject*>(SelObject());
    return named && named->Code() != 'M';
}

TMatingHistory* TFrameEvents::MatingHistory() const {
    TUndoObject* selected = SelObject();
    if (!selected) return nullptr;
    if (HistoryOnly()) {
        // A history-only selection that is not an arrival has no matings to offer, hence the null.
        auto* arrival = dynamic_cast<TAcquire*>(selected);
        return arrival ? &arrival->Matings() : nullptr;
    }
    TMob* mob = selectedMobOf(selected);
    return mob ? &mob->Events().Initial().Matings() : nullptr;
}

void TFrameEvents::RefreshColor() {
    TFrameDisplay::RefreshColor();
    m_menuPanel->SetColor(Palette().ListView.Face());
}

void TFrameEvents::TidyUp() {
    TFrameDisplay::TidyUp();
    if (SelObject() && FDetail) FDetail->TidyUp();
}

// Rebuilds everything from the selected object. The cached mob, farm, calendar and long-term flag
// are set first because the steps after them read these members. The New handlers later use the
// same cached values.
void TFrameEvents::Refresh() {
    TFrameDisplay::Refresh();
    FMob = selectedMobOf(SelObject());
    if (FMob) {
        FFarm = dynamic_cast<TFarm*>(FMob->Farm());
        FCal = FMob->Cal();
        FLongTerm = FMob->LongTerm();
    } else {
        FFarm = nullptr;
        FCal = nullptr;
        FLongTerm = false;
    }

    EnableOutputs(false, false);
    // The key "Events" must match the one in Splitter1Moved, or the width saved there would not be
    // found here.
    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().LoadPanel(left, "Events");

    const bool isEditable = !Locked() && SelObject() != nullptr;
    m_btnNew->SetEnabled(isEditable);
    m_btnDelete->SetEnabled(isEditable);
    UpdateNewButton();

    if (!SelObject() || !FMob) {
        m_menuPanel->Clear();
        // Cleared before ShowSelectedEvent, which takes a null selection as the order to release
        // the detail view.
        FSelEvent = nullptr;
        ShowSelectedEvent();
        if (FDetail) {
            FDetail->SetEventHeaderVisible(ShowEventHeaders);
            FDetail->Refresh();
        }
        if (onContentChanged) onContentChanged();
        return;
    }

    if (!HistoryOnly()) {
        FMob->StockPeriods().AllUnits().ForceRun(false);
        TEventList& events = FMob->Events();
        // The same choice of set is made in FillEventList, which lists the events in the order it
        // finds them; sorting a different set here would leave the rows unsorted.
        TEventSet& shown =
            FMonthCode > 0 ? events.GetMonthByCode(FMonthCode, FSubCode) : events.Display();
        shown.SortByDate();
    }
    if (TMatingHistory* history = MatingHistory()) history->SortByDate();

    FillEventList();
    UpdateButtons();
    // Has to follow UpdateButtons, which enables New whenever the view is unlocked; this call
    // disables it again if the menu has no visible entry.
    UpdateNewButton();
    ShowSelectedEvent();
    if (FDetail) FDetail->Refresh();
    if (onContentChanged) onContentChanged();
}

// Puts a row in its place by date instead of at the end. The scan stops at the first row with a
// later date, so an event goes after rows of its own day: among rows dated the 1st, 5th and 9th,
// one for the 5th gets index 2. This relies on the rows already being in date order.
void TFrameEvents::insertRunEvent(TMobEvent& event, int imageIndex) {
    int index = 0;
    const int count = m_menuPanel->Count();
    while (index < count &&
           itemEvent(m_menuPanel->GetItem(index))->EventDate() <= event.EventDate())
        ++index;
    TMenuPanelItem& item = m_menuPanel->Insert(index, event.DatedCaption());
    item.SetImageIndex(imageIndex);
    item.Data = &event;
}

// Adds the mating history first, then the mob's own events, and last merges in a dairy mob's
// automatic events. IncludeEvent filters all of them. The method ends by restoring a selection, so
// after it FSelEvent is one of the listed events, or null when the list is empty.
void TFrameEvents::FillEventList() {
    m_menuPanel->Clear();
    // The handler is set once the list has its selection, which is not a click.
    m_menuPanel->OnSelect = nullptr;
    if (TMatingHistory* history = MatingHistory()) {
        for (int i = 0; i < history->Count(); ++i) {
            TDairyMating* mating = history->GetMating(i);
            if (!IncludeEvent(*mating)) continue;
            TMenuPanelItem& item =
                m_menuPanel->Add1(mating->DatedShortCaption(), TMenuItemStyle::isNormal, 20);
            item.Data = mating;
        }
    }
    // A history-only view stops at the matings of the arrival and leaves out the events of the mob
    // around it.
    if (!HistoryOnly()) {
        TEventList& events = FMob->Events();
        TEventSet& shown =
            FMonthCode > 0 ? events.GetMonthByCode(FMonthCode, FSubCode) : events.Display();
        for (TMobEvent* event : shown.Events()) {
            if (!IncludeEvent(*event)) continue;
            TMenuPanelItem& item = m_menuPanel->Add1(
                event->DatedShortCaption(), TMenuItemStyle::isNormal, eventImageIndex(*event));
            item.Data = event;
            item.SetStrikeOut(false);
        }
    }
    // These events are kept apart from the mob's event list, so they are merged after it, when
    // there are rows to place them between. They use pictures 26 and 28, which differ from those
    // of dry-offs and relocations entered by hand.
    if (auto* dairy = dynamic_cast<TDairy*>(FMob)) {
        TAutoDryOffEventList& dryOffs = dairy->AutoDryOff().Events();
        for (int i = 0; i < dryOffs.Count(); ++i)
            if (IncludeEvent(*dryOffs.GetDryOff(i))) insertRunEvent(*dryOffs.GetDryOff(i), 26);
        TAutoRelocateList& relocations = dairy->AutoRelocate();
        for (int i = 0; i < relocations.Count(); ++i)
            if (IncludeEvent(*relocations.GetEvent(i)))
                insertRunEvent(*relocations.GetEvent(i), 28);
    }

    // The earlier choice is kept if it is still listed, otherwise the first row takes over. Only
    // addresses are compared, so an FSelEvent that has left the list is not read here.
    TMenuPanelItem* chosen = nullptr;
    for (int i = 0; i < m_menuPanel->Count() && !chosen; ++i)
        if (itemEvent(m_menuPanel->GetItem(i)) == FSelEvent) chosen = &m_menuPanel->GetItem(i);
    if (!chosen && m_menuPanel->Count() > 0) chosen = &m_menuPanel->GetItem(0);
    if (chosen) {
        chosen->SetSelected(true);
        FSelEvent = itemEvent(*chosen);
    } else {
        FSelEvent = nullptr;
    }
    m_menuPanel->OnSelect = [this](TMenuPanelItem& item) { MenuPanel1Select(item); };
}

// Does not refill the list, so the item passed in stays valid throughout.
void TFrameEvents::MenuPanel1Select(TMenuPanelItem& item) {
    FSelEvent = itemEvent(item);
    UpdateButtons();
    ShowSelectedEvent();
    if (onContentChanged) onContentChanged();
}

// Makes the detail view fit FSelEvent. The view is kept while the event type maps to the same
// frame class and is only given the new event; otherwise it is tidied up, released and created
// anew. With no selection it is released and the detail area is hidden.
void TFrameEvents::ShowSelectedEvent() {
    if (!FSelEvent) {
        m_isDetailVisible = false;
        if (FDetail) FDetail->TidyUp();
        releaseDetail();
        return;
    }
    m_isDetailVisible = true;
    const TFrameDisplayClass* detailClass =
        EventDetailClass(static_cast<std::int32_t>(FSelEvent->EventType()));
    if (FDetail && (!detailClass || &FDetail->ClassType() != detailClass)) {
        FDetail->TidyUp();
        releaseDetail();
    }
    // An event type without a registered class, or with an abstract one that has no Create, leaves
    // the detail area visible but empty.
    if (!detailClass || !detailClass->Create) return;
    if (!FDetail) {
        std::unique_ptr<TFrameDisplay> view = detailClass->Create();
        auto* detail = dynamic_cast<TFrameEventProperties*>(view.get());
        // A frame of another kind is still owned by view at this point and is freed on return.
        if (!detail) return;
        // Ownership passes from the base-class pointer to FDetail, which holds the same object
        // under its derived type. Releasing first keeps the two from both deleting it.
        view.release();
        FDetail.reset(detail);
        FDetail->SetMiniature(true);
        FDetail->SetEventHeaderVisible(ShowEventHeaders);
        if (auto* mating = dynamic_cast<HistoryOnlyDetail*>(detail))
            mating->SetHistoryOnly(HistoryOnly());
        // When the detail view swaps its event for another object, the selection must follow, or
        // FSelEvent would go on pointing at the replaced one. The next refill then finds the
        // replacement's row.
        FDetail->OnEventReplaced = [this](TMobEvent& replacement) {
            FSelEvent = &replacement;
            fireChange();
        };
    }
    FDetail->SetSelObject(FSelEvent);
    // A locked plan above the event locks the detail even when this view itself is not locked.
    TPlan* plan = FSelEvent->GetAncestor<TPlan>();
    FDetail->SetLocked(Locked() || (plan && plan->Locked()));
}

void TFrameEvents::UpdateButtons() {
    m_btnDelete->SetEnabled(FSelEvent && FSelEvent->CanDelete() && !Locked());
    m_btnNew->SetEnabled(!Locked());
}

// Turns New into one of three forms by the number of visible entries: none disables it, a single
// one makes it a direct button for that command, and more make it open the menu. Each form sets
// the popup, arrow, caption, width, click handler and glyph, because the button may still have
// those of the other form.
void TFrameEvents::UpdateNewButton() {
    mnuNewPopup();
    int visible = 0;
    int only = -1;
    for (int i = 0; i < m_mnuNew.Count(); ++i) {
        if (!m_mnuNew.Item(i).Visible) continue;
        ++visible;
        only = i;
    }
    if (visible == 0) {
        m_btnNew->SetEnabled(false);
        return;
    }
    if (visible == 1) {
        const TNewEventItem& item = NewEventItemTable[static_cast<std::size_t>(only)];
        m_btnNew->SetPopupMenu(nullptr);
        m_btnNew->SetArrow(false);
        m_btnNew->SetCaption(item.Hint);
        m_btnNew->SetWidth(VerdanePersist().ButtonWidth(80));
        // The index is captured by value, as the local variable is gone by the time of the click.
        m_btnNew->OnClick = [this, only](TPanelButton&) { runNewItem(only); };
        m_btnNew->SetGlyph(ImageList1().GetBitmap(item.ImageIndex));
        return;
    }
    m_btnNew->SetPopupMenu(&m_mnuNew);
    m_btnNew->SetArrow(true);
    m_btnNew->SetCaption("New");
    m_btnNew->SetWidth(VerdanePersist().ButtonWidth(50));
    m_btnNew->OnClick = nullptr;
    m_btnNew->SetEnabled(!Locked());
    m_btnNew->SetGlyph(Bitmap());
}

// Decides more than the popup's content, since UpdateNewButton calls it first and counts what it
// leaves visible. Both mating entries are hidden here, so a derived list that offers mating has to
// show them after calling this version. Entries not named here keep their visibility, and without
// a mob nothing changes.
void TFrameEvents::mnuNewPopup() {
    TMob* mob = selectedMobOf(SelObject());
    if (!mob) return;
    m_mnuNew.Item(itmNewMating1).Visible = false;
    m_mnuNew.Item(itmNewMating2).Visible = false;
    // The three milking entries depend on the sex type of the mob's class, not on the species that
    // newDryOffState tests.
    const bool isCows = mob->MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
    m_mnuNew.Item(itmNewDryingOff).Visible = isCows;
    m_mnuNew.Item(itmNewOnceADay).Visible = isCows;
    m_mnuNew.Item(itmNewTwiceADay).Visible = isCows;
    m_mnuNew.Item(itmNewWeighing).Visible = true;
    m_mnuNew.Item(itmNewMgte).Visible = true;
}

// The hook runs first so that a derived list can set the month code before it is read. With month
// code 202403 and sub code 0 the result is 1 March 2024 plus 15 days, the 16th; sub codes 1 and 3
// give the 6th and the 26th.
double TFrameEvents::DefaultEventDate() {
    PrepareDefaultDate();
    if (FMonthCode > 0) {
        static const int offsets[] = {15, 5, 15, 25};
        const int third = std::clamp(FSubCode, 0, 3);
        return EncodeDate(FMonthCode / 100, FMonthCode % 100, 1) + offsets[third];
    }
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Now(), year, month, day);
    TCalendar* cal =
        FCal ? FCal : (selectedMobOf(SelObject()) ? selectedMobOf(SelObject())->Cal() : nullptr);
    if (!cal) return EncodeDate(year, month, day);
    TMonthRange& display = *cal->Display();
    // A display range without today's month number dates new events in its first month.
    TMonth* shown = display.GetCalMonth(month);
    if (!shown) shown = display.Months().First();
    // Today's day may not exist in the month shown, as that can be of another year or, after the
    // fallback, another month. On 29 February with a February of 28 days shown, min gives 28 and
    // the date is the start plus 27, the 28th. The -1 is there because the start date is itself
    // day 1.
    const int lastDay = DaysInAMonth(shown->Year(), shown->Month());
    return shown->StartDate() + std::min(day, lastDay) - 1;
}

// The listener may refresh at once, so callers finish the model change and set FSelEvent before
// they call this.
void TFrameEvents::fireChange() {
    if (OnChange) OnChange(*this);
}

// Uses FMob untested; each caller returns early when it is null. The event stays in the mob's
// event list, and the pointer returned is only for filling it in.
TMobEvent* TFrameEvents::addEvent(const ClassInfo& eventClass, double date) {
    TMobEvent* event = FMob->Events().AddEvent(eventClass);
    event->SetEventDate(date);
    return event;
}

// The sets are refreshed and the selection is set before OnChange, so that a listener that
// refreshes finds the event in its set and keeps it selected. If IncludeEvent or the chosen month
// leaves the event out, the refill selects the first row instead.
void TFrameEvents::finishNewEvent(TMobEvent& event) {
    FMob->Events().RefreshSets();
    FSelEvent = &event;
    fireChange();
}

// An index outside the table is ignored. Only NewMating is given the index, because its two
// entries share a handler value.
void TFrameEvents::runNewItem(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= NewEventItemCount) return;
    switch (NewEventItemTable[static_cast<std::size_t>(itemIndex)].Handler) {
        case H::NewSale:
            return NewSale();
        case H::NewPurchase:
            return NewPurchase();
        case H::NewTransferOut:
            return NewTransferOut();
        case H::NewTransferIn:
            return NewTransferIn();
        case H::NewWeaning:
            return NewWeaning();
        case H::NewDeath:
            return NewDeath();
        case H::NewShear:
            return NewShear();
        case H::NewVelvet:
            return NewVelvet();
        case H::NewMating:
            return NewMating(itemIndex);
        case H::NewOnceADay:
            return NewOnceADay();
        case H::NewTwiceADay:
            return NewTwiceADay();
        case H::NewDryingOff:
            return NewDryingOff();
        case H::NewWeight:
            return NewWeight();
        case H::NewMgte:
            return NewMgte();
        case H::NewAdjust:
            return NewAdjust();
        case H::NewLost:
            return NewLost();
        case H::NewFound:
            return NewFound();
        case H::NewMoveIn:
            return NewMoveIn();
        case H::NewMoveOut:
            return NewMoveOut();
        case H::NewBCS:
            return NewBCS();
        case H::NewSendOff:
            return NewSendOff();
        case H::NewBringBack:
            return NewBringBack();
        case H::NewUnitTransfer:
            return NewUnitTransfer();
    }
}

void TFrameEvents::NewSale() {
    if (!FMob) return;
    finishNewEvent(*addEvent(TSale::Info, DefaultEventDate()));
}

// Shared by purchase, transfer in and weaning. The starting live weight comes from the mob's
// period on that date; without such a period the weight is left as the new event has it. The
// variation follows the mob's age for the first two, so an age that rounds to 9 months gives 0.13,
// while weaning takes 0.15 at any age.
void TFrameEvents::newAcquire(const ClassInfo& eventClass, bool isWeaning) {
    if (!FMob) return;
    const double date = DefaultEventDate();
    auto& arrival = static_cast<TAcquire&>(*addEvent(eventClass, date));
    if (TMobPeriod* period = FMob->MobPeriods().AllUnits().GetByDate(date)) {
        arrival.SetLiveWt(period->All().StartLwt());
        if (!isWeaning)
            arrival.SetLiveCV(newArrivalLiveCV(Round(period->GetAgeMonths(TPeriodPos::ppStart))));
    }
    if (isWeaning) arrival.SetLiveCV(0.15f);
    finishNewEvent(arrival);
}

void TFrameEvents::NewPurchase() {
    newAcquire(TPurchase::Info, false);
}

void TFrameEvents::NewTransferIn() {
    newAcquire(TTransferIn::Info, false);
}

void TFrameEvents::NewWeaning() {
    newAcquire(TWeanIn::Info, true);
}

// For a mob that is grazed off, the sale part of the transfer is preset to svAll; for other mobs
// the verb stays as the new event has it.
void TFrameEvents::NewTransferOut() {
    if (!FMob) return;
    auto& transfer = static_cast<TTransferOut&>(*addEvent(TTransferOut::Info, DefaultEventDate()));
    if (FMob->Ownership() == TOwnership::osGrazedOff) transfer.Sell().SetVerb(TSaleVerb::svAll);
    finishNewEvent(transfer);
}

void TFrameEvents::NewDeath() {
    if (!FMob) return;
    finishNewEvent(*addEvent(TDeath::Info, DefaultEventDate()));
}

void TFrameEvents::NewWeight() {
    if (!FMob) return;
    finishNewEvent(*addEvent(TWeight::Info, DefaultEventDate()));
}

void TFrameEvents::NewBCS() {
    if (!FMob) return;
    finishNewEvent(*addEvent(TBCS::Info, DefaultEventDate()));
}

// The direction is what sets this event apart from NewBringBack's, as both add a TRelocate;
// eventImageIndex reads it to choose between pictures 29 and 30.
void TFrameEvents::NewSendOff() {
    if (!FMob) return;
    auto& relocate = static_cast<TRelocate&>(*FMob->Events().AddEvent(TRelocate::Info));
    relocate.SetDirection(TRelocateDirection::rdSendOff);
    relocate.SetEventDate(DefaultEventDate());
    finishNewEvent(relocate);
}

void TFrameEvents::NewBringBack() {
    if (!FMob) return;
    auto& relocate = static_cast<TRelocate&>(*FMob->Events().AddEvent(TRelocate::Info));
    relocate.SetDirection(TRelocateDirection::rdBringBack);
    relocate.SetEventDate(DefaultEventDate());
    finishNewEvent(relocate);
}

void TFrameEvents::NewMgte() {
    if (!FMob) return;
    finishNewEvent(*addEvent(TMgtEvent::Info, DefaultEventDate()));
    // Logged only when the farm has a cloud model and a sink is registered; the event is added
    // either way.
    if (FFarm && FFarm->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink())
            sink->LogActivity(*FFarm->Cloud().Model(), NewMgteActivityCode);
}

// Adds a dry-off event whose state number is cast straight to TDryOffState, so the numbers passed
// by the three callers must match that enum. The month and day are used only when no month is
// chosen in the list; otherwise DefaultEventDate decides. A mob that is not dairy gets no event,
// but OnChange still fires.
void TFrameEvents::newDryOffState(int state, int month, int day) {
    if (!FMob) return;
    if (FMob->Species() != TSpecies::spDairy) {
        fireChange();
        return;
    }
    double date = 0;
    if (FMonthCode > 0) {
        date = DefaultEventDate();
    } else {
        const TMonthRange& run = *FCal->Run();
        // Takes the first such month that is not before the run's starting month. With a run from
        // June 2024, 25 April falls in 2025, as 6 is greater than 4.
        const int year = run.Start1Month() <= month ? run.Start1Year() : run.Start1Year() + 1;
        date = EncodeDate(year, month, day);
    }
    auto& dryOff = static_cast<TNewDryOff&>(*FMob->Events().AddEvent(TNewDryOff::Info));
    dryOff.SetNewState(static_cast<TDryOffState>(state));
    dryOff.SetEventDate(date);
    finishNewEvent(dryOff);
}

void TFrameEvents::NewDryingOff() {
    newDryOffState(0, 4, 25);
}

void TFrameEvents::NewOnceADay() {
    newDryOffState(1, 3, 25);
}

void TFrameEvents::NewTwiceADay() {
    newDryOffState(2, 3, 30);
}

// Any index other than itmNewMating2 counts as spring. Spring mates on 19 October with follow-ups
// 549 and 579 days later (279 + 270 and 279 + 300); autumn mates on 15 June with 574 and 584 days.
void TFrameEvents::NewMating(int itemIndex) {
    if (!FMob) return;
    const bool isSpring = itemIndex != itmNewMating2;
    const int month = isSpring ? 10 : 6;
    const int day = isSpring ? 19 : 15;
    const int onceADayDays = 279 + (isSpring ? 270 : 295);
    const int dryOffDays = 279 + (isSpring ? 300 : 305);
    if (HistoryOnly())
        newMatingHistoryOnly(month, day, onceADayDays, dryOffDays);
    else
        newMatingOfMob(month, day, onceADayDays, dryOffDays);
}

// Records a mating in the arrival's own history, not in the mob's event list. Only the mob's
// opening event also gets the once-a-day and dry-off follow-ups; other arrivals get the mating
// alone.
void TFrameEvents::newMatingHistoryOnly(int month, int day, int onceADayDays, int dryOffDays) {
    auto* arrival = dynamic_cast<TAcquire*>(SelObject());
    if (!arrival) return;
    const TMonthRange& run = *FCal->Run();
    // Looks backwards, unlike newMatingOfMob: the month is taken at or before the run's starting
    // month. With a run from June 2024, October gives 2023 and June gives 2024.
    const int year = run.Start1Month() >= month ? run.Start1Year() : run.Start1Year() - 1;
    const double date = EncodeDate(year, month, day);
    TDairyMating& mating = *arrival->Matings().AddMating();
    mating.SetMated(true);
    mating.SetEventDate(date);
    mating.SetNumMated(arrival->Number());

    if (arrival == &FMob->Events().Initial()) {
        const double runEnd = run.EndDate();
        // A follow-up past the end of the run is moved back by whole years only for a mixed-age
        // mob on a long-term farm; for others it is dropped.
        const bool canWrap = FLongTerm && FMob->MixedAge();
        const std::pair<int, int> followUps[] = {{1, onceADayDays}, {0, dryOffDays}};
        for (const auto& [state, days] : followUps) {
            double when = date + days;
            if (when > runEnd) {
                if (!canWrap) continue;
                while (when > runEnd) when = IncMonth(when, -12);
            }
            auto& dryOff = static_cast<TNewDryOff&>(*FMob->Events().AddEvent(TNewDryOff::Info));
            dryOff.SetNewState(static_cast<TDryOffState>(state));
            dryOff.SetEventDate(when);
        }
    }
    // The selection is the mating, not a follow-up, so that the refill of the history list finds
    // its row.
    FSelEvent = &mating;
    fireChange();
}

// Adds a mating to the mob's events, then a once-a-day and a dry-off event. With a run from June
// 2024 to May 2025, a spring mating is dated 19 October 2024 and its follow-ups 21 April and 21
// May 2026. Both lie past the run, so a mixed-age mob gets them in April and May 2025 and any
// other mob gets neither.
void TFrameEvents::newMatingOfMob(int month, int day, int onceADayDays, int dryOffDays) {
    TEventList& events = FMob->Events();
    // The set as it stood before this command: the events added below do not count.
    const bool hadOnceADay = events.All().GetCountByType(TMobEventType::etOnceADay) > 0;
    const bool hadDryOff = events.All().GetCountByType(TMobEventType::etNewDryOff) > 0;
    const TMonthRange& run = *FCal->Run();
    const int year = run.Start1Month() <= month ? run.Start1Year() : run.Start1Year() + 1;
    const double date = EncodeDate(year, month, day);
    auto& mating = static_cast<TDairyMating&>(*events.AddEvent(TDairyMating::Info));
    mating.SetMated(true);
    mating.SetEventDate(date);

    const double runEnd = run.EndDate();
    const struct {
        int state;
        int days;
        bool isBlocked;
    } followUps[] = {{1, onceADayDays, hadOnceADay}, {0, dryOffDays, hadDryOff}};
    for (const auto& followUp : followUps) {
        double when = date + followUp.days;
        if (when > runEnd) {
            // An earlier event of the same kind blocks only a follow-up that would have to be
            // moved back; one that falls inside the run is added regardless.
            if (!FMob->MixedAge() || followUp.isBlocked) continue;
            while (when > runEnd) when = IncMonth(when, -12);
        }
        auto& dryOff = static_cast<TNewDryOff&>(*events.AddEvent(TNewDryOff::Info));
        dryOff.SetNewState(static_cast<TDryOffState>(followUp.state));
        dryOff.SetEventDate(when);
    }
    FMob->SetHasNewMating(true);
    events.RefreshSets();
    FSelEvent = &mating;
    fireChange();
    // Runs after OnChange and still reads FMob, so the listener must not destroy this frame.
    FMob->MobPeriods().AllUnits().ForceRun(false);
}

// Deletes from the mob's events or, failing that, from the mating history. An event found in
// neither is left alone, as is its selection. OnChange fires in every case, even with nothing
// selected.
void TFrameEvents::DeleteEvent() {
    if (!FSelEvent || !FMob) {
        fireChange();
        return;
    }
    // The row below is looked up before the deletion, while the selected event still has its row.
    // For the last row it stays null, and the next refill selects the first row.
    TMobEvent* next = nullptr;
    for (int i = 0; i + 1 < m_menuPanel->Count(); ++i)
        if (itemEvent(m_menuPanel->GetItem(i)) == FSelEvent) {
            next = itemEvent(m_menuPanel->GetItem(i + 1));
            break;
        }
    TEventList& events = FMob->Events();
    const int index = events.IndexOf(FSelEvent);
    if (index >= 0) {
        events.DeleteItem(index);
        events.RefreshSets();
        FSelEvent = next;
    } else if (TMatingHistory* history = MatingHistory();
               history && history->IndexOf(FSelEvent) >= 0) {
        // The cast holds because the history has just confirmed that the event is one of its
        // matings.
        history->DeleteMating(static_cast<TDairyMating*>(FSelEvent));
        FSelEvent = nullptr;
    }
    fireChange();
}

// Leaves an existing selection alone, so a caller that wants a new search must call ClearSelection
// first. It searches the whole month even when a third is set, and changes nothing if no event has
// the type.
void TFrameEvents::SelectFirstByType(std::int32_t eventType) {
    if (FSelEvent) return;
    TMob* mob = selectedMobOf(SelObject());
    if (!mob) return;
    TEventList& events = mob->Events();
    TEventSet& set = FMonthCode > 0 ? events.GetMonthByCode(FMonthCode, 0) : events.Display();
    for (TMobEvent* event : set.Events())
        if (static_cast<std::int32_t>(event->EventType()) == eventType) {
            FSelEvent = event;
            return;
        }
}

// Steps from the current month only if the display range has it; otherwise the code stays as it
// was. OnChange fires either way, and the list changes when its owner refreshes.
void TFrameEvents::btnPrevClick() {
    if (TMob* mob = selectedMobOf(SelObject()))
        if (TMonth* month = mob->Cal()->Display()->GetMonthByCode(FMonthCode))
            FMonthCode = month->PrevCode();
    fireChange();
}

void TFrameEvents::btnNextClick() {
    if (TMob* mob = selectedMobOf(SelObject()))
        if (TMonth* month = mob->Cal()->Display()->GetMonthByCode(FMonthCode))
            FMonthCode = month->NextCode();
    fireChange();
}

void TFrameEvents::Splitter1Moved(int newWidth) {
    // The limit is applied before saving, so a drag to 90 is both kept and stored as 118.
    m_leftWidth = std::max(MinLeftWidth, newWidth);
    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().SavePanel(left, "Events");
}

}  // namespace verdane
