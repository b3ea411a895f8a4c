/*
 * Lays out one farm's physical summary as report rows and gives typed access to several such
 * reports side by side. Data flows in two steps: Fill gathers the plan's figures into Data, and
 * BuildRows then turns Data into captioned rows without reading the plan again. Changing the
 * measure or the hectare code of the rows therefore needs only another BuildRows. The hectare code
 * picks a member function of the summary field, and the measure picks a set of references to feed
 * fields, so one block of row code serves both feed offered and feed eaten.
 */
#include "indicators/DairySumm.h"

#include "farm/Farm.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"

#include <cstdint>
#include <memory>

namespace verdane {

namespace {

using SummRatio = float (TPhysicalSummField::*)() const;

// The ratio and the caption words of a per-hectare denominator code; no ratio for other codes.
struct SummPerHa {
    // Null marks a code without a ratio. Calling through it is undefined, so every per-hectare row
    // tests it first.
    SummRatio ratio = nullptr;
    const char* words = "";
};

SummPerHa summPerHa(char code) {
    switch (code) {
        case 'A':
            return {&TPhysicalSummField::PerTotalHa, "total ha"};
        case 'E':
            return {&TPhysicalSummField::PerEffectiveHa, "effective ha"};
        case 'F':
            return {&TPhysicalSummField::PerFarmHa, "farm ha"};
        case 'G':
            return {&TPhysicalSummField::PerGrazeHa, "graze ha"};
        default:
            return {};
    }
}

// The feed figures of one measure.
struct SummMeasure {
    // The fields are references into the report's Data, so a SummMeasure is good only while that
    // record lives. The ratio perCowTot belongs to the same measure as the fields, which keeps
    // numerator and denominator of the shares alike.
    const char* word;
    const TPhysicalSummField& cowPast;
    const TPhysicalSummField& cowSupp;
    const TPhysicalSummField& cowGraze;
    const TPhysicalSummField& cowTot;
    const TPhysicalSummField& cowBought;
    const TPhysicalSummField& allPast;
    const TPhysicalSummField& allSupp;
    const TPhysicalSummField& allGraze;
    const TPhysicalSummField& allTot;
    const TPhysicalSummField& allBought;
    SummRatio perCowTot;
};

}  // namespace

void TDairySummFarm::Fill(TPlan& plan, TCalendar& cal, bool IsOffset, char aDenomCode,
                          const std::string& sDenom) {
    // A plan without an owning farm leaves both names as they were.
    if (TFarm* farm = plan.owningFarm()) {
        Name1 = farm->CompareName().FarmName;
        Name2 = farm->CompareName().ScenarioName;
    }
    Cal = &cal;
    // Set before Data.Fill so that the record already has its report calendar while it is being
    // filled.
    Data.ReportCal = &cal;
    Data.Fill(plan, IsOffset, aDenomCode, sDenom);
}

void TDairySummFarm::BuildRows(int aMeasure, char aDenomCode, bool dgnReports) {
    Clear();
    const TPhysicalSumm& d = Data;
    const SummPerHa perHa = summPerHa(aDenomCode);
    const std::string perHaWords = std::string("per ") + perHa.words;
    // Appends one row with a single figure; the second figure is fixed at 0. The category number
    // groups the rows, and the header flag is passed for the row that opens a block.
    const auto add = [this](std::int32_t category, const std::string& caption, const char* unit,
                            double figure, std::int32_t decimals, bool header = false) {
        TReportRow& row = AddRow2(category, caption, unit, "", figure, 0.0, decimals, false);
        row.IsHeader = header;
    };
    // Call only when perHa.ratio is set, as the rows below do.
    const auto byHa = [&](const TPhysicalSummField& field) { return (field.*perHa.ratio)(); };

    add(2, "Effective Area", "ha", d.EffectiveArea.Total, 0, true);
    add(2, "Stocking Rate", "cows/ha", d.NumMilked.PerEffectiveHa(), 1);
    if (aMeasure == 1)
        add(2, "Comparative Stocking Rate", "kg Lwt/t DM offered", d.CowDecLwt.PerCowTotDMOffered(),
            1);
    add(2, "Potential Pasture Growth", "t DM/ha", d.PastureGrowth.PerFarmHa(), 1);
    if (perHa.ratio) add(2, "Nitrogen Use " + perHaWords, "kg N/ha", byHa(d.Nitrogen), 0);
    // The feed is held in tonnes and the milk solids in kilograms, so the factor 1000 gives
    // kilograms of feed: 0.012 t per kg MS shows as 12.0. With any other measure neither row
    // appears.
    if (aMeasure == 1)
        add(2, "Feed Conversion Efficiency (offered)", "kg DM offered/kg MS",
            static_cast<double>(d.CowTotOffered.PerKgMS()) * 1000.0, 1);
    else if (aMeasure == 2)
        add(2, "Feed Conversion Efficiency (eaten)", "kg DM eaten/kg MS",
            static_cast<double>(d.CowTotEaten.PerKgMS()) * 1000.0, 1);

    add(3, "Cow Numbers (1st July)", "cows", d.CowJulNum.Total, 0, true);
    add(3, "Peak Cows Milked", "cows", d.NumMilked.Total, 0);
    add(3, "Days in Milk", "days", d.DaysInMilk.Total, 0);
    add(3, "Avg. BCS at calving", "BCS", d.BCSAtCalving.Total, 1);
    // For code 'A' the caption ends in a blank, as some milk solids captions do. Code that looks a
    // row up by its caption has to include it.
    if (perHa.ratio)
        add(3, "Liveweight " + perHaWords + (aDenomCode == 'A' ? " " : ""), "kg/ha",
            byHa(d.CowDecLwt), 0);

    add(4, "Milk Solids total", "kg", d.MilkSolids.Total, 0, true);
    if (perHa.ratio) add(4, "Milk Solids " + perHaWords, "kg/ha", byHa(d.MilkSolids), 0);
    add(4, "Milk Solids per cow ", "kg/cow", d.MilkSolids.PerMilker(), 0);
    add(4, "Peak Milk Solids production ", "kg/cow/day", d.PeakMilkSolids.Total, 2);
    // The ratio is a fraction, so 0.85 shows as 85.0.
    add(4, "Milk Solids as % of live weight", "%",
        static_cast<double>(d.MilkSolids.PerKgCowDecLwt()) * 100.0, 1);

    const std::int32_t feedDecimals = dgnReports ? 2 : 1;
    // The initialisers go by position and most have the same type. A swapped pair would compile
    // and put figures under the wrong caption, so keep the order of the struct's members.
    const SummMeasure offered{
        "Offered",         d.CowPastOffered,   d.CowSuppOffered,
        d.CowGrazeOffered, d.CowTotOffered,    d.CowBoughtOffered,
        d.AllPastOffered,  d.AllSuppOffered,   d.AllGrazeOffered,
        d.AllTotOffered,   d.AllBoughtOffered, &TPhysicalSummField::PerCowTotDMOffered};
    const SummMeasure eaten{
        "Eaten",         d.CowPastEaten,   d.CowSuppEaten,   d.CowGrazeEaten,
        d.CowTotEaten,   d.CowBoughtEaten, d.AllPastEaten,   d.AllSuppEaten,
        d.AllGrazeEaten, d.AllTotEaten,    d.AllBoughtEaten, &TPhysicalSummField::PerCowTotDMEaten};
    // Null for a measure other than 1 or 2, which leaves out the feed blocks here and in the
    // diagnostic part.
    const SummMeasure* measure = aMeasure == 1 ? &offered : aMeasure == 2 ? &eaten : nullptr;
    if (measure) {
        const std::string w = measure->word;
        add(5, "Pasture " + w + " per cow *", "t DM/cow", measure->cowPast.PerMilker(),
            feedDecimals, true);
        add(5, "Supplements " + w + " per cow *", "t DM/cow", measure->cowSupp.PerMilker(),
            feedDecimals);
        add(5, "Off-farm Grazing " + w + " per cow *", "t DM/cow", measure->cowGraze.PerMilker(),
            feedDecimals);
        add(5, "Total Feed " + w + " per cow *", "t DM/cow", measure->cowTot.PerMilker(),
            feedDecimals);
        if (perHa.ratio) {
            add(6, "Pasture " + w + " " + perHaWords, "t DM/ha", byHa(measure->allPast),
                feedDecimals);
            add(6, "Supplements " + w + " " + perHaWords, "t DM/ha", byHa(measure->allSupp),
                feedDecimals);
            add(6, "Off-farm Grazing " + w + " " + perHaWords, "t DM/ha", byHa(measure->allGraze),
                feedDecimals);
            add(6, "Total Feed " + w + " " + perHaWords, "t DM/ha", byHa(measure->allTot),
                feedDecimals);
        }
        // Both parts are shares of the cows' total feed in the same measure, so they can be added
        // before scaling: 0.20 from supplements and 0.05 from grazing give 25 %.
        const SummRatio share = measure->perCowTot;
        add(7, "Supplements and Grazing / Feed " + w + " *", "%",
            (static_cast<double>((measure->cowSupp.*share)()) +
             static_cast<double>((measure->cowGraze.*share)())) *
                100.0,
            feedDecimals);
        add(7, "Bought Feed / Feed " + w + " *", "%",
            static_cast<double>((measure->cowBought.*share)()) * 100.0, feedDecimals);
    }

    // Everything below is for diagnostic reports only. These totals always have 2 decimals except
    // the liveweight, which has none and appears whatever the measure.
    if (!dgnReports) return;
    if (measure) {
        const std::string w = measure->word;
        add(8, "Cow Pasture " + w, "t DM", measure->cowPast.Total, 2, true);
        add(8, "Cow Total Supp Feed " + w, "t DM", measure->cowSupp.Total, 2);
        add(8, "Cow Total Grazing Feed " + w, "t DM", measure->cowGraze.Total, 2);
        add(8, "Cow Total " + w, "t DM", measure->cowTot.Total, 2);
        add(8, "Cow Bought Feed " + w, "t DM", measure->cowBought.Total, 2);
        // Second header row within category 8: the cows' totals stand above it, those of all stock
        // below.
        add(8, "All Pasture " + w, "t DM", measure->allPast.Total, 2, true);
        add(8, "All Total Supp Feed " + w, "t DM", measure->allSupp.Total, 2);
        add(8, "All Total Grazing Feed " + w, "t DM", measure->allGraze.Total, 2);
        add(8, "All Total " + w, "t DM", measure->allTot.Total, 2);
        add(8, "All Bought Feed " + w, "t DM", measure->allBought.Total, 2);
    }
    add(8, "Total Cow Dec Lwt", "kg", d.CowDecLwt.Total, 0);
}

TDairySummFarm& TDairySummCompare::Add() {
    auto report = std::make_unique<TDairySummFarm>();
    // The reference is taken before ownership passes to the base list. Moving the pointer does not
    // move the report, so the reference stays good for as long as the list keeps it.
    TDairySummFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

TDairySummFarm& TDairySummCompare::GetFarm(int index) const {
    // The base list hands out its own report type, so the cast is checked and a report of another
    // class throws instead of being misread.
    auto* report = dynamic_cast<TDairySummFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
