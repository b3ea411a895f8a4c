#pragma once

#include "controls/model/PanelButton.h"
#include "dairy/LactMobList.h"
#include "screens/20-dairy/MilkEditorDialog.h"
#include "screens/20-dairy/MilkMonthBar.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TMonthID;
class TPlan;
class TReportCell;
class TReportCellEdit;

// The modal "Milk Actuals" editor of a plan: for one month or ten-day third, the farm's actual
// milk volume, fat and protein sent to the factory and the volume withheld, in the farm grid
// (the report's own grid); with two or more milking mobs, the split of the farm's actual milk
// solids among them as kilograms or percentages in the mob grid, kept summing to 100 %. Owns the
// period bar, the mob list (filled once) and the mob grid; the plan belongs to the farm. Writes
// no undo-log entry: its opener does. While locked no cell can be edited. An entry that is
// negative, or not a number, changes nothing.
class TFrameMilkActual : public TFrameReport, public TMilkEditor {
public:
    // The grids' row height.
    static constexpr int RowHeight = 20;
    static constexpr int ToolBarHeight = 30;
    static constexpr int SubToolBarHeight = 24;
    static constexpr int BottomBarHeight = 41;

    TFrameMilkActual();
    ~TFrameMilkActual() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TMonthID& Month() { return FMonthBar.Month(); }
    TMilkMonthBar& MonthBar() { return FMonthBar; }
    TPlan* Plan() const { return FPlan; }
    TLactMobList& LactMobs() { return FLactMobs; }
    RAdudIvaruv& MobGrid() const { return *m_mobGrid; }
    // With two or more milking mobs.
    bool MobPanelVisible() const { return m_isMobPanelVisible; }
    // The height of the farm grid's panel, as RequiredHeight set it.
    int GridPanelHeight() const { return m_gridPanelHeight; }
    const std::string& InfoText() const { return m_infoText; }
    TPanelButton& btnHelp() { return FBtnHelp; }
    TPanelButton& btnDone() { return FBtnDone; }

    void Refresh() override;
    // The grids keep their row height whatever the text size.
    void RefreshScale() override;
    int RequiredHeight() override;

    void btnHelpClick();
    void btnDoneClick();

    // The grids' cells and edits.
    void FarmGetCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void FarmAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void MobGetCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void MobAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    // After an edit of mob i's share: the next mobs the user did not fix absorb the change.
    void BalanceShares(int i);

    // The mob panel was shown or hidden.
    std::function<void()> OnLayoutChanged;

private:
    void FinishEditing();
    // The period has modelled milk; its sent actuals were entered.
    bool hasModelMilk();
    bool sentEntered();
    // The entry read as a number of 0 or more; false (after a message for a negative one) when
    // it is not to be stored. An empty text reads as 0.
    bool readEntry(const TReportCellEdit& Cell, float& value) const;

    TMilkMonthBar FMonthBar;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TLactMobList FLactMobs;
    bool FFirstTimeHelp = true;
    std::unique_ptr<RAdudIvaruv> m_mobGrid;
    TPanelButton FBtnHelp;
    TPanelButton FBtnDone;
    bool m_isMobPanelVisible = false;
    int m_gridPanelHeight = 0;
    std::string m_infoText;
};

}  // namespace verdane
