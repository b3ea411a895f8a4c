/*
 * Saves a price set in its legacy stream, tagged stream and JSON forms and reads it back into a
 * set of a second farm. The fixture holds both sets; edit() changes one and expectEdited() looks
 * for those changes in the other, so a save, a rewind and a read lie between the two. Further
 * tests build an old file body by hand, cut stored bodies short, and check which dated values a
 * tagged save drops. Some reads compare with the live source set, so the source must still hold
 * the values it had when it was saved.
 */
#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "Common/MonthCodeSeries.h"
#include "Common/MonthlyCashSingle.h"
#include "Common/SharedTypes.h"
#include "PriceStandIns.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BullPrices.h"
#include "stock/DairyPrices.h"
#include "stock/DeerPrices.h"
#include "stock/Price.h"
#include "stock/PrimePrices.h"
#include "stock/SaleChargeItem.h"
#include "stock/SaleCharges.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/SheepPrices.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace verdane::test {
namespace {

class PriceStoredFormsTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the farms and price sets and destroyed after them. The
    // money values in these tests are therefore set and read while NZD is the display currency.
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TPriceFarm farm;
    // A reference to an item made by the farm's schedules, with dairy referring to a group inside
    // it. Members are initialised from top to bottom, so farm, set and dairy must keep this order.
    TPrice& set = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TDairyPrices& dairy = set.StockPrices().Dairy();
    // A second farm, so that a value can reach copy only through the stored bytes and not through
    // state shared by sets of one farm.
    TPriceFarm other;
    TPrice& copy = *static_cast<TPrice*>(other.Schedules().AddItem());

    // Touches each kind of stored value at least once: flags, dated series, long-term months,
    // charges, overrides and increment bands. A new kind of field needs a line here and a matching
    // one in expectEdited().
    void edit() {
        set.SetName("Edited");
        set.SetSystem(true);
        dairy.SetIndicator(202011, 6.0f);
        dairy.SetRawMarket(202102, 1.2f);
        dairy.SetSeasonal(202103, 0.9f);
        dairy.SetBaseIndicator(3.75f);
        dairy.SetLTSeasonal(4, 0.8f);
        dairy.Charges().Headage().SetStore(2.5f);
        dairy.R2Heifer()->SetRelativity(202012, 1.7f);
        // An override of zero is a real price. It has to come back as present with the value 0,
        // not as no override.
        dairy.R2Heifer()->SetPriceOverride(202101, 0.0f);
        dairy.R2Heifer()->SetLTRelativity(5, 0.66f);
        dairy.R2Heifer()->SetLTPriceOverride(6, 4.4f);
        dairy.WorksCow()->Increments()->SetMinCwt(2, 180.0f);
        dairy.WorksCow()->Increments()->SetIncrement(3, 0.3f);
        set.StockPrices().Sheep().GetClassByIndex(3)->SetLTRelativity(2, 0.5f);
    }

    // The edits of edit(), read back from another set.
    void expectEdited(TPrice& back, bool withOtherGroups) {
        // Derived values such as the indicator are compared with the live source group, since
        // edit() never sets them as such; plain values are compared with the literals that edit()
        // used. Months before, at and after each edited month are read, so a change that lands in
        // the wrong month shows too.
        TDairyPrices& d = back.StockPrices().Dairy();
        EXPECT_EQ(back.Name(), "Edited");
        EXPECT_TRUE(back.System());
        for (std::int32_t c : {202010, 202011, 202012, 202102, 202103, 202107})
            EXPECT_EQ(d.GetIndicator(c), dairy.GetIndicator(c)) << c;
        EXPECT_EQ(d.BaseIndicator(), 3.75f);
        EXPECT_EQ(d.GetLTSeasonal(4), dairy.GetLTSeasonal(4));
        EXPECT_EQ(d.Charges().Headage().Store(), 2.5f);
        EXPECT_EQ(d.R2Heifer()->GetRelativity(202012), 1.7f);
        EXPECT_TRUE(d.R2Heifer()->GetHasPriceOverride(202101));
        EXPECT_EQ(d.R2Heifer()->GetPricePerKg(202101), 0.0f);
        EXPECT_EQ(d.R2Heifer()->GetLTRelativity(5), 0.66f);
        EXPECT_EQ(d.R2Heifer()->GetLTPriceOverride(6), 4.4f);
        // Stops this helper if the band count is wrong, because the next lines fetch bands 2 and 3
        // by position.
        ASSERT_EQ(d.WorksCow()->Increments()->Count(), 5);
        EXPECT_EQ(d.WorksCow()->Increments()->GetIncrement(2)->MinCwt(), 180.0f);
        EXPECT_EQ(d.WorksCow()->Increments()->GetIncrement(3)->Increment(), 0.3f);
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(d.Bobby()->GetLTRelativity(m), dairy.Bobby()->GetLTRelativity(m));
        // False for JSON, which carries the dairy group alone, so the sheep edit cannot arrive
        // that way.
        if (withOtherGroups) {
            EXPECT_EQ(back.StockPrices().Sheep().GetClassByIndex(3)->GetLTRelativity(2), 0.5f);
        }
    }
};

TEST_F(PriceStoredFormsTest, TaggedRoundTrip) {
    edit();
    MemoryStream s;
    set.WriteStream2(s);
    // Size() has to predict the exact byte count that WriteStream2() produces.
    EXPECT_EQ(s.Size(), set.Size());
    s.Seek(0);
    copy.ReadStream2(s);
    expectEdited(copy, true);
    EXPECT_EQ(copy.PriceCal().Display()->Start1Code(), set.PriceCal().Display()->Start1Code());
}

// The other groups are left out of the text altogether, not written empty. Within dairy,
// increments appear just for a class that has them: class0 does and class3 does not.
TEST_F(PriceStoredFormsTest, JSONHoldsOnlyTheDairyGroup) {
    edit();
    const std::string json = set.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["name"], "Edited");
    ASSERT_TRUE(parsed.contains("stockPrices"));
    EXPECT_TRUE(parsed["stockPrices"].contains("dairy"));
    for (const char* key : {"bull", "deer", "prime", "sheep"})
        EXPECT_FALSE(parsed["stockPrices"].contains(key));
    EXPECT_TRUE(parsed["stockPrices"]["dairy"].contains("class9"));
    EXPECT_TRUE(parsed["stockPrices"]["dairy"]["class0"].contains("increments"));
    EXPECT_FALSE(parsed["stockPrices"]["dairy"]["class3"].contains("increments"));
    MemoryStream text(json);
    copy.ReadJSON(text);
    expectEdited(copy, false);
    EXPECT_FALSE(set.ToXML("Price").empty());
}

TEST_F(PriceStoredFormsTest, LegacyRoundTripClearsTheOtherGroups) {
    edit();
    // With auto set, Name() gives "Auto-Edited". The flag is cleared on both sets after the read
    // so that the remaining checks look at two ordinary sets.
    set.SetAuto(true);
    MemoryStream s;
    set.WriteStream(s);
    s.Seek(0);
    copy.ReadStream(s);
    // The reader must use up the whole body. A field skipped or read twice would leave the
    // position short of the end or throw.
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_TRUE(copy.Auto());
    EXPECT_EQ(copy.Name(), "Auto-Edited");
    set.SetAuto(false);
    copy.SetAuto(false);
    TDairyPrices& d = copy.StockPrices().Dairy();
    // The dairy indicator class has its relativities reset.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(d.WorksBull()->GetLTRelativity(m), 1.0f);
    EXPECT_EQ(d.R2Heifer()->GetRelativity(202012), 1.7f);
    EXPECT_EQ(d.R2Heifer()->GetLTPriceOverride(6), 4.4f);
    EXPECT_EQ(d.WorksCow()->Increments()->GetIncrement(3)->Increment(), 0.3f);
    for (TStockPriceGroup* g : std::initializer_list<TStockPriceGroup*>{
             &copy.StockPrices().Bull(), &copy.StockPrices().Deer(), &copy.StockPrices().Prime(),
             &copy.StockPrices().Sheep()})
        for (int i = 0; i < g->Count(); ++i) {
            // The legacy read leaves the classes of the four other groups in place but without
            // caption or increment bands. Classes that have no increment list return null here and
            // are passed over.
            const TStockPriceClass& c = *g->GetClassByIndex(i);
            EXPECT_EQ(c.Caption(), "");
            if (c.Increments()) {
                EXPECT_EQ(c.Increments()->Count(), 0);
            }
        }
    // Their long-term relativities stay as read.
    EXPECT_EQ(copy.StockPrices().Sheep().GetClassByIndex(3)->GetLTRelativity(2), 0.5f);
    // The display range follows the farm's.
    EXPECT_EQ(copy.PriceCal().Display()->Start1Code(), other.Cal().Display()->Start1Code());
}

TEST_F(PriceStoredFormsTest, ClassVersionGates) {
    // A store class: relativities, then (after 6353) overrides and long-term relativities, then
    // (after 6359) long-term overrides, the amounts alone before 6386.
    MemoryStream empty;
    TMonthlySingle series(nullptr);
    series.WriteStream(empty);
    // The bytes of a series with no entries, used below as the body of both the relativities and
    // the overrides.
    const std::vector<std::uint8_t> none = empty.Bytes();
    struct Case {
        std::int16_t version;
        bool overrides;
        bool ltOverrides;
    };
    // The rows run from oldest to newest and share one target. The 2.0 overrides are stored in the
    // last pass only, so the earlier passes can still expect 0.
    for (const Case& c :
         {Case{6350, false, false}, Case{6355, true, false}, Case{6360, true, true}}) {
        MemoryStream s;
        s.Write(none.data(), none.size());
        if (c.overrides) {
            s.Write(none.data(), none.size());
            for (int m = 1; m <= 12; ++m) s.WriteSingle(0.1f * static_cast<float>(m));
        }
        if (c.ltOverrides)
            for (int m = 1; m <= 12; ++m) s.WriteSingle(2.0f);
        // Declared inside the loop, so each version's scope ends with its own pass.
        ReadingFileScope scope;
        scope.SetVersion(c.version);
        s.Seek(0);
        TStockPriceClass& target = *copy.StockPrices().Dairy().MABull();
        // A marker value. Version 6350 holds no long-term relativities, so 9 must survive the
        // read; the later versions replace it with 0.1f * 7, which rounds to the same float as
        // 0.7f and can be compared exactly.
        target.SetLTRelativity(7, 9.0f);
        target.ReadStream(s);
        EXPECT_EQ(s.Position(), s.Size()) << c.version;
        EXPECT_EQ(target.GetLTRelativity(7), c.overrides ? 0.7f : 9.0f) << c.version;
        EXPECT_EQ(target.GetLTPriceOverride(1), c.ltOverrides ? 2.0f : 0.0f) << c.version;
    }
}

// Every prefix of a stored body fails with the file error; the whole set is cut at a stride of
// 5 bytes and at each of its last 64, its dairy group at every byte.
void expectCutsFail(const std::vector<std::uint8_t>& bytes, std::size_t stride,
                    const std::function<void(MemoryStream&)>& read) {
    // The step drops to 1 near the end, where short trailing fields would slip through a wider
    // stride. With 200 bytes and a stride of 5, n runs 0, 5 and so on to 140, then 141, 142 up to
    // 199. The full length is never tried, as that read succeeds.
    for (std::size_t n = 0; n < bytes.size(); n += (n + 64 >= bytes.size() ? 1 : stride)) {
        MemoryStream cut(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
        EXPECT_THROW(read(cut), FileError) << n;
    }
}

TEST_F(PriceStoredFormsTest, ACutStreamGivesTheFileError) {
    edit();
    TPriceFarm target;
    // One target takes all the failing reads in turn, so a read also has to cope with a set left
    // half filled by the one before it.
    auto& into = *static_cast<TPrice*>(target.Schedules().AddItem());
    TDairyPrices& group = into.StockPrices().Dairy();
    MemoryStream legacySet, taggedSet, legacyGroup, taggedGroup;
    set.WriteStream(legacySet);
    set.WriteStream2(taggedSet);
    dairy.WriteStream(legacyGroup);
    dairy.WriteStream2(taggedGroup);
    expectCutsFail(legacySet.Bytes(), 5, [&](MemoryStream& s) { into.ReadStream(s); });
    expectCutsFail(taggedSet.Bytes(), 5, [&](MemoryStream& s) { into.ReadStream2(s); });
    expectCutsFail(legacyGroup.Bytes(), 1, [&](MemoryStream& s) { group.ReadStream(s); });
    expectCutsFail(taggedGroup.Bytes(), 1, [&](MemoryStream& s) { group.ReadStream2(s); });
}

TEST_F(PriceStoredFormsTest, TaggedSaveDropsValuesBeforeTheRun) {
    // The run starts in June 2020: values before May 2020 are dropped, and the values in force in
    // May 2020 are stored there.
    dairy.SetRawIndicator(201911, 3.0f);
    dairy.SetRawMarket(202002, 1.5f);
    dairy.SetSeasonal(202001, 0.5f);
    dairy.SetRawMarket(202007, 1.1f);
    dairy.R1Heifer()->SetRelativity(202003, 2.0f);
    dairy.R1Heifer()->SetRelativity(202008, 2.5f);
    // Taken before any save, because the ordinary save in the second pass changes the source set
    // itself.
    std::vector<float> before;
    for (std::int32_t c = 202005; c <= 202012; ++c)
        before.push_back(dairy.R1Heifer()->GetPricePerKg(c));

    // The reference farm first: an ordinary save drops the values from the set itself.
    for (bool reference : {true, false}) {
        SCOPED_TRACE(reference);
        farm.reference = reference;
        TPriceFarm target;
        auto& back = *static_cast<TPrice*>(target.Schedules().AddItem());
        MemoryStream s;
        set.WriteStream2(s);
        s.Seek(0);
        back.ReadStream2(s);
        TDairyPrices& d = back.StockPrices().Dairy();
        // The month codes stay within one year, so c - 202005 counts 0 to 7 without a gap and
        // serves as the index.
        for (std::int32_t c = 202005; c <= 202012; ++c)
            EXPECT_EQ(d.R1Heifer()->GetPricePerKg(c), before[static_cast<std::size_t>(c - 202005)])
                << c;
        // Values dated before May 2020 survive a reference farm's save and are dropped by an
        // ordinary one. August 2020 lies inside the run and survives both.
        EXPECT_EQ(d.GetHasIndicator(201911), reference);
        EXPECT_EQ(d.GetHasSeasonal(202001), reference);
        EXPECT_EQ(d.R1Heifer()->GetHasRelativity(202003), reference);
        EXPECT_TRUE(d.R1Heifer()->GetHasRelativity(202008));
        // Holds in both passes, although the values set above include none dated May 2020.
        EXPECT_TRUE(d.GetHasIndicator(202005));
    }
}

TEST_F(PriceStoredFormsTest, ATaggedSaveWithoutIndicatorsKeepsTheFlatBase) {
    TPriceFarm target;
    auto& back = *static_cast<TPrice*>(target.Schedules().AddItem());
    MemoryStream s;
    set.WriteStream2(s);
    s.Seek(0);
    back.ReadStream2(s);
    // With nothing dated, each month gives the flat base of 3.5, compared with a small tolerance
    // for rounding. EarliestDataMonth() of 0 then shows that the save did not turn the base into a
    // dated value.
    for (std::int32_t c = 202005; c <= 202012; ++c)
        EXPECT_NEAR(back.StockPrices().Dairy().GetIndicator(c), 3.5f, 1e-6f) << c;
    EXPECT_EQ(back.StockPrices().Dairy().EarliestDataMonth(), 0);
}

TEST_F(PriceStoredFormsTest, OutsideAPriceSetNothingIsDropped) {
    // Built on the farm directly instead of inside a price set. Here a value from January 2019 is
    // kept, where an ordinary save of a set drops one from November 2019.
    TDairyPrices alone(&farm);
    alone.SetRawIndicator(201901, 3.0f);
    MemoryStream s;
    alone.WriteStream2(s);
    s.Seek(0);
    TDairyPrices back(&other);
    back.ReadStream2(s);
    EXPECT_TRUE(back.GetHasIndicator(201901));
}

}  // namespace
}  // namespace verdane::test
