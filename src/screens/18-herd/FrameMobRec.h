#pragma once

#include "shell/FramePlotReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TEnterprise;
class TFarm;
class TFrameAllEventsDisplay;
class TMob;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TReportCellID;

// The page "numbers" of an enterprise or a plan. For an enterprise: per visible mob over the
// display range, the reconciliation (the mob it ages from in long-term runs, opening number,
// births, deaths, purchases, sales, transfers, closing number), most of which can be typed
// over, with the mob's events behind the selected cell in the events panel; and each mob's
// number at the end of every display month. For a plan: one row per enterprise, dashes in the
// reconciliation and the enterprises' numbers by month, no events panel. Owns its event list;
// the model is the plan's. Entering a reconciliation cell adds its undo-log entry and a snapshot
// of the enterprise, which the edit that may follow relies on.
class TFrameMobRec : public TFramePlotReport {
public:
    TFrameMobRec();
    ~TFrameMobRec() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override;

    // For an enterprise; null otherwise.
    TEnterprise* Enterprise() const { return FEnterprise; }
    // For a plan (or a farm unit of one); null otherwise.
    TPlan* Plan() const { return FPlan; }
    // One row each, in list order: the enterprise's visible mobs.
    const std::vector<TMob*>& Mobs() const { return FMobs; }
    TFarm* Farm() const { return FFarm; }
    bool LongTerm() const { return FLongTerm; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    // The longest name of the enterprise's mobs, or of the plan's enterprises.
    const std::string& WideName() const { return FWideName; }

    // ---- The events panel ----
    TFrameAllEventsDisplay& Frame() const { return *FFrame; }
    // Shown for an enterprise outside the miniature view.
    bool pnlEventsVisible() const { return m_isEventsPanelVisible; }
    int pnlEventsHeight() const { return m_eventsHeight; }
    // The page resized to pageHeight pixels: the panel at most pageHeight - 120 high, at least
    // 20.
    using TFramePlotReport::FrameResize;
    void FrameResize(int pageHeight);
    // The user dragged the splitter: the panel's new height is kept under "StockRec".
    void Splitter1Moved(int height);

    // ---- The grid: group 0 the reconciliation, group 1 the numbers by month ----
    void GetRecHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetRecDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetRecTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void RecAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void GetMonthHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMonthDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetMonthTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void EnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);
    // What lies behind data cell (col, row) of a group into the events panel, with the undo-log
    // entry and the enterprise's snapshot of entering a reconciliation cell.
    void ShowEventsOf(int group, int col, int row);

    // The grid becomes the active control of its form (before an edit is applied).
    std::function<void()> OnMakeActive;
    // The events panel changed what it shows.
    std::function<void()> OnPanelsChanged;

private:
    bool isLocked() const;
    bool isEditable(int col, int row) const;
    TMob* rowMob(int row) const;
    // The month code of a column of the monthly table; 0 for column 0 and outside.
    std::int32_t columnMonthCode(int col) const;
    void fillRecCell(TReportCell& Cell, TMob& mob);
    void initMonthCell(TReportCell& Cell, bool isTotal);
    void panelsChanged();

    std::unique_ptr<TFrameAllEventsDisplay> FFrame;
    std::vector<TMob*> FMobs;
    TEnterprise* FEnterprise = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    bool FLongTerm = false;
    int FMaxRow = -1;
    int FMaxCol = 0;
    std::string FWideName;
    bool m_isEventsPanelVisible = false;
    int m_eventsHeight = 0;
};

}  // namespace verdane
