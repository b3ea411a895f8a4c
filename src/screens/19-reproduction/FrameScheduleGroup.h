#pragma once

#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TFarm;
class TPanelButton;
class TPrice;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TStockPriceClass;
class TStockPriceGroup;

// The grid's height without scrolling; before its first paint a canvas of the screen's resolution
// measures its rows.
int ScheduleGridHeight(RAdudIvaruv& grid);

// The time frame the schedule editor shows: the long-term pattern of a group priced long-term
// only, the long-term pattern chosen with "Long Term", or the months of the price calendar.
enum class TDisplayStatus : std::uint8_t { dsSimple, dsLongTerm, dsCurrent };

// The check box "Use Long Term pricing only" as the widget shows it.
struct TScheduleCheckBox {
    std::string Caption = "Use Long Term pricing only";
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

// The editor of one stock price group of a price set: the indicator grid (the monthly indicator
// price with its seasonal and market factors), the main grid's three pages (prices per kg,
// charges, relativities; group i of the view's grid is page i) and the sample grid (the net
// price per head of the sample class). It shows either the twelve calendar months of the
// long-term pattern, October first, or the twelve months of the price set's own calendar, which
// its navigation buttons move; the farm's calendar is never moved. Every edit writes its undo
// entry and a snapshot of the group before the setter. The buttons, menus and the two extra
// grids are the view's; the price set and the group are the farm's.
class TFrameScheduleGroup : public TFrameReport {
public:
    TFrameScheduleGroup();
    ~TFrameScheduleGroup() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // ---- Process-wide and not stored: the "Long Term" button's state and the main grid's
    // page, shared by every editor ----
    static bool SharedLongTerm();
    static void SetSharedLongTerm(bool value);
    static int SharedPageIndex();
    static void SetSharedPageIndex(int value);
    // Back to the program's start: "Current" and page 0.
    static void ResetSharedState();

    TDisplayStatus FStatus = TDisplayStatus::dsCurrent;
    bool FIsLongTerm = false;
    bool FCanEdit = false;
    int FMaxCol = 12;
    TPrice* FPrice = nullptr;
    TFarm* FFarm = nullptr;
    TStockPriceGroup* FGroup = nullptr;
    TCalendar* FPriceCal = nullptr;

    RAdudIvaruv& grdIndicator() const { return *m_indicatorGrid; }
    RAdudIvaruv& grdSample() const { return *m_sampleGrid; }
    // The main grid's page: 0 "Prices / kg", 1 "Charges", 2 "Relativities".
    int PageIndex() const;

    TPanelButton& btnLongTerm() const { return *m_longTerm; }
    TPanelButton& btnCurrent() const { return *m_current; }
    // "Back One Year", "Back One Month", "Forward One Month", "Forward One Year".
    TPanelButton& btnNavigation(int index) const;
    // "Prices / kg", "Charges", "Relativities".
    TPanelButton& btnPage(int index) const;
    const std::string& DateCaption() const { return m_dateCaption; }
    bool DateVisible() const { return m_isDateVisible; }
    const TScheduleCheckBox& chkLongTermOnly() const { return m_longTermOnly; }
    // "Find &first month with data", "Find &last month with data", "-", the two clear items.
    PopupMenuModel& mnuIndicator() { return m_mnuIndicator; }
    PopupMenuModel& mnuRelativity() { return m_mnuRelativity; }
    int ButtonPanelWidth() const { return m_buttonPanelWidth; }
    int TopPanelHeight() const { return m_topPanelHeight; }
    int IndicatorHeight() const { return m_indicatorHeight; }
    int SampleHeight() const { return m_sampleHeight; }

    // Calendar month (1 to 12) of a long-term column of the main grid (1 to 12) and of the
    // indicator grid (2 to 13).
    static int MainColumnCalMonth(int col);
    static int IndicatorColumnCalMonth(int col);
    // The month code a column stands for in the current view; 0 outside the months.
    std::int32_t MainColumnCode(int col) const;
    std::int32_t IndicatorColumnCode(int col) const;

    // ---- Commands ----
    void LongTermClick(bool isLongTerm);
    void BackOneMonth();
    void ForwardOneMonth();
    void BackOneYear();
    void ForwardOneYear();
    void FindFirstIndicator();
    void FindLastIndicator();
    void ClearIndicatorsBefore();
    void ClearIndicatorsAfter();
    void FindFirstRelativity();
    void FindLastRelativity();
    void ClearRelativitiesBefore();
    void ClearRelativitiesAfter();
    void chkLongTermOnlyClick(bool checked);
    // The page buttons: the one down selects its page.
    void SubButtonClick() override;

    // ---- Grid events ----
    void IndicatorAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void MainAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void MainEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);
    // The ellipsis of a works class's caption on page 0: the increments dialog.
    void MainEllipsis(RAdudIvaruv& Sender, TReportCellID& Cell);

    void Refresh() override;
    void RefreshColor() override;
    void RefreshScale() override;
    void SetFaded(bool value) override;

    // Column and row counts of the three grids and their heights.
    void SizeGrids();
    void UpdateControls();

    // The widget's hooks: the buttons, menus, check box or heights changed; the main grid is to
    // take the focus; a point of the main grid's paint panel on the virtual desktop (headless:
    // the point itself).
    std::function<void()> OnControlsChanged;
    std::function<void()> OnMainGridActive;
    std::function<TPoint(TPoint)> OnGridToScreen;

protected:
    // The class of a main-grid row on pages 0 and 2; null on heading rows.
    TStockPriceClass* rowClass(int row) const;

private:
    bool monthsEditable() const;
    bool isAuto() const;
    std::int32_t firstDisplayCode() const;
    std::int32_t lastDisplayCode() const;
    void moveStart(std::int32_t code);
    void clearIndicators(bool before);
    void clearRelativities(bool before);
    void selectPage(int page);
    void controlsChanged();
    void makeMainGridActive();
    void repaintGrids();
    std::string sign() const;

    void getIndicatorHeader(TReportCell& cell);
    void getIndicatorCell(TReportCell& cell);
    void getPageHeader(int page, TReportCell& cell);
    void getPageCell(int page, TReportCell& cell);
    void getChargesHeader(TReportCell& cell);
    void getChargesCell(TReportCell& cell);
    void getSampleCell(TReportCell& cell);

    std::unique_ptr<RAdudIvaruv> m_indicatorGrid;
    std::unique_ptr<RAdudIvaruv> m_sampleGrid;
    std::unique_ptr<TPanelButton> m_longTerm;
    std::unique_ptr<TPanelButton> m_current;
    std::unique_ptr<TPanelButton> m_navigation[4];
    std::unique_ptr<TPanelButton> m_pages[3];
    std::string m_dateCaption;
    bool m_isDateVisible = false;
    TScheduleCheckBox m_longTermOnly;
    PopupMenuModel m_mnuIndicator;
    PopupMenuModel m_mnuRelativity;
    int m_buttonPanelWidth = 0;
    int m_topPanelHeight = 0;
    int m_indicatorHeight = 0;
    int m_sampleHeight = 0;
};

// The schedule editor bound to the dairy group of the selected price set.
class TFrameDairyPrices2 : public TFrameScheduleGroup {
public:
    TFrameDairyPrices2();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
