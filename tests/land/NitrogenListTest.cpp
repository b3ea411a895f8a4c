/*
 * Checks how nitrogen applications on a 200 ha block keep their limits, give growth and cost, and
 * pass through the stored forms. The fixture's add makes an application through the list and sets
 * its date, area and rate. Setting a total amount on the list goes the other way: it creates
 * applications when none fit and scales the rates of those that do. Stored forms are written from
 * one block and read into another, after which ResolvePaddocks has to link the applications to the
 * paddocks of the new block. Bodies of old versions are built by hand and read under a version set
 * for that read.
 */
#include "land/NitrogenList.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/StoredValueError.h"
#include "LandTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/General.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "land/CropList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A 200 ha block in a run and display of June 2019 to May 2020.
class NitrogenListTest : public ::testing::Test {
protected:
    NitrogenListTest() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
    }
    TNitrogenList& list() { return block.Nitrogen(); }
    // The date is set before the area because the area is limited by the pasture free on the days
    // of the response. In this order the limit is judged over the application's own days.
    TNitrogen& add(double first, float area, float rate = 40.0f) {
        auto& added = *static_cast<TNitrogen*>(list().AddItem());
        added.SetDate1(first);
        added.SetArea(area);
        added.SetRate(rate);
        return added;
    }
    // These bodies carry no version of their own, so the scope has to supply it before ReadStream.
    // The check on the remaining bytes shows that the reader took exactly the fields of that
    // version; it is not reached when the read throws.
    void readLegacy(std::int16_t version, const Bytes& body, TNitrogenList& into) {
        MemoryStream s = body.stream();
        ReadingFileScope scope;
        scope.SetVersion(version);
        into.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
    }

    // Declared ahead of block, whose initialiser adds the block to this farm.
    LandFarm land;
    TPastoralBlock& block = land.addBlock("North", 200.0f);
};

TEST_F(NitrogenListTest, ANewApplicationHasItsDefaultsAndTheirGrowth) {
    auto& first = *static_cast<TNitrogen*>(list().AddItem());
    EXPECT_EQ(first.Name(), "Nitrogen");
    EXPECT_EQ(static_cast<TNitrogen*>(list().AddItem())->Name(), "Nitrogen 2");
    EXPECT_EQ(first.Code(), 'N');
    EXPECT_EQ(first.Rate(), 40.0f);
    EXPECT_EQ(first.Response(), 10.0f);
    // Both ends count: 30 days of September and 31 of October.
    EXPECT_EQ(first.Days(), 61);
    EXPECT_EQ(first.Date1(), EncodeDate(2019, 9, 1));
    EXPECT_EQ(first.Date2(), EncodeDate(2019, 10, 31));
    EXPECT_EQ(first.FertType(), TFertType::ftUnassigned);
    first.SetArea(1.0f);
    const double day = first.Date1();
    // The response is spread evenly: 40 kg at 10 per kg is 400, and 400 over 61 days is 6.557 a
    // day.
    EXPECT_NEAR(first.GetGrowthOn(day), 6.557f, 0.0005f);
    EXPECT_EQ(first.GetGrowthAreaOn(day), 1.0f);
    // With the first day counted, day + 60 is the last of the 61, and day + 61 already gives
    // nothing.
    EXPECT_NEAR(first.GetGrowthOn(day + 60), 6.557f, 0.0005f);
    EXPECT_EQ(first.GetGrowthOn(day + 61), 0.0f);
    EXPECT_EQ(first.GetGrowthOn(day - 1), 0.0f);
    EXPECT_EQ(first.GetGrowthAreaOn(day + 61), 0.0f);

    // Without nitrogen there is neither growth nor a growth area, yet the stored area and days
    // stay as they were.
    first.SetRate(0.0f);
    EXPECT_EQ(first.GetGrowthOn(day), 0.0f);
    EXPECT_EQ(first.GetGrowthAreaOn(day), 0.0f);
    EXPECT_EQ(first.Area(), 1.0f);
    EXPECT_EQ(first.Days(), 61);
}

TEST_F(NitrogenListTest, WritesKeepTheirLimits) {
    TNitrogen& n = add(EncodeDate(2019, 9, 1), 10.0f);
    // The rows run on one application, and the two setters refuse differently. A rate outside its
    // range becomes 0, while a response outside its range leaves the 99.5 of the first row. A
    // response of 0 is refused too, and 100 is already too high for both.
    const struct {
        const char* name;
        float rate;
        float expectedRate;
        float response;
        float expectedResponse;
    } cases[] = {{"in range", 99.5f, 99.5f, 99.5f, 99.5f},
                 {"zero", 0.0f, 0.0f, 0.0f, 99.5f},
                 {"a hundred", 100.0f, 0.0f, 100.0f, 99.5f},
                 {"negative", -1.0f, 0.0f, -1.0f, 99.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        n.SetRate(c.rate);
        n.SetResponse(c.response);
        EXPECT_EQ(n.Rate(), c.expectedRate);
        EXPECT_EQ(n.Response(), c.expectedResponse);
    }
    // Refused day counts leave the old value.
    for (const std::int32_t refused : {0, 200}) {
        n.SetDays(refused);
        EXPECT_EQ(n.Days(), 61);
    }
    // An end on the first day is a response of one day. An end before it is refused, so the one
    // day stays.
    n.SetDate2(n.Date1());
    EXPECT_EQ(n.Days(), 1);
    n.SetDate2(n.Date1() - 1);
    EXPECT_EQ(n.Days(), 1);

    // The area stays within the pasture the crops leave on any day of the response.
    TFeed& feed =
        *land.farm.Feeds().AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                   80.0f, 70.0f, 45.0f, 18.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    TCrop& crop = block.Crops().AddCrop(feed);
    crop.SetDate1(n.Date1());
    // The crop takes 150 of the 200 ha for 31 of the 61 days. That is enough to hold the area to
    // 50 ha, since the tightest day decides.
    crop.SetDate2(n.Date1() + 30);
    crop.SetArea(150.0f);
    n.SetMapPos1(40.0f);
    n.SetArea(80.0f);
    EXPECT_EQ(n.Area(), 50.0f);
    // Setting the area also clears the map position of 40.
    EXPECT_EQ(n.MapPos1(), 0.0f);
    n.SetArea(-5.0f);
    EXPECT_EQ(n.Area(), 0.0f);
}

TEST_F(NitrogenListTest, ALongTermRunCountsAResponsePastItsEndAtItsStart) {
    // Makes the run end on 31 May 2022. A response of 61 days from 15 May reaches 14 July 2022, so
    // its last 44 days fall past the end.
    land.farm.FarmCal()->Run()->SetCount(36);
    TNitrogen& late = add(EncodeDate(2022, 5, 15), 1.0f);
    // The 44 days past the end return as 1 June to 14 July 2019, so 14 July grows and 15 July does
    // not. The rows of May 2022 bracket the real first day.
    const struct {
        double day;
        bool grows;
    } days[] = {{EncodeDate(2019, 6, 1), true},
                {EncodeDate(2019, 7, 14), true},
                {EncodeDate(2019, 7, 15), false},
                {EncodeDate(2022, 5, 14), false},
                {EncodeDate(2022, 5, 15), true}};
    for (const bool longTerm : {false, true}) {
        land.farm.General().SetLongTerm(longTerm);
        for (const auto& d : days) {
            SCOPED_TRACE(FormatDateTime("d mmm yy", d.day) + (longTerm ? " long" : " short"));
            // Without the long-term setting the days of 2019 do not grow; the date test keeps just
            // the rows of 2022 for that case.
            const bool expected = d.grows && (longTerm || d.day > EncodeDate(2022, 1, 1));
            EXPECT_EQ(late.GetGrowthAreaOn(d.day), expected ? 1.0f : 0.0f);
            EXPECT_EQ(list().GetGrowthOn(d.day) > 0.0f, expected);
        }
    }
}

TEST_F(NitrogenListTest, TotalAmountAddsASeptemberApplicationThenScales) {
    land.addBlock("Out", 0.0f);
    // The list is empty, so one application over the full 200 ha is created: 12000 kg over 200 ha
    // is 60 kg/ha.
    list().SetTotAmount(12000.0f);
    ASSERT_EQ(list().Count(), 1);
    TNitrogen& added = *list().GetNitrogen(0);
    EXPECT_EQ(added.Name(), "1 Sep 19");
    EXPECT_EQ(added.Date1(), EncodeDate(2019, 9, 1));
    EXPECT_EQ(added.Area(), 200.0f);
    EXPECT_EQ(added.Rate(), 60.0f);
    EXPECT_TRUE(added.AutoCreated());
    EXPECT_EQ(list().TotAmount(), 12000.0f);
    // An application now exists, so its rate is scaled and none is added: 15000 over 200 ha is 75.
    list().SetTotAmount(15000.0f);
    EXPECT_EQ(list().Count(), 1);
    EXPECT_EQ(added.Rate(), 75.0f);
    // Compares addresses, to show that the September application was found and not made again.
    EXPECT_EQ(&list().FindOrCreateNitrogen(201909), &added);

    // On 100 ha the rate would be 120 kg N/ha.
    list().Clear();
    block.SetArea(100.0f);
    list().SetTotAmount(12000.0f);
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().GetNitrogen(0)->Area(), 100.0f);
    // A rate of 100 or more is stored as 0, so the application is created with its 100 ha but
    // carries no nitrogen.
    EXPECT_EQ(list().GetNitrogen(0)->Rate(), 0.0f);
}

TEST_F(NitrogenListTest, NonWinterAmountAddsHalfInNovemberAndMarch) {
    // 100 ha at 20 kg/ha puts 2000 kg into July, which counts as winter.
    add(EncodeDate(2019, 7, 10), 100.0f, 20.0f);
    EXPECT_EQ(list().TotAmountWinter(), 2000.0f);
    // Each of the two new applications takes 4000 kg, which over 200 ha is 20 kg/ha.
    list().SetTotAmountNonWinter(8000.0f);
    ASSERT_EQ(list().Count(), 3);
    EXPECT_EQ(list().GetNitrogen(1)->Date1(), EncodeDate(2019, 11, 1));
    EXPECT_EQ(list().GetNitrogen(2)->Date1(), EncodeDate(2020, 3, 1));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(list().GetNitrogen(i)->Area(), 200.0f);
        EXPECT_EQ(list().GetNitrogen(i)->Rate(), 20.0f);
    }
    EXPECT_EQ(list().TotAmountNonWinter(), 8000.0f);
    EXPECT_EQ(list().TotAmountWinter(), 2000.0f);
    // Halving the amount halves the November and March rates to 10. The July application belongs
    // to the winter amount and keeps its 20.
    list().SetTotAmountNonWinter(4000.0f);
    EXPECT_EQ(list().GetNitrogen(1)->Rate(), 10.0f);
    EXPECT_EQ(list().GetNitrogen(0)->Rate(), 20.0f);
}

TEST_F(NitrogenListTest, FertiliserAnalysisInTheComment) {
    // The analysis is the first number after the label, -1 when no label is recognised and 0 when
    // the label has no number. "NPK" and "npk" are recognised, "Npk" is not. With the type
    // unassigned, 46 and 41 count as urea and 12 does not; an assigned type overrides the number.
    // An unreadable comment makes the type unknown in the unassigned row, but not where a type is
    // set.
    const struct {
        const char* comment;
        TFertType type;
        std::int32_t analysis;
        float urea;
        bool unknown;
    } cases[] = {{"NPKS 46:0:0:0", TFertType::ftUnassigned, 46, 1.0f, false},
                 {"NPK 12:10:10", TFertType::ftUnassigned, 12, 0.0f, false},
                 {"Npk 46:0:0", TFertType::ftUnassigned, -1, 0.0f, true},
                 {"npk s: 41", TFertType::ftUnassigned, 41, 1.0f, false},
                 {"NPK", TFertType::ftUnassigned, 0, 0.0f, false},
                 {"NPK 12:10:10", TFertType::ftUrea, 12, 1.0f, false},
                 {"NPKS 46:0:0:0", TFertType::ftOther, 46, 0.0f, false},
                 {"", TFertType::ftOther, -1, 0.0f, false}};
    TNitrogen& n = add(EncodeDate(2019, 9, 1), 10.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comment);
        n.SetComment(c.comment);
        n.SetFertType(c.type);
        EXPECT_EQ(NitrogenAnalysisOf(c.comment), c.analysis);
        EXPECT_EQ(n.UreaProportion(), c.urea);
        EXPECT_EQ(n.UnknownType(), c.unknown);
    }
}

TEST_F(NitrogenListTest, CostsByMonthAndThird) {
    // The three October dates fall in different thirds, and the costs use different decimal
    // places. A sum therefore shows which applications it took in: 123 is the whole of October
    // without November's 4000.
    add(EncodeDate(2019, 10, 5), 10.0f).ActualCost().SetValue(100.0f);
    add(EncodeDate(2019, 10, 15), 10.0f).ActualCost().SetValue(20.0f);
    add(EncodeDate(2019, 10, 25), 10.0f).ActualCost().SetValue(3.0f);
    add(EncodeDate(2019, 11, 15), 10.0f).ActualCost().SetValue(4000.0f);
    EXPECT_EQ(list().GetCostByMonth(201910, 0), 123.0f);
    EXPECT_EQ(list().GetCostByMonth(201910, 2), 20.0f);
    EXPECT_EQ(list().GetCostByMonth(201910, 3), 3.0f);
    EXPECT_EQ(list().Cost(), 4123.0f);

    // The model cost: 400 kg N at the price of the expense year nearest the last day's month.
    TNitrogen& modelled = add(EncodeDate(2020, 5, 20), 10.0f);
    // Runs first because the next line dereferences the plan's expense plan.
    land.farm.ExpensePlans().EnsureDefaultPlans();
    TExpenseYear& year = *land.farm.Plan()->ExpensePlan()->Years().GetNearestByCode(202007);
    year.Model().Nitrogen().SetValue(1.5f);
    EXPECT_EQ(modelled.MonthCode2(), 202007);
    // 10 ha at 40 kg/ha is 400 kg, and 400 at 1.5 is 600.
    EXPECT_EQ(modelled.ModelCost(), 600.0f);
    // With no actual cost set, the best cost is the model cost.
    EXPECT_EQ(modelled.BestCost(), 600.0f);
    // The cost is filed under the month of the first day, May, although its price came from July.
    EXPECT_EQ(list().GetCostByMonth(202005, 0), 600.0f);
    // Before the run there is no cost.
    EXPECT_EQ(add(EncodeDate(2019, 5, 1), 10.0f).ModelCost(), 0.0f);
}

TEST_F(NitrogenListTest, QualityStringAndVisibleOrder) {
    add(EncodeDate(2019, 10, 1), 100.0f, 30.0f).SetName("B");
    add(EncodeDate(2019, 9, 1), 100.0f, 50.0f).SetName("A");
    add(EncodeDate(2019, 10, 1), 100.0f, 10.0f).SetName("Aa");
    // The nitrogen of the three applications over the area of the block: 3000 + 5000 + 1000 is
    // 9000 kg, and over 200 ha that is 45.
    EXPECT_EQ(list().QAString(), "45");
    TAuxList<TNitrogen>& visible = list().Visible();
    ASSERT_EQ(visible.Count(), 3);
    // Ordered by first date, then by name for the two of 1 October; the list itself stays in the
    // order of adding.
    EXPECT_EQ(visible.GetItem(0)->Name(), "A");
    EXPECT_EQ(visible.GetItem(1)->Name(), "Aa");
    EXPECT_EQ(visible.GetItem(2)->Name(), "B");
    // Item 0 is "B". With 10 days it ends before "Aa", so it moves ahead of it although its name
    // sorts later.
    list().GetNitrogen(0)->SetDays(10);
    // The change marks the list in hand as out of date; calling Visible again brings the new
    // order.
    EXPECT_FALSE(visible.Intact());
    EXPECT_EQ(list().Visible().GetItem(1)->Name(), "B");
}

TEST_F(NitrogenListTest, ExtendCopiesTheSecondLastMatchingMonth) {
    TPastoralBlock& templ = land.addBlock("Template", 200.0f);
    auto& original = *static_cast<TNitrogen*>(templ.Nitrogen().AddItem());
    original.SetDate1(EncodeDate(2019, 9, 10));
    original.SetArea(4.0f);
    original.SetRate(25.0f);
    original.SetComment("urea");
    land.farm.FarmCal()->Run()->SetCount(24);
    // The single copy falls in the second year of the 24-month run: 10 September 2019 becomes 10
    // September 2020. Rate and area come along, the comment does not.
    list().Extend(templ.Nitrogen(), 12);
    ASSERT_EQ(list().Count(), 1);
    const TNitrogen& copy = *list().GetNitrogen(0);
    EXPECT_EQ(copy.Date1(), EncodeDate(2020, 9, 10));
    EXPECT_EQ(copy.Rate(), 25.0f);
    EXPECT_EQ(copy.Area(), 4.0f);
    EXPECT_EQ(copy.Comment(), "");
}

TEST_F(NitrogenListTest, BinaryFormsLeaveOutPriorApplicationsAndEveryReaderPurges) {
    // Lies before the run's start in June 2019, which makes it a prior application.
    TNitrogen& old = add(EncodeDate(2018, 9, 1), 5.0f);
    old.SetName("Old");
    TNitrogen& current = add(EncodeDate(2019, 11, 12), 5.0f, 55.0f);
    current.SetName("Current");
    current.SetDays(30);
    current.SetResponse(12.0f);
    current.SetComment("NPK 46");
    // Set after add, because setting the area clears the map position.
    current.SetMapPos1(20.0f);
    current.ActualCost().SetValue(321.0f);
    // Linking the paddock changes the area from the 5 ha given to add to 10 ha, the value the
    // copies are compared with.
    current.Paddocks().Add(block.Paddocks().GetPaddock(1));
    EXPECT_EQ(current.Area(), 10.0f);
    EXPECT_TRUE(old.Prior());
    EXPECT_FALSE(current.Prior());

    MemoryStream legacy;
    list().WriteStream(legacy);
    MemoryStream tagged;
    list().WriteStream2(tagged);
    // Size has to predict exactly what WriteStream2 writes, so it leaves out the prior application
    // as well.
    EXPECT_EQ(tagged.Size(), list().Size());
    const std::string json = list().ToJSON();
    // The text forms still hold the prior application. The JSON read further down has to drop it,
    // as the count of one in expectCurrent requires.
    EXPECT_NE(json.find("\"Old\""), std::string::npos);
    EXPECT_NE(list().ToXML("Nitrogen").find("Old"), std::string::npos);

    TPastoralBlock& other = land.addBlock("South", 200.0f);
    TNitrogenList& copy = other.Nitrogen();
    // A failed ASSERT in here leaves just the lambda, so the remaining forms are still read and
    // compared.
    const auto expectCurrent = [&] {
        ASSERT_EQ(copy.Count(), 1);
        const TNitrogen& n = *copy.GetNitrogen(0);
        EXPECT_EQ(n.Name(), "Current");
        EXPECT_EQ(n.Date1(), EncodeDate(2019, 11, 12));
        EXPECT_EQ(n.Days(), 30);
        EXPECT_EQ(n.Rate(), 55.0f);
        EXPECT_EQ(n.Response(), 12.0f);
        EXPECT_EQ(n.Comment(), "NPK 46");
        EXPECT_EQ(n.MapPos1(), 20.0f);
        EXPECT_EQ(n.Area(), 10.0f);
        EXPECT_EQ(n.ActualCost().Value(), 321.0f);
        ASSERT_EQ(n.Paddocks().Count(), 1);
        // The paddock has to be the one at the same position in the other block, not the paddock
        // of the block that was written.
        EXPECT_EQ(n.Paddocks().GetItem(0), other.Paddocks().List().GetItem(1));
    };
    {
        legacy.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(OldFormatFileVersion);
        copy.ReadStream(legacy);
        // Links the stored paddock references to this block's paddocks; expectCurrent depends on
        // it, so it follows each read.
        copy.ResolvePaddocks();
        expectCurrent();
        MemoryStream again;
        copy.WriteStream(again);
        // Writing what was read gives the same bytes, so the old form loses nothing on the way
        // through.
        EXPECT_EQ(again.Bytes(), legacy.Bytes());
    }
    tagged.Seek(0);
    // The list still holds the application of the read before. A count of one afterwards shows
    // that a read replaces the contents and does not add to them.
    copy.ReadStream2(tagged);
    copy.ResolvePaddocks();
    expectCurrent();
    MemoryStream s(json);
    copy.ReadJSON(s);
    copy.ResolvePaddocks();
    expectCurrent();
}

// An application body of version 6100: name, days in half-months, the half-month number, rate,
// response, a retired integer list and the area.
Bytes version6100Application(std::int32_t halfMonths, std::int32_t half) {
    Bytes b;
    b.i32(1).text("Spring N").i32(halfMonths).i32(half).f32(30.0f).f32(8.0f);
    // The retired list has one entry, 5. The reader has to step over it to reach the area of 12
    // ha.
    b.i32(1).i32(5).f32(12.0f);
    return b;
}

TEST_F(NitrogenListTest, Version6100ApplicationsConvertHalfMonths) {
    // Half-months count from 1 January: 18 is the second half of month 9, so 16 September, and 5
    // is the first half of month 3, so 1 March, in 2020 to fall inside the run. Four half-months
    // from 16 September reach 15 November, 61 days. Fourteen from 1 March would be 214 days and
    // are held to 199, just below the 200 that SetDays refuses.
    const struct {
        const char* name;
        std::int32_t halfMonths;
        std::int32_t half;
        std::int32_t days;
        double date1;
    } cases[] = {
        {"four half-months from the second half of September", 4, 18, 61, EncodeDate(2019, 9, 16)},
        {"fourteen half-months from the first half of March", 14, 5, 199, EncodeDate(2020, 3, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list().Clear();
        readLegacy(6100, version6100Application(c.halfMonths, c.half), list());
        ASSERT_EQ(list().Count(), 1);
        const TNitrogen& n = *list().GetNitrogen(0);
        EXPECT_EQ(n.Name(), "Spring N");
        EXPECT_EQ(n.Days(), c.days);
        EXPECT_EQ(n.Date1(), c.date1);
        EXPECT_EQ(n.Rate(), 30.0f);
        EXPECT_EQ(n.Response(), 8.0f);
        EXPECT_EQ(n.Area(), 12.0f);
    }
}

TEST_F(NitrogenListTest, DamagedLegacyBodiesGiveTheFileError) {
    add(EncodeDate(2019, 9, 1), 5.0f);
    MemoryStream legacy;
    list().WriteStream(legacy);
    const std::vector<std::uint8_t> bytes = legacy.Bytes();
    // Tries each proper prefix of the body, from no bytes up to one byte short.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Bytes truncated;
        truncated.s.Write(bytes.data(), cut);
        list().Clear();
        EXPECT_THROW(readLegacy(OldFormatFileVersion, truncated, list()), FileError) << cut;
    }
    // A half-month out of range is named as such, not as a body cut short.
    for (const std::int32_t half : {0, 25}) {
        SCOPED_TRACE(half);
        list().Clear();
        try {
            readLegacy(6100, version6100Application(4, half), list());
            // Reached only when the read did not throw.
            ADD_FAILURE() << "read";
        } catch (const StoredValueError& error) {
            // The message carries the path of the item: the fixture's block is the first pastoral
            // block, and the cleared list makes this its first application.
            EXPECT_EQ(std::string(error.what()),
                      "The file holds a nitrogen application's half-month out of range (" +
                          std::to_string(half) +
                          "; 1 to 24) at \"plan.blocks.pastoral[0].nitrogen[0]\".");
        }
    }
}

}  // namespace
}  // namespace verdane::test
