// What the column dump offers and answers on standard farm System 2: every key either listing of
// the column help offers resolves on the farm, and a species group answers its enterprises'
// stock keys.
#include "console/ColumnDump.h"
#include "console/ConsoleOperandList.h"
#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace verdane::test {
namespace {

// The keys one line of the compact listing stands for: "{a|b}" is one of its alternatives,
// "[a|b]" one of them or nothing; anything else is written as it stands.
class CompactPattern {
public:
    explicit CompactPattern(std::string_view text) : m_text(text) {}

    std::vector<std::string> keys() {
        std::vector<std::string> found = sequence();
        EXPECT_EQ(m_at, m_text.size()) << "unbalanced pattern " << m_text;
        return found;
    }

private:
    std::vector<std::string> alternatives() {
        std::vector<std::string> found;
        for (;;) {
            const std::vector<std::string> one = sequence();
            found.insert(found.end(), one.begin(), one.end());
            if (m_at >= m_text.size() || m_text[m_at] != '|') return found;
            ++m_at;
        }
    }

    std::vector<std::string> sequence() {
        std::vector<std::string> found{""};
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '|' || c == '}' || c == ']') break;
            std::vector<std::string> part;
            if (c == '{' || c == '[') {
                ++m_at;
                part = alternatives();
                if (c == '[') part.insert(part.begin(), "");
                const char close = c == '{' ? '}' : ']';
                EXPECT_TRUE(m_at < m_text.size() && m_text[m_at] == close) << m_text;
                ++m_at;
            } else {
                std::size_t end = m_text.find_first_of("{[|}]", m_at);
                if (end == std::string_view::npos) end = m_text.size();
                part = {std::string(m_text.substr(m_at, end - m_at))};
                m_at = end;
            }
            std::vector<std::string> joined;
            for (const std::string& head : found)
                for (const std::string& tail : part) joined.push_back(head + tail);
            found = std::move(joined);
        }
        return found;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

TEST(CompactPattern, ExpandsAlternativesAndOptionalParts) {
    EXPECT_EQ(CompactPattern("a.{B|C}[.{D|[E|F]G}]").keys(),
              (std::vector<std::string>{"a.B", "a.B.D", "a.B.G", "a.B.EG", "a.B.FG", "a.C", "a.C.D",
                                        "a.C.G", "a.C.EG", "a.C.FG"}));
    EXPECT_EQ(CompactPattern("plain.key").keys(), std::vector<std::string>{"plain.key"});
}

class ColumnKeysOnSystemTwo : public ::testing::Test {
protected:
    ColumnKeysOnSystemTwo() { TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020); }

    // Every column of a monthly dump of the keys on the operand, cell by cell.
    static std::vector<TColumnDumpCol> dump(TStoreObject& operand, const std::string& keys,
                                            int unit = -1) {
        TColumnDump columns;
        columns.Operand = &operand;
        columns.Farmlet = unit;
        columns.Params = keys;
        columns.Build();
        std::vector<TColumnDumpCol> found;
        for (int c = 0; c < columns.Cols.Count(); ++c) found.push_back(columns.Cols.GetColumn(c));
        return found;
    }

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

// Both listings, compact and expanded: every key they offer, expanded from its pattern where the
// line is one, names a value of the farm in every month.
TEST_F(ColumnKeysOnSystemTwo, EveryKeyEitherListingOffersResolvesOnTheFarm) {
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact ? "compact" : "expanded");
        TColumnDump help;
        help.Operand = &m_farm;
        std::ostringstream listing;
        help.WriteAvailableColumnList(listing, "", compact);
        std::vector<std::string> keys;
        std::istringstream lines(listing.str());
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            for (std::string& key : CompactPattern(line).keys()) keys.push_back(std::move(key));
        }
        ASSERT_GT(keys.size(), 1000u);
        std::set<std::string> unresolved;
        constexpr std::size_t Batch = 500;
        for (std::size_t first = 0; first < keys.size(); first += Batch) {
            std::string batch;
            for (std::size_t k = first; k < keys.size() && k < first + Batch; ++k)
                batch += (batch.empty() ? "" : ",") + keys[k];
            for (const TColumnDumpCol& column : dump(m_farm, batch)) {
                EXPECT_EQ(column.Rows.size(), 12u) << column.Header;
                for (const std::string& cell : column.Rows)
                    if (cell.find("not found") != std::string::npos)
                        unresolved.insert(column.Header);
            }
        }
        std::string names;
        for (const std::string& key : unresolved) names += key + "\n";
        EXPECT_TRUE(unresolved.empty()) << unresolved.size() << " keys:\n" << names;
    }
}

// "/S4" is the dairy group: its stock keys are those of its one enterprise, "/E1"; the group
// has no land or model lists of its own, so those keys are not found.
TEST_F(ColumnKeysOnSystemTwo, ASpeciesGroupAnswersItsEnterprisesStock) {
    TConsoleOperandList operands;
    operands.ParseOperands(m_farm, "S4,E1");
    operands.Build(m_farm);
    ASSERT_EQ(operands.Count(), 2);
    ASSERT_EQ(operands.GetOperand(0).Code, "S4");
    auto* group = dynamic_cast<TSpeciesGroup*>(operands.GetOperand(0).Operand);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Count(), 1);
    ASSERT_EQ(group->GetEnterprise(0), operands.GetOperand(1).Operand);
    const std::string keys =
        "stock.OnFarm.All.Number,stock.OnFarm.GrossMilkSolids,"
        "stock.OnFarm.All.Demand.Pasture.Removed.DM,land.Area.Pastoral,model.Feed.DMNet";
    const std::vector<TColumnDumpCol> byGroup = dump(*operands.GetOperand(0).Operand, keys);
    const std::vector<TColumnDumpCol> byEnterprise = dump(*operands.GetOperand(1).Operand, keys);
    ASSERT_EQ(byGroup.size(), 5u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(byGroup[k].Header);
        EXPECT_EQ(byGroup[k].Rows, byEnterprise[k].Rows);
        EXPECT_GT(byGroup[k].MaxValue(), 0.0f);
    }
    for (std::size_t k = 3; k < 5; ++k) {
        const std::string root = byGroup[k].Header.substr(0, byGroup[k].Header.find('.'));
        EXPECT_EQ(byGroup[k].Rows, std::vector<std::string>(12, root + " not found"));
    }
}

}  // namespace
}  // namespace verdane::test
