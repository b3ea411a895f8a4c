#include "MobTestSupport.h"
#include "herd/Purchase.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClassLine.h"
#include "stock/StockClassRule.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"
#include "stock/VarovizoClass.h"
#include "stock/VarovizoClassList.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// A dairy heifer mob of a given start age over a run from June 2020.
class MobFinalClassesTest : public MobFixture {
protected:
    MobFinalClassesTest() {
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->SetMixedAge(false);
    }
    void setDisplay(std::int32_t start, std::int32_t months) {
        m_farm.FarmCal()->Display()->SetStart1Code(start);
        m_farm.FarmCal()->Display()->SetCount(months);
    }
    TVarovizoClass* reporting(int ageClass) {
        TVarovizoClassList& classes = VarovizoClasses();
        const TMobClass& mobClass = m_mob->MobClass();
        switch (ageClass) {
            case 0:
                return classes.FindBirthClass(mobClass);
            case 1:
                return classes.Find1YrClass(mobClass);
            case 2:
                return classes.Find2YrClass(mobClass);
            default:
                return classes.FindAdultClass(mobClass);
        }
    }
    template <class T>
    T& add(double when, std::int32_t number, float weight) {
        auto& event = static_cast<T&>(*events().AddEvent(T::Info));
        event.SetEventDate(when);
        event.SetNumber(number);
        event.SetLiveWt(weight);
        events().RefreshSets();
        return event;
    }

    EmptyLaterBodies m_bodies{{"FMatings"}};
    LegacyBodiesOverride m_useBodies{m_bodies};
};

// The reporting class of the month after the display range counts the season from the display
// range's first calendar month, not from that month's own.
TEST_F(MobFinalClassesTest, TheFinalReportingClassCountsTheSeasonFromTheDisplayStart) {
    const struct {
        const char* name;
        std::int32_t runMonths;
        std::int32_t displayStart;
        std::int32_t displayMonths;
        std::int32_t startAge;
        bool isMixedAge;
        int expected;  // 0 birth, 1 one-year, 2 two-year, 3 adult
    } cases[] = {
        // 14 months in September 2021, 12 at the season start: two-year.
        {"fourteen in September", 24, 202009, 12, -1, false, 2},
        // Born in the season: 0 at its start in June 2021 counted from June.
        {"born in the season", 12, 202006, 12, -1, false, 0},
        {"one month into the season", 12, 202006, 12, 0, false, 1},
        // September 2022 after 15 display months from June: 15 - 11 = 4 months old.
        {"fifteen months from June", 24, 202006, 15, 0, false, 1},
        {"adult above 23", 12, 202006, 12, 23, false, 3},
        {"mixed age", 12, 202006, 12, 0, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRun(202006, c.runMonths);
        setDisplay(c.displayStart, c.displayMonths);
        m_mob->SetStartAge(c.startAge);
        m_mob->SetMixedAge(c.isMixedAge);
        EXPECT_EQ(m_mob->FinalVarovizoClass(), reporting(c.expected));
    }
    // The month's own season month would make the 15-month case two-year.
    setRun(202006, 24);
    setDisplay(202006, 15);
    m_mob->SetStartAge(0);
    m_mob->SetMixedAge(false);
    EXPECT_EQ(m_mob->FinalVarovizoClass(), reporting(1));
    EXPECT_EQ(m_mob->GetVarovizoClass1(202109), reporting(2));
}

TEST_F(MobFinalClassesTest, TheFinalStockClassesAreThoseOfTheMonthAfterTheDisplay) {
    ScratchSettings settings;
    TStockClassSchemeList& schemes = StockClassSchemes();
    TStockClassScheme& mine = *schemes.Add();
    mine.SetName("Mine");
    TStockClassLine& heifers = *mine.GetLineBySex(TSexType::sxDairyHeifer);
    heifers.Add()->SetAsString("00Calf");
    heifers.Add()->SetAsString("07Yearling");
    schemes.SetCurrentByName("Mine");

    // Born in August 2020: 10 months old in June 2021 (R1 Heifer), 11 in July (R2 Heifer).
    m_mob->SetStartAge(-2);
    EXPECT_EQ(m_mob->FinalClassicStockClass(), "R1 Heifer");
    EXPECT_EQ(m_mob->FinalNewStockClass(), "Calf");
    setDisplay(202007, 12);
    setRun(202007, 12);
    m_mob->SetStartAge(-1);
    EXPECT_EQ(m_mob->FinalClassicStockClass(), "R2 Heifer");
    EXPECT_EQ(m_mob->FinalNewStockClass(), "Yearling");
    EXPECT_EQ(m_mob->FinalNewStockClass(), m_mob->GetNewStockClass(202107));

    schemes.DeleteScheme(&mine);
    EXPECT_EQ(m_mob->FinalNewStockClass(), "R2 Heifer");
}

TEST_F(MobFinalClassesTest, ColostrumCountsTheDisplaysFirstMonth) {
    const struct {
        std::int32_t displayStart;
        std::int32_t startAge;
        bool expected;
    } cases[] = {{202006, 3, true}, {202006, 4, false}, {202007, 3, false}, {202007, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.displayStart << " " << c.startAge);
        setDisplay(c.displayStart, 6);
        m_mob->SetStartAge(c.startAge);
        EXPECT_EQ(m_mob->ColostrumCountryAny(), c.expected);
    }
    m_mob->SetMixedAge(true);
    EXPECT_FALSE(m_mob->ColostrumCountryAny());
}

TEST_F(MobFinalClassesTest, TheFirstAgeIsAtTheFirstWeighedOpeningOrPurchase) {
    m_mob->SetStartAge(6);
    TPurchase& initial = events().Initial();
    initial.SetEventDate(date(2020, 6, 1));
    initial.SetNumber(0);
    initial.SetLiveWt(200);
    EXPECT_EQ(m_mob->GetFirstAge(), 0.0f);

    // An unweighed purchase does not count; the weighed one on 16 September does.
    add<TPurchase>(date(2020, 8, 1), 10, 0);
    add<TPurchase>(date(2020, 9, 16), 10, 250);
    add<TPurchase>(date(2020, 10, 1), 10, 260);
    EXPECT_FLOAT_EQ(m_mob->GetFirstAge(), 9.5f);

    initial.SetNumber(40);
    EXPECT_FLOAT_EQ(m_mob->GetFirstAge(), 6.0f);
    initial.SetLiveWt(0);
    EXPECT_FLOAT_EQ(m_mob->GetFirstAge(), 9.5f);
    m_mob->SetMixedAge(true);
    EXPECT_EQ(m_mob->GetFirstAge(), 99.0f);
}

}  // namespace
}  // namespace verdane::test
