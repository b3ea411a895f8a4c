/*
 * Computes feed supply per farm from two sources, the stock periods and the pasture model periods,
 * for a comparison table and plot. FData does the arithmetic for both: it is filled for one farm
 * and period at a time, and its total is read straight away because the next fill replaces it. It
 * also holds the chosen unit, which file-level variables keep between pages together with the
 * selected group. The table looks up months by code, while the lines walk through the stock
 * periods and are built when first needed.
 */
#include "screens/25-environment/FFrameCompareSupply.h"

#include "Common/Calendar.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "finance/CompareItemList.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/USupplyDemand.h"
#include "model/DietField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameCompareSupply::Class() {
    return DeclareFrameDisplayClass<TFrameCompareSupply>(
        "TFrameCompareSupply", TFramePlotReport::Class(), {"Supply", "comparesupply", 237});
}

namespace {

// Read as DM: the unit code is the tag divided by 10.
constexpr int CompareSupplyStartTag = 3;
// Shared by the pages of this class: a unit chosen on one is taken up by another at its next
// refresh.
int g_compareSupplyTag = CompareSupplyStartTag;
int g_compareSupplyGroup = 0;

[[maybe_unused]] const bool compareSupplyMemoryReset =
    RegisterProcessStateReset("FFrameCompareSupply.Memory", [] {
        g_compareSupplyTag = CompareSupplyStartTag;
        g_compareSupplyGroup = 0;
    });

constexpr const char* CSupplySmoothSetting = "smoothsd";

// The demand of all stock on the farm, which goes into FData's fill beside the feed of the model;
// the table and the lines must use the same one to agree.
const TDietField& compareSupplyDiet(TStockData& data) {
    return data.OnFarm().All().Demand();
}

}  // namespace

TFrameCompareSupply::TFrameCompareSupply()
    : TFrameComparePlots("Feed Supply", 0.0f, 4200.0f, "kgDM/ha/d", 0),
      FData(std::make_unique<TSDData>()),
      FLines(std::make_unique<TSmoothLineList>()),
      FDenom(std::make_unique<TDenomSelect>("comparesupply")) {
    m_mnuSmooth.Add("Daily").Tag = 0;
    m_mnuSmooth.Add("10-Daily").Tag = 1;
    m_mnuSmooth.Add("Monthly").Tag = 2;
    for (int i = 0; i < m_mnuSmooth.Count(); ++i)
        m_mnuSmooth.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmSmoothClick(sender);
        };
    m_mnuUnits.Add("DM").Tag = static_cast<int>(TIntakeCode::icDM);
    m_mnuUnits.Add("Standard DM").Tag = static_cast<int>(TIntakeCode::icSM);
    m_mnuUnits.Add("ME").Tag = static_cast<int>(TIntakeCode::icME);
    m_mnuUnits.Add("Stock Units").Tag = static_cast<int>(TIntakeCode::icSU);
    // Hides the entry only; UnitText and DenomText still handle stock units, should the stored tag
    // select them.
    itmSU().Visible = false;
    for (int i = 0; i < m_mnuUnits.Count(); ++i)
        m_mnuUnits.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmUnitsClick(sender);
        };
    SetUpDropDown(m_btnSmooth, m_mnuSmooth, 80);
    m_btnSmooth.SetCaption("Smooth");
    SetUpDropDown(m_btnUnits, m_mnuUnits, 80);
    m_btnUnits.SetCaption("Units");
    FDenom->SetButton(&m_btnDenom);
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);
    FSmooth = ComparePlotsSmoothOfTag(VerdanePersist().GetAsInt(CSupplySmoothSetting));
    // The remembered unit is put into FData before the remembered group is clicked open, so
    // whatever the click shows starts from that unit.
    FData->SetTag(g_compareSupplyTag);
    if (g_compareSupplyGroup == 1) ClickSubButton(true);
}

TFrameCompareSupply::~TFrameCompareSupply() {
    // Cleared first, so that a selection change during destruction cannot call Refresh on a frame
    // that is partly gone.
    FDenom->OnSelChange = nullptr;
    g_compareSupplyTag = FData->Tag();
    g_compareSupplyGroup = FairReport().SelGroup();
}

// With nothing selected the code is 0 and 'T' is used, which Decimals shows in whole numbers.
char TFrameCompareSupply::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'T';
}

std::string TFrameCompareSupply::UnitText() const {
    switch (FData->Code()) {
        case TIntakeCode::icSM:
            return "kg StdDM";
        case TIntakeCode::icME:
            return "MJ ME";
        case TIntakeCode::icSU:
            return "Stock Units";
        default:
            return "kg DM";
    }
}

// Supply is a rate per day, so "/d" follows the denominator, except for stock units, which are
// shown without it.
std::string TFrameCompareSupply::DenomText() const {
    return FDenom->Caption() + (FData->Code() == TIntakeCode::icSU ? "" : "/d");
}

int TFrameCompareSupply::Decimals() const {
    return DenomCode() == 'T' ? 0 : 1;
}

// The new interval takes effect even if storing it fails: the error is reported and the refresh
// still follows.
void TFrameCompareSupply::itmSmoothClick(const PopupMenuEntry& Sender) {
    FSmooth = ComparePlotsSmoothOfTag(Sender.Tag);
    // A settings file that cannot be written loses the choice, not the page.
    try {
        VerdanePersist().SetAsInt(CSupplySmoothSetting, static_cast<std::int32_t>(FSmooth));
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    Refresh();
}

void TFrameCompareSupply::itmUnitsClick(const PopupMenuEntry& Sender) {
    FData->SetCode(static_cast<TIntakeCode>(Sender.Tag));
    // The tag has to be stored before the refresh, because RefreshMember loads FData from this
    // variable and would otherwise bring back the former unit.
    g_compareSupplyTag = FData->Tag();
    Refresh();
}

void TFrameCompareSupply::RefreshMember() {
    FData->SetTag(g_compareSupplyTag);
    TickMenuEntry(m_mnuSmooth, static_cast<int>(FSmooth));
    TickMenuEntry(m_mnuUnits, static_cast<int>(FData->Code()));
    m_btnUnits.SetCaption(FData->CaptionUnits());
    m_btnDenom.SetCaption(FDenom->Caption());
}

// The row needs stock periods of its own and a month within the farm's run. The run is asked by
// month code alone, so the thirds of one month get the same answer from that test.
bool TFrameCompareSupply::hasRow(const TCompareItem& item, int row) const {
    if (!item.IsData() || !item.StockPeriods || !item.ModelPeriods || !item.Cal) return false;
    if (row < 0 || row > FMaxRow) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    TStockPeriodSet* stock =
        item.StockPeriods->GetMonthByCodeOffset(month.Code, month.SubCode, FIsFarms);
    return stock && stock->Any() &&
           item.Cal->Run()->GetMonthCodeInRangeOffset(month.Code, FIsFarms);
}

bool TFrameCompareSupply::FarmValue(const TCompareItem& item, int row, float& value) {
    value = 0.0f;
    if (!hasRow(item, row)) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    // Not null here, since hasRow has just made the same lookup. The model periods are a separate
    // list and may lack the month, so they are checked below.
    TStockPeriodSet* stock =
        item.StockPeriods->GetMonthByCodeOffset(month.Code, month.SubCode, FIsFarms);
    TModelPeriodSet* model =
        item.ModelPeriods->GetMonthByCodeOffset(month.Code, month.SubCode, FIsFarms);
    if (!model || !model->Any()) return false;
    // Fill overwrites FData's figures, so the total must be read before another farm or row is
    // computed.
    FData->Fill(compareSupplyDiet(stock->Data()), model->Data().Feed(), false, DenomCode());
    value = FData->Supply().Total();
    return true;
}

// Both farms must have the row before the base class subtracts; otherwise the cell has no value.
// Fewer than three items means there is no difference column to fill.
bool TFrameCompareSupply::DifferenceValue(int row, float& value) {
    value = 0.0f;
    if (FItems->Count() < 3) return false;
    if (!hasRow(FItems->GetItem(0), row) || !hasRow(FItems->GetItem(1), row)) return false;
    return TFrameComparePlots::DifferenceValue(row, value);
}

TSmoothLineList& TFrameCompareSupply::Lines() {
    if (m_isLinesStale) BuildLines();
    return *FLines;
}

// Covers all stock periods of a farm, not just the display months. The flag is cleared first and
// the old lines dropped, so a rebuild does not add to them.
void TFrameCompareSupply::BuildLines() {
    m_isLinesStale = false;
    FLines->Clear();
    FLines->SetInterval(FSmooth);
    const char denom = DenomCode();
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        // Added before the period lists are checked: a farm without periods gets an empty line,
        // and the lines stay in step with the farm items.
        TSmoothLine& line = FLines->Add();
        if (!item.StockPeriods || !item.ModelPeriods) continue;
        TStockPeriodSet& all = item.StockPeriods->All();
        for (int i = 0; i < all.Count(); ++i) {
            TStockPeriod& period = *all.GetPeriod(i);
            // Stock and model periods need not share their dates, so the model is asked for a set
            // matching this stock period; feed and demand then cover the same days.
            TModelPeriodSet& model = item.ModelPeriods->FindOrCreateToMatch(
                period.StartDateInt(), period.EndDateInt(), i == 0);
            FData->Fill(compareSupplyDiet(period.Data()), model.Data().Feed(), false, denom);
            const float value = FData->Supply().Total();
            // Both end days belong to the period. One from day 100 to day 109 adds ten days with
            // the same value, leaving the averaging to the line's interval.
            for (std::int32_t day = period.StartDateInt(); day <= period.EndDateInt(); ++day) {
                TSmoothDay& added = line.Days().Add();
                added.DateInt = ShiftedDay(item, day);
                added.Value = value;
            }
        }
    }
}

void TFrameCompareSupply::SetUpPlotAxes(TPlotFrame& plot) {
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1(UnitText() + FDenom->Caption());
    left.SetMinValue(0.0f);
    // Reading Lines here builds them if they are stale, so the axis fits the current unit,
    // denominator and smoothing. A largest value of 50 gives a top of 55.
    if (TCalendar* cal = Cal()) left.SetMaxValue(1.1f * Lines().GetMaxValue1(*cal));
}

void TFrameCompareSupply::PaintMember(TPlotFrame& plot) {
    PaintSmoothLines(plot, Lines());
}

}  // namespace verdane
