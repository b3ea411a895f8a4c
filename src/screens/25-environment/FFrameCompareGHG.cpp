/*
 * Gathers greenhouse gas data for the farms being compared and shows it as monthly table values, a
 * total row and lines in a plot. A refresh fills FData from the farms' plans; FarmData finds a
 * farm's entry again by its position, and the table, the total and the lines reach their periods
 * through FarmPeriod. Unit and denominator are applied when a value is read, not when the data is
 * filled. The lines are built on demand from FData, so the data must be filled before Lines is
 * read.
 */
#include "screens/25-environment/FFrameCompareGHG.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/Farm.h"
#include "finance/CompareItemList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/GHData.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareGHG::Class() {
    return DeclareFrameDisplayClass<TFrameCompareGHG>("TFrameCompareGHG", TFramePlotReport::Class(),
                                                      {"Greenhouse Gas", "compareghg", 237});
}

namespace {

constexpr const char* CGHGUnitsKey = "ghgco2e";
constexpr const char* CGHGSmoothKey = "smoothghg";

}  // namespace

TFrameCompareGHG::TFrameCompareGHG()
    : TFrameComparePlots("Greenhouse Gas Emissions", 0.0f, 4200.0f, "kg CO2E", 1),
      FData(std::make_unique<TGHDataList>()),
      FLines(std::make_unique<TSmoothLineList>()),
      FDenom(std::make_unique<TDenomSelect>("ghg")) {
    m_mnuSmooth.Add("Daily").Tag = 0;
    m_mnuSmooth.Add("10-Daily").Tag = 1;
    m_mnuSmooth.Add("Monthly").Tag = 2;
    m_mnuSmooth.Item(0).Visible = false;
    for (int i = 0; i < m_mnuSmooth.Count(); ++i)
        m_mnuSmooth.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmSmoothClick(sender);
        };
    m_mnuUnits.Add("kg Greenhouse Gas").Tag = 0;
    m_mnuUnits.Add("kg CO2 Equivalent").Tag = 1;
    for (int i = 0; i < m_mnuUnits.Count(); ++i)
        m_mnuUnits.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmUnitsClick(sender);
        };
    SetUpDropDown(m_btnSmooth, m_mnuSmooth, 80);
    m_btnSmooth.SetCaption("Smooth");
    m_btnSmooth.SetVisible(false);
    SetUpDropDown(m_btnUnits, m_mnuUnits, 80);
    FDenom->SetDefault("F");
    FDenom->SetButton(&m_btnDenom);
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);
    // A stored 0 reads as ten-daily; the plot keeps to monthly means.
    const int stored = VerdanePersist().GetAsInt(CGHGSmoothKey);
    FSmooth = ComparePlotsSmoothOfTag(stored == 0 ? 1 : stored);
    FCO2E = VerdanePersist().GetAsBool(CGHGUnitsKey);

    RAdudIvaruvGroup& table = FairReport().GetGroups(1);
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

TFrameCompareGHG::~TFrameCompareGHG() {
    // The callback holds this frame, so it is cleared before the members are destroyed; a
    // selection change after that must not reach Refresh.
    FDenom->OnSelChange = nullptr;
    // A settings file that cannot be written loses the choice, not the page.
    try {
        // The unit is stored here, on closing, whereas the smoothing is stored at the click. An
        // exception leaving a destructor would end the program, so the error is caught.
        VerdanePersist().SetAsBool(CGHGUnitsKey, FCO2E);
    } catch (const Error&) {
    }
}

// A selection code of 0 means nothing is selected; 'F' then stands in, matching the default set in
// the constructor.
char TFrameCompareGHG::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'F';
}

std::string TFrameCompareGHG::UnitText() const {
    return FCO2E ? "kg CO2E" : "kg GHG";
}

std::string TFrameCompareGHG::DenomText() const {
    return FDenom->Caption();
}

int TFrameCompareGHG::Decimals() const {
    return DenomCode() == 'T' ? 0 : 1;
}

void TFrameCompareGHG::itmSmoothClick(const PopupMenuEntry& Sender) {
    FSmooth = ComparePlotsSmoothOfTag(Sender.Tag);
    try {
        VerdanePersist().SetAsInt(CGHGSmoothKey, static_cast<std::int32_t>(FSmooth));
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    Refresh();
}

// The clicked entry's tag decides: tag 1 switches to CO2 equivalent, tag 0 back to the weight of
// gas.
void TFrameCompareGHG::itmUnitsClick(const PopupMenuEntry& Sender) {
    FCO2E = Sender.Tag == itmCO2E().Tag;
    Refresh();
}

void TFrameCompareGHG::RefreshMember() {
    itmNormal().Checked = !FCO2E;
    itmCO2E().Checked = FCO2E;
    TickMenuEntry(m_mnuSmooth, static_cast<int>(FSmooth));
    m_btnUnits.SetCaption(FCO2E ? "kg CO2E" : "kg Gas");
    m_btnDenom.SetCaption(FDenom->Caption());
    // FData gets one entry for each item that is a farm with a source, in item order. FarmData
    // counts by the same test, so the two conditions must change together or farms would show each
    // other's figures.
    FData->Clear();
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData() || !item.Source) continue;
        TGHData& data = FData->Add();
        data.FillFromPlan(*item.Source->Plan(), -1);
    }
}

// Turns an item into its index in FData by counting the filled items before it. If the first of
// two farms has no source, the second has index 0. Items are matched by address, so a copy of an
// item finds nothing.
TGHData* TFrameCompareGHG::FarmData(const TCompareItem& item) const {
    int index = 0;
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& other = FItems->GetItem(c);
        if (!other.IsData() || !other.Source) continue;
        if (&other == &item) return FData->GetData(index);
        ++index;
    }
    return nullptr;
}

TGHPeriod* TFrameCompareGHG::FarmPeriod(const TCompareItem& item, std::int32_t code,
                                        std::int32_t subCode) const {
    TGHData* data = FarmData(item);
    if (!data) return nullptr;
    // The farm's own month: the comparison code moved by its year offset.
    const std::int32_t farmCode = code + (FIsFarms ? item.CalDelta : 0);
    // Sub code 0 asks for the whole month; other sub codes are looked up among the parts of
    // months.
    return subCode == 0 ? data->Months.GetByCode(farmCode, 0)
                        : data->SubMonths.GetByCode(farmCode, subCode);
}

// isFound tells a month without data from one whose emissions are really 0, as both return 0.
float TFrameCompareGHG::monthValue(const TCompareItem& item, std::int32_t code,
                                   std::int32_t subCode, bool& isFound) const {
    TGHPeriod* period = FarmPeriod(item, code, subCode);
    isFound = period != nullptr;
    if (!period) return 0.0f;
    return period->Data.Total().ByCode(FCO2E).GetByCode(DenomCode());
}

bool TFrameCompareGHG::FarmValue(const TCompareItem& item, int row, float& value) {
    value = 0.0f;
    if (!item.IsData() || row < 0 || row > FMaxRow) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    bool isFound = false;
    value = monthValue(item, month.Code, month.SubCode, isFound);
    return isFound;
}

// Sums the display months afresh for the cell's column, whatever rows the table shows. A sum of 0
// is left blank.
void TFrameCompareGHG::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    if (cell.Col == 0) InitHeader2Cell(cell, TReportFormat::rfParchment);
    cell.BlankZero = true;
    cell.Frame.Hide();
    cell.Frame.Top.Show();
    cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    cell.Color = clWhite;
    cell.Decimals = Decimals();
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        return cell.SetText("Total");
    }
    // Column c belongs to item c - 1. A column past the last item keeps the frame and colour set
    // above but gets no text.
    if (cell.Col > FItems->Count() || !Cal()) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    cell.TextColor = item.Enabled ? clBlack : RGB(128, 128, 128);
    const TMonthList& months = Cal()->Display()->Months();
    float sum = 0.0f;
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        bool isFound = false;
        if (item.IsData()) {
            // Sub code 0 takes whole months, so a table split into thirds has the same total. A
            // missing month adds 0.
            sum += monthValue(item, code, 0, isFound);
        } else if (item.Difference && FItems->Count() >= 3) {
            bool isFirst = false;
            bool isSecond = false;
            const float first = monthValue(FItems->GetItem(0), code, 0, isFirst);
            const float second = monthValue(FItems->GetItem(1), code, 0, isSecond);
            // Only months that both farms have are counted. With 10 and 12 for the first farm and
            // 15 in the first month alone for the second, the cell shows 5, not 15 - 22 = -7.
            if (isFirst && isSecond) sum += second - first;
        }
    }
    cell.SetAsFloat(sum);
}

TSmoothLineList& TFrameCompareGHG::Lines() {
    if (m_isLinesStale) BuildLines();
    return *FLines;
}

void TFrameCompareGHG::BuildLines() {
    m_isLinesStale = false;
    FLines->Clear();
    FLines->SetInterval(TSmoothInterval::siMonthly);
    TCalendar* cal = Cal();
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        // The line is added before the calendar is checked, so a farm without values still has an
        // empty line and the later lines keep their place.
        TSmoothLine& line = FLines->Add();
        if (!cal) continue;
        const TMonthList& months = cal->Display()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            TGHPeriod* period = FarmPeriod(item, months.GetMonth(m)->Code(), 0);
            if (!period) continue;
            const float value = period->Data.Total().ByCode(FCO2E).GetByCode(DenomCode());
            // The month's value is repeated for each of its days, the end date included: a 30-day
            // month at 4.5 adds 30 days of 4.5. The days are in the farm's own years, so
            // ShiftedDay is applied before they are stored.
            for (std::int32_t day = period->StartDate; day <= period->EndDate; ++day) {
                TSmoothDay& added = line.Days().Add();
                added.DateInt = ShiftedDay(item, day);
                added.Value = value;
            }
        }
    }
}

void TFrameCompareGHG::SetUpPlotAxes(TPlotFrame& plot) {
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1(UnitText() + FDenom->Caption());
    left.SetMinValue(0.0f);
    // Lines builds stale lines here, so the scale comes from the same values that are painted. A
    // largest value of 40 gives a top of 44; without a calendar the maximum is left as it was.
    if (TCalendar* cal = Cal()) left.SetMaxValue(1.1f * Lines().GetMaxValue1(*cal));
}

void TFrameCompareGHG::PaintMember(TPlotFrame& plot) {
    PaintSmoothLines(plot, Lines());
}

}  // namespace verdane
