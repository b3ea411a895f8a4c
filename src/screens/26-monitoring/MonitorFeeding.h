#pragma once

#include "Common/SharedTypes.h"
#include "screens/26-monitoring/MonitorSubPage.h"
#include "shell/FrameReport.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TDairy;
class TDairyFeed;
class TFarm;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// The monitoring feeding page's rows; apart from the performance page's feeding rows, which
// share the names.
namespace monitor_feeding {

enum class TIntakeRowType : std::uint8_t {
    irtHeader,
    irtHeader2,
    irtPasture,
    irtPastQual1,
    irtPastQual2,
    irtFeed,
    irtTotal,
    irtInventory,
    irtPurchase,
    irtNull1,
    irtNull2,
    irtLwg,
    irtLwt
};

// One grid row: its caption, kind, milking state and the diet line it shows (not owned).
class TDairyIntakeRow {
public:
    std::string FCaption;
    TIntakeRowType FRowType = TIntakeRowType::irtNull1;
    TDairyFeed* FFeed = nullptr;
    bool FSelectable = true;
    std::int32_t FRowSpan = 1;
    TDairyState FState = TDairyState::dsAll;
    bool FFirstFeed = false;
    bool FLastFeed = false;

    void IncRowSpan() { ++FRowSpan; }
    // The row's line has a feed and that feed is a milk feed.
    bool IsMilk() const;
};

// The rows of the page, owned, rebuilt at every refresh.
class TDairyIntakeRows {
public:
    TDairyIntakeRow& Add(TIntakeRowType AType);
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    // Null outside the list.
    TDairyIntakeRow* GetRow(int i) const;

private:
    std::vector<std::unique_ptr<TDairyIntakeRow>> FList;
};

// What the pasture replaced by a supplement rise is worked out from, for one milking state and
// period; kg DM per head per day unless said.
struct TMonitorSubstitution {
    TBreedType DamBreed = TBreedType::brFriesian1;
    // Pasture eaten before the rise.
    float DMI = 0;
    // Start live weight (kg) of the first period with animals in the state.
    float LW = 0;
    // Highest lactation day of the period set's first period.
    std::int32_t D = 0;
    // Supplements eaten after the rise.
    float S = 0;
    // Pasture energy density, MJ ME per kg DM.
    float MD = 0;
    // Base of the mob's milk-volume breeding value.
    float BV = 0;
};

// SR, the pasture one more kg DM of supplement replaces, held within 0 to 1. Each value is a
// single, each expression worked in double.
float MonitorSubstitutionRate(const TMonitorSubstitution& inputs);

}  // namespace monitor_feeding

// The "Feeding" sub-page of the monitoring page for a dairy mob: one grid over the display
// range's sub-months of the pasture, each supplement and the total eaten per head per day, for
// milkers and dries apart (dries alone for a mob that is not lactating cows, with its weight
// gain and end weight above), and two detail rows for the selected row: pasture quality, or
// the selected supplement's purchases and stock on hand. Edits write the mob's intake and the
// plan's supplements, each after an undo-log entry and a snapshot of the root of open farms.
// The host page sizes its panel through OnSetPanelHeight.
class TFrameMonitorFeeding : public TFrameReport, public TMonitorSubPage {
public:
    TFrameMonitorFeeding();
    ~TFrameMonitorFeeding() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    int DefaultHeight() const override { return 200; }
    // Rows x 20 pixels.
    int TableHeight() const;

    monitor_feeding::TDairyIntakeRows& Rows() { return FRows; }
    const monitor_feeding::TDairyIntakeRows& Rows() const { return FRows; }
    void BuildRows();
    int LastSelRow() const { return FLastSelRow; }
    TDairy* Mob() const { return FMob; }
    float TotWidth() const { return FTotWidth; }
    float MarginWidth() const { return FMarginWidth; }
    // "Select a Feed", then the farm's feeds that are not cash crops and are not fed, sorted.
    std::vector<std::string> FeedChoices() const;

    // The data band's handlers.
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);
    void DataDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void DataClick(RAdudIvaruv& Sender, TReportCellID& Cell);

    // The host page's panel height: 999999, so the page fills it.
    std::function<void(int Height)> OnSetPanelHeight;

private:
    void getCaptionCell(TReportCell& Cell, const monitor_feeding::TDairyIntakeRow& row);
    void getPeriodCell(TReportCell& Cell, const monitor_feeding::TDairyIntakeRow& row);
    void setLines(TReportCell& Cell, const monitor_feeding::TDairyIntakeRow& row);
    bool noAnimals(TDairyState state, std::int32_t code, std::int32_t subCode) const;
    float shownFeed(TDairyFeed& line, TDairyState state, std::int32_t code, std::int32_t subCode);
    float shownPasture(TDairyState state, std::int32_t code, std::int32_t subCode);
    bool isEditable(int col, int row);
    void takeRootSnapshot();
    void solveReset(std::int32_t code, std::int32_t subCode);

    void addFeed(const std::string& name);
    void editOpening(const monitor_feeding::TDairyIntakeRow& row, float value);
    void editPasture(const monitor_feeding::TDairyIntakeRow& row, std::int32_t code,
                     std::int32_t subCode, float value);
    void editFeed(int gridRow, const monitor_feeding::TDairyIntakeRow& row, std::int32_t code,
                  std::int32_t subCode, float value);
    void editTotal(const monitor_feeding::TDairyIntakeRow& row, std::int32_t code,
                   std::int32_t subCode, float value);
    void editPurchase(const monitor_feeding::TDairyIntakeRow& row, std::int32_t code,
                      std::int32_t subCode, float value);
    void editWeightGain(std::int32_t code, std::int32_t subCode, float value);
    void substitute(TDairyFeed& line, TDairyState state, std::int32_t code, std::int32_t subCode,
                    float before);

    monitor_feeding::TDairyIntakeRows FRows;
    std::int32_t FLastSelRow = -1;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    float FTotWidth = 1.0f;
    float FMarginWidth = 0.2f;
};

}  // namespace verdane
