#pragma once

#include "controls/model/MenuPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameDisplay.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TCalendar;
class TFarm;
class TFrameEventProperties;
class TMatingHistory;
class TMob;
class TMobEvent;

// The handlers of the New menu, one per item of the menu's table.
enum class TNewEventHandler : std::uint8_t {
    NewSale,
    NewPurchase,
    NewTransferOut,
    NewTransferIn,
    NewWeaning,
    NewDeath,
    NewShear,
    NewVelvet,
    NewMating,
    NewOnceADay,
    NewTwiceADay,
    NewDryingOff,
    NewWeight,
    NewMgte,
    NewAdjust,
    NewLost,
    NewFound,
    NewMoveIn,
    NewMoveOut,
    NewBCS,
    NewSendOff,
    NewBringBack,
    NewUnitTransfer
};

// One item of the New menu as the form declares it.
struct TNewEventItem {
    const char* Name;
    const char* Caption;
    // Empty for none.
    const char* Hint;
    TNewEventHandler Handler;
    int ImageIndex;
    bool VisibleAtCreation;
};

// The items of mnuNew in their order; their index is the entry's index in mnuNew and its Tag.
inline constexpr int NewEventItemCount = 24;
const std::array<TNewEventItem, NewEventItemCount>& NewEventItems();
// The index of the named item ("itmNewSale", ...); -1 for no item of that name.
int NewEventItemIndex(const std::string& name);

// The event list of one mob, at the left, and the detail screen of the selected event at the
// right, with a small New/Delete tool bar above the list. Abstract: the derived lists say which
// events and matings are listed (IncludeEvent). The selected object is a mob, or an arrival whose
// mating history alone is listed (history only). Owns the list, the tool bar's buttons, the New
// menu and the detail screen; the selected event and the listed events belong to the model.
// New, Delete and the month steps change the model and fire OnChange, but do not refresh: the
// owner of the list refreshes it.
class TFrameEvents : public TFrameDisplay {
public:
    TFrameEvents();
    ~TFrameEvents() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The list's own month (year x 100 + month; 0 the display range) and third (0 the month):
    // setting them refreshes nothing, unlike the view's month code.
    std::int32_t MonthCode() const { return FMonthCode; }
    void SetMonthCode(std::int32_t value) { FMonthCode = value; }
    std::int32_t SubCode() const { return FSubCode; }
    void SetSubCode(std::int32_t value) { FSubCode = value; }
    std::function<void(TFrameEvents& sender)> OnChange;
    bool ShowEventHeaders = true;
    bool ShowMiniToolBar() const { return m_isMiniToolBarVisible; }
    void SetShowMiniToolBar(bool value);
    // The selected object is not a mob.
    bool HistoryOnly() const;
    // Of the mob's opening event, or of the selected arrival; null without either.
    TMatingHistory* MatingHistory() const;

    // The mob the list shows, its calendar and farm, and the farm's long-term flag, as the last
    // refresh found them.
    TMob* Mob() const { return FMob; }
    TCalendar* Cal() const { return FCal; }
    bool IsLongTerm() const { return FLongTerm; }

    TMobEvent* SelEvent() const { return FSelEvent; }
    // The detail screen of the selected event; null when none is shown.
    TFrameEventProperties* Detail() const { return FDetail.get(); }
    // Whether the detail area shows.
    bool DetailVisible() const { return m_isDetailVisible; }

    // The controls: the list, the tool bar's New and Delete buttons, the New menu.
    TMenuPanel& MenuPanel1() const { return *m_menuPanel; }
    TPanelButton& btnNew2() const { return *m_btnNew; }
    TPanelButton& btnDelete2() const { return *m_btnDelete; }
    PopupMenuModel& mnuNew() { return m_mnuNew; }
    // The item's glyph (for the direct New button) and the list's pictures.
    static const TImageList& ImageList1();
    // The width of pnlLeft.
    int LeftWidth() const { return m_leftWidth; }

    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override;
    int DefaultHeight() const override { return 360; }
    int DefaultWidth() const override { return 550; }

    // The virtual operations of the list, in their order.
    virtual void mnuNewPopup();
    virtual void UpdateButtons();
    virtual void FillEventList();
    // Whether the event or mating is listed.
    virtual bool IncludeEvent(TMobEvent& event) = 0;
    virtual void PrepareDefaultDate() {}

    // The date New gives an event: the 16th of MonthCode, or its 6th, 16th or 26th by SubCode;
    // with MonthCode 0 today's day in the display range's month of today's month number.
    double DefaultEventDate();

    // Selection by other screens; none of them refreshes.
    void SelectFirstByType(std::int32_t eventType);
    void SetSelEvent(TMobEvent* event) { FSelEvent = event; }
    void ClearSelection() { FSelEvent = nullptr; }
    // The clicked item's event becomes the selected one; buttons and detail follow.
    void MenuPanel1Select(TMenuPanelItem& item);

    // The New handlers. Each leaves the new event selected and fires OnChange.
    void NewSale();
    void NewPurchase();
    void NewTransferOut();
    void NewTransferIn();
    void NewWeaning();
    void NewDeath();
    void NewWeight();
    void NewBCS();
    void NewSendOff();
    void NewBringBack();
    void NewMgte();
    void NewDryingOff();
    void NewOnceADay();
    void NewTwiceADay();
    // The sender is the item "itmNewMating1" (spring calving) or "itmNewMating2" (autumn).
    void NewMating(int itemIndex);
    // The hidden items' handlers: they do nothing.
    void NewShear() {}
    void NewVelvet() {}
    void NewAdjust() {}
    void NewLost() {}
    void NewFound() {}
    void NewMoveIn() {}
    void NewMoveOut() {}
    void NewUnitTransfer() {}
    // Runs the handler of the New item at that index.
    void runNewItem(int itemIndex);

    // Deletes the selected event undoably (asks nothing) and fires OnChange.
    void DeleteEvent();
    void btnPrevClick();
    void btnNextClick();
    // Keeps pnlLeft at least 118 pixels wide and saves its width as the panel layout "Events".
    void Splitter1Moved(int newWidth);

    // The widget repaints after a refresh, and lets go of the detail screen before it is freed.
    std::function<void()> onContentChanged;
    std::function<void()> onDetailReleasing;

protected:
    void UpdateNewButton();
    void ShowSelectedEvent();
    // The event added by New: selected, sets refreshed, OnChange fired.
    void finishNewEvent(TMobEvent& event);
    void fireChange();

private:
    void releaseDetail();
    TMobEvent* addEvent(const ClassInfo& eventClass, double date);
    void newAcquire(const ClassInfo& eventClass, bool isWeaning);
    void newDryOffState(int state, int month, int day);
    void newMatingHistoryOnly(int month, int day, int onceADayDays, int dryOffDays);
    void newMatingOfMob(int month, int day, int onceADayDays, int dryOffDays);
    void insertRunEvent(TMobEvent& event, int imageIndex);

    std::int32_t FMonthCode = 0;
    std::int32_t FSubCode = 0;
    TMob* FMob = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    bool FLongTerm = false;
    TMobEvent* FSelEvent = nullptr;
    std::unique_ptr<TFrameEventProperties> FDetail;
    std::unique_ptr<TMenuPanel> m_menuPanel;
    std::unique_ptr<TPanelButton> m_btnNew;
    std::unique_ptr<TPanelButton> m_btnDelete;
    PopupMenuModel m_mnuNew;
    bool m_isMiniToolBarVisible = false;
    bool m_isDetailVisible = false;
    int m_leftWidth = 148;
};

}  // namespace verdane
