/*
 * Checks the sale charges of a stock class: three groups of purchase, store and works amounts plus
 * a single kill charge. valuesOf() flattens a TSaleCharges into a plain Values, and expectValues()
 * compares that with a literal, so each test states its whole expected content in one line. On top
 * of these helpers the tests cover the child tables, scaling, the legacy body in its newer and
 * older layouts, and the tagged and JSON forms.
 */
#include "stock/SaleCharges.h"

#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace verdane::test {
namespace {

// The arrays hold purchase, store and works in that order. Member order matters, since the tests
// fill this struct by position: commission, headage, kill, transport.
struct Values {
    float commission[3];
    float headage[3];
    float kill;
    float transport[3];
};

Values valuesOf(const TSaleCharges& c) {
    return {{c.Commission().Purchase(), c.Commission().Store(), c.Commission().Works()},
            {c.Headage().Purchase(), c.Headage().Store(), c.Headage().Works()},
            c.KillCharge(),
            {c.Transport().Purchase(), c.Transport().Store(), c.Transport().Works()}};
}

void expectValues(const TSaleCharges& c, const Values& v) {
    const Values got = valuesOf(c);
    // One index walks the three groups together, with 0 for purchase, 1 for store and 2 for works;
    // the trace prints it when a check fails.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(got.commission[i], v.commission[i]);
        EXPECT_FLOAT_EQ(got.headage[i], v.headage[i]);
        EXPECT_FLOAT_EQ(got.transport[i], v.transport[i]);
    }
    EXPECT_FLOAT_EQ(got.kill, v.kill);
}

class SaleChargesTest : public ::testing::Test {
protected:
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
};

TEST_F(SaleChargesTest, NewChargesAreZeroAndHaveTheirChildren) {
    TSaleCharges c(nullptr);
    expectValues(c, Values{{0, 0, 0}, {0, 0, 0}, 0, {0, 0, 0}});
    const char* names[] = {"Name", "Commission", "Headage", "KillCharge", "Transport"};
    ASSERT_EQ(c.ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.GetChildName(i), names[i]);
        // Child IDs equal the positions, counted from 0 with Name first. Inserting a child in the
        // middle would shift the IDs of those after it.
        EXPECT_EQ(c.GetChildID(i), i);
    }
    TSaleChargeItem item(nullptr);
    const char* itemNames[] = {"Name", "Purchase", "Store", "Works"};
    ASSERT_EQ(item.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(item.GetChildName(i), itemNames[i]);
        EXPECT_EQ(item.GetChildID(i), i);
    }
}

TEST_F(SaleChargesTest, ScaleMultipliesEveryChargeCommissionsToo) {
    struct Row {
        const char* name;
        float transport, storeCommission, kill;
        float proportion;
    } rows[] = {
        {"beef built-in doubled", 12, 5.5f, 32.35f, 2},
        {"sheep built-in halved", 1.5f, 5.5f, 2, 0.5f},
        {"deer built-in zeroed", 7.5f, 5.5f, 16, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSaleCharges c(nullptr);
        c.Transport().SetPurchase(row.transport);
        c.Commission().SetStore(row.storeCommission);
        c.SetKillCharge(row.kill);
        c.Headage().SetWorks(3);
        c.Scale(row.proportion);
        // Each row sets one amount per group, and the zeros beside them must stay zero. For the
        // beef row, 5.5 becomes 11, 3 becomes 6, 32.35 becomes 64.7 and 12 becomes 24.
        const float p = row.proportion;
        expectValues(c, Values{{0, row.storeCommission * p, 0},
                               {0, 0, 3 * p},
                               row.kill * p,
                               {row.transport * p, 0, 0}});
    }
    TSaleCharges beef(nullptr);
    beef.Transport().SetPurchase(12);
    beef.Commission().SetStore(5.5f);
    beef.SetKillCharge(32.35f);
    beef.Scale(2);
    // 11 and 24 are exact as floats and are compared for equality; 64.7 is not, so it gets the
    // tolerant comparison.
    EXPECT_EQ(beef.Commission().Store(), 11.0f);
    EXPECT_EQ(beef.Transport().Purchase(), 24.0f);
    EXPECT_FLOAT_EQ(beef.KillCharge(), 64.7f);
}

TEST_F(SaleChargesTest, LegacyBodyIsTenMoneyValues) {
    TSaleCharges c(nullptr);
    // The numbers 1 to 10 follow the order of the legacy body, so the loop below can write the
    // expected bytes by counting. Two fields swapped in the writer would show as two numbers out
    // of order.
    c.Commission().SetPurchase(1);
    c.Commission().SetStore(2);
    c.Commission().SetWorks(3);
    c.Headage().SetPurchase(4);
    c.Headage().SetStore(5);
    c.Headage().SetWorks(6);
    c.SetKillCharge(7);
    c.Transport().SetPurchase(8);
    c.Transport().SetStore(9);
    c.Transport().SetWorks(10);
    MemoryStream s;
    c.WriteStream(s);
    // Each money value: its currency (one byte, NZD = 1) and the amount.
    MemoryStream expected;
    for (int v = 1; v <= 10; ++v) {
        expected.WriteUInt8(1);
        expected.WriteSingle(static_cast<float>(v));
    }
    EXPECT_EQ(s.AsString(), expected.AsString());

    TSaleCharges back(nullptr);
    s.Seek(0);
    back.ReadStream(s);
    expectValues(back, Values{{1, 2, 3}, {4, 5, 6}, 7, {8, 9, 10}});

    // Files before money kept its currency hold the amounts alone, in New Zealand dollars.
    MemoryStream old;
    // Ten singles without a currency byte, 40 bytes in all, valued 0.5 to 5. The seventh, 3.5, is
    // the kill charge.
    for (int v = 1; v <= 10; ++v) old.WriteSingle(static_cast<float>(v) / 2);
    // Stays in force until the end of the test, so the reads that expect the newer layout have to
    // come before it.
    ReadingFileScope scope;
    scope.SetVersion(6300);
    TSaleCharges oldBack(nullptr);
    old.Seek(0);
    oldBack.ReadStream(old);
    // Nothing may be left over. A reader that looked for currency bytes here would lose its place
    // among the amounts.
    EXPECT_EQ(old.Remaining(), 0u);
    expectValues(oldBack, Values{{0.5f, 1, 1.5f}, {2, 2.5f, 3}, 3.5f, {4, 4.5f, 5}});
}

TEST_F(SaleChargesTest, TaggedAndJSONFormsRoundTrip) {
    TSaleCharges c(nullptr);
    c.Commission().SetStore(5.5f);
    c.Transport().SetPurchase(1.5f);
    c.SetKillCharge(2);
    MemoryStream tagged;
    c.WriteStream2(tagged);
    const std::string json = c.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    // Name is a child of both types, yet it does not appear in the JSON of charges that were given
    // no name.
    EXPECT_FALSE(parsed.contains("name"));
    EXPECT_FALSE(parsed["commission"].contains("name"));
    EXPECT_FLOAT_EQ(parsed["commission"]["store"].get<float>(), 5.5f);
    EXPECT_FLOAT_EQ(parsed["transport"]["purchase"].get<float>(), 1.5f);
    EXPECT_FLOAT_EQ(parsed["killCharge"].get<float>(), 2.0f);

    // Form 0 reads the tagged stream and form 1 the JSON text; both have to give the same charges.
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form);
        TSaleCharges back(nullptr);
        if (form == 0) {
            tagged.Seek(0);
            back.ReadStream2(tagged);
        } else {
            MemoryStream text(json);
            back.ReadJSON(text);
        }
        expectValues(back, Values{{0, 5.5f, 0}, {0, 0, 0}, 2, {1.5f, 0, 0}});
        // Writing the result again and comparing the text catches a difference in a field that
        // Values does not cover.
        EXPECT_EQ(back.ToJSON(), json);
    }
}

}  // namespace
}  // namespace verdane::test
