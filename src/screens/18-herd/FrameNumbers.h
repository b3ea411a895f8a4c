#pragma once

#include "Common/SharedTypes.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDairy;
class TDairyPeriodSet;
class TEventSet;
class TFrameAllEventsDisplay;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;
class TStockPeriodSet;

// What the events panel below the numbers grid shows: the all-events list, a calving screen, or
// nothing.
enum class TNumbersEventsView : std::uint8_t { None, Events, CalvingOut, CalvingIn };

// The page "numbers" of a mob: one row per display month (three per month, by ten-day thirds,
// in the ten-daily mode) of the mob's stock flow, the lactation-state bar for cow mobs, and the
// events panel showing what lies behind the selected cell. Typing over the opening number,
// deaths, purchases, sales and transfers writes the mob's events (each with its undo-log entry
// and a snapshot), and over the wedge numbers the feed wedge's own numbers. Owns its event list
// and the calving screens registered for it (NumbersCalvingScreens.h); the mob and its results
// are the model's. Headless: the widget half shows the tool bar, the grid and the events panel
// from the state read here.
class TFrameNumbers : public TFrameReport {
public:
    TFrameNumbers();
    ~TFrameNumbers() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override;

    // ---- The tool bar ----
    TLactStateBar& BarLactState() { return FBarLactState; }
    // "All" dsAll, "Milkers" dsLact, "Dries" dsDry; setting presses the state's button, other
    // states leave the bar as it is.
    TDairyState LactState() const { return FBarLactState.State(); }
    void SetLactState(TDairyState value) { FBarLactState.SetState(value); }
    bool ShowLactState() const { return FBarLactState.Visible(); }
    // Hiding the bar also selects "All".
    void SetShowLactState(bool value) { FBarLactState.SetShown(value); }
    // "(Bobby Calves)": shown while the mob sells its bobby calves.
    bool lblBobbyVisible() const { return m_isBobbyVisible; }

    // ---- The events panel ----
    TFrameAllEventsDisplay& Frame() const { return *FFrame; }
    // Null while no calving screen of the kind is registered.
    TFrameDisplay* FrameCalvingOut() const { return FFrameCalvingOut.get(); }
    TFrameDisplay* FrameCalvingIn() const { return FFrameCalvingIn.get(); }
    TNumbersEventsView EventsView() const { return m_eventsView; }
    // Hidden in the miniature view.
    bool pnlEventsVisible() const { return m_isEventsPanelVisible; }
    int pnlEventsHeight() const { return m_eventsHeight; }
    // The page resized to pageHeight pixels: the panel at most pageHeight - 100 high, at least
    // 20.
    using TFrameReport::FrameResize;
    void FrameResize(int pageHeight);
    // The user dragged the splitter: the panel's new height is kept under "Numbers".
    void Splitter1Moved(int height);

    // ---- The grid ----
    TDairy* Mob() const { return FMob; }
    bool IsDairyCow() const { return FIsDairyCow; }
    bool IsDairyCalf() const { return FIsDairyCalf; }
    int MaxCol() const { return FMaxCol; }
    int MaxRow() const { return FMaxRow; }
    // The month code and sub-code of a data row; 0 and 0 outside the display range.
    std::int32_t RowMonthCode(int row) const;
    std::int32_t RowSubCode(int row) const;
    // The mob is mixed-age or, rounded, at least 0 months old in the month.
    bool IsLiveMonth(std::int32_t code) const;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void HeaderAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // What lies behind cell (col, row) of the data band into the events panel, with the undo-log
    // entry and the mob's snapshot of entering a cell of events.
    void ShowEventsOf(int col, int row);

    // The mob's closing state becomes its opening state of the next year, as one undoable edit.
    void btnWrapClick();

    // The grid becomes the active control of its form (before an edit is applied).
    std::function<void()> OnMakeActive;
    // The tool bar or the events panel changed what it shows.
    std::function<void()> OnPanelsChanged;

private:
    struct RowSets;
    RowSets rowSets(int row) const;
    bool isLocked() const;
    // The mob's name changes within the display range.
    bool isNameColumnShown() const;
    bool isEditable(int col, int row) const;
    // The cell of a data row of the display month with that index.
    void fillDataCell(TReportCell& Cell, const RowSets& sets, int month);
    void fillTotalCell(TReportCell& Cell);
    void setColumnWidth(TReportCell& Cell) const;
    void panelsChanged();
    void showCalvingScreen(TNumbersEventsView view, std::int32_t code, bool isSales);

    TLactStateBar FBarLactState;
    std::unique_ptr<TFrameAllEventsDisplay> FFrame;
    std::unique_ptr<TFrameDisplay> FFrameCalvingOut;
    std::unique_ptr<TFrameDisplay> FFrameCalvingIn;
    TDairy* FMob = nullptr;
    TCalendar* FCal = nullptr;
    TPlan* FPlan = nullptr;
    bool FIsDairyCow = false;
    bool FIsDairyCalf = false;
    TDairyState FLactState1 = TDairyState::dsAll;
    int FMaxCol = 12;
    int FMaxRow = 11;
    bool m_isBobbyVisible = false;
    TNumbersEventsView m_eventsView = TNumbersEventsView::None;
    bool m_isEventsPanelVisible = true;
    int m_eventsHeight = 0;
};

// The lactation state the numbers pages last used: dsAll when the program starts, kept while it
// runs, never saved; the process-state reset puts it back.
TDairyState LastNumbersLactState();

}  // namespace verdane
