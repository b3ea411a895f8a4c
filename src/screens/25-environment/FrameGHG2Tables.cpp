// The eight monthly tables of the greenhouse gas screen: one template of header and data cells,
// then the columns of each table.
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/VerdanePalette.h"
#include "controls/model/DenomSelect.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "indicators/GHData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/SimpleField.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/25-environment/FrameGHG2.h"

#include <algorithm>
#include <array>

namespace verdane {

// Columns, header rows, whether a total row follows, and the first column of every column group
// (the vertical rules).
struct TFrameGHG2::TableLayout {
    // Counts the name column 0 and the month column 1 as well, so values start at column 2. The
    // by-source table has 13 columns, 0 to 12, of which 11 carry values, and every array indexed
    // by Col - 2 has to fit this count.
    int cols;
    // Besides sizing the spans of the month heading, the value 3 switches on extra horizontal
    // rules in initTableHeader.
    int headerRows;
    // Ascending; -1 fills the unused places.
    std::array<int, 8> groupStarts;

    int LastCol() const { return cols - 1; }
    // The -1 padding does no harm here because grid columns are never negative.
    bool StartsGroup(int col) const {
        return std::find(groupStarts.begin(), groupStarts.end(), col) != groupStarts.end();
    }
    // The last column has no group start after it, so it is tested separately. In the pathway
    // layout column 5 ends a group because 6 starts one, and column 11 ends one because it is the
    // last.
    bool EndsGroup(int col) const { return col == LastCol() || StartsGroup(col + 1); }
};

namespace {

constexpr TColor GHGTenDayGrey = 0x00808080;

// Built on the first call and shared from then on, so callers may keep the reference. Columns 2 to
// 11 pair two gases for each source, and 12 stands alone as the total.
const TFrameGHG2::TableLayout& ghgSourceLayout() {
    static const TFrameGHG2::TableLayout layout{13, 3, {{0, 1, 2, 4, 6, 8, 10, 12}}};
    return layout;
}
// Columns 2 to 5 are methane, 6 to 9 nitrous oxide, 10 the hydrolysis CO2 and 11 the total.
const TFrameGHG2::TableLayout& ghgPathwayLayout() {
    static const TFrameGHG2::TableLayout layout{12, 3, {{0, 1, 2, 6, 10, 11, -1, -1}}};
    return layout;
}
// The twelve value columns form one group, so vertical rules appear only at column 2 and at the
// right edge.
const TFrameGHG2::TableLayout& ghgInputsLayout() {
    static const TFrameGHG2::TableLayout layout{14, 1, {{0, 1, 2, -1, -1, -1, -1, -1}}};
    return layout;
}
// Column 2 is enteric methane, 3 to 5 faecal dry matter, 6 to 8 manure methane and 9 the total.
const TFrameGHG2::TableLayout& ghgMethaneLayout() {
    static const TFrameGHG2::TableLayout layout{10, 2, {{0, 1, 2, 3, 6, 9, -1, -1}}};
    return layout;
}
// Column 2 is intake, 3 and 4 retained, 5 to 8 excreted and 9 to 11 fertiliser nitrogen.
const TFrameGHG2::TableLayout& ghgNitrogenLayout() {
    static const TFrameGHG2::TableLayout layout{12, 2, {{0, 1, 2, 3, 5, 9, -1, -1}}};
    return layout;
}
// Shared by the pasture, manure and fertiliser tables. Two sources take three pathway columns
// each, 2 to 4 and 5 to 7; the combined group, 8 to 11, has a fourth column for the overall total.
const TFrameGHG2::TableLayout& ghgN2oLayout() {
    static const TFrameGHG2::TableLayout layout{12, 2, {{0, 1, 2, 5, 8, -1, -1, -1}}};
    return layout;
}

// Writes the value as it stands, whatever units are selected. The inputs table also uses it for
// plain numbers such as the year, the days and the head count.
void ghgSetKg(TReportCell& Cell, float value, int decimals) {
    Cell.Decimals = decimals;
    Cell.SetAsFloat(value);
}

// The total row is known by its band, not by its row number, so callers must test this before
// using Cell.Row as a period index.
bool ghgIsTotalRow(const TReportCell& Cell) {
    return Cell.BandType() == TBandType::btTotal;
}

}  // namespace

// ---- Rows ----

TGHPeriodData* TFrameGHG2::RowData(const TReportCell& Cell) const {
    // The total row reads the stored data of the whole display range instead of adding up the rows
    // above it. Without a calendar there is no range, hence null.
    if (ghgIsTotalRow(Cell)) return FCal ? &FData->Display.Data : nullptr;
    // FMaxRow starts at -1, so until it is set every data row is turned away here.
    if (Cell.Row < 0 || Cell.Row > FMaxRow) return nullptr;
    // Cell.Row counts thirds in the ten-day view and months otherwise. Row 4 is the fifth month in
    // the monthly view, but the second third of the second month in the ten-day view.
    TGHPeriod* period = (TenDaily ? FData->SubMonths : FData->Months).GetPeriod(Cell.Row);
    return period ? &period->Data : nullptr;
}

// ---- The templates ----

void TFrameGHG2::initTableHeader(TReportCell& Cell, const TableLayout& layout) {
    // The frame is hidden straight after the basic set-up, and the edges a cell needs are then
    // added one by one. Table methods call this first and override the text, spans and widths
    // afterwards.
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    Cell.ShrinkText = false;
    Cell.ColWidth = 1.0;
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (layout.headerRows == 3 && Cell.Row == 2) Cell.Frame.Bottom.Show();
    if (Cell.Col > 1) {
        if (layout.StartsGroup(Cell.Col)) Cell.Frame.Left.Show();
        if (layout.EndsGroup(Cell.Col)) Cell.Frame.Right.Show();
        // The rule between the units row and the group captions is set from both sides: as the top
        // of row 1 here and as the bottom of row 0 on the next line.
        if (layout.headerRows == 3 && Cell.Row == 1) Cell.Frame.Top.Show();
        if (layout.headerRows == 3 && Cell.Row == 0) Cell.Frame.Bottom.Show();
    }
    // The last column also ends a group, so its right edge was shown above. The shadow has to be
    // set after that to remain in effect.
    if (Cell.Col == layout.LastCol()) Cell.Frame.Right.Shadow();
    if (Cell.Col == 0) {
        // Column 0 exists in every layout, which keeps the column numbers the same with and
        // without names. It gets zero width unless the mob's name changes over the range.
        Cell.ColWidth = 0;
        if (!m_isNameColumn) return;
        Cell.ColWidth = 0.5;
        if (Cell.Row != 0) return;
        Cell.SetText("Month");
        // With names shown, one heading covers both the name and the month column over the full
        // height of the header.
        Cell.ColSpan = 2;
        Cell.RowSpan = layout.headerRows;
        Cell.Frame.Bottom.Show();
        Cell.OwnerDraw = true;
        return;
    }
    if (Cell.Col == 1) {
        Cell.Frame.Right.Show();
        if (Cell.Row != 0) return;
        Cell.SetText("Month");
        // The limit matters for the inputs table, whose single header row gives a span of min(2,
        // 1) = 1, so that the heading does not reach into the data.
        Cell.RowSpan = std::min(2, layout.headerRows);
        Cell.Frame.Bottom.Show();
        Cell.OwnerDraw = true;
    }
}

// True guarantees two things the table methods rely on without checking: Cell.Col is at least 2,
// so Col - 2 is a valid start for their arrays, and RowData is not null. Frame, colour and
// alignment are set in either case, so blank cells still match the grid.
bool TFrameGHG2::initTableCell(TReportCell& Cell, const TableLayout& layout) {
    InitBasicCell(Cell);
    Cell.BlankZero = true;
    Cell.WideStr = "00000";
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.Frame.Hide();
    const bool total = ghgIsTotalRow(Cell);
    // Gives the total row the number after the last data row, so the alternate shading carries on.
    // With twelve months FMaxRow is 11 and the total counts as row 12, which is even and therefore
    // white.
    const int row = total ? FMaxRow + 1 : Cell.Row;
    if (TenDaily && !total) {
        // Grey lines enclose the three rows of each month: for the second month, rows 3 to 5, the
        // top of row 3 and the bottom of row 5.
        if (row % 3 == 0) {
            Cell.Frame.Top.Show();
            Cell.Frame.Top.Color = GHGTenDayGrey;
        }
        if (row % 3 == 2) {
            Cell.Frame.Bottom.Show();
            Cell.Frame.Bottom.Color = GHGTenDayGrey;
        }
    }
    if (TenDaily && Cell.Col == 1) Cell.Frame.Right.Show();
    if (TenDaily && Cell.Col == 2) Cell.Frame.Left.Show();
    if (!total && Cell.Row == 0) Cell.Frame.Top.Show();
    if (!total && Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col > 1) {
        if (layout.StartsGroup(Cell.Col)) Cell.Frame.Left.Show();
        if (layout.EndsGroup(Cell.Col)) Cell.Frame.Right.Show();
    }
    if (Cell.Col == layout.LastCol()) Cell.Frame.Right.Shadow();
    // In the ten-day view a month or name cell spans several rows, so shading by single rows would
    // not suit these two columns and they stay white.
    const bool plainColumn = TenDaily && Cell.Col <= 1;
    Cell.Color = row % 2 == 1 && !plainColumn ? GetRowShading(Cell.Preview) : clWhite;
    if (total) {
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Shadow();
    }

    // Row 7 of the ten-day view gives month index 2 and is not the first of its month, since 7 % 3
    // is 1. It belongs to the third month.
    const int monthIndex = TenDaily ? row / 3 : row;
    const bool firstOfMonth = !TenDaily || row % 3 == 0;
    const TMonthList* months = FCal ? &FCal->Display()->Months() : nullptr;
    // Null for the total row, without a calendar, or when the row lies past the last month. The
    // label columns below then stay without a month or name.
    const TMonth* month =
        months && !total && monthIndex < months->Count() ? months->GetMonth(monthIndex) : nullptr;
    if (Cell.Col == 0) {
        Cell.ColWidth = 0;
        if (!m_isNameColumn) return false;
        Cell.ColWidth = 0.5;
        // A name can start only on the first row of a month, so the second and third ten-day rows
        // stop here.
        if (!month || !firstOfMonth || !m_mob) return false;
        const TMonthlyString& names = m_mob->Names();
        const std::string name = names.GetMostRecent1(month->Code());
        // A month with the same name as the one before is already covered by the cell that began
        // the run. Month 0 has no predecessor and always writes its name.
        if (monthIndex > 0 &&
            names.GetMostRecent1(months->GetMonth(monthIndex - 1)->Code()) == name)
            return false;
        // Measured up to the last displayed month and used as the height of the name cell. A
        // result of 4 spans 4 rows in the monthly view and 12 in the ten-day view.
        const std::int32_t months1 = names.GetDuration(month->Code(), months->Last()->Code());
        Cell.SetText(name);
        Cell.RotateText = true;
        Cell.ShrinkText = false;
        Cell.Frame.Show();
        Cell.Color = clWhite;
        Cell.RowSpan = TenDaily ? months1 * 3 : months1;
        // The text is complete here; false tells the caller that no figure belongs in this cell.
        return false;
    }
    if (Cell.Col == 1) {
        Cell.Frame.Right.Show();
        if (total) {
            if (!m_isEmptyFarm) Cell.SetText("Total");
            return false;
        }
        // Only the first third writes the caption, and its span covers the other two.
        if (month && firstOfMonth && !m_isEmptyFarm) {
            Cell.SetText(month->ShortCaption());
            if (TenDaily) Cell.RowSpan = 3;
        }
        return false;
    }
    // Comes after the styling, so the grid of an empty farm is still drawn but holds no figures.
    if (m_isEmptyFarm) return false;
    return RowData(Cell) != nullptr;
}

// FCO2E picks the kg of gas or the CO2 equivalent of the field. Total is the undivided amount,
// unlike the figure setDivided shows.
float TFrameGHG2::amountOf(const TGHGField& field) const {
    return field.ByCode(FCO2E).Total();
}

void TFrameGHG2::setDivided(TReportCell& Cell, const TGHGField& field) {
    const char code = DenomCode();
    // The code 'T' is shown in whole numbers; every other denominator gets one decimal.
    Cell.Decimals = code == 'T' ? 0 : 1;
    Cell.SetAsFloat(field.ByCode(FCO2E).GetByCode(code));
}

// Does not convert: the amount must already be in the selected units, as amountOf returns it. The
// setting only decides the decimals, none for CO2 equivalents and two for kg of gas.
void TFrameGHG2::setAmount(TReportCell& Cell, float amount) {
    Cell.Decimals = FCO2E ? 0 : 2;
    Cell.SetAsFloat(amount);
}

// ---- By source ----

void TFrameGHG2::GetSourceHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgSourceLayout());
    // The sheep, beef and deer columns keep their numbers and contents but get zero width, leaving
    // dairy, fertiliser and the total. GetSourceCell repeats the same range so that header and
    // data agree.
    if (Cell.Col >= 2 && Cell.Col <= 7) Cell.ColWidth = 0;
    if (Cell.Col < 2) return;
    static const char* const Sources[] = {"Sheep", "Beef", "Deer", "Dairy", "Fertiliser"};
    static const char* const Gases[] = {"CH4", "N2O", "CH4", "N2O", "CH4",
                                        "N2O", "CH4", "N2O", "N2O", "CO2"};
    switch (Cell.Row) {
        case 0:
            // Column 8 is the first value column with a width, so the units caption starts there
            // and spans the five columns 8 to 12.
            if (Cell.Col == 8) {
                Cell.SetText("kg" + FDenom->Caption() + (FCO2E ? " (CO2E)" : ""));
                Cell.ColSpan = 5;
            }
            return;
        case 1:
            if (Cell.Col == 12) {
                Cell.SetText("Total");
                Cell.RowSpan = 2;
            } else if (Cell.Col % 2 == 0) {
                // Two columns share one source: column 10 gives (10 - 2) / 2 = 4, "Fertiliser".
                Cell.SetText(Sources[(Cell.Col - 2) / 2]);
                Cell.ColSpan = 2;
            }
            return;
        default:
            // Column 12 is covered by the two-row "Total" cell and lies beyond the ten gas
            // captions.
            if (Cell.Col < 12) Cell.SetText(Gases[Cell.Col - 2]);
    }
}

void TFrameGHG2::GetSourceCell(RAdudIvaruv&, TReportCell& Cell) {
    // The result is kept instead of returning at once, because the zero widths must be set for
    // blank cells too.
    const bool hasValue = initTableCell(Cell, ghgSourceLayout());
    if (Cell.Col >= 2 && Cell.Col <= 7) Cell.ColWidth = 0;
    if (!hasValue) return;
    const TGHPeriodData& d = *RowData(Cell);
    // In column order from 2 to 12. The order must match the captions in GetSourceHeaderCell, so a
    // column added or moved has to change in both places and in the layout.
    const TGHGField* const fields[] = {&d.SheepCH4(),      &d.SheepN2O(), &d.BeefCH4(),
                                       &d.BeefN2O(),       &d.DeerCH4(),  &d.DeerN2O(),
                                       &d.DairyCH4(),      &d.DairyN2O(), &d.FertiliserN2O(),
                                       &d.HydrolysisCO2(), &d.Total()};
    setDivided(Cell, *fields[Cell.Col - 2]);
}

// ---- By pathway ----

void TFrameGHG2::GetPathwayHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgPathwayLayout());
    if (Cell.Col < 2) return;
    switch (Cell.Row) {
        case 0:
            if (Cell.Col == 2) {
                Cell.SetText("kg" + FDenom->Caption() + (FCO2E ? " (CO2E)" : ""));
                // Spans all value columns, 2 to 11.
                Cell.ColSpan = 10;
            }
            return;
        case 1:
            if (Cell.Col == 2 || Cell.Col == 6) {
                Cell.SetText(Cell.Col == 2 ? "Methane" : "Nitrous Oxide");
                Cell.ColSpan = 4;
            } else if (Cell.Col == 10) {
                // Reads on in the row below, where the same column has "Hydrolysis)".
                Cell.SetText("CO2 (Urea");
            } else if (Cell.Col == 11) {
                Cell.SetText("Total");
            }
            return;
        default: {
            static const char* const Pathways[] = {"Enteric",    "Manure", "Anaerobic",
                                                   "Total",      "Manure", "Anaerobic",
                                                   "Fertiliser", "Total",  "Hydrolysis)"};
            // Nine captions serve columns 2 to 10; column 11 has its "Total" in the row above.
            if (Cell.Col <= 10) Cell.SetText(Pathways[Cell.Col - 2]);
        }
    }
}

void TFrameGHG2::GetPathwayCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!initTableCell(Cell, ghgPathwayLayout())) return;
    const TGHPeriodData& d = *RowData(Cell);
    // In column order from 2 to 11, matching the captions. The gas totals in columns 5 and 9 are
    // fields of their own and are not added up here.
    const TGHGField* const fields[] = {&d.EntericCH4(),    &d.ManureCH4(), &d.AnaerobicCH4(),
                                       &d.TotalCH4(),      &d.ManureN2O(), &d.AnaerobicN2O(),
                                       &d.FertiliserN2O(), &d.TotalN2O(),  &d.HydrolysisCO2(),
                                       &d.Total()};
    setDivided(Cell, *fields[Cell.Col - 2]);
}

// ---- Inputs ----

namespace {

// One width for each of columns 2 to 13, indexed by Col - 2 and read by both the header and the
// data cells so that the two stay aligned.
constexpr double GHGInputWidths[] = {1.0, 0.7, 0.7, 0.7, 0.7, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

}  // namespace

void TFrameGHG2::GetInputsHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgInputsLayout());
    if (Cell.Col < 2) return;
    static const char* const Captions[] = {"Species", "Lamb",      "Month",   "Year",
                                           "Days",    "HeadCount", "MEEaten", "DMEaten",
                                           "LWGain",  "FWGain",    "VWGain",  "Milk Protein"};
    Cell.ColWidth = GHGInputWidths[Cell.Col - 2];
    Cell.SetText(Captions[Cell.Col - 2]);
}

void TFrameGHG2::GetInputsCell(RAdudIvaruv&, TReportCell& Cell) {
    // As in the by-source table, the width is set before the check, so that blank cells get it as
    // well.
    const bool hasValue = initTableCell(Cell, ghgInputsLayout());
    if (Cell.Col >= 2) Cell.ColWidth = GHGInputWidths[Cell.Col - 2];
    if (!hasValue) return;
    const TGHPeriodData& d = *RowData(Cell);
    switch (Cell.Col) {
        case 2: {
            static const char* const Species[] = {"Sheep", "Beef", "Deer", "Dairy"};
            const auto index = static_cast<std::size_t>(d.Species);
            // A species outside the four names leaves the cell empty; a negative value also fails
            // the test, because the cast turns it into a very large index.
            if (index < 4) Cell.SetText(Species[index]);
            return;
        }
        case 3:
            return Cell.SetText(d.IsLamb ? "Y" : "N");
        case 4:
            return ghgSetKg(Cell, static_cast<float>(d.Month), 0);
        case 5:
            return ghgSetKg(Cell, static_cast<float>(d.Year), 0);
        case 6:
            return ghgSetKg(Cell, static_cast<float>(d.Days), 0);
        default: {
            // Seven values for columns 7 to 13, in the order of the captions from "HeadCount" on,
            // shown as whole numbers.
            const float values[] = {d.HeadCount, d.MEEaten, d.DMEaten,    d.LWGain,
                                    d.FWGain,    d.VWGain,  d.MilkProtein};
            ghgSetKg(Cell, values[Cell.Col - 7], 0);
        }
    }
}

// ---- Methane ----

void TFrameGHG2::GetMethaneHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgMethaneLayout());
    if (Cell.Col < 2) return;
    // Follows the units setting, as the methane amounts below it do. The faecal dry matter columns
    // keep their caption and figures under either setting.
    const std::string gas = FCO2E ? "CO2E" : "CH4";
    if (Cell.Row == 0) {
        switch (Cell.Col) {
            case 2:
                return Cell.SetText("Enteric");
            case 3:
                Cell.ColSpan = 3;
                return Cell.SetText("Faecal DM");
            case 6:
                Cell.ColSpan = 3;
                return Cell.SetText("Manure " + gas);
            case 9:
                return Cell.SetText("Total");
            default:
                // Columns 4, 5, 7 and 8 lie under the three-column captions that start at 3 and 6.
                return;
        }
    }
    static const char* const Parts[] = {"Pasture", "Lagoon", "Total"};
    if (Cell.Col == 2 || Cell.Col == 9)
        Cell.SetText(gas);
    else
        Cell.SetText(Parts[(Cell.Col - 3) % 3]);
}

void TFrameGHG2::GetMethaneCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!initTableCell(Cell, ghgMethaneLayout())) return;
    const TGHPeriodData& d = *RowData(Cell);
    switch (Cell.Col) {
        case 2:
            return setAmount(Cell, amountOf(d.EntericCH4()));
        case 3:
            // The pasture share is what remains after the anaerobic part. With 10 kg in all and 3
            // kg anaerobic, the three columns show 7, 3 and 10.
            return ghgSetKg(Cell, d.FaecalDM - d.FaecalDMAnaerobic, 2);
        case 4:
            return ghgSetKg(Cell, d.FaecalDMAnaerobic, 2);
        case 5:
            return ghgSetKg(Cell, d.FaecalDM, 2);
        case 6:
            // Pasture manure is derived as the remainder of the total. With a total of 100,
            // enteric 80 and anaerobic 5, it is 15; column 8 then shows 100 - 80 = 20, the sum of
            // 15 and 5.
            return setAmount(Cell, amountOf(d.TotalCH4()) - amountOf(d.EntericCH4()) -
                                       amountOf(d.AnaerobicCH4()));
        case 7:
            return setAmount(Cell, amountOf(d.AnaerobicCH4()));
        case 8:
            return setAmount(Cell, amountOf(d.TotalCH4()) - amountOf(d.EntericCH4()));
        default:
            return setAmount(Cell, amountOf(d.TotalCH4()));
    }
}

// ---- Nitrogen ----

void TFrameGHG2::GetNitrogenHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgNitrogenLayout());
    if (Cell.Col < 2) return;
    if (Cell.Row == 0) {
        switch (Cell.Col) {
            case 2:
                return Cell.SetText("Intake");
            case 3:
                Cell.ColSpan = 2;
                return Cell.SetText("Retained");
            case 5:
                Cell.ColSpan = 4;
                return Cell.SetText("Excreted");
            case 9:
                Cell.ColSpan = 3;
                return Cell.SetText("Fertiliser");
            default:
                return;
        }
    }
    static const char* const Parts[] = {"",       "LWG",   "Product", "Urine",    "Dung",
                                        "Lagoon", "Total", "Urea",    "Non-Urea", "Total"};
    // Column 7 gives index 5, "Lagoon". The table lists nitrogen itself, so neither captions nor
    // figures depend on the CO2 equivalent setting.
    Cell.SetText(Parts[Cell.Col - 2]);
}

void TFrameGHG2::GetNitrogenCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!initTableCell(Cell, ghgNitrogenLayout())) return;
    const TGHPeriodData& d = *RowData(Cell);
    // In caption order for columns 2 to 11. The excreted total is a stored field, while the
    // fertiliser total is added here from urea and non-urea.
    const float values[] = {d.NIntake, d.NLWG,      d.NProduct, d.NUrine,   d.NDung,
                            d.NLagoon, d.NExcreted, d.NUrea,    d.NNonUrea, d.NUrea + d.NNonUrea};
    ghgSetKg(Cell, values[Cell.Col - 2], 2);
}

// ---- Nitrous oxide ----

namespace {

// Expects initTableHeader to have run with the layout of the nitrous oxide tables, since the spans
// of 3, 3 and 4 columns match its groups at 2, 5 and 8.
void ghgN2OHeaderText(TReportCell& Cell, const char* first, const char* second, const char* total) {
    if (Cell.Col < 2) return;
    if (Cell.Row == 0) {
        if (Cell.Col == 2 || Cell.Col == 5) {
            Cell.ColSpan = 3;
            Cell.SetText(Cell.Col == 2 ? first : second);
        } else if (Cell.Col == 8) {
            Cell.ColSpan = 4;
            Cell.SetText(total);
        }
        return;
    }
    static const char* const Pathways[] = {"Direct", "Volatilisation", "Leaching"};
    // Column 11 is tested first because (11 - 2) % 3 is 0 and would otherwise read "Direct".
    Cell.SetText(Cell.Col == 11 ? "Total" : Pathways[(Cell.Col - 2) % 3]);
}

}  // namespace

void TFrameGHG2::GetPastureN2OHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgN2oLayout());
    ghgN2OHeaderText(Cell, "Dung", "Urine", "Total Pasture");
}

void TFrameGHG2::GetManureN2OHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgN2oLayout());
    ghgN2OHeaderText(Cell, "Lagoon", "Organic Fertiliser", "Total Manure");
}

void TFrameGHG2::GetFertiliserN2OHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableHeader(Cell, ghgN2oLayout());
    ghgN2OHeaderText(Cell, "Urea", "Non-Urea", "Total Fertiliser");
}

void TFrameGHG2::GetPastureN2OCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!initTableCell(Cell, ghgN2oLayout())) return;
    const TGHPeriodData& d = *RowData(Cell);
    // Both arrays follow the header order: direct, volatilisation, leaching. The same index
    // therefore means the same pathway in each, which the sums below depend on.
    const float dung[] = {amountOf(d.DungD()), amountOf(d.DungV()), amountOf(d.DungL())};
    const float urine[] = {amountOf(d.UrineD()), amountOf(d.UrineV()), amountOf(d.UrineL())};
    if (Cell.Col <= 4) return setAmount(Cell, dung[Cell.Col - 2]);
    if (Cell.Col <= 7) return setAmount(Cell, urine[Cell.Col - 5]);
    // Adds the two sources pathway by pathway: column 9 takes index 1 of both, the volatilisation
    // from dung and urine.
    if (Cell.Col <= 10) return setAmount(Cell, dung[Cell.Col - 8] + urine[Cell.Col - 8]);
    setAmount(Cell, dung[0] + dung[1] + dung[2] + urine[0] + urine[1] + urine[2]);
}

void TFrameGHG2::GetManureN2OCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!initTableCell(Cell, ghgN2oLayout())) return;
    const TGHPeriodData& d = *RowData(Cell);
    // Volatilisation is the only lagoon pathway read here, so it is a single value and not an
    // array like the organic fertiliser.
    const float lagoonV = amountOf(d.LagoonV());
    const float organic[] = {amountOf(d.OrganicD()), amountOf(d.OrganicV()),
                             amountOf(d.organicL())};
    switch (Cell.Col) {
        case 2:
        case 4:
            // The direct and leaching columns of the lagoon have no amount. The dash sets them
            // apart from a zero, which BlankZero leaves blank.
            return Cell.SetText("-");
        case 3:
            return setAmount(Cell, lagoonV);
        case 5:
        case 6:
        case 7:
            return setAmount(Cell, organic[Cell.Col - 5]);
        case 8:
            return setAmount(Cell, organic[0]);
        case 9:
            // Only this pathway total has a lagoon share. Columns 8 and 10 repeat the organic
            // fertiliser figure.
            return setAmount(Cell, organic[1] + lagoonV);
        case 10:
            return setAmount(Cell, organic[2]);
        default:
            return setAmount(Cell, organic[0] + organic[1] + lagoonV + organic[2]);
    }
}

void TFrameGHG2::GetFertiliserN2OCell(RAdudIvaruv&, TReportCell& Cell) {
    if (!initTableCell(Cell, ghgN2oLayout())) return;
    const TGHPeriodData& d = *RowData(Cell);
    // Urea and the other fertilisers use the same pathway order as the header, so columns 8 to 10
    // can add them index by index.
    const float urea[] = {amountOf(d.UreaD()), amountOf(d.UreaV()), amountOf(d.UreaL())};
    const float other[] = {amountOf(d.NonUreaD()), amountOf(d.NonUreaV()), amountOf(d.NonUreaL())};
    if (Cell.Col <= 4) return setAmount(Cell, urea[Cell.Col - 2]);
    if (Cell.Col <= 7) return setAmount(Cell, other[Cell.Col - 5]);
    if (Cell.Col <= 10) return setAmount(Cell, urea[Cell.Col - 8] + other[Cell.Col - 8]);
    setAmount(Cell, urea[0] + urea[1] + urea[2] + other[0] + other[1] + other[2]);
}

// ---- The area note ----

std::string TFrameGHG2::AreaNote() const {
    const char code = DenomCode();
    const char* lead = nullptr;
    const char* tail = nullptr;
    switch (code) {
        case 'A':
            lead = "Total Area (";
            tail = " ha) includes forestry and other blocks.";
            break;
        case 'E':
            lead = "Effective Area (";
            tail = " ha) excludes cash crops.";
            break;
        case 'F':
            lead = "Farm Area (";
            tail = " ha) includes only pastoral blocks.";
            break;
        case 'G':
            lead = "Graze Area (";
            tail = " ha) excludes all crops and conservation.";
            break;
        default:
            // Other denominators do not divide by one of these areas, so the note stays empty.
            // Leaving here also means that lead and tail are set whenever the text is put
            // together.
            return {};
    }
    // The area comes from the whole display range under the same code as the denominator. Without
    // land periods the note still appears, with an area of 0.0.
    const float area = FLandPeriods ? FLandPeriods->Display().Data().Area().GetByCode(code) : 0.0f;
    // For code 'F' and an area of 123.46 this gives "Farm Area (123.5 ha) includes only pastoral
    // blocks."
    return lead + FormatFloat("0.0", area) + tail;
}

void TFrameGHG2::GetAreaNoteCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.SetVisible(false);
    Cell.Opaque = true;
    // Uses the palette's background colour without a frame, so an empty note does not stand out as
    // a table cell.
    Cell.Color = Palette().Background.Face();
    Cell.SetText(AreaNote());
}

}  // namespace verdane
