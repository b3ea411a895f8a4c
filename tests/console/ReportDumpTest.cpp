/*
 * Checks how one report key in a list of column keys becomes the columns it stands for, and how
 * the help text lists those reports. The first two tests go through expand, which runs a
 * TReportDumpList on a three-key list whose outer keys are markers; withIntake builds the list
 * expected for the intake report. The last test reads ListAllColumns in its compact and full
 * forms.
 */
#include "console/ReportDump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane {
namespace {

// The report sits at index 1 between two markers, so a result also shows that its neighbours keep
// their places. This is why the sizes below are written as 2 plus the number of columns.
std::vector<std::string> expand(const std::string& tail) {
    TReportDumpList reports;
    std::vector<std::string> keys = {"before", "report." + tail, "after"};
    reports.Apply(tail, keys, 1);
    return keys;
}

// The words are pasted in exactly as given, so the caller chooses the letter case expected:
// "removed" and "me" give "stock.onfarm.all.demand.total.removed.me.daily".
std::vector<std::string> withIntake(const std::string& part, const std::string& measure) {
    const std::string t = "." + part + "." + measure;
    return {"before",
            "stock.onfarm.all.number.daily",
            "stock.onfarm.all.demand.total" + t + ".dailyperhead",
            "stock.onfarm.all.demand.total" + t + ".daily",
            "stock.onfarm.all.demand.pasture" + t + ".daily",
            "stock.onfarm.all.demand.supplement" + t + ".daily",
            "stock.onfarm.all.demand.deficit" + t + ".daily",
            "stock.onfarm.all.demand.total" + t + ".daily",
            "after"};
}

TEST(ReportDump, MacrosExpandInPlaceWithTheirVariantWords) {
    // Words left out are filled in as Eaten and DM, while typed words keep their typed case and
    // may come in either order.
    EXPECT_EQ(expand("Intake"), withIntake("Eaten", "DM"));
    EXPECT_EQ(expand("intake.me.removed"), withIntake("removed", "me"));
    EXPECT_EQ(expand("intake.removed.me"), withIntake("removed", "me"));
    // dm and me are alternatives for the same place, and the later one wins.
    EXPECT_EQ(expand("intake.dm.me"), withIntake("Eaten", "me"));
    // Cover has no variant words and ignores extra ones, whereas intake refuses a word it does not
    // know.
    EXPECT_EQ(expand("cover.anything"), expand("cover"));
    EXPECT_EQ(expand("landuse").size(), 2u + 11u);
    // An unknown report name leaves the key as it was.
    EXPECT_EQ(expand("foo"), (std::vector<std::string>{"before", "report.foo", "after"}));

    const std::vector<std::string> ghg = expand("ghg");
    ASSERT_EQ(ghg.size(), 2u + 9u);
    EXPECT_EQ(ghg[1], "ghg.EntericCH4.CO2E.Total");
    EXPECT_EQ(ghg[9], "ghg.Total.CO2E.Total");
    const std::vector<std::string> bySource = expand("ghg.bysource.raw.pergrazeha");
    ASSERT_EQ(bySource.size(), 2u + 9u);
    EXPECT_EQ(bySource[1], "ghg.SheepCH4.raw.pergrazeha");
    EXPECT_EQ(bySource[7], "ghg.FertiliserN2O.raw.pergrazeha");

    const std::vector<std::string> general = expand("dsm.general");
    ASSERT_EQ(general.size(), 2u + 26u);
    EXPECT_EQ(general[6], "dsm.General.PastureUsed(tDMha)");
    EXPECT_EQ(general[19], "dsm.General.MilkIncome($)");
    // The bare macro gives the milking cows.
    const std::vector<std::string> bare = expand("dsm");
    ASSERT_EQ(bare.size(), 2u + 17u);
    EXPECT_EQ(bare[1], "dsm.MilkingCows.Number");

    const std::vector<std::string> milk = expand("milk.solids.dailypermilker");
    ASSERT_EQ(milk.size(), 2u + 7u);
    EXPECT_EQ(milk[1], "stock.InclOffFarm.Lact.Number.Mean");
    EXPECT_EQ(milk[7], "milk.BestNet.solids.dailypermilker");
    EXPECT_EQ(expand("supplydemand.me")[3], "stock.onfarm.all.demand.pasture.eaten.me.daily");
}

TEST(ReportDump, ARefusedWordIsOneKeyNamingIt) {
    // The refused word replaces the whole report, so no column of it is left.
    EXPECT_EQ(expand("intake.grazed"),
              (std::vector<std::string>{"before", "grazed not found", "after"}));
    EXPECT_EQ(expand("milk.fat.hourly"),
              (std::vector<std::string>{"before", "hourly not found", "after"}));
}

TEST(ReportDump, ColumnHelpLines) {
    TReportDumpList reports;
    std::ostringstream compact;
    // The name matches in any letter case, and the compact form folds the four variants into one
    // line.
    reports.ListAllColumns(compact, "report", "INTAKE", true);
    EXPECT_EQ(compact.str(), "report.Intake.{Eaten|Removed}.{DM|ME}\r\nreport.Intake\r\n");

    std::ostringstream full;
    reports.ListAllColumns(full, "report", "", false);
    std::vector<std::string> lines;
    std::istringstream in(full.str());
    // Lines end in CR LF and getline removes only the LF, so the last character is cut off here.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));
    // cover, land use, intake (4 + bare), supply and demand (2 + bare), GHG 20, DSM 8, milk 8.
    ASSERT_EQ(lines.size(), 1u + 1u + 5u + 3u + 20u + 8u + 8u);
    // Cover and land use take indices 0 and 1, intake 2 to 6, supply and demand 7 to 9, so GHG
    // starts at 10. The last word varies fastest.
    EXPECT_EQ(lines[0], "report.Cover");
    EXPECT_EQ(lines[2], "report.Intake.Eaten.DM");
    EXPECT_EQ(lines[5], "report.Intake.Removed.ME");
    EXPECT_EQ(lines[6], "report.Intake");
    EXPECT_EQ(lines[10], "report.GHG.BySource.Raw.Total");
    EXPECT_EQ(lines[11], "report.GHG.BySource.Raw.perTotalHa");
    EXPECT_EQ(lines.back(), "report.Milk.Solids.DailyPerMilker");
}

}  // namespace
}  // namespace verdane
