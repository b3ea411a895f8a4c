#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDairy;
class TMob;
class TMonth;
class TMobPeriodList;
class TPlan;
class TReportCell;
class TStockData;
class TStockPeriodList;
class TStockSubData;

// What a month-by-month milk table of one plan knows of its grid: the object and its plan and
// calendar, the row layout (one row a display month, or three by ten-day thirds) and the mob
// whose names may head the rows. The three milk tables share it so that their month column, row
// shading and name column are drawn by one set of rules.
class TFrameMilkTable : public TFrameReport {
public:
    TFrameMilkTable();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    // The month code and sub-code (0 monthly, 1 to 3 by thirds) of a data row; 0 outside.
    std::int32_t RowMonthCode(int row) const;
    std::int32_t RowSubCode(int row) const;
    // The mob's name changes within the display range, so column 0 shows the names.
    bool IsNameColumnShown() const;

protected:
    // One group "Table" of Columns columns over a two-row header and TotalRows total rows,
    // read-only, tab paging, the month header switching the ten-day view.
    void SetUpMilkGrid(int Columns, int TotalRows);
    // The plan, calendar and mob of the selected object, then the rows of the display range.
    void RefreshMilkGrid(TMob* NameMob);
    // The pattern's header cell: grey, outer lines only, the month caption in column 1 (and 0).
    void MilkHeaderCell(TReportCell& Cell, TReportFormat Format);
    // The pattern's data cell style, and the month and name columns; true when the cell is a
    // value cell of a display month left for the view to fill.
    bool MilkDataCell(TReportCell& Cell, TReportFormat Format, const char* WidthSample,
                      bool IsColumn1White);
    TMonth* RowMonth(int row) const;

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TMob* FNameMob = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 10;
};

// The page "milk" of an enterprise, species group or mob (and "old milk" of any object): gross
// milk, fat, protein and solids per day per current milker and in total, month by month, with the
// range's figures per maximum milker and in total below. A mob reads its figures including the
// animals off the farm, other objects the on-farm part. Works without a window: the Data Dump
// selects a plan and reads the grid through GetCSV1.
class TFrameMilkReport : public TFrameMilkTable {
public:
    TFrameMilkReport();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TStockPeriodList* StockPeriods() const { return FStockPeriods; }
    // The part of a stock set's data the view reads: off-farm animals included for a mob.
    TStockSubData& SubData(const TStockData& Data) const;

private:
    TStockPeriodList* FStockPeriods = nullptr;
    bool FIsMob = false;
};

// The page "milkers" of a dairy mob: its lactating cows month by month, their number, intake,
// live weight and condition and their milk per head.
class TFrameMilkers : public TFrameMilkTable {
public:
    TFrameMilkers();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TDairy* Mob() const { return FMob; }
    // Column 3 of a data row: the lactating cows' DM eaten per head per day; 0 when none.
    float IntakePerHead(int row) const;

private:
    TDairy* FMob = nullptr;
    TStockPeriodList* FStockPeriods = nullptr;
    TMobPeriodList* FMobPeriods = nullptr;
};

enum class TMilkPart : std::uint8_t { mpVolume, mpFat, mpProtein, mpSolids };

// The page "milk" of a farm, plan or farm unit: the plan's milk month by month, the milkers, the
// model's milk produced, withheld for calves and penicillin and sent to the factory beside the
// actual (best) milk, in one measure, in total or daily per cow. The measure lasts while the
// program runs; the units start at "Total" with every view.
class TFrameNetMilk2 : public TFrameMilkTable {
public:
    TFrameNetMilk2();
    ~TFrameNetMilk2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TMilkPart Part() const { return FPart; }
    // 0 total, 1 daily per cow.
    int View() const { return FView; }

    TPanelButton& btnMeasure() { return FbtnMeasure; }
    TPanelButton& btnUnits() { return FbtnUnits; }
    // "Volume", "Fat", "Protein", "Solids", tagged with the part.
    PopupMenuModel& mnuMeasure() { return FmnuMeasure; }
    // "Total", "Daily Per Cow", tagged 0 and 1.
    PopupMenuModel& mnuUnits() { return FmnuUnits; }
    void itmMeasureClick(const PopupMenuEntry& item);
    void itmUnitsClick(const PopupMenuEntry& item);

private:
    TMilkPart FPart;
    int FView = 0;
    // The menus outlive the buttons that show them.
    PopupMenuModel FmnuMeasure;
    PopupMenuModel FmnuUnits;
    TPanelButton FbtnMeasure;
    TPanelButton FbtnUnits;
};

// The measure a new net milk view starts with: volume when the program starts.
TMilkPart LastNetMilkPart();
std::string MilkPartCaption(TMilkPart part);

}  // namespace verdane
