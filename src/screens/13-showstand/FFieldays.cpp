/*
 * Runs a quick dairy model from a handful of inputs and turns the farm it leaves into slider
 * settings, a demand caption and two monthly plots. btnGoClick converts the fields to the model's
 * numbering, runs the model on the current farm, then writes the returned values back and asks for
 * a repaint. The painters keep no data from that run: they walk the working plan's display months
 * again on each paint. FormShow has to come before the first run, because it gives the calving
 * date its value.
 */
#include "screens/13-showstand/FFieldays.h"

#include "Common/Calendar.h"
#include "console/UFieldays.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"

namespace verdane {

namespace {

constexpr TColor FieldaysGreen = RGB(0, 128, 0);
constexpr TColor FieldaysRed = RGB(255, 0, 0);

int clockYear() {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Now(), year, month, day);
    return year;
}

TFarm* currentFarm() {
    TFarmData* root = FarmData();
    return root != nullptr ? root->Current() : nullptr;
}

// The diet of the animals on the farm.
TDietField& fieldaysDiet(TStockPeriodSet& set) {
    return set.Data().OnFarm().All().Demand();
}

// Each display-range month of the working plan: its stock and pasture model periods.
template <typename Visit>
void eachDisplayMonth(TFarm& farm, Visit visit) {
    // The farm must have a plan, and both period lists an entry for each display month, since the
    // results are dereferenced directly. Stock and model periods are paired by month code, not by
    // position in their lists.
    TPlan& plan = *farm.Plan();
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    const TMonthList& months = farm.FarmCal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        visit(*stock.GetMonthByCode(code, 0), model.GetMonthByCode(code, 0)->Data());
    }
}

std::string wholeNumber(double value) {
    return FormatFloat("0", value);
}

}  // namespace

// The order matters to the model: btnGoClick sends the index plus 1, so "System 3" at index 2 goes
// out as 3. The regions below follow the same rule.
const std::vector<std::string>& TfrmFieldays::SystemItems() {
    static const std::vector<std::string> items = {"System 1", "System 2", "System 3", "System 4",
                                                   "System 5"};
    return items;
}

const std::vector<std::string>& TfrmFieldays::RegionItems() {
    static const std::vector<std::string> items = {"Northland",        "Waikato/BOP", "Hawke's Bay",
                                                   "Taranaki",         "Lower NI",    "Northern SI",
                                                   "South Canterbury", "Otago",       "Southland"};
    return items;
}

// Unlike the other two lists, the index goes to the model unshifted, 0 to 2, which leaves -1 free
// for a run without a chosen season.
const std::vector<std::string>& TfrmFieldays::SeasonItems() {
    static const std::vector<std::string> items = {"Average Year", "Wet Summer", "Dry Summer"};
    return items;
}

// Showing the form again puts the date back to its default. With the clock in 2023 the range ends
// on 31 May 2024.
void TfrmFieldays::FormShow() {
    const int year = clockYear();
    CalvingMin = EncodeDate(year, 6, 1);
    CalvingMax = EncodeDate(year + 1, 5, 31);
    CalvingDate = EncodeDate(year, 7, 25);
}

void TfrmFieldays::btnGoClick(TGoButton sender) {
    // 1, 2
    const std::int32_t system = SystemIndex + 1;
    const std::int32_t cows = Cows;
    const std::int32_t calvingDay = DayOfTheYear(CalvingDate);
    const std::int32_t region = RegionIndex + 1;
    const bool isFirst = sender == TGoButton::btnGo1;
    // The first button sends -1 for the season and the three slider values, even when the second
    // row is already showing, so what the user set there does not enter its run.
    const std::int32_t season = isFirst ? -1 : SeasonIndex;
    // Local copies, because the model passes its own values back through them. The fields change
    // only after RunModel returns, so an error leaves them as they were.
    double urea = Urea;
    double nitrogen = isFirst ? -1 : Nitrogen.Position;
    double supplement = isFirst ? -1 : Feeding.Position;
    double conserved = isFirst ? -1 : Conservation.Position;
    float sMin = 0, sMax = 0, nMin = 0, nMax = 0, cMin = 0, cMax = 0;
    // 3
    TFarmData* root = FarmData();
    if (root == nullptr) throw Error("The farms are not open.");
    TFarm* farm = root->Current();
    if (farm == nullptr) farm = root->AddFarm();
    m_summary = TFieldaysDairyModel().RunModel(*farm, system, cows, calvingDay, region, season,
                                               Area, urea, nitrogen, supplement, conserved, sMin,
                                               sMax, nMin, nMax, cMin, cMax);
    // 4: the day comes back in the field's range (on or after 1 June of the clock's year).
    const float totalDemand = fieldaysDiet(farm->Plan()->StockPeriods().AllUnits().Display())
                                  .Total()
                                  .Eaten()
                                  .DM()
                                  .PerGrazeHa() /
                              1000.0f;
    GrowthCaption2 = "Demand " + FormatFloat("0.00", totalDemand);
    Urea = urea;
    const int year = clockYear();
    // The date is rebuilt from the day number. In 2023, 25 July is day 206, and 1 January plus 206
    // less 1 gives 25 July again. Day 41, 10 February, falls before 1 June and is counted from 1
    // January 2024 instead.
    double calving = EncodeDate(year, 1, 1) + calvingDay - 1;
    if (calving < EncodeDate(year, 6, 1)) calving = EncodeDate(year + 1, 1, 1) + calvingDay - 1;
    CalvingDate = calving;
    // 5
    SecondRowVisible = true;
    const auto show = [](TFieldaysSlider& slider, float low, float high, double current,
                         const char* unit) {
        // The slider holds whole numbers, so a returned 37.6 becomes position 38, and 38 is what a
        // later run from the second button sends.
        slider.Min = static_cast<int>(Round(low));
        slider.Max = static_cast<int>(Round(high));
        slider.Position = static_cast<int>(Round(current));
        slider.MinLabel = wholeNumber(low);
        slider.MaxLabel = wholeNumber(high);
        slider.PosLabel = wholeNumber(current) + unit;
    };
    show(Feeding, sMin, sMax, supplement, " %");
    show(Nitrogen, nMin, nMax, nitrogen, " kgN/ha");
    show(Conservation, cMin, cMax, conserved, " ha");
    // 6
    if (OnRepaintPlots) OnRepaintPlots();
}

// Moving a slider only records its position and text; the farm and the plots stay as they are
// until the next run.
void TfrmFieldays::tbrFeedingChange(int position) {
    Feeding.Position = position;
    Feeding.PosLabel = wholeNumber(position) + " %";
}

void TfrmFieldays::tbrNitrogenChange(int position) {
    Nitrogen.Position = position;
    Nitrogen.PosLabel = wholeNumber(position) + " kg N/ha";
}

void TfrmFieldays::tbrConservationChange(int position) {
    Conservation.Position = position;
    Conservation.PosLabel = wholeNumber(position) + " ha";
}

void TfrmFieldays::SetUpPlots(TPlotFrame& growth, TPlotFrame& cover) const {
    growth.AxisTop().SetCaption1("Growth");
    growth.AxisBottom().SetStartMonth(6);
    growth.AxisLeft().SetMaxValue(100);
    growth.AxisRight().SetMaxValue(100);
    cover.AxisTop().SetCaption1("Cover");
    cover.AxisBottom().SetStartMonth(6);
    cover.AxisLeft().SetMaxValue(3500);
    cover.SetMargin(12);
}

std::vector<std::pair<float, float>> TfrmFieldays::CoverSeries() const {
    std::vector<std::pair<float, float>> series;
    if (TFarm* farm = currentFarm())
        eachDisplayMonth(*farm, [&](TStockPeriodSet&, TModelData& data) {
            series.emplace_back(data.Pasture().StartCover(), data.Pasture().FinishCover());
        });
    return series;
}

std::vector<float> TfrmFieldays::GrowthSeries() const {
    std::vector<float> series;
    if (TFarm* farm = currentFarm())
        eachDisplayMonth(*farm, [&](TStockPeriodSet&, TModelData& data) {
            series.push_back(data.Pasture().Growth().Net2().DailyPerGrazeHa());
        });
    return series;
}

std::vector<float> TfrmFieldays::DemandSeries() const {
    std::vector<float> series;
    if (TFarm* farm = currentFarm())
        eachDisplayMonth(*farm, [&](TStockPeriodSet& stock, TModelData&) {
            series.push_back(fieldaysDiet(stock).Total().Eaten().DM().DailyPerGrazeHa());
        });
    return series;
}

void TfrmFieldays::pnlCoverPaint(TPlotFrame& plot, Canvas& canvas) const {
    if (currentFarm() == nullptr) return;
    plot.AxisLeft().SetMaxValue(3500);
    canvas.pen() = {FieldaysGreen, 1, PenStyle::Solid};
    const std::vector<std::pair<float, float>> series = CoverSeries();
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Month i runs from i to i + 1 on the axis. With 2000 to 2200 and then 2200 to 2100, the
        // line goes from (0, 2000) through (1, 2200) to (2, 2100). A start that differs from the
        // previous finish shows as a vertical step at the month boundary.
        const int left = plot.AxisBottom().Position(static_cast<float>(i));
        const int right = plot.AxisBottom().Position(static_cast<float>(i + 1));
        const int start = plot.AxisLeft().Position(series[i].first);
        const int end = plot.AxisLeft().Position(series[i].second);
        if (i == 0)
            canvas.moveTo(left, start);
        else
            canvas.lineTo(left, start);
        canvas.lineTo(right, end);
    }
}

void TfrmFieldays::pnlGrowthPaint(TPlotFrame& plot, Canvas& canvas) const {
    if (currentFarm() == nullptr) return;
    const auto lineThrough = [&](const std::vector<float>& series, TColor color) {
        canvas.pen() = {color, 1, PenStyle::Solid};
        for (std::size_t i = 0; i < series.size(); ++i) {
            // One daily figure stands for the whole month, so its point sits mid-month: the first
            // at 0.5, the second at 1.5. A series of one month draws no line.
            const int x = plot.AxisBottom().Position(static_cast<float>(i) + 0.5f);
            const int y = plot.AxisLeft().Position(series[i]);
            if (i == 0)
                canvas.moveTo(x, y);
            else
                canvas.lineTo(x, y);
        }
    };
    plot.AxisLeft().SetMaxValue(100);
    lineThrough(GrowthSeries(), FieldaysGreen);
    // Demand is plotted against the left axis, like growth, so the right axis needs the same
    // maximum for its scale to fit the red line.
    plot.AxisRight().SetMaxValue(100);
    lineThrough(DemandSeries(), FieldaysRed);
}

}  // namespace verdane
