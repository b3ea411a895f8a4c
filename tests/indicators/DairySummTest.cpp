// The dairy physical summary statement: its rows by measure, denominator code and the
// diagnostic-reports setting, the figures each row reads, and comparisons.
#include "indicators/DairySumm.h"

#include "Common/Calendar.h"
#include "indicators/PhysicalSumm.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace verdane::test {
namespace {
namespace dairy_summ_rows {

// When a row is shown.
enum class Shown { Always, Offered, Eaten, PerHa, FeedPerHa, DgnOffered, DgnEaten, Dgn };

// One line of the typed table, which expectedRows turns into an Expected. A single caption in the
// braces leaves the other three pointers null, and expectedRows tests captions[1] to tell the two
// kinds apart. Rows with four captions must be PerHa or FeedPerHa, since those are refused when
// the code has no index.
struct RowText {
    std::int32_t category;
    // By code A, E, F, G; one caption for all codes when the others are null.
    std::array<const char*, 4> captions;
    const char* unit;
    std::int32_t decimals;  // -1: the feed rows' 1, or 2 with the setting on
    bool header;
    Shown shown;
};

// Typed from the statement's table, in order.
const RowText SummRows[] = {
    {2, {"Effective Area"}, "ha", 0, true, Shown::Always},
    {2, {"Stocking Rate"}, "cows/ha", 1, false, Shown::Always},
    {2, {"Comparative Stocking Rate"}, "kg Lwt/t DM offered", 1, false, Shown::Offered},
    {2, {"Potential Pasture Growth"}, "t DM/ha", 1, false, Shown::Always},
    {2,
     {"Nitrogen Use per total ha", "Nitrogen Use per effective ha", "Nitrogen Use per farm ha",
      "Nitrogen Use per graze ha"},
     "kg N/ha",
     0,
     false,
     Shown::PerHa},
    {2, {"Feed Conversion Efficiency (offered)"}, "kg DM offered/kg MS", 1, false, Shown::Offered},
    {2, {"Feed Conversion Efficiency (eaten)"}, "kg DM eaten/kg MS", 1, false, Shown::Eaten},
    {3, {"Cow Numbers (1st July)"}, "cows", 0, true, Shown::Always},
    {3, {"Peak Cows Milked"}, "cows", 0, false, Shown::Always},
    {3, {"Days in Milk"}, "days", 0, false, Shown::Always},
    {3, {"Avg. BCS at calving"}, "BCS", 1, false, Shown::Always},
    {3,
     {"Liveweight per total ha ", "Liveweight per effective ha", "Liveweight per farm ha",
      "Liveweight per graze ha"},
     "kg/ha",
     0,
     false,
     Shown::PerHa},
    {4, {"Milk Solids total"}, "kg", 0, true, Shown::Always},
    {4,
     {"Milk Solids per total ha", "Milk Solids per effective ha", "Milk Solids per farm ha",
      "Milk Solids per graze ha"},
     "kg/ha",
     0,
     false,
     Shown::PerHa},
    {4, {"Milk Solids per cow "}, "kg/cow", 0, false, Shown::Always},
    {4, {"Peak Milk Solids production "}, "kg/cow/day", 2, false, Shown::Always},
    {4, {"Milk Solids as % of live weight"}, "%", 1, false, Shown::Always},
    // Offered.
    {5, {"Pasture Offered per cow *"}, "t DM/cow", -1, true, Shown::Offered},
    {5, {"Supplements Offered per cow *"}, "t DM/cow", -1, false, Shown::Offered},
    {5, {"Off-farm Grazing Offered per cow *"}, "t DM/cow", -1, false, Shown::Offered},
    {5, {"Total Feed Offered per cow *"}, "t DM/cow", -1, false, Shown::Offered},
    {6,
     {"Pasture Offered per total ha", "Pasture Offered per effective ha",
      "Pasture Offered per farm ha", "Pasture Offered per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {6,
     {"Supplements Offered per total ha", "Supplements Offered per effective ha",
      "Supplements Offered per farm ha", "Supplements Offered per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {6,
     {"Off-farm Grazing Offered per total ha", "Off-farm Grazing Offered per effective ha",
      "Off-farm Grazing Offered per farm ha", "Off-farm Grazing Offered per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {6,
     {"Total Feed Offered per total ha", "Total Feed Offered per effective ha",
      "Total Feed Offered per farm ha", "Total Feed Offered per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {7, {"Supplements and Grazing / Feed Offered *"}, "%", -1, false, Shown::Offered},
    {7, {"Bought Feed / Feed Offered *"}, "%", -1, false, Shown::Offered},
    // Eaten.
    {5, {"Pasture Eaten per cow *"}, "t DM/cow", -1, true, Shown::Eaten},
    {5, {"Supplements Eaten per cow *"}, "t DM/cow", -1, false, Shown::Eaten},
    {5, {"Off-farm Grazing Eaten per cow *"}, "t DM/cow", -1, false, Shown::Eaten},
    {5, {"Total Feed Eaten per cow *"}, "t DM/cow", -1, false, Shown::Eaten},
    {6,
     {"Pasture Eaten per total ha", "Pasture Eaten per effective ha", "Pasture Eaten per farm ha",
      "Pasture Eaten per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {6,
     {"Supplements Eaten per total ha", "Supplements Eaten per effective ha",
      "Supplements Eaten per farm ha", "Supplements Eaten per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {6,
     {"Off-farm Grazing Eaten per total ha", "Off-farm Grazing Eaten per effective ha",
      "Off-farm Grazing Eaten per farm ha", "Off-farm Grazing Eaten per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {6,
     {"Total Feed Eaten per total ha", "Total Feed Eaten per effective ha",
      "Total Feed Eaten per farm ha", "Total Feed Eaten per graze ha"},
     "t DM/ha",
     -1,
     false,
     Shown::FeedPerHa},
    {7, {"Supplements and Grazing / Feed Eaten *"}, "%", -1, false, Shown::Eaten},
    {7, {"Bought Feed / Feed Eaten *"}, "%", -1, false, Shown::Eaten},
    // Diagnostic totals.
    {8, {"Cow Pasture Offered"}, "t DM", 2, true, Shown::DgnOffered},
    {8, {"Cow Total Supp Feed Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"Cow Total Grazing Feed Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"Cow Total Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"Cow Bought Feed Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"All Pasture Offered"}, "t DM", 2, true, Shown::DgnOffered},
    {8, {"All Total Supp Feed Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"All Total Grazing Feed Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"All Total Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"All Bought Feed Offered"}, "t DM", 2, false, Shown::DgnOffered},
    {8, {"Cow Pasture Eaten"}, "t DM", 2, true, Shown::DgnEaten},
    {8, {"Cow Total Supp Feed Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"Cow Total Grazing Feed Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"Cow Total Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"Cow Bought Feed Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"All Pasture Eaten"}, "t DM", 2, true, Shown::DgnEaten},
    {8, {"All Total Supp Feed Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"All Total Grazing Feed Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"All Total Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"All Bought Feed Eaten"}, "t DM", 2, false, Shown::DgnEaten},
    {8, {"Total Cow Dec Lwt"}, "kg", 0, false, Shown::Dgn},
};

// Gives the position of a denominator code in RowText::captions, so the cases must keep the order
// of that array. Other codes, such as the 'T' and ' ' used in the tests, give -1, which shownFor
// reads as having no per-hectare rows.
int codeIndex(char code) {
    switch (code) {
        case 'A':
            return 0;
        case 'E':
            return 1;
        case 'F':
            return 2;
        case 'G':
            return 3;
        default:
            return -1;
    }
}

// Decides from measure, code and setting whether a row belongs in the statement. The code is the
// index from codeIndex, not the character. Measure 1 brings the offered rows and 2 the eaten ones;
// 0 and 3 bring neither, so with code index 1 and the setting on they show just the Always, PerHa
// and Dgn rows.
bool shownFor(Shown shown, int measure, int code, bool dgn) {
    switch (shown) {
        case Shown::Always:
            return true;
        case Shown::Offered:
            return measure == 1;
        case Shown::Eaten:
            return measure == 2;
        case Shown::PerHa:
            return code >= 0;
        case Shown::FeedPerHa:
            // This accepts both feed measures and does not tell an offered row from an eaten one.
            // That choice is made in expectedRows, by the section of the table the row stands in.
            return code >= 0 && (measure == 1 || measure == 2);
        case Shown::DgnOffered:
            return dgn && measure == 1;
        case Shown::DgnEaten:
            return dgn && measure == 2;
        case Shown::Dgn:
            return dgn;
    }
    // Each enumerator returns inside the switch, so this is reached just for a value outside the
    // enum.
    return false;
}

// A table row with its caption and decimals settled for one combination. Caption and unit are
// strings, so the checks compare text and not pointers.
struct Expected {
    std::int32_t category;
    std::string caption;
    std::string unit;
    std::int32_t decimals;
    bool header;
};

// Walks SummRows once, in table order, and keeps the rows that pass both the section filter and
// shownFor. The result has the order the statement must show, so the test can compare the two by
// index.
std::vector<Expected> expectedRows(int measure, char code, bool dgn) {
    const int c = codeIndex(code);
    std::vector<Expected> rows;
    // The per-ha feed rows of the measure not asked for are listed under the other measure.
    bool inEaten = false;
    // The section flag has to be updated before the filter below uses it, because the row that
    // opens a section already belongs to it.
    for (const RowText& row : SummRows) {
        // The flag follows marker captions: it turns on at the first eaten row and off at the
        // first diagnostic row. Renaming either caption, or moving a per-hectare feed row across a
        // marker, changes which rows are expected. It reads captions[0], so the result does not
        // depend on the code asked for.
        if (std::string(row.captions[0]) == "Pasture Eaten per cow *") inEaten = true;
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test.
        if (std::string(row.captions[0]).rfind("Cow Pasture Offered", 0) == 0) inEaten = false;
        // For measure 2 a per-hectare feed row outside the eaten section is skipped; for measure 1
        // one inside it is skipped. Measures 0 and 3 let the offered section through here, and
        // shownFor then drops those rows.
        if (row.shown == Shown::FeedPerHa && (measure == 2) != inEaten) continue;
        if (!shownFor(row.shown, measure, c, dgn)) continue;
        // The index cannot be -1 when it is used: a row with a second caption is PerHa or
        // FeedPerHa, and shownFor has already refused those for a negative code. Rows with one
        // caption take it whatever the code is.
        const char* caption =
            row.captions[1] ? row.captions[static_cast<std::size_t>(c)] : row.captions[0];
        // A negative decimals entry is settled here: "Pasture Offered per cow *" gets 1 with the
        // setting off and 2 with it on, while the typed 0, 1 or 2 of other rows passes unchanged.
        rows.push_back({row.category, caption, row.unit,
                        row.decimals < 0 ? (dgn ? 2 : 1) : row.decimals, row.header});
    }
    return rows;
}

// Compares the built statement with the table for 4 measures, 6 codes and 2 settings, 48
// combinations in all. 'T' and ' ' stand for codes without per-hectare rows, and measures 0 and 3
// for those without feed rows.
TEST(DairySummRows, EveryMeasureCodeAndSettingGivesTheTypedRows) {
    for (const int measure : {0, 1, 2, 3})
        for (const char code : {'A', 'E', 'F', 'G', 'T', ' '})
            for (const bool dgn : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << "measure " << measure << " code '" << code << "' dgn " << dgn);
                // A fresh statement for each combination, so the rows compared come from a single
                // BuildRows call.
                TDairySummFarm statement;
                statement.BuildRows(measure, code, dgn);
                const std::vector<Expected> expected = expectedRows(measure, code, dgn);
                // A wrong count ends the whole test here, since the loop below uses the same index
                // for both lists and would otherwise run past the shorter one.
                ASSERT_EQ(statement.Count(), static_cast<int>(expected.size()));
                for (int i = 0; i < statement.Count(); ++i) {
                    const TReportRow& row = statement.GetRow(i);
                    const Expected& want = expected[static_cast<std::size_t>(i)];
                    SCOPED_TRACE(want.caption);
                    EXPECT_EQ(row.GetCaption(1), want.caption);
                    EXPECT_EQ(row.GetCaption(2), want.unit);
                    EXPECT_EQ(row.GetCaption(3), "");
                    EXPECT_EQ(row.Category, want.category);
                    EXPECT_EQ(row.Decimals, want.decimals);
                    EXPECT_EQ(row.IsHeader, want.header);
                    EXPECT_FALSE(row.IsTotal);
                    EXPECT_FALSE(row.CanDelete);
                    EXPECT_FALSE(row.NA);
                    EXPECT_EQ(row.Milker, 0.0f);
                }
                // No row may be deleted, zeros included.
                statement.RemoveEmptyRows();
                EXPECT_EQ(statement.Count(), static_cast<int>(expected.size()));
            }
}

// Pins counts worked out by hand, so a mistake shared by the table and its filter would still
// show. For measure 0 with code 'E' and the setting on: 11 Always rows, 3 PerHa rows and 1 Dgn row
// make 15, with the diagnostic total last at index 14.
TEST(DairySummRows, MeasureZeroAndCodeTKeepTheirPinnedRows) {
    TDairySummFarm statement;
    statement.BuildRows(0, 'E', true);
    // Rows 1, 2, 4, 5 and 7 to 16, then the one diagnostic total.
    ASSERT_EQ(statement.Count(), 15);
    EXPECT_EQ(statement.GetRow(14).GetCaption(1), "Total Cow Dec Lwt");
    EXPECT_EQ(statement.GetRow(14).Category, 8);
    // The same statement is built again on purpose. The count of 19 below holds only if BuildRows
    // replaces the earlier 15 rows and does not append to them.
    statement.BuildRows(1, 'T', false);
    std::vector<std::string> captions;
    for (int i = 0; i < statement.Count(); ++i)
        captions.push_back(statement.GetRow(i).GetCaption(1));
    EXPECT_EQ(captions[1], "Stocking Rate");
    EXPECT_EQ(captions[3], "Potential Pasture Growth");
    // 26 rows of measure 1 with code E, less rows 5, 11, 13 and 21 to 24.
    EXPECT_EQ(statement.Count(), 26 - 7);
}

// A record with distinct totals, so that each row shows which figure it reads.
void fillFigures(TPhysicalSumm& d) {
    // Field 0 gets 10, field 1 gets 13, field 2 gets 16 and so on. No two totals are equal, so a
    // row reading the wrong field gives another figure, and none is zero, so no ratio falls into
    // the zero-divisor case.
    for (int i = 0; i < TPhysicalSumm::FieldCount; ++i)
        d.Field(i).Total = static_cast<float>(10 + 3 * i);
}

// Checks the source of a row's figure by working it out again from named fields of the record and
// comparing it with Farmer in the row of that caption.
TEST(DairySummRows, EachRowReadsItsFigure) {
    TDairySummFarm statement;
    TPhysicalSumm& d = statement.Data;
    fillFigures(d);
    struct Case {
        int measure;
        char code;
        const char* caption;
        double figure;
    };
    // Held as a double, so the ratios below that use it are worked out in double without a cast.
    // The ones between two float totals cast the divisor for the same reason.
    const double lact = d.CowDecLwt.Total;
    // Stocking rate divides by the effective area even with code 'A', and pasture growth by the
    // farm area even with 'G'. Feed per cow reads the Cow totals, feed per hectare the All totals.
    // Feed conversion is multiplied by 1000 because feed is in tonnes and milk solids in
    // kilograms: 500 t over 100000 kg is 0.005, shown as 5 kg/kg.
    const Case cases[] = {
        {1, 'E', "Effective Area", d.EffectiveArea.Total},
        {1, 'A', "Stocking Rate", d.NumMilked.Total / static_cast<double>(d.EffectiveArea.Total)},
        {1, 'E', "Comparative Stocking Rate", lact / d.CowTotOffered.Total},
        {1, 'G', "Potential Pasture Growth",
         d.PastureGrowth.Total / static_cast<double>(d.FarmArea.Total)},
        {1, 'A', "Nitrogen Use per total ha",
         d.Nitrogen.Total / static_cast<double>(d.TotalArea.Total)},
        {1, 'E', "Nitrogen Use per effective ha",
         d.Nitrogen.Total / static_cast<double>(d.EffectiveArea.Total)},
        {1, 'F', "Nitrogen Use per farm ha",
         d.Nitrogen.Total / static_cast<double>(d.FarmArea.Total)},
        {1, 'G', "Nitrogen Use per graze ha",
         d.Nitrogen.Total / static_cast<double>(d.GrazeArea.Total)},
        {1, 'E', "Feed Conversion Efficiency (offered)",
         d.CowTotOffered.Total / static_cast<double>(d.MilkSolids.Total) * 1000.0},
        {2, 'E', "Feed Conversion Efficiency (eaten)",
         d.CowTotEaten.Total / static_cast<double>(d.MilkSolids.Total) * 1000.0},
        {1, 'E', "Cow Numbers (1st July)", d.CowJulNum.Total},
        {1, 'E', "Peak Cows Milked", d.NumMilked.Total},
        {1, 'E', "Days in Milk", d.DaysInMilk.Total},
        {1, 'E', "Avg. BCS at calving", d.BCSAtCalving.Total},
        {1, 'A', "Liveweight per total ha ", lact / d.TotalArea.Total},
        {1, 'E', "Milk Solids total", d.MilkSolids.Total},
        {1, 'G', "Milk Solids per graze ha",
         d.MilkSolids.Total / static_cast<double>(d.GrazeArea.Total)},
        {1, 'E', "Milk Solids per cow ",
         d.MilkSolids.Total / static_cast<double>(d.NumMilked.Total)},
        {1, 'E', "Peak Milk Solids production ", d.PeakMilkSolids.Total},
        {1, 'E', "Milk Solids as % of live weight", d.MilkSolids.Total / lact * 100.0},
        {1, 'E', "Pasture Offered per cow *",
         d.CowPastOffered.Total / static_cast<double>(d.NumMilked.Total)},
        {1, 'E', "Off-farm Grazing Offered per cow *",
         d.CowGrazeOffered.Total / static_cast<double>(d.NumMilked.Total)},
        {2, 'E', "Supplements Eaten per cow *",
         d.CowSuppEaten.Total / static_cast<double>(d.NumMilked.Total)},
        {2, 'E', "Total Feed Eaten per cow *",
         d.CowTotEaten.Total / static_cast<double>(d.NumMilked.Total)},
        {1, 'F', "Total Feed Offered per farm ha",
         d.AllTotOffered.Total / static_cast<double>(d.FarmArea.Total)},
        {2, 'A', "Pasture Eaten per total ha",
         d.AllPastEaten.Total / static_cast<double>(d.TotalArea.Total)},
        {1, 'E', "Supplements and Grazing / Feed Offered *",
         (d.CowSuppOffered.Total / static_cast<double>(d.CowTotOffered.Total) +
          d.CowGrazeOffered.Total / static_cast<double>(d.CowTotOffered.Total)) *
             100.0},
        {2, 'E', "Bought Feed / Feed Eaten *",
         d.CowBoughtEaten.Total / static_cast<double>(d.CowTotEaten.Total) * 100.0},
        {1, 'E', "All Bought Feed Offered", d.AllBoughtOffered.Total},
        {2, 'E', "Cow Total Grazing Feed Eaten", d.CowGrazeEaten.Total},
        {2, 'E', "Total Cow Dec Lwt", lact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The setting is on for each case because the diagnostic rows in the list exist only then.
        // It alters the decimals of the feed rows, which this test does not compare.
        statement.BuildRows(c.measure, c.code, true);
        int found = -1;
        // Captions must match in full, including the trailing space that some of them carry, as in
        // "Milk Solids per cow ".
        for (int i = 0; i < statement.Count(); ++i)
            if (statement.GetRow(i).GetCaption(1) == c.caption) found = i;
        // Without a match found stays -1, and the test must stop before that is used as a row
        // index.
        ASSERT_GE(found, 0);
        // The tolerance is relative, as the totals are floats and the expected figure is a double:
        // a figure of 13 may be off by 0.00013. It needs positive figures, which fillFigures
        // provides.
        EXPECT_NEAR(statement.GetRow(found).Farmer, c.figure, 1e-5 * c.figure);
    }
}

// Runs the same ten ratios three times, with divisors of zero, below zero and above zero, and then
// builds a whole statement from an empty record.
TEST(DairySummRows, RatiosOverAZeroDivisorReadZero) {
    TPhysicalSumm d;
    // The field under test must not be one of the ten divisors, or setting those would overwrite
    // its 50. Its ratios read their divisors from the other fields of the same record.
    TPhysicalSummField& x = d.DaysInMilk;
    x.Total = 50.0f;
    // Captures by reference and calculates anew on each call, so each call sees the divisors as
    // they are at that moment.
    const auto ratios = [&] {
        return std::array<float, 10>{
            x.PerCowTotDMEaten(), x.PerCowTotDMOffered(), x.PerEffectiveHa(), x.PerGrazeHa(),
            x.PerFarmHa(),        x.PerTotalHa(),         x.PerKgCowDecLwt(), x.PerKgMS(),
            x.PerLitreMV(),       x.PerMilker()};
    };
    for (const float r : ratios()) EXPECT_EQ(r, 0.0f);
    // A negative divisor reads 0 as well; a positive one divides.
    for (TPhysicalSummField* divisor :
         {&d.CowTotEaten, &d.CowTotOffered, &d.EffectiveArea, &d.GrazeArea, &d.FarmArea,
          &d.TotalArea, &d.CowDecLwt, &d.MilkSolids, &d.MilkVolume, &d.NumMilked})
        divisor->Total = -4.0f;
    // A plain division would give 50 / -4 = -12.5 here, so the guard has to test for a divisor
    // above zero and not merely for one that differs from zero.
    for (const float r : ratios()) EXPECT_EQ(r, 0.0f);
    for (TPhysicalSummField* divisor :
         {&d.CowTotEaten, &d.CowTotOffered, &d.EffectiveArea, &d.GrazeArea, &d.FarmArea,
          &d.TotalArea, &d.CowDecLwt, &d.MilkSolids, &d.MilkVolume, &d.NumMilked})
        divisor->Total = 4.0f;
    const std::array<float, 10> divided = ratios();
    // 50 / 4 = 12.5 for all ten, which shows that the ratios themselves apply no unit factor. The
    // index printed on failure is the position in the array above: 0 is PerCowTotDMEaten, 9 is
    // PerMilker.
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(divided[static_cast<std::size_t>(i)], 12.5f) << i;
    // A statement of an empty record shows zeros.
    TDairySummFarm statement;
    // Measure 2 with code 'G' and the setting on brings in per-hectare, per-cow, percentage and
    // diagnostic rows together. A division of zero by zero would give NaN, which fails the
    // comparison with 0.
    statement.BuildRows(2, 'G', true);
    for (int i = 0; i < statement.Count(); ++i) EXPECT_EQ(statement.GetRow(i).Farmer, 0.0f);
}

// Follows one field through its operations, each step starting from the total the last one left:
// 2.5 + 1.25 = 3.75, a maximum with 3 leaves it, a maximum with 4 raises it to 4, and halving
// gives 2. Changing one step changes the figures after it.
TEST(DairySummRows, FieldArithmetic) {
    TPhysicalSumm d;
    TPhysicalSummField& f = d.PeakMilkSolids;
    f.Add(2.5);
    f.Add(1.25);
    EXPECT_FLOAT_EQ(f.Total, 3.75f);
    f.SetMax(3.0);
    EXPECT_FLOAT_EQ(f.Total, 3.75f);
    f.SetMax(4.0);
    EXPECT_FLOAT_EQ(f.Total, 4.0f);
    f.Scale(0.5);
    EXPECT_FLOAT_EQ(f.Total, 2.0f);
    f.Clear();
    EXPECT_EQ(f.Total, 0.0f);
    // Clear keeps the calendar and zeroes every field.
    fillFigures(d);
    TCalendar cal(nullptr);
    // The record keeps just the address of the calendar, so the check below compares pointers.
    d.ReportCal = &cal;
    d.Clear();
    EXPECT_EQ(d.ReportCal, &cal);
    // fillFigures left each field at 10 or more, so a zero here can come only from Clear.
    for (int i = 0; i < TPhysicalSumm::FieldCount; ++i) EXPECT_EQ(d.Field(i).Total, 0.0f) << i;
}

// Builds comparisons of one, two and three farms. Milk solids are 1000, 2000 and 3000 kg in turn
// while the area stays 50 ha, so one row must differ and another must not.
TEST(DairySummCompareRows, TwoFarmsGetADifferenceAndOthersNone) {
    for (const int farms : {1, 2, 3}) {
        SCOPED_TRACE(farms);
        TDairySummCompare compare;
        for (int f = 0; f < farms; ++f) {
            TDairySummFarm& statement = compare.Add();
            statement.Data.MilkSolids.Total = 1000.0f * static_cast<float>(f + 1);
            statement.Data.EffectiveArea.Total = 50.0f;
            statement.BuildRows(1, 'E');
        }
        // The difference is written into a statement that is itself added to the comparison. Add
        // runs before FillDifference starts, so the list already holds three statements by then:
        // the two farms and, at index 2, the target.
        if (farms == 2) compare.FillDifference(compare.Add());
        // Three farms also give a count of 3, but there the third is a farm and no difference has
        // been filled, which is why the checks below are for two farms only.
        EXPECT_EQ(compare.Count(), farms == 2 ? 3 : farms);
        if (farms != 2) continue;
        const TDairySummFarm& diff = compare.GetFarm(2);
        // The difference must have as many rows as a farm's own statement before its rows are read
        // by index.
        ASSERT_EQ(diff.Count(), compare.GetFarm(0).Count());
        int solids = -1;
        for (int i = 0; i < diff.Count(); ++i)
            if (diff.GetRow(i).GetCaption(1) == "Milk Solids total") solids = i;
        ASSERT_GE(solids, 0);
        // 2000 - 1000 = 1000: the sign shows that the first farm is taken from the second.
        EXPECT_FLOAT_EQ(diff.GetRow(solids).Farmer, 1000.0f);
        // Row 0 is the effective area, 50 ha on both farms, so its difference is 0.
        EXPECT_FLOAT_EQ(diff.GetRow(0).Farmer, 0.0f);
    }
}

}  // namespace dairy_summ_rows
}  // namespace
}  // namespace verdane::test
