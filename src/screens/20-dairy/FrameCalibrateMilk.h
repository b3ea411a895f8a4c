#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "dairy/LactMobList.h"
#include "platform/canvas/Canvas.h"
#include "screens/20-dairy/MilkEditorDialog.h"
#include "screens/20-dairy/MilkMonthBar.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDairy;
class TFarm;
class TPastoralBlock;
class TPlan;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;

// The modal "Calibrate Milk" editor of a milking mob: for one month or ten-day third, the mob's
// model milk solids against its share of the farm's actual, with the three inputs that move the
// model (the milkers' pasture offered, the pasture quality and each pastoral block's
// utilisation) and "Auto", which searches the pasture offered by bisection. Over the table a
// plot of the display range shows model and actual milk solids per day third by third, beside
// its legend (a grid of its own). Owns the period bar, the mob list (filled once), the row
// codes, the plot frame (until the widget binds its panel's) and the legend grid; the mob, plan
// and farm belong to the farm. Cancel undoes the farm back to the moment the editor was made.
// While locked no cell can be edited and Auto stays disabled. While Auto runs the editor is busy:
// it refuses to close, and every button is disabled.
class TFrameCalibrateMilk : public TFrameReport, public TMilkEditor {
public:
    static constexpr int RowHeight = 20;
    static constexpr int ToolBarHeight = 30;
    static constexpr int SubToolBarHeight = 24;
    static constexpr int BottomBarHeight = 41;
    static constexpr int HeaderBandHeight = 20;
    static constexpr int PlotPanelHeight = 250;
    static constexpr int HintPanelHeight = 40;
    static constexpr int LegendWidth = 120;

    // The row codes of the table.
    static constexpr int RowMobHeading = 10;
    static constexpr int RowMob = 11;
    static constexpr int RowTotals = 12;
    static constexpr int RowSeparator = 20;
    static constexpr int RowCaution = 21;
    static constexpr int RowLandHeading = 22;
    static constexpr int RowClosing = 23;
    static constexpr int RowFirstBlock = 200;

    static constexpr const char* HintLine1 =
        "Adjust pasture offered, feed quality and utilisation until Model MS and Actual match.";
    static constexpr const char* HintLine2 =
        "Only calibrate after averything else has been updated for the current month "
        "(especially cow numbers and supplementary feeding).";

    TFrameCalibrateMilk();
    ~TFrameCalibrateMilk() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TMonthID& Month() { return FMonthBar.Month(); }
    TMilkMonthBar& MonthBar() { return FMonthBar; }
    // The calibrated mob (the list's entry at the selected index); null without milking mobs.
    TDairy* CalibratedMob() const;
    TPlan* Plan() const { return FPlan; }
    TLactMobList& LactMobs() { return FLactMobs; }
    int SelIndex() const { return FSelIndex; }
    const std::vector<int>& Rows() const { return FRows; }
    double StartTime() const { return FStartTime; }
    RAdudIvaruv& Legend() const { return *m_legend; }
    TPlotFrame& Plot() const { return *m_plot; }
    // Binds another frame (the widget's plot panel's); null binds the own again.
    void BindPlot(TPlotFrame* plot);

    // What the widget shows.
    bool NoLactatingMobs() const { return m_hasNoMobs; }
    const std::string& HeaderText() const { return m_headerText; }
    bool ProgressVisible() const { return m_isProgressVisible; }
    const std::string& ProgressText() const { return m_progressText; }
    bool Busy() const { return m_isBusy; }
    TPanelButton& btnMob() { return FBtnMob; }
    PopupMenuModel& MobMenu() { return FMobMenu; }
    TPanelButton& btnHelp() { return FBtnHelp; }
    TPanelButton& btnAuto() { return FBtnAuto; }
    TPanelButton& btnOK() { return FBtnOK; }
    TPanelButton& btnCancel() { return FBtnCancel; }

    void Refresh() override;
    void RefreshScale() override;
    int RequiredHeight() override;
    bool CanClose() const override { return !m_isBusy; }

    // ---- Buttons ----
    void btnAutoClick();
    // Closes the form, keeping every change.
    void btnOKClick();
    // Undoes the farm back to StartTime, then closes the form.
    void btnCancelClick();
    void btnHelpClick();
    void itmMobClick(int index);

    // ---- The table (FrameCalibrateMilk.cpp) ----
    void TableGetCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void TableAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void LegendGetCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void LegendDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);

    // ---- The plot (CalibrateMilkPlot.cpp) ----
    // The bars and the actual line, clipped to the plot area of the bound frame.
    void PlotPanelPaint(Canvas& ACanvas, const TRect& ARect);
    // A release at pixel x of the plot panel picks the period under it.
    void pltLwtMouseUp(int X);

    // ---- The search (CalibrateMilkAuto.cpp) ----
    // The mob's model milk solids of the period with the pasture offered at the highest the
    // search allows (remembered as the entry's maximum), or at a fraction of that maximum.
    float ModelAtMaximum(std::int32_t code, std::int32_t subCode);
    float ModelAtFraction(std::int32_t code, std::int32_t subCode, float fraction);
    // Auto's search on one third.
    void CalibratePeriod(std::int32_t code, std::int32_t subCode);

    // Lets pending window messages run between the search's steps (user input excluded); the
    // widget sets it, headless nothing runs.
    std::function<void()> OnProcessMessages;
    std::function<void()> OnRepaintPlot;
    // The buttons, header and progress label changed.
    std::function<void()> OnToolBarChanged;

private:
    void FinishEditing();
    void setUpPlot();
    void setUpLeftAxis();
    void setBusy(bool busy);
    void processMessages();
    void repaintPlot();
    void toolBarChanged();
    // The period uses actual milk in every one of its milk periods.
    bool periodUsesActualMilk();
    bool planHasAnimals();
    TPastoralBlock* blockOfRow(int code) const;
    void getValueCell(TReportCell& Cell, int code);

    TMilkMonthBar FMonthBar;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TLactMobList FLactMobs;
    int FSelIndex = -1;
    std::vector<int> FRows;
    double FStartTime = 0;
    bool FFirstTimeHelp = true;

    std::unique_ptr<RAdudIvaruv> m_legend;
    std::unique_ptr<TPlotFrame> m_ownPlot;
    TPlotFrame* m_plot = nullptr;
    TPanelButton FBtnMob;
    PopupMenuModel FMobMenu;
    TPanelButton FBtnHelp;
    TPanelButton FBtnAuto;
    TPanelButton FBtnOK;
    TPanelButton FBtnCancel;
    bool m_hasNoMobs = false;
    bool m_isProgressVisible = false;
    bool m_isBusy = false;
    bool m_isAutoAllowed = false;
    std::string m_headerText;
    std::string m_progressText;
};

}  // namespace verdane
