// Pages that show one quantity show the same figures, whatever page was shown before each: the
// monthly covers of System 2 on the cover, pasture cover, quality and farm summary pages, and
// the physical summary's feed offered against the stock keys of the console's column dump.
#include "StandardFarmPages.h"
#include "console/ColumnDump.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Strings.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The comma-separated fields of a dump line, quotes taken off.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        if (!field.empty() && field.back() == '\r') field.pop_back();
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
    }
    return fields;
}

std::vector<std::vector<std::string>> rowsOf(const std::string& dump) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) rows.push_back(fieldsOf(line));
    return rows;
}

// The twelve values after the first (count) columns of the first row captioned caption.
std::vector<std::string> rowAfter(const std::string& dump, const std::string& caption,
                                  std::size_t skip) {
    for (const auto& row : rowsOf(dump))
        if (!row.empty() && row[0] == caption && row.size() >= skip + 12)
            return {row.begin() + static_cast<long>(skip),
                    row.begin() + static_cast<long>(skip) + 12};
    return {};
}

// Column col of the rows whose first field is a month caption ("Jun 20").
std::vector<std::string> monthColumn(const std::string& dump, std::size_t col) {
    std::vector<std::string> values;
    for (const auto& row : rowsOf(dump))
        if (row.size() > col && row[0].size() == 6 && row[0][3] == ' ' &&
            row[0].find_first_not_of("0123456789", 4) == std::string::npos)
            values.push_back(row[col]);
    return values;
}

class PageAgreementTest : public ::testing::Test {
protected:
    // Every page on one farm, in name order (each page after those before it).
    std::map<std::string, std::string> dumpAll(StandardFarmCopy& copy) {
        return dumpPages(copy.farm(), pagesWithAScreen());
    }

    PageDumpEnvironment m_environment;
};

TEST_F(PageAgreementTest, SystemTwoShowsTheSameMonthlyCoversOnEveryPageThatShowsThem) {
    StandardFarmCopy copy(StandardFarms[1]);
    const std::map<std::string, std::string> dumps = dumpAll(copy);
    for (const char* object : {"farm", "plan"}) {
        SCOPED_TRACE(object);
        const auto page = [&](const std::string& stem) {
            const auto found = dumps.find(stem + "-" + object + ".txt");
            return found != dumps.end() ? found->second : std::string();
        };
        // "cover": the finish cover of each month's row.
        const std::vector<std::string> covers = monthColumn(page("cover"), 4);
        ASSERT_EQ(covers.size(), 12u);
        EXPECT_EQ(rowAfter(page("cover_"), "Forecast/Actual", 2), covers) << "cover ";
        EXPECT_EQ(rowAfter(page("pasture-covers"), "Forecast/Actual", 2), covers)
            << "pasture covers";
        EXPECT_EQ(monthColumn(page("quality"), 4), covers) << "quality";
        EXPECT_EQ(rowAfter(page("farm-summary"), "Cover", 2), covers) << "farm summary";
    }
}

// The months' values of a key of an object's column dump over the run.
std::vector<double> runMonths(TStoreObject& operand, const std::string& key) {
    TColumnDump dump;
    dump.Operand = &operand;
    dump.Params = key;
    dump.Interval = TColumnDumpInterval::ciMonthly;
    dump.Build();
    std::vector<double> values;
    for (const std::string& text : dump.Cols.GetColumn(0).Rows) {
        const std::string value(Trim(text));
        values.push_back(value.empty() ? 0.0 : std::strtod(value.c_str(), nullptr));
    }
    return values;
}

double runTotal(TStoreObject& operand, const std::string& key) {
    double total = 0.0;
    for (const double value : runMonths(operand, key)) total += value;
    return total;
}

// The physical summary's value of the row of the description, as shown.
double summaryValue(const std::string& dump, const std::string& description) {
    for (const auto& row : rowsOf(dump))
        if (row.size() >= 3 && row[1] == description) return std::strtod(row[2].c_str(), nullptr);
    ADD_FAILURE() << "no row " << description;
    return 0.0;
}

// The physical summary adds up the stock results of the dairy mobs over the display year (the
// run of a standard farm) and divides by the farm's mean total area.
TEST_F(PageAgreementTest, ThePhysicalSummaryOffersTheFeedTheStockKeysHold) {
    for (const StandardFarm& standard : StandardFarms) {
        SCOPED_TRACE(standard.folder);
        StandardFarmCopy copy(standard);
        const std::map<std::string, std::string> dumps = dumpAll(copy);
        const std::string summary = dumps.at("physical-summary-farm.txt");
        const std::vector<double> areas = runMonths(copy.farm(), "land.Area.Total");
        ASSERT_FALSE(areas.empty());
        double area = 0.0;
        for (const double month : areas) area += month / static_cast<double>(areas.size());
        ASSERT_GT(area, 0.0);
        // Tonnes per hectare, to the page's one decimal.
        const auto perHa = [&](const std::string& key) {
            double total = 0.0;
            TEnterpriseList& enterprises = copy.farm().Plan()->Enterprises();
            for (int e = 0; e < enterprises.Count(); ++e) {
                TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
                for (int m = 0; m < mobs.Count(); ++m)
                    if (mobs.GetMob(m)->Species() == TSpecies::spDairy)
                        total += runTotal(*mobs.GetMob(m), key);
            }
            return total / 1000.0 / area;
        };
        EXPECT_NEAR(summaryValue(summary, "Total Feed Offered per total ha"),
                    perHa("stock.InclOffFarm.All.Demand.Total.Removed.DM"), 0.051);
        EXPECT_NEAR(summaryValue(summary, "Pasture Offered per total ha"),
                    perHa("stock.OnFarm.All.Demand.Pasture.Removed.DM"), 0.051);
    }
}

}  // namespace
}  // namespace verdane::test
