/*
 * Runs a what-if on a standard dairy farm: builds it, bends it to the caller's herd, area, calving
 * day, season and feeding choices, runs the land and stock models and returns the results as JSON
 * text. RunModel does this in numbered steps that edit one farm in place, so later steps read what
 * earlier ones left. The helpers above it format the JSON, rescale a block and move the mating
 * date.
 */
#include "console/UFieldays.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoObject.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <vector>

namespace verdane {

namespace {

// The numbers of the summary are written with "." whatever the user's settings: the text is JSON.
std::string number(std::string_view pattern, double value) {
    static const FormatSettings invariant{};
    return FormatFloat(pattern, value, invariant);
}

// The values are joined by commas, and an empty vector gives "[]".
std::string array(std::string_view pattern, const std::vector<float>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += number(pattern, values[i]);
    }
    return text + "]";
}

// All three numbers are rounded to whole ones in the text; the caller's own variables keep their
// fractions.
std::string range(float low, float high, double current) {
    return "{\"min\": " + number("0", low) + ", \"max\": " + number("0", high) +
           ", \"current\": " + number("0", current) + "}";
}

// The diet of the animals on the farm.
TDietField& onFarmDiet(TStockPeriodSet& set) {
    return set.Data().OnFarm().All().Demand();
}

// Scales the block to the area: its paddocks, crops (area and map position) and nitrogen
// applications end at their values times the factor.
void scaleBlock(TPastoralBlock& block, float area) {
    // Divides by the present area, so the caller must make sure it is above zero. Going from 200
    // to 100 gives 0.5, and a crop of 10 at position 40 ends as 5 at position 20.
    const float factor = area / block.Area();
    // The old areas and positions are copied out before SetArea, so the final values come from
    // them and not from whatever the block's own resizing leaves behind.
    std::vector<float> paddocks;
    for (int i = 0; i < block.Paddocks().Count(); ++i)
        paddocks.push_back(block.Paddocks().GetPaddock(i)->Area());
    TCropList& crops = block.Crops();
    std::vector<std::pair<float, float>> cropPlaces;
    for (int i = 0; i < crops.Count(); ++i)
        cropPlaces.emplace_back(crops.GetCrop(i)->Area(), crops.GetCrop(i)->MapPos1());
    TNitrogenList& nitrogen = block.Nitrogen();
    std::vector<float> nitrogenAreas;
    for (int i = 0; i < nitrogen.Count(); ++i)
        nitrogenAreas.push_back(nitrogen.GetNitrogen(i)->Area());

    block.SetArea(area);
    for (int i = 0; i < block.Paddocks().Count() && i < static_cast<int>(paddocks.size()); ++i)
        block.Paddocks().GetPaddock(i)->SetArea(paddocks[static_cast<std::size_t>(i)] * factor);
    // Crops and nitrogen applications are matched to their saved values by index, so both lists
    // must keep their count and order through SetArea.
    for (int i = 0; i < crops.Count(); ++i) {
        const auto& [cropArea, position] = cropPlaces[static_cast<std::size_t>(i)];
        crops.GetCrop(i)->SetMapPos1(position * factor);
        crops.GetCrop(i)->SetArea(cropArea * factor);
    }
    for (int i = 0; i < nitrogen.Count(); ++i)
        nitrogen.GetNitrogen(i)->SetArea(nitrogenAreas[static_cast<std::size_t>(i)] * factor);
}

// Dates the cows' mating so that calving starts on the day of the year, and moves the mating the
// opening herd carries to the year before.
void setCalvingDay(TFarm& farm, TDairy& cows, std::int32_t year, std::int32_t calvingDay) {
    TEventList& events = cows.Events();
    events.RefreshSets();
    // Day 1 is 1 January of year, and mating falls 279 days before calving. Day 200 of 2023 is 19
    // July, which puts mating on 13 October 2022. If that lies before the start of the run, the
    // mating moves on twelve months, and calving with it.
    double mating = EncodeDate(year - 1, 12, 31) + calvingDay - 279;
    if (mating < farm.FarmCal()->Run()->StartDate()) mating = IncMonth(mating, 12);
    // With no event of this type the step is passed over, but the carried mating below is still
    // dated.
    if (TMobEvent* event = events.All().FindByType(TMobEventType::etMate2))
        event->SetEventDate(mating);
    const double carriedDate = IncMonth(mating, -12);
    // The mating found is the carried one of the same calving year, whatever day it was on.
    const std::int32_t calvingYear = cows.Calving().YearOf(carriedDate + 279);
    TDairyMating& carried =
        *events.Initial().Matings().FindOrCreateByCalvingYear(calvingYear, carriedDate, false);
    // Set even after the lookup by date, since a mating found by its calving year may stand on
    // another day.
    carried.SetEventDate(carriedDate);
    carried.SetMated(true);
    carried.SetUseInitialNum(true);
}

}  // namespace

// Urea, Supplement, Nitrogen and Conserved go both ways: a negative value asks for the farm's own
// figure, which is written back, and other values are applied, with Supplement and Nitrogen held
// to their limits. The six Min and Max references are output only. The farm passed in is refilled
// and stays changed after the call.
std::string TFieldaysDairyModel::RunModel(TFarm& AFarm, std::int32_t DairyNZCode,
                                          std::int32_t NumCows, std::int32_t CalvingDay,
                                          std::int32_t Region, std::int32_t SeasonCode, double Area,
                                          double& Urea, double& Nitrogen, double& Supplement,
                                          double& Conserved, float& SMin, float& SMax, float& NMin,
                                          float& NMax, float& CMin, float& CMax) const {
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    // Zero or a negative area means 100.
    const float area = Area > 0 ? static_cast<float>(Area) : 100.0f;
    const TFarmGenerator generator;

    // 1-2: the standard farm, scaled to the area and the herd, calving on the day asked.
    generator.FillStandardFarm(AFarm, DairyNZCode, Region == 1 || Region == 3, year);
    // These references are taken after the farm is filled, and the rest of the method relies on
    // them. The filled farm must have a first pastoral block and a first enterprise whose first
    // mob is a TDairy, as the cast is unchecked.
    TPlan& plan = *AFarm.Plan();
    TPastoralBlock& block = *plan.Blocks().PastoralList().GetBlock(0);
    TEnterprise& enterprise = *plan.Enterprises().GetEnterprise(0);
    auto& cows = static_cast<TDairy&>(*enterprise.Mobs().GetMob(0));
    {
        // The braces set how long the guard lives: the edits to area, herd, mating and urea happen
        // under it, and it is gone before the cover is flattened.
        const SuspendGuard suspended(AFarm);
        if (block.Area() > 0) scaleBlock(block, area);
        const std::int32_t opening = cows.Events().Initial().Number();
        if (opening > 0 && NumCows > 0) {
            // The factor comes from the cows alone but is applied to every mob of the enterprise,
            // which keeps their proportions. With 300 opening cows and 450 asked for, each mob's
            // events are scaled by 1.5.
            const float factor = static_cast<float>(NumCows) / static_cast<float>(opening);
            for (int i = 0; i < enterprise.Mobs().Count(); ++i)
                enterprise.Mobs().GetMob(i)->Events().Scale(factor);
        }
        if (CalvingDay > 0) setCalvingDay(AFarm, cows, year, CalvingDay);
        // The rate is per unit of area and the list holds a total: 150 on an area of 100 is stored
        // as 15000. The block has been resized by now, so reading the rate back divides by the new
        // area.
        if (Urea >= 0)
            block.Nitrogen().SetTotAmount(static_cast<float>(Urea) * area);
        else
            Urea = block.Nitrogen().TotAmount() / area;
    }

    // 3-4: one starting cover, and the season's growth.
    generator.FlattenCoverTo(AFarm, 2250.0f);
    // Month codes are year times 100 plus the month, such as 202312; January and February belong
    // to the following year.
    const auto scaleGrowth = [&](std::int32_t code, float factor) {
        TDailySingle& growth = block.PGRDaily();
        growth.SetDailyByMonth(code, 0, growth.GetDailyByMonth(code, 0) * factor);
    };
    if (SeasonCode == 1) {
        scaleGrowth(year * 100 + 12, 1.25f);
        scaleGrowth((year + 1) * 100 + 1, 1.25f);
    } else if (SeasonCode == 2) {
        scaleGrowth((year + 1) * 100 + 1, 0.5f);
        scaleGrowth((year + 1) * 100 + 2, 0.5f);
    }

    // 5: the share of supplement in the summer diet.
    SMin = 0.0f;
    SMax = 60.0f;
    // The months follow the season: December and January for 1, January and February for 2, all
    // three for -1 and 0, and none for other codes.
    const bool december = SeasonCode == -1 || SeasonCode == 0 || SeasonCode == 1;
    const bool january = SeasonCode >= -1 && SeasonCode <= 2;
    const bool february = SeasonCode == -1 || SeasonCode == 0 || SeasonCode == 2;
    TDairyIntake& intake = cows.Intake();
    if (Supplement < 0) {
        Supplement = std::min(intake.GetPctSuppSummer(december, january, february, year), 60.0f);
    } else {
        Supplement = std::min(Supplement, 60.0);
        intake.SetPctSuppSummer(december, january, february, year, static_cast<float>(Supplement));
    }

    // 6: nitrogen outside winter.
    TNitrogenList& nitrogen = block.Nitrogen();
    const float winter = nitrogen.TotAmountWinter();
    // Winter nitrogen is left as it is, so its rate is the lowest total that can be reached. If it
    // meets or passes the upper limit, the limit moves up: a winter rate of 260 against 250 gives
    // a maximum of 310.
    NMin = winter / area;
    NMax = SeasonCode == 1 ? 200.0f : 250.0f;
    if (NMin >= NMax) NMax = NMin + 50.0f;
    // Urea holds a rate by now even if it came in negative, so it can stand in here.
    if (Nitrogen < 0) Nitrogen = Urea;
    Nitrogen = std::min(Nitrogen, static_cast<double>(NMax));
    if (Nitrogen >= 0) {
        Nitrogen = std::max(Nitrogen, static_cast<double>(NMin));
        // Only the part beyond winter is set. A rate of 180 on an area of 100 with 3000 in winter
        // leaves 15000 for the other months; a rate raised to NMin leaves about none.
        nitrogen.SetTotAmountNonWinter(static_cast<float>(Nitrogen) * area - winter);
    }

    // 7: conserved area.
    TCropList& crops = block.Crops();
    // Unlike the nitrogen limits this is an area, not a rate: what is already conserved on 1
    // November.
    CMin = crops.CropAreaOn(EncodeDate(year, 11, 1), TFeedClass::fcConserved);
    if (Conserved < 0) Conserved = CMin;
    CMax = CMin + area / 2.0f;
    // Only the excess over the existing area becomes a crop: with 10 there and 25 asked for, the
    // silage crop gets 15. Its 62 days from 1 December match the length of December and January.
    // Without that feed in the list no crop is added.
    if (Conserved > CMin) {
        if (TFeed* silage = AFarm.Feeds().FindByName("Pasture Silage")) {
            TCrop& crop =
                crops.FindOrCreateOn(static_cast<std::int32_t>(EncodeDate(year, 12, 1)), *silage);
            crop.SetDays(62);
            crop.SetArea(static_cast<float>(Conserved) - CMin);
        }
    }

    // 8: the pasture and herd models.
    plan.LandPeriods().AllUnits().ForceRun(true);
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    stock.ForceRun(true);
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();

    // 9: the summary.
    std::vector<float> demand, pasture, cover;
    const TMonthList& months = AFarm.FarmCal()->Run()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        TDietField& diet = onFarmDiet(*stock.GetMonthByCode(code, 0));
        TModelData& data = model.GetMonthByCode(code, 0)->Data();
        demand.push_back(diet.Total().Eaten().DM().DailyPerGrazeHa());
        pasture.push_back(data.Pasture().Growth().Net2().DailyPerGrazeHa() +
                          diet.Supplement().Removed().DM().DailyPerGrazeHa());
        cover.push_back(data.Pasture().StartCover());
        // Cover has one value more than the other series: the start of each month, then the end of
        // the last, so 12 months give 13 values.
        if (i == months.Count() - 1) cover.push_back(data.Pasture().FinishCover());
    }
    TDietField& whole = onFarmDiet(stock.Display());
    TModelData& wholeModel = model.Display().Data();
    // Built from the same two parts as the monthly pasture series, but over the whole period and
    // divided by 1000, where the months are daily rates.
    const float totGrowth = (wholeModel.Pasture().Growth().Net2().PerGrazeHa() +
                             whole.Supplement().Removed().DM().PerGrazeHa()) /
                            1000.0f;
    const float totDemand = whole.Total().Eaten().DM().PerGrazeHa() / 1000.0f;
    const float perCow = whole.Total().Eaten().DM().PerHead() / 1000.0f;

    // Lines end in a lone carriage return, which JSON accepts as white space between tokens.
    const std::string end = "\r";
    std::string text = "{" + end;
    text += "\"demand\": " + array("0.0", demand) + "," + end;
    text += "\"pasture\": " + array("0.00", pasture) + "," + end;
    text += "\"cover\": " + array("0", cover) + "," + end;
    text += "\"supplements\": " + range(SMin, SMax, Supplement) + "," + end;
    text += "\"nitrogen\":    " + range(NMin, NMax, Nitrogen) + "," + end;
    text += "\"conserved\":   " + range(CMin, CMax, Conserved) + "," + end;
    text += "\"totgrowth\": " + number("0.00", totGrowth) + "," + end;
    text += "\"totdemand\": " + number("0.00", totDemand) + "," + end;
    text += "\"demandpercow\": " + number("0.00", perCow) + end;
    return text + "}";
}

}  // namespace verdane
