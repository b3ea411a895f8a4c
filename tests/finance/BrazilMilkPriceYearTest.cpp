/*
 * Checks a season of Brazilian milk prices made of four band lists, by month, protein, fat and
 * volume, in which a band has a lower bound, a caption and a price. Fill helpers give bands
 * recognisable prices and check helpers compare bounds, captions and prices, so a new season and
 * one read back from legacy, tagged or JSON form face the same expectations. A season is filled
 * and its prices are checked under the same display currency. The last test feeds the legacy
 * reader shortened and altered bytes and prices milk with whatever it accepts.
 */
#include "finance/BrazilMilkPriceYear.h"

#include "../Common/HostileInput.h"
#include "Common/FileVersion.h"
#include "finance/BrazilAdjustment.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Both members last for one test: the clock stands at 15 December 2026 and amounts are in
// Brazilian reais. A test that needs another currency nests a second guard in an inner scope.
class BrazilMilkPriceYearTest : public ::testing::Test {
protected:
    ClockOverride clock{EncodeDate(2026, 12, 15)};
    DisplayCurrencyGuard currency{TCurrency::cBRL};
};

// Band i of a list priced i / 1000.
void priceByIndex(TBrazilAdjustmentList& list) {
    // A different price for each band lets a total reveal which band was chosen: band 10 costs
    // 0.010 and band 9 costs 0.009.
    for (int i = 0; i < list.Count(); ++i)
        list.GetAdjustment(i)->SetPrice(static_cast<float>(i) / 1000.0f);
}

// A measure equal to a bound stays in the band below, because the bound has to be exceeded. A
// measure under the first bound still gets band 0, and one far above the last bound gets the last
// band.
TEST_F(BrazilMilkPriceYearTest, TheLastBoundTheMeasureExceedsPricesTheMilk) {
    TBrazilMilkPriceYear season(nullptr);
    priceByIndex(season.Fat());
    priceByIndex(season.Volume());
    // The measure is kg per 100 litres, so 20.5 kg in 1000 litres is 2.05, which exceeds 2.0 but
    // not 2.1 and gives band 0. Exactly 3.0 does not exceed the bound of band 10 and falls to band
    // 9, whose bound is 2.9.
    const struct {
        const char* name;
        float kg;
        float volume;
        int band;
    } percentages[] = {
        {"3.05 kg per 100 litres", 3.05f, 100.0f, 10},
        {"exactly 3.0", 3.0f, 100.0f, 9},
        {"1.5, below every bound", 1.5f, 100.0f, 0},
        {"exactly 2.0", 2.0f, 100.0f, 0},
        {"2.05", 20.5f, 1000.0f, 0},
        {"2.15", 2.15f, 100.0f, 1},
        {"far above 5.0", 9.0f, 100.0f, 30},
    };
    for (const auto& row : percentages) {
        SCOPED_TRACE(row.name);
        // The total is the volume times the band's price, not the kg times the price: 3.05 kg in
        // 100 litres gives 100 * 0.010 = 1.0.
        EXPECT_EQ(season.Fat().PriceTot1(row.kg, row.volume),
                  row.volume * season.Fat().GetAdjustment(row.band)->Price());
    }
    // Without litres there is no percentage to work out, and the total is zero instead of the
    // result of a division by zero.
    EXPECT_EQ(season.Fat().PriceTot1(12.0f, 0.0f), 0.0f);

    // The measure here is litres a day: 2400 over 30 days is 80, which does not exceed the bound
    // of 80 and stays in band 0. 300000 over 30 days is exactly 10000, so it gets band 28 with
    // bound 9000, while one litre a day more reaches band 29.
    const struct {
        const char* name;
        float volume;
        int days;
        int band;
    } volumes[] = {
        {"80 a day", 2400.0f, 30, 0},       {"80.5 a day", 2415.0f, 30, 1},
        {"20000 a day", 600000.0f, 30, 30}, {"below every bound", 300.0f, 30, 0},
        {"10000 a day", 300000.0f, 30, 28}, {"10001 a day", 300030.0f, 30, 29},
        {"10251 a day", 307530.0f, 30, 30},
    };
    for (const auto& row : volumes) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(season.Volume().PriceTot2(row.volume, row.days),
                  row.volume * season.Volume().GetAdjustment(row.band)->Price());
    }
    // Zero days has to give zero as well, since the daily volume divides by the days.
    EXPECT_EQ(season.Volume().PriceTot2(2400.0f, 0), 0.0f);
    // A list left empty has no band.
    TBrazilAdjustmentList empty(nullptr);
    EXPECT_EQ(empty.PriceTot1(3.0f, 100.0f), 0.0f);
    EXPECT_EQ(empty.PriceTot2(100.0f, 1), 0.0f);
}

void expectLabelled(const TBrazilMilkPriceYear& season) {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The lower limits on the counts guard the indexing below. A failed ASSERT leaves only this
    // helper, so the calling test goes on.
    ASSERT_GE(season.Months().Count(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(season.Months().GetAdjustment(i)->Minimum(), static_cast<float>(i + 1));
        EXPECT_EQ(season.Months().GetAdjustment(i)->Caption(), months[i]);
    }
    // Fat and protein share one scale: band i starts at 2.0 + i / 10 and its caption ends 0.09
    // higher, so band 3 reads "2.30 - 2.39". The last band is captioned in the same way although
    // it also prices everything above 5.09.
    const struct {
        int band;
        float minimum;
        const char* caption;
    } percentages[] = {{0, 2.0f, "2.00 - 2.09"},  {1, 2.1f, "2.10 - 2.19"},
                       {3, 2.3f, "2.30 - 2.39"},  {10, 3.0f, "3.00 - 3.09"},
                       {29, 4.9f, "4.90 - 4.99"}, {30, 5.0f, "5.00 - 5.09"}};
    for (const TBrazilAdjustmentList* list : {&season.Protein(), &season.Fat()}) {
        ASSERT_GE(list->Count(), 31);
        for (const auto& row : percentages) {
            SCOPED_TRACE(row.band);
            EXPECT_EQ(list->GetAdjustment(row.band)->Minimum(), row.minimum);
            EXPECT_EQ(list->GetAdjustment(row.band)->Caption(), row.caption);
        }
    }
    // The steps are uneven: after 79 and 80 they are 50 wide from 100 to 1000, then 1000 wide up
    // to 10000, and the last is 250. The caption is the bound alone as a whole number, not a
    // range.
    const float volumes[31] = {79,   80,   100,  150,  200,  250,  300,  350,   400,  450,  500,
                               550,  600,  650,  700,  750,  800,  850,  900,   950,  1000, 2000,
                               3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 10250};
    ASSERT_GE(season.Volume().Count(), 31);
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(season.Volume().GetAdjustment(i)->Minimum(), volumes[i]);
        EXPECT_EQ(season.Volume().GetAdjustment(i)->Caption(),
                  std::to_string(static_cast<int>(volumes[i])));
    }
}

TEST_F(BrazilMilkPriceYearTest, ANewSeasonHasItsBandsLabelled) {
    TBrazilMilkPriceYear season(nullptr);
    EXPECT_EQ(season.Months().Count(), 12);
    EXPECT_EQ(season.Protein().Count(), 31);
    EXPECT_EQ(season.Fat().Count(), 31);
    EXPECT_EQ(season.Volume().Count(), 31);
    expectLabelled(season);
    EXPECT_EQ(season.PriceType(), TMilkPriceType::mpBrazil);
    EXPECT_EQ(season.QAString(), "??");
    EXPECT_EQ(season.ValueAddLabel(), "Value Add");
    const char* children[] = {
        "Name",   "DairyNZLevy", "Year", "Premiums", "LifetimeID", "BasePriceNotUsed",
        "Months", "Protein",     "Fat",  "Volume"};
    // The identifiers do not follow the positions: LifetimeID sits at position 4 with 99, and the
    // children after it carry on from 4, so Volume at position 9 has 8.
    const std::int32_t ids[] = {0, 1, 2, 3, 99, 4, 5, 6, 7, 8};
    ASSERT_EQ(season.ChildCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(season.GetChildName(i), children[i]);
        EXPECT_EQ(season.GetChildID(i), ids[i]);
    }
    // A list used on its own appends a band with the given bound and no caption, so captions come
    // from the season and not from the list.
    TBrazilAdjustmentList list(nullptr);
    TBrazilAdjustment* added = list.AddAdj(7.5f);
    EXPECT_EQ(added->Minimum(), 7.5f);
    EXPECT_EQ(list.Last(), added);
    EXPECT_EQ(added->Caption(), "");
}

TEST_F(BrazilMilkPriceYearTest, BandColoursFollowTheSignOfThePrice) {
    const struct {
        float price;
        TColor color;
        TColor text;
    } rows[] = {{-0.0042f, RGB(174, 174, 255), RGB(255, 0, 0)},
                {0.0f, RGB(255, 255, 0), RGB(0, 0, 255)},
                {0.077f, RGB(221, 218, 210), clBlack}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.price);
        TBrazilAdjustment band(nullptr);
        band.SetPrice(row.price);
        EXPECT_EQ(band.Color(), row.color);
        EXPECT_EQ(band.TextColor(), row.text);
    }
}

// Fat and Volume get a price in one band only, one of them negative, so a read that shifts bands
// or drops the sign shows up in expectPrices.
void fillPrices(TBrazilMilkPriceYear& season) {
    season.SetName("Brazil 2013");
    season.SetYear(2013);
    season.SetBasePriceNotUsed(0.3f);
    priceByIndex(season.Months());
    priceByIndex(season.Protein());
    season.Fat().GetAdjustment(4)->SetPrice(-0.0252f);
    season.Volume().GetAdjustment(30)->SetPrice(0.136f);
}

// The flag says whether the form that was read carries the base price. When it does not, a new
// season's zero is expected.
void expectPrices(const TBrazilMilkPriceYear& season, bool basePrice) {
    EXPECT_EQ(season.OldName(), "Brazil 2013");
    EXPECT_EQ(season.BasePriceNotUsed(), basePrice ? 0.3f : 0.0f);
    // Exact comparison works here: dividing 11 by 1000 in float rounds to the same value as the
    // literal 0.011f.
    EXPECT_EQ(season.Months().GetAdjustment(11)->Price(), 0.011f);
    EXPECT_EQ(season.Protein().GetAdjustment(30)->Price(), 0.030f);
    EXPECT_EQ(season.Fat().GetAdjustment(4)->Price(), -0.0252f);
    EXPECT_EQ(season.Volume().GetAdjustment(30)->Price(), 0.136f);
    expectLabelled(season);
}

// Every bound and caption is unset, so a read must set them again.
void unlabel(TBrazilMilkPriceYear& season) {
    for (TBrazilAdjustmentList* list :
         {&season.Months(), &season.Protein(), &season.Fat(), &season.Volume()})
        for (int i = 0; i < list->Count(); ++i) {
            list->GetAdjustment(i)->SetMinimum(-1.0f);
            list->GetAdjustment(i)->SetCaption("x");
        }
}

TEST_F(BrazilMilkPriceYearTest, EveryFormRoundTripsAndLabelsTheBandsAgain) {
    TBrazilMilkPriceYear source(nullptr);
    fillPrices(source);

    MemoryStream legacy;
    source.WriteStream(legacy);
    TBrazilMilkPriceYear fromLegacy(nullptr);
    unlabel(fromLegacy);
    // The reader has to use up every byte, and writing the copy again has to give the same bytes,
    // which also covers fields that expectPrices does not look at.
    MemoryStream legacyIn(legacy.Bytes());
    fromLegacy.ReadStream(legacyIn);
    EXPECT_EQ(legacyIn.Position(), legacyIn.Size());
    expectPrices(fromLegacy, true);
    MemoryStream legacyAgain;
    fromLegacy.WriteStream(legacyAgain);
    EXPECT_EQ(legacyAgain.Bytes(), legacy.Bytes());
    // No version gates: an old file's body is laid out alike, with bare amounts before 6386.
    MemoryStream old;
    old.WriteInt32(0);
    old.WriteSingle(0.5f);
    // Each list is its count followed by one bare amount per band, in the order months, protein,
    // fat, volume.
    for (const int count : {12, 31, 31, 31}) {
        old.WriteInt32(count);
        for (int i = 0; i < count; ++i) old.WriteSingle(0.25f);
    }
    TBrazilMilkPriceYear fromOld(nullptr);
    {
        DisplayCurrencyGuard nzd(TCurrency::cNZD);
        // Version 6360 lies below 6386, so the reader takes each amount as a plain single without
        // a currency beside it.
        ReadingFileScope scope;
        scope.SetVersion(6360);
        MemoryStream oldIn(old.Bytes());
        fromOld.ReadStream(oldIn);
        EXPECT_EQ(oldIn.Position(), oldIn.Size());
        EXPECT_EQ(fromOld.BasePriceNotUsed(), 0.5f);
        EXPECT_EQ(fromOld.Volume().GetAdjustment(30)->Price(), 0.25f);
    }
    expectLabelled(fromOld);

    MemoryStream tagged;
    source.WriteStream2(tagged);
    TBrazilMilkPriceYear fromTagged(nullptr);
    unlabel(fromTagged);
    MemoryStream taggedIn(tagged.Bytes());
    fromTagged.ReadStream2(taggedIn);
    expectPrices(fromTagged, true);
    // The tagged form carries the lifetime identifier, so the copy has to end up with the source's
    // and not one of its own.
    EXPECT_EQ(fromTagged.LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());

    std::string json;
    {
        // JSON holds amounts in New Zealand dollars, which the farm's rates convert; a season
        // priced in that currency needs none.
        DisplayCurrencyGuard nzd(TCurrency::cNZD);
        // A second source is needed because the first was filled while the display currency was
        // reais.
        TBrazilMilkPriceYear nzdSource(nullptr);
        fillPrices(nzdSource);
        json = nzdSource.ToJSON();
        EXPECT_FALSE(nlohmann::json::parse(json).contains("basePriceNotUsed"));
        EXPECT_TRUE(nlohmann::json::parse(json).contains("volume"));
        TBrazilMilkPriceYear fromJSON(nullptr);
        unlabel(fromJSON);
        MemoryStream text(json);
        fromJSON.ReadJSON(text);
        // The base price is left out of the JSON, hence false here.
        expectPrices(fromJSON, false);
        EXPECT_EQ(fromJSON.ToJSON(), json);
        EXPECT_NE(nzdSource.ToXML("Season").find("<protein>"), std::string::npos);
    }
}

TEST_F(BrazilMilkPriceYearTest, DamagedBodiesAreFileErrors) {
    TBrazilMilkPriceYear source(nullptr);
    fillPrices(source);
    MemoryStream legacy;
    source.WriteStream(legacy);
    const std::vector<std::uint8_t> bytes = legacy.Bytes();
    // Every proper prefix is tried, from no bytes at all to one byte short of the whole body. Each
    // cut gets a new season, so nothing left by an earlier failed read can hide a missing error.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        MemoryStream cut(std::vector<std::uint8_t>(
            bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        TBrazilMilkPriceYear season(nullptr);
        EXPECT_THROW(season.ReadStream(cut), FileError) << length;
        // Stops at the first bad length, as the later ones would mostly repeat the same message.
        if (::testing::Test::HasFailure()) return;
    }
    const auto read = [](MemoryStream& s) {
        TBrazilMilkPriceYear season(nullptr);
        season.ReadStream(s);
        // Altered counts or bounds may still be readable, so pricing runs on the result too and
        // must cope with lists of unusual length or content.
        season.Fat().PriceTot1(3.0f, 100.0f);
        season.Volume().PriceTot2(100.0f, 1);
    };
    feedMutations(bytes, read, 5, 300);
    feedBinaryGarbage(read, 7, 500);
}

}  // namespace
}  // namespace verdane::test
