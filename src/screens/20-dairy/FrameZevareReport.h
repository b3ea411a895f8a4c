#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TDairyPeriod;
class TDairyPeriodSet;
class TMob;
class TMobSubPeriod;
class TReportCell;
class TZevareData;

// The month index and milking state the cow-model tables show, shared by all ten of them and
// kept until the program ends: a page takes both when it is made and writes both back when it
// goes. Month 0 and dsDry at start and after the tests' reset.
struct ZevareReportChoice {
    std::int32_t Month = 0;
    TDairyState Stage = TDairyState::dsDry;
};
ZevareReportChoice& RememberedZevareChoice();
void ResetZevareReportChoice();

// What one data row of a cow-model table reads: its dairy period, the period's cow-model record
// of the shown state and the period's sub-period of that state.
struct TZevareRow {
    TMob& Mob;
    TDairyPeriod& Period;
    TZevareData& Record;
    TMobSubPeriod& Sub;
};

// One caption of a table's column header: its place, spans and look.
struct TZevareHeader {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    std::int32_t RowSpan = 1;
    std::int32_t ColSpan = 1;
    std::string Caption;
    bool Rotate = false;
    bool Italic = false;
    bool NoTopLine = false;
    bool NoBottomLine = false;
    bool ShadowRight = false;
};

// One data column: the quantity it reads (nothing: a blank cell), its decimals and look.
struct TZevareColumn {
    std::int32_t Col = 0;
    std::function<std::optional<double>(TZevareRow& row)> Value;
    std::int32_t Decimals = 1;
    // Shown as a whole number.
    bool Integer = false;
    bool Bold = false;
};

// The layout of one cow-model table: its column and header-row counts, the captions, the data
// columns, the columns of zero width, and whether a row reads the sub-period of the state (the
// weights) rather than its cow-model record.
struct TZevareTable {
    std::int32_t Columns = 1;
    std::int32_t HeaderRows = 1;
    std::vector<TZevareHeader> Headers;
    std::vector<TZevareColumn> Cells;
    std::vector<std::int32_t> HiddenCols;
    bool FromSubPeriod = false;
};

// The base of the ten cow-model tables of a dairy mob: for one month of the display range and
// one milking state (dry, twice a day, once a day), a row per herd-run period of the month and a
// column per quantity of the member's table. The mob, its calendar and the rows are taken at
// every refresh; the pages only read (which may solve the cow model for a period). Owns its two
// menus and the table its member gives.
class TFrameZevareReport : public TFrameReport {
public:
    explicit TFrameZevareReport(TZevareTable table);
    ~TFrameZevareReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TMob* Mob() const { return FMob; }
    TCalendar* Cal() const { return FCal; }
    std::int32_t Month() const { return FMonth; }
    TDairyState Stage() const { return FStage; }
    std::int32_t MaxRow() const { return FMaxRow; }
    const TZevareTable& Table() const { return m_table; }

    // ---- Tool bar, as the widget shows it ----
    PopupMenuModel& mnuState() { return FMnuState; }
    PopupMenuModel& mnuMonth() { return FMnuMonth; }
    const std::string& StateCaption() const { return m_stateCaption; }
    const std::string& MonthCaption() const { return m_monthCaption; }
    // The clicked item's tag becomes the month; refreshes.
    void itmMonthClick(const PopupMenuEntry& Sender);
    // "Dry", "TAD" or "OAD" by the item's tag (the state); refreshes.
    void itmStateClick(const PopupMenuEntry& Sender);
    // The bars' captions or ticks changed.
    std::function<void()> OnToolBarChanged;

    // ---- The grid ----
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

protected:
    // The periods of the shown month; null without a mob or a month.
    TDairyPeriodSet* MonthSet() const;

private:
    bool isHiddenCol(std::int32_t col) const;

    TZevareTable m_table;
    TMob* FMob = nullptr;
    TCalendar* FCal = nullptr;
    std::int32_t FMonth = 0;
    TDairyState FStage = TDairyState::dsDry;
    std::int32_t FMaxRow = -1;
    PopupMenuModel FMnuState;
    PopupMenuModel FMnuMonth;
    std::string m_stateCaption = "Dry";
    std::string m_monthCaption;
};

// Pasture, conserved feed, concentrate and whole diet eaten, with the allowance and the
// potential intake.
class TFrameZevareFeed : public TFrameZevareReport {
public:
    TFrameZevareFeed();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    void itmStateClick(const PopupMenuEntry& Sender) { TFrameZevareReport::itmStateClick(Sender); }
};

// Inputs (numbers, age, lactation day, weight, condition, pregnancy) and outputs (yields, gains,
// weights) of the cow model.
class TFrameZevareSumm : public TFrameZevareReport {
public:
    TFrameZevareSumm();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The milk yield and its adjustments.
class TFrameZevareYield : public TFrameZevareReport {
public:
    TFrameZevareYield();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// Energy eaten by feed and used by purpose.
class TFrameZevareEnergy : public TFrameZevareReport {
public:
    TFrameZevareEnergy();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The allowance, the planned ME of the milkers and the feed-supply terms.
class TFrameZevareEnergySupply : public TFrameZevareReport {
public:
    TFrameZevareEnergySupply();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The alveoli model's terms; no day column.
class TFrameZevareAlveoli : public TFrameZevareReport {
public:
    TFrameZevareAlveoli();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The milk-composition model's terms.
class TFrameZevareComposition : public TFrameZevareReport {
public:
    TFrameZevareComposition();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// Number, live weights and condition of the state's sub-period.
class TFrameZevareWeights : public TFrameZevareReport {
public:
    TFrameZevareWeights();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The maintenance energy's inputs.
class TFrameZevareMaint : public TFrameZevareReport {
public:
    TFrameZevareMaint();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// Milk solids lost to heat stress and their energy cost.
class TFrameZevareHeat : public TFrameZevareReport {
public:
    TFrameZevareHeat();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
