#pragma once

#include "platform/canvas/Color.h"
#include "screens/22-farm/setup/PropertyCards.h"
#include "shell/FrameProperties.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TEnterprise;
class TFarm;
class TMilkProdItem;
class TReportCell;
class TReportCellEdit;

// The first and last month code of a past milk column; both 0 for a hidden column.
struct TPastMilkPeriod {
    std::int32_t First = 0;
    std::int32_t Last = 0;
    bool Visible() const { return First != 0; }
};

// The property screen of an enterprise: its name, price schedule and milk contract, and for a
// dairy enterprise of a short-term farm the milk produced in this and the last season before the
// run, which the model needs for the seasons' totals: a grid of four season parts (last season
// early and late, this season early and late) shown by the display's start month. The
// enterprise is selected, not owned; the grid and the cards are the screen's.
class TFrameEnterpriseProperties : public TFrameProperties {
public:
    TFrameEnterpriseProperties();
    ~TFrameEnterpriseProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TEnterprise* Enterprise() const { return FEnterprise; }
    TCalendar* Cal() const { return FCal; }
    TFarm* Farm() const { return FFarm; }
    bool LongTerm() const { return FLongTerm; }
    const std::string& LocalCopy() const { return FLocalCopy; }
    bool IsLocked() const;

    TPropertyCards& PropertyCards() { return m_cards; }
    const TPropertyCards& PropertyCards() const { return m_cards; }
    RAdudIvaruv& FairReportMilk() const { return *FFairReportMilk; }

    // The period of milk column 1 to 4 for a display range starting in calendar month `month` of
    // `year` (seasons run June to May).
    static TPastMilkPeriod ColumnPeriod(int column, std::int32_t month, std::int32_t year);
    // The season item of milk column 1 to 4; null outside them or without an enterprise.
    TMilkProdItem* ColumnItem(int column) const;
    // The grid's host: 5 rows of the screen's row height (at 96 pixels per inch) and 11 pixels.
    static int PastMilkHostHeight();

    void Refresh() override;
    // "Species,<species>", "Mob Count,<n>", "Lactating Mob Count,<n>".
    void GetCSV1(std::vector<std::string>& Lines) override;

    // The entry at the index: the local-copy entry adds a non-automatic copy of the automatic
    // price set and makes it the enterprise's schedule; any other the farm's set at the index.
    void edtScheduleValidate(int index);

    // The milk grid's callbacks.
    void GetMilkHeaderCell(TReportCell& cell);
    void GetMilkDataCell(TReportCell& cell);
    void MilkAfterEdit(TReportCellEdit& cell);

    TPropertyCard pnlEnterprise{"Enterprise"};
    TPropertyField edtName{TPropertyFieldKind::Text, "Name"};
    TPropertyField edtSchedule{TPropertyFieldKind::List, "Schedule"};
    TPropertyField edtMilkContract{TPropertyFieldKind::List, "Milk Contract"};

    TPropertyCard pnlPastMilk{"Past Milk Production"};
    TPropertyField grdPastMilk{TPropertyFieldKind::Grid, ""};

    // The colour of PanelFront: the palette's property-panel face.
    TColor PanelColor() const;
    // The read-only cells' colour.
    static constexpr TColor ReadOnlyCellColor = RGB(255, 255, 224);

private:
    bool milkCellsEditable() const;

    TEnterprise* FEnterprise = nullptr;
    TCalendar* FCal = nullptr;
    TFarm* FFarm = nullptr;
    bool FLongTerm = false;
    std::string FLocalCopy;
    std::unique_ptr<RAdudIvaruv> FFairReportMilk;
    TPastMilkPeriod m_periods[4];
    TPropertyCards m_cards;
};

}  // namespace verdane
