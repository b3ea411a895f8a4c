/*
 * Exercises the mob properties page by calling the handlers behind its controls, then reading both
 * the mob and the page's fields. The fixture generates a standard farm, and show() puts one of its
 * mobs on a page that lives until the next show() or the end of the test. Questions the page asks
 * are collected and answered from answerYes, so a test sets the answer before it calls the
 * handler. The page's own handlers leave its fields up to date, but a change made directly to the
 * farm or the mob needs Refresh() before the fields are read. Tests for long-term farms derive
 * from the same fixture and set that mode before a page exists.
 */
#include "screens/18-herd/FrameMobProperties.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePersist.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "finance/Contract.h"
#include "finance/ContractLists.h"
#include "herd/AutoDryOff.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "model/Stability.h"
#include "pasture/PastureSettings.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/18-herd/events/FrameInitial.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"
#include "stock/BVYearLists.h"
#include "stock/BVYears.h"
#include "stock/BreedList.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/StockCatalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Named, so that its file-local names stay apart from those of other files in a unity batch.
namespace verdane::test::mob_properties {
namespace {

// The standard farm System 2 of the season from June 2020, with the page of one of its mobs.
class MobPropertiesTest : public ::testing::Test {
protected:
    // The farm comes out of m_root, so m_root has to stay declared ahead of m_farm: members are
    // initialised in the order of declaration.
    MobPropertiesTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    // The name must be that of a dairy mob on the farm: the result is dereferenced and cast
    // without a check.
    TDairy& mob(const char* name) {
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName(name));
    }
    TDairy& cows() { return mob("Cows"); }
    // The page of the mob, shown, its questions answered as the test says.
    TFrameMobProperties& show(TMob& shown) {
        // Replaces the page of an earlier call, so a reference returned by that call must not be
        // used any more.
        m_page = std::make_unique<TFrameMobProperties>();
        // Set before the mob, so that a question asked while the mob is loaded would be recorded
        // too. The answer is read when the question comes, so a test can change answerYes while
        // the page is open.
        m_page->OnAskWarning = [this](const std::string& text) {
            questions.push_back(text);
            return answerYes;
        };
        m_page->SetSelObject(&shown);
        m_page->Refresh();
        return *m_page;
    }
    // The handlers take a position in the field's list, not a value, so tests look up the position
    // by its text. A text that is not in the list gives -1.
    static int itemIndex(const PropertyField& list, const std::string& text) {
        const auto found = std::find(list.Items.begin(), list.Items.end(), text);
        return found == list.Items.end() ? -1 : static_cast<int>(found - list.Items.begin());
    }
    // The captions in the panel's order; an empty list means that the page warns of nothing.
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (int i = 0; i < m_page->PanelWarning().Count(); ++i)
            texts.push_back(m_page->PanelWarning().GetWarning(i).Caption);
        return texts;
    }
    // The event is added undated and dated afterwards, so the sets are refreshed last, when the
    // date is in place.
    TMobEvent& addEvent(TMob& to, const ClassInfo& kind, int year, int month, int day) {
        TMobEvent& event = *to.Events().AddEvent(kind);
        event.SetEventDate(EncodeDate(year, month, day));
        to.Events().RefreshSets();
        return event;
    }

    // Members are destroyed in reverse order, so these two, declared first, are still there while
    // the page and the farm go.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    // A test's fake clock outlives the page, whose timers forget themselves with it.
    std::optional<FakeClock> m_clock;
    std::unique_ptr<TFrameMobProperties> m_page;
    std::vector<std::string> questions;
    bool answerYes = true;
};

// A mob of mixed age has no single age to export, so the word stands in for the number: "Start
// Age,Mixed" against, say, "Start Age,18".
std::string expectedStartAge(const TMob& mob) {
    return mob.MixedAge() ? "Start Age,Mixed" : "Start Age," + std::to_string(mob.StartAge());
}

TEST_F(MobPropertiesTest, TheExportIsTheMobsSevenLines) {
    TDairy& shown = cows();
    const std::vector<std::string> lines = show(shown).GetCSV();
    const std::vector<std::string> expected = {
        "Species,Dairy",
        "Breed," + shown.MobClass().DamBreed().Name(),
        "Sex," + shown.MobClass().Sex().Name(),
        expectedStartAge(shown),
        "Ownership,Normal",
        std::string("Lactating,") + (shown.IsLactatingCows() ? "True" : "False"),
        "Breeding Worth," + FormatFloat("0", shown.BV().BW()),
    };
    // The expected lines are built from the mob itself; the fixed texts that follow keep the test
    // from passing on a farm generated with other cows.
    EXPECT_EQ(lines, expected);
    // The generator's cows are lactating Friesian crosses of some breeding worth.
    EXPECT_EQ(lines[1], "Breed,Friesian X(F12J4)");
    EXPECT_EQ(lines[5], "Lactating,True");
    EXPECT_NE(lines[6], "Breeding Worth,0");

    // The export and the page registry's dump write them, one a line.
    std::ostringstream exported;
    // Each line, the last one too, ends in a newline, both here and in the dump below.
    m_page->ExportToFile(exported, true);
    std::string joined;
    for (const std::string& line : expected) joined += line + "\n";
    EXPECT_EQ(exported.str(), joined);
    std::ostringstream dumped;
    // The page is asked for as "properties" here and as "Properties" in the menu test, and both
    // have to find it.
    EXPECT_EQ(
        TDisplayFrameController().DataDumpPage(&shown, -1, "", "properties", false, false, dumped),
        TPageDumpResult::Written);
    EXPECT_EQ(dumped.str(), joined);
    std::vector<std::string> csv;
    m_page->GetCSV1(csv);
    EXPECT_EQ(csv, expected);
}

TEST_F(MobPropertiesTest, GrazedOffHeifersExportTheirOwnership) {
    const std::vector<std::string> lines = show(mob("1-Year Heifers")).GetCSV();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "Ownership,Grazing Off");
    EXPECT_EQ(lines[3], expectedStartAge(mob("1-Year Heifers")));
}

TEST_F(MobPropertiesTest, TheMobsPropertiesMenuItemOpensThePageThroughTheRegistry) {
    const auto rows = PageMenuRows(PageMenuKind::Mob);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const PageMenuRow& row) {
        return std::string(row.Caption) == "Properties";
    }));
    // The registry hands out the class object, compared by address; the page itself is made from
    // it below.
    const TFrameDisplayClass* found =
        TDisplayFrameController().FrameByName(&cows(), -1, "Properties");
    ASSERT_EQ(found, &TFrameMobProperties::Class());
    // No mob is set on this page: its title and its Editable flag hold from creation on.
    const std::unique_ptr<TFrameDisplay> view = found->Create();
    EXPECT_EQ(view->Title().PageName(), "Mob Properties");
    EXPECT_EQ(view->Title().UID, 302u);
    EXPECT_TRUE(view->Editable);
}

TEST_F(MobPropertiesTest, TheSevenCardsAreArrangedInTheirOrderOnACentredBackPanel) {
    TFrameMobProperties& page = show(cows());
    std::vector<std::string> headings;
    for (PropertyCard* card : page.CardsInOrder()) headings.push_back(card->Heading());
    EXPECT_EQ(headings, (std::vector<std::string>{"Sex and Age", "Breed", "Contracts",
                                                  "Initial State", "Lactation",
                                                  "Automatically Dry Off Cows", "Genetic Merit"}));
    const TCardList& cards = page.Cards();
    ASSERT_EQ(cards.Count(), 7);
    EXPECT_EQ(cards.Margin, 10);
    EXPECT_EQ(page.PanelBack().Width(), cards.RequiredWidth() + 2);
    EXPECT_EQ(page.PanelBack().Height(), cards.RequiredHeight() + 2);
    // Every card lies inside the front panel, and none overlaps another.
    for (int i = 0; i < cards.Count(); ++i) {
        const TRect a = cards.GetCard(i).bounds();
        // The cards start no nearer to the edge than the list's margin of 10.
        EXPECT_GE(a.Left, 10);
        EXPECT_LE(a.Right, cards.RequiredWidth());
        EXPECT_LE(a.Bottom, cards.RequiredHeight());
        // Starting at i + 1 compares each pair once, 21 pairs for seven cards. Cards that share an
        // edge do not count as overlapping.
        for (int j = i + 1; j < cards.Count(); ++j) {
            const TRect b = cards.GetCard(j).bounds();
            EXPECT_TRUE(a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top ||
                        b.Bottom <= a.Top)
                << i << " and " << j;
        }
    }
    // With a view 100 wider than the panel, centring leaves 50 on either side.
    page.SetViewWidth(page.PanelBack().Width() + 100);
    EXPECT_EQ(page.PanelBack().Left(), 50);
    EXPECT_FALSE(page.ImageOutputsEnabled());
    EXPECT_FALSE(page.TextOutputsEnabled());
}

TEST_F(MobPropertiesTest, TheAgesAreCaptionedByTheDisplayRangeAndEnteredForIt) {
    TDairy& heifers = mob("1-Year Heifers");
    ASSERT_FALSE(heifers.MixedAge());
    TMonthRange& display = *m_farm.FarmCal()->Display();
    // Month codes are the year times 100 plus the month. Six months from August 2020 run to
    // January 2021, and the end age belongs to the month after them, February. The mob's own start
    // age is that of June, so the page adds 2 for August and 8 for February.
    display.SetStart1Code(202008);
    display.SetCount(6);
    TFrameMobProperties& page = show(heifers);
    EXPECT_EQ(page.edtStartAge().Caption, "Age in Aug 20");
    EXPECT_EQ(page.edtEndAge().Caption, "Age in Feb 21");
    EXPECT_EQ(page.edtStartAge().Value, heifers.StartAge() + 2);
    EXPECT_EQ(page.edtEndAge().Value, heifers.StartAge() + 8);
    EXPECT_EQ(page.edtBirthMonth().Text, FormatDateTime("mmm yyyy", heifers.BirthDate()));

    // Entered ages are taken back to June before they are stored: 20 in August becomes 20 - 2 =
    // 18, and 30 in February becomes 30 - 8 = 22.
    page.edtStartAgeValidate(20);
    EXPECT_EQ(heifers.StartAge(), 18);
    EXPECT_EQ(page.edtStartAge().Value, 20);
    page.edtEndAgeValidate(30);
    EXPECT_EQ(heifers.StartAge(), 22);
    EXPECT_EQ(page.edtEndAge().Value, 30);
}

TEST_F(MobPropertiesTest, QuickBirthMonthClicksChangeTheStartAgeOnceWhenTheTimerFires) {
    // The clock is set up before the page is shown, so the page's timer runs on it and time moves
    // on only through advance().
    FakeClock& clock = m_clock.emplace();
    TDairy& heifers = mob("1-Year Heifers");
    TFrameMobProperties& page = show(heifers);
    const std::int32_t before = heifers.StartAge();
    const std::string birthMonth = page.edtBirthMonth().Text;
    EXPECT_FALSE(page.TimerEditBirthMonth().Enabled());
    EXPECT_EQ(page.TimerEditBirthMonth().Interval(), 1000);

    // Each click back in birth month adds one to the pending age change and makes the mob older;
    // the click forward takes one off. The mob itself is left alone until the timer fires.
    page.edtBirthMonthPrevClick();
    clock.advance(300);
    page.edtBirthMonthPrevClick();
    clock.advance(300);
    page.edtBirthMonthPrevClick();
    // A preview only: the birth month three months earlier, the ages three months more.
    EXPECT_EQ(page.AgeDelta(), 3);
    EXPECT_EQ(heifers.StartAge(), before);
    EXPECT_EQ(page.edtBirthMonth().Text,
              FormatDateTime("mmm yyyy", IncMonth(heifers.BirthDate(), -3)));
    EXPECT_NE(page.edtBirthMonth().Text, birthMonth);
    EXPECT_EQ(page.edtStartAge().Value, heifers.StartAge() + 3);

    // A second after the first click, not after the last.
    clock.advance(399);
    // The clicks came at 0, 300 and 600 ms, so it is now 999 ms after the first. The next
    // millisecond completes the interval of 1000; a timer restarted by each click would wait until
    // 1600.
    EXPECT_EQ(heifers.StartAge(), before);
    clock.advance(1);
    EXPECT_EQ(heifers.StartAge(), before + 3);
    EXPECT_EQ(page.AgeDelta(), 0);
    EXPECT_FALSE(page.TimerEditBirthMonth().Enabled());
    EXPECT_EQ(page.edtStartAge().Value, heifers.StartAge());
    // Three more intervals pass without a change, so the timer fired once and did not repeat.
    clock.advance(3000);
    EXPECT_EQ(heifers.StartAge(), before + 3);

    // Next and previous cancel out: the timer fires and changes nothing.
    page.edtBirthMonthNextClick();
    page.edtBirthMonthPrevClick();
    clock.advance(1000);
    EXPECT_EQ(heifers.StartAge(), before + 3);
}

// A mixed-age dairy-heifer mob's opening live weight follows its breed.
TEST_F(MobPropertiesTest, ChoosingABreedSetsTheOpeningWeightOfMixedAgeDairyHeifers) {
    TDairy& shown = cows();
    // The weight follows the breed for this combination of mixed age and sex, so both are made
    // sure of before the table is run.
    ASSERT_TRUE(shown.MixedAge());
    ASSERT_EQ(shown.MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    const struct {
        TBreedType breed;
        float weight;
    } rows[] = {
        {TBreedType::brFriesian1, 495},  {TBreedType::brJersey1, 395},
        {TBreedType::brKiwiX, 460},      {TBreedType::brFriesianX, 455},
        {TBreedType::brJerseyX, 425},    {TBreedType::brAyrshire, 460},
        {TBreedType::brOtherDairy, 450},
    };
    TFrameMobProperties& page = show(shown);
    // Ties the table to the page's list: a breed added to the list without a row here fails the
    // test.
    EXPECT_EQ(page.edtBreed().Items.size(), std::size(rows));
    for (const auto& row : rows) {
        const std::string name = BreedList().FindByBreed(row.breed)->Name();
        SCOPED_TRACE(name);
        page.edtBreedValidate(itemIndex(page.edtBreed(), name));
        EXPECT_EQ(shown.MobClass().DamBreed().Breed(), row.breed);
        // The page has one breed field, and a choice in it sets both the dam's and the sire's
        // breed.
        EXPECT_EQ(shown.MobClass().SireBreed().Breed(), row.breed);
        EXPECT_EQ(shown.Events().Initial().LiveWt(), row.weight);
        EXPECT_EQ(page.edtBreed().Text, name);
    }
}

// A mob of another species lists its own breeds, which keep the weight.
class TBeefHeifers : public TDairy {
public:
    using TDairy::TDairy;
    // Changes the species and nothing else, so the mob still goes through the dairy code of the
    // page and of this fixture.
    TSpecies Species() const override { return TSpecies::spBeef; }
};

TEST_F(MobPropertiesTest, OtherBreedsAndOtherMobsKeepTheOpeningWeight) {
    TMobList& list = *cows().ParentList();
    // The list takes ownership of the new mob, and the reference stays good while the list keeps
    // it.
    auto& beef = static_cast<TBeefHeifers&>(*list.Add(std::make_unique<TBeefHeifers>(&list)));
    // Sex and mixed age are made the same as those of the cows in the test above, so the species
    // and its breeds are what makes the difference here.
    beef.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    beef.SetMixedAge(true);
    beef.Events().Initial().SetNumber(10);
    beef.Events().Initial().SetLiveWt(380);
    TFrameMobProperties& page = show(beef);
    page.edtBreedValidate(itemIndex(page.edtBreed(), "Angus"));
    EXPECT_EQ(beef.MobClass().DamBreed().Breed(), TBreedType::brAngus);
    EXPECT_EQ(beef.Events().Initial().LiveWt(), 380);

    // Heifers of one age, and mixed-age bulls, keep theirs whatever the breed.
    TDairy& heifers = mob("1-Year Heifers");
    const float heifersWeight = heifers.Events().Initial().LiveWt();
    // This call destroys the page of the beef mob, so the variable page is not used from here on.
    TFrameMobProperties& heifersPage = show(heifers);
    heifersPage.edtBreedValidate(itemIndex(heifersPage.edtBreed(), "Jersey"));
    EXPECT_EQ(heifers.MobClass().DamBreed().Breed(), TBreedType::brJersey1);
    EXPECT_EQ(heifers.Events().Initial().LiveWt(), heifersWeight);
}

TEST_F(MobPropertiesTest, TheCalvingYearListJoinsEachMonthWithTheOneBefore) {
    TDairy& shown = cows();
    // The list counts from 0 and months from 1, so a start in June (6) is item 5, and choosing
    // item 2 below stores March (3).
    shown.SetCalvingYearStart(6);
    TFrameMobProperties& page = show(shown);
    ASSERT_EQ(page.edtCalvingYear().Items.size(), 12u);
    EXPECT_EQ(page.edtCalvingYear().Items.front(), "Jan - Dec");
    EXPECT_EQ(page.edtCalvingYear().Items.back(), "Dec - Nov");
    EXPECT_EQ(page.edtCalvingYear().ItemIndex, 5);
    EXPECT_EQ(page.edtCalvingYear().Text, "Jun - May");
    EXPECT_FALSE(page.edtYearRoundCalving().Visible);
    EXPECT_EQ(page.edtCalvingYear().Bounds.Top, 24);

    page.edtCalvingYearValidate(2);
    EXPECT_EQ(shown.CalvingYearStart(), 3);

    // In the format settings' short month names; the year-round box moves the list down.
    FormatSettings french;
    french.ShortMonthNames = {"janv", "févr", "mars", "avr", "mai", "juin",
                              "juil", "août", "sept", "oct", "nov", "déc"};
    // In place before the refresh below, because the list is filled again with the month names in
    // force at that time.
    const FormatSettingsGuard format(french);
    VerdanePersist().SetAsBool("ShowYearRoundCalving", true);
    // The setting and the month names are changed outside the page, which takes them up when it is
    // refreshed. The list then moves from 24 down to 44 to make room for the box.
    page.Refresh();
    EXPECT_EQ(page.edtCalvingYear().Items[0], "janv - déc");
    EXPECT_EQ(page.edtCalvingYear().Items[5], "juin - mai");
    EXPECT_TRUE(page.edtYearRoundCalving().Visible);
    EXPECT_EQ(page.edtCalvingYear().Bounds.Top, 44);
}

TEST_F(MobPropertiesTest, TheCalvingModeChangesOnlyWhenTheUserSaysYes) {
    TDairy& shown = cows();
    TFrameMobProperties& page = show(shown);
    // Matings are held in two places, as events of the season and in the opening event's own list,
    // so both are counted.
    const int matings = shown.Events().All().GetCountByType(TMobEventType::etMate2) +
                        shown.Events().Initial().Matings().Count();
    // Without matings at the start, neither keeping them after a no nor losing them after a yes
    // would show anything.
    ASSERT_GT(matings, 0);
    answerYes = false;
    page.edtYearRoundCalvingClick(true);
    ASSERT_EQ(questions, std::vector<std::string>{"Changing calving mode will delete existing "
                                                  "mating and calving data. Continue?"});
    EXPECT_FALSE(shown.CalvingYearRound());
    // After a no the box is cleared again, although the click had ticked it.
    EXPECT_FALSE(page.edtYearRoundCalving().Checked);
    EXPECT_EQ(shown.Events().All().GetCountByType(TMobEventType::etMate2) +
                  shown.Events().Initial().Matings().Count(),
              matings);

    answerYes = true;
    page.edtYearRoundCalvingClick(true);
    EXPECT_TRUE(shown.CalvingYearRound());
    EXPECT_TRUE(page.edtYearRoundCalving().Checked);
    // With calving all year round the calving year can no longer be chosen.
    EXPECT_TRUE(page.edtCalvingYear().ReadOnly);
    EXPECT_EQ(shown.Events().All().GetCountByType(TMobEventType::etMate2), 0);
}

TEST_F(MobPropertiesTest, GrazingIsRefusedForAMobWithAnimalsWeanedIn) {
    TDairy& heifers = mob("1-Year Heifers");
    // The generated heifers are grazed off, so they are set back to normal for a refused choice to
    // have something to fall back to.
    heifers.SetOwnership(TOwnership::osNormal);
    addEvent(heifers, TWeanIn::Info, 2020, 9, 1);
    std::vector<std::string> messages;
    // Catches the messages the page sends out, which are separate from the questions answered
    // through OnAskWarning.
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    TFrameMobProperties& page = show(heifers);
    // Items 1 and 2 are grazed on and grazed off; both are refused.
    for (const int item : {1, 2}) {
        SCOPED_TRACE(item);
        // Cleared each time, so that each choice has to bring its own message, exactly once.
        messages.clear();
        page.edtOwnershipValidate(item);
        EXPECT_EQ(messages,
                  std::vector<std::string>{"Grazer mobs may not have animals being weaned in."});
        EXPECT_EQ(heifers.Ownership(), TOwnership::osNormal);
        // The list goes back to the ownership the mob still has, instead of showing the refused
        // choice.
        EXPECT_EQ(page.edtOwnership().ItemIndex, 0);
        EXPECT_EQ(page.edtOwnership().Text, "Normal");
    }
    // The refusal comes before any question about converting sales and purchases.
    EXPECT_TRUE(questions.empty());
}

TEST_F(MobPropertiesTest, SalesAndPurchasesBecomeTransfersOnlyWhenTheUserSaysYes) {
    TDairy& heifers = mob("1-Year Heifers");
    heifers.SetOwnership(TOwnership::osNormal);
    // Counted first, because the generated mob may already have transfers; the conversion has to
    // add two to whatever is there.
    const int transfersIn = heifers.Events().All().GetCountByType(TMobEventType::etTransferIn);
    for (const int month : {8, 10}) {
        // The cast holds because the event was made from TPurchase's own class info.
        auto& purchase =
            static_cast<TPurchase&>(addEvent(heifers, TPurchase::Info, 2020, month, 5));
        purchase.SetNumber(5);
    }
    ASSERT_EQ(heifers.Events().All().GetCountByType(TMobEventType::etPurchase), 2);
    TFrameMobProperties& page = show(heifers);

    answerYes = false;
    page.edtOwnershipValidate(2);
    // The list of questions is not cleared between attempts, so it is compared before the second
    // attempt can add to it.
    EXPECT_EQ(questions, std::vector<std::string>{"Sales and Purchases will be converted to "
                                                  "Transfers, with possible loss of pricing "
                                                  "information. Continue?"});
    EXPECT_EQ(heifers.Ownership(), TOwnership::osNormal);
    EXPECT_EQ(page.edtOwnership().ItemIndex, 0);
    EXPECT_EQ(heifers.Events().All().GetCountByType(TMobEventType::etPurchase), 2);

    answerYes = true;
    page.edtOwnershipValidate(2);
    EXPECT_EQ(heifers.Ownership(), TOwnership::osGrazedOff);
    EXPECT_EQ(page.edtOwnership().ItemIndex, 2);
    // Each purchase turns into one transfer in: two purchases fewer, two transfers more.
    EXPECT_EQ(heifers.Events().All().GetCountByType(TMobEventType::etPurchase), 0);
    EXPECT_EQ(heifers.Events().All().GetCountByType(TMobEventType::etTransferIn), transfersIn + 2);
}

TEST_F(MobPropertiesTest, AGrazedMobWithoutItsContractIsWarned) {
    TDairy& heifers = mob("1-Year Heifers");
    ContractItems contracts;
    // The same list that fills the page's contract fields, so positions agree: item 0 is "None"
    // with no contract, and item 1 is the first real one, which the check on the size makes sure
    // of.
    m_farm.Contracts().FillItemList(contracts);
    ASSERT_GT(contracts.size(), 1u);
    heifers.SetOwnership(TOwnership::osNormal);
    TFrameMobProperties& page = show(heifers);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(page.edtContractOn().Items.front(), "None");
    EXPECT_EQ(page.edtContractOn().Items.size(), contracts.size());
    // The on-farm contract is open to a mob grazed on and closed to a normal one, and the off-farm
    // contract the other way round. Changing the ownership swaps the two.
    EXPECT_FALSE(page.edtContractOn().Enabled);
    EXPECT_TRUE(page.edtContractOff().Enabled);

    page.edtOwnershipValidate(1);
    EXPECT_EQ(heifers.Ownership(), TOwnership::osGrazedOn);
    EXPECT_EQ(warnings(), std::vector<std::string>{"No contract selected"});
    EXPECT_TRUE(page.edtContractOn().Enabled);
    EXPECT_FALSE(page.edtContractOff().Enabled);

    page.edtContractOnValidate(1);
    EXPECT_EQ(heifers.ContractOn(), contracts[1].contract);
    EXPECT_EQ(page.edtContractOn().Text, contracts[1].text);
    // Choosing a contract clears the warning within the same handler, without a refresh by the
    // test.
    EXPECT_TRUE(warnings().empty());

    // Back to normal: the on-farm contract goes.
    page.edtOwnershipValidate(0);
    EXPECT_EQ(heifers.Ownership(), TOwnership::osNormal);
    EXPECT_EQ(heifers.ContractOn(), nullptr);
    EXPECT_EQ(page.edtContractOn().ItemIndex, 0);
    page.edtContractOffValidate(1);
    EXPECT_EQ(heifers.ContractOff(), contracts[1].contract);
    // Item 0 takes the contract off the mob again and leaves a null pointer.
    page.edtContractOffValidate(0);
    EXPECT_EQ(heifers.ContractOff(), nullptr);
}

// The breeding values follow the page's lock like every other field.
TEST_F(MobPropertiesTest, ALockedPageKeepsTheBreedingValuesReadOnly) {
    TFrameMobProperties& page = show(cows());
    // Pointers to the page's own fields, so the second loop sees their state after the refresh.
    const PropertyField* values[] = {&page.edtBW(),        &page.edtBVMilk(), &page.edtBVFat(),
                                     &page.edtBVProtein(), &page.edtBVCS(),   &page.edtBVLwt()};
    for (const PropertyField* field : values) {
        EXPECT_TRUE(field->Visible);
        EXPECT_FALSE(field->ReadOnly);
    }
    page.SetLocked(true);
    // The fields are read after a refresh, which is where the lock is carried over to them.
    page.Refresh();
    for (const PropertyField* field : values) EXPECT_TRUE(field->ReadOnly) << field->Caption;
    EXPECT_TRUE(page.edtAdjustMatureWt().ReadOnly);
    EXPECT_TRUE(page.edtBreed().ReadOnly);
    EXPECT_FALSE(page.edtOwnership().Enabled);
    EXPECT_TRUE(page.Frame().Locked());
}

TEST_F(MobPropertiesTest, TheBreedingValuesAreShownAndStoredRelativeToTheGeneticBase) {
    TDairy& shown = cows();
    TFrameMobProperties& page = show(shown);
    EXPECT_TRUE(page.lblDairyNote().Visible);
    EXPECT_EQ(page.lblDairyNote().Text,
              "NB. Breeding values are reset to defaults when you change breed.");
    EXPECT_FLOAT_EQ(page.edtBVFat().Value, shown.BV().Fat().Display());
    EXPECT_FLOAT_EQ(page.edtBW().Value, static_cast<float>(shown.BV().BW()));
    // A single trait comes back exactly as entered, but the breeding worth below is checked to
    // within 0.5.
    page.edtBVFatValidate(12.5f);
    EXPECT_FLOAT_EQ(shown.BV().Fat().Display(), 12.5f);
    EXPECT_FLOAT_EQ(page.edtBVFat().Value, 12.5f);
    page.edtBWValidate(150);
    EXPECT_NEAR(shown.BV().BW(), 150, 0.5);
    EXPECT_NEAR(page.edtBW().Value, 150, 0.5);

    // A value the cow model cannot take is refused with its message, and nothing changes.
    const float milk = shown.BV().MilkVol().Display();
    // The error passes through the handler to the caller, and by then both the mob and the field
    // hold the old value.
    EXPECT_THROW(page.edtBVMilkValidate(-50000), Error);
    EXPECT_FLOAT_EQ(shown.BV().MilkVol().Display(), milk);
    EXPECT_FLOAT_EQ(page.edtBVMilk().Value, milk);

    // The years are the farm's, the chosen one the working plan's.
    TBVYearLists& years = m_farm.BVYears();
    // More than one year, so that the first one is a real choice.
    ASSERT_GT(years.Genetic().Count(), 1);
    ASSERT_EQ(page.edtGeneticYear().Items.size(),
              static_cast<std::size_t>(years.Genetic().Count()));
    page.edtGeneticYearValidate(0);
    // The chosen year is stored with the plan, not with the mob on the page, so it reaches beyond
    // this mob.
    EXPECT_EQ(m_farm.Plan()->BV().Genetic(), years.Genetic().GetYear(0));
    EXPECT_EQ(page.edtGeneticYear().ItemIndex, 0);
    page.edtEconomicYearValidate(years.Economic().Count() - 1);
    EXPECT_EQ(m_farm.Plan()->BV().Economic(), years.Economic().Last());
}

TEST_F(MobPropertiesTest, TheDryOffSettingsAreEnteredFlagAndDays) {
    TDairy& shown = cows();
    TFrameMobProperties& page = show(shown);
    // The box decides whether a number of days exists at all, and the days field opens with it.
    // That is why the box is ticked before the days are entered; clearing it removes the setting.
    page.edtDryBeforeClick(true);
    EXPECT_TRUE(shown.AutoDryOff().DaysBeforeCalving().Exists());
    EXPECT_TRUE(page.edtDaysBefore().Enabled);
    page.edtDaysBeforeValidate(60);
    EXPECT_EQ(shown.AutoDryOff().DaysBeforeCalving().Value(), 60);
    EXPECT_EQ(page.edtDaysBefore().Value, 60);
    page.edtDryBeforeClick(false);
    EXPECT_FALSE(shown.AutoDryOff().DaysBeforeCalving().Exists());
    EXPECT_FALSE(page.edtDaysBefore().Enabled);

    page.edtDryAfterClick(true);
    page.edtDaysAfterValidate(270);
    EXPECT_TRUE(shown.AutoDryOff().DaysAfterCalving().Exists());
    EXPECT_EQ(shown.AutoDryOff().DaysAfterCalving().Value(), 270);
    EXPECT_TRUE(page.edtDryAfter().Checked);

    // Males have neither.
    shown.MobClass().Sex().SetSex(TSexType::sxDairyBull);
    // The sex was changed on the mob behind the page's back, so the page has to be refreshed
    // before it closes the fields.
    page.Refresh();
    EXPECT_FALSE(page.edtDryAfter().Enabled);
    EXPECT_FALSE(page.edtDaysAfter().Enabled);
    EXPECT_FALSE(page.edtCalvingYear().Enabled);
}

TEST_F(MobPropertiesTest, TheInitialStateIsTheOpeningPurchaseOrTheDisplaysFirstOpening) {
    TDairy& shown = cows();
    TFrameMobProperties& page = show(shown);
    // The page hosts a smaller event page, and for the whole season that page shows the mob's own
    // opening event, compared here by address.
    EXPECT_EQ(page.Frame().SelObject(), &shown.Events().Initial());
    EXPECT_TRUE(page.Frame().HideMeans);
    EXPECT_TRUE(page.Frame().HalfHeight);
    EXPECT_TRUE(page.Frame().Miniature());
    EXPECT_EQ(page.pnlHost().Bounds.Height(), TFrameMobProperties::FrameHeight);
    // The inner panel starts at PanelBackTop, so its height and that offset together must fill the
    // host exactly; otherwise the inner page would be cut off or leave a gap.
    EXPECT_EQ(page.Frame().PanelBackHeight() + TFrameEventProperties::PanelBackTop,
              TFrameMobProperties::FrameHeight);

    // A display range from September: the month's opening state of the run.
    TMonthRange& display = *m_farm.FarmCal()->Display();
    display.SetStart1Code(202009);
    display.SetCount(6);
    page.Refresh();
    // The selected object comes back as a more general type; the cast gives null if it is no mob
    // event, and the test stops there.
    auto* opening = dynamic_cast<TMobEvent*>(page.Frame().SelObject());
    ASSERT_NE(opening, nullptr);
    // A range that starts after June has no opening purchase to show, so an event made for the
    // month itself takes its place.
    EXPECT_EQ(opening->EventType(), TMobEventType::etMonthInitial);
    EXPECT_EQ(opening->MonthCode(), 202009);
}

TEST_F(MobPropertiesTest, TheMixedAgeAndFeedWedgeBoxesWriteTheirFlags) {
    TDairy& heifers = mob("1-Year Heifers");
    // Set before the page is shown, since the farm's permission decides whether the box is
    // visible.
    m_farm.SetAllowWedge(true);
    TFrameMobProperties& page = show(heifers);
    EXPECT_TRUE(page.edtFeedWedge().Visible);
    EXPECT_TRUE(page.edtStartAge().Enabled);
    page.edtMixedAgeClick(true);
    EXPECT_TRUE(heifers.MixedAge());
    EXPECT_TRUE(page.edtMixedAge().Checked);
    // A mixed-age mob has no one age or birth month, so both fields close.
    EXPECT_FALSE(page.edtStartAge().Enabled);
    EXPECT_FALSE(page.edtBirthMonth().Enabled);
    EXPECT_EQ(page.GetCSV()[3], "Start Age,Mixed");
    page.edtFeedWedgeClick(true);
    EXPECT_TRUE(heifers.WedgeNumbers());
    EXPECT_TRUE(page.edtFeedWedge().Checked);
    // Entered as a percentage and stored as a factor: 110 becomes 1.1. The 250 entered below would
    // be 2.5, above the limit of 2, and leaves 1.1 in place.
    page.edtAdjustMatureWtValidate(110);
    EXPECT_FLOAT_EQ(heifers.AdjustMatureWt(), 1.1f);
    EXPECT_FLOAT_EQ(page.edtAdjustMatureWt().Value, 110);
    // Outside 0 to 2 the factor stays.
    page.edtAdjustMatureWtValidate(250);
    EXPECT_FLOAT_EQ(heifers.AdjustMatureWt(), 1.1f);
    m_farm.SetAllowWedge(false);
    page.Refresh();
    EXPECT_FALSE(page.edtFeedWedge().Visible);
}

// In a long-term farm a mob may age from another: it takes that mob's sex and breed when the link
// is set, and its breed and ages are then read-only. Showing the page changes nothing.
class LongTermMobPropertiesTest : public MobPropertiesTest {
protected:
    // Runs after the base constructor, so the farm is generated first and switched to long term
    // afterwards, before a test shows a page.
    LongTermMobPropertiesTest() { m_farm.General().SetLongTerm(true); }
};

TEST_F(LongTermMobPropertiesTest, AgeingFromAnotherMobTakesItsClassAndLocksBreedAndAges) {
    TDairy& heifers = mob("1-Year Heifers");
    TDairy& calves = mob("Heifer Calves");
    // Takes off any link to another mob, so that the test starts with a breed that can be edited.
    heifers.SetOpenStateAsString("None");
    // Gives the heifers a breed of their own choice, which the link then has to replace with that
    // of the calves.
    heifers.MobClass().DamBreed().SetBreed(TBreedType::brJersey1);
    TFrameMobProperties& page = show(heifers);
    EXPECT_TRUE(page.edtOpenState().Visible);
    EXPECT_TRUE(page.edtOpenState().Enabled);
    EXPECT_EQ(page.edtOpenState().Text, "None");
    // "None" comes last in this list, unlike in the contract lists, where it comes first.
    EXPECT_EQ(page.edtOpenState().Items.back(), "None");
    EXPECT_FALSE(page.edtBreed().ReadOnly);

    const int index = itemIndex(page.edtOpenState(), calves.Name());
    // A missing name would give -1, which must not reach the handler.
    ASSERT_GE(index, 0);
    page.edtOpenStateChange(index);
    EXPECT_EQ(heifers.OpenState(), TOpenState::osAged);
    EXPECT_EQ(heifers.OtherMob(), &calves);
    EXPECT_EQ(heifers.MobClass().DamBreed().Breed(), calves.MobClass().DamBreed().Breed());
    EXPECT_EQ(page.edtOpenState().Text, calves.Name());
    // The breed and the ages now come from the other mob, so they are shown but can no longer be
    // entered here.
    EXPECT_TRUE(page.edtBreed().ReadOnly);
    EXPECT_TRUE(page.edtStartAge().ReadOnly);
    EXPECT_TRUE(page.edtEndAge().ReadOnly);
    EXPECT_FALSE(page.edtMixedAge().Enabled);
    EXPECT_FALSE(page.edtBirthMonth().ArrowsEnabled);
}

// A link whose class differs (an older file's) is shown as it is: showing never writes the farm.
TEST_F(LongTermMobPropertiesTest, ShowingAnAgedMobChangesNothing) {
    TDairy& heifers = mob("1-Year Heifers");
    TDairy& calves = mob("Heifer Calves");
    // Linked directly on the mob, not through the page's handler, which would copy the calves' sex
    // and breed. The class set below therefore stays different from that of the linked mob.
    heifers.SetOtherMob(&calves);
    heifers.SetOpenState(TOpenState::osAged);
    heifers.MobClass().DamBreed().SetBreed(TBreedType::brAyrshire);
    heifers.MobClass().Sex().SetSex(TSexType::sxMixedDairy);
    // If the breeds were the same, a page that copied the breed could not be told from one that
    // leaves it alone.
    ASSERT_NE(calves.MobClass().DamBreed().Breed(), TBreedType::brAyrshire);
    TFrameMobProperties& page = show(heifers);
    // show() has refreshed the page once already; the second time makes sure that a repeat does
    // not write either.
    page.Refresh();
    EXPECT_EQ(heifers.MobClass().DamBreed().Breed(), TBreedType::brAyrshire);
    EXPECT_EQ(heifers.MobClass().Sex().Sex(), TSexType::sxMixedDairy);
    EXPECT_EQ(page.edtBreed().Text, BreedList().FindByBreed(TBreedType::brAyrshire)->Name());
    EXPECT_EQ(page.edtSex().Text, heifers.MobClass().Sex().Name());
}

TEST_F(LongTermMobPropertiesTest, TheStabilityLabelShowsForAnUnstableMobInDiagnosticMode) {
    TDairy& heifers = mob("1-Year Heifers");
    heifers.SetUnstable(true);
    ASSERT_TRUE(heifers.DisplayUnstable());
    TFrameMobProperties& page = show(heifers);
    // The label needs both an unstable mob and the diagnostic switch. Here the switch is missing,
    // and at the end the mob is stable again while the switch is still on.
    EXPECT_FALSE(page.lblUnstable().Visible);
    const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, true);
    page.Refresh();
    EXPECT_TRUE(page.lblUnstable().Visible);
    // The text comes from the farm data as a whole, although the label shows or hides by the state
    // of this mob.
    EXPECT_EQ(page.lblUnstable().Text, m_root.Stability().AsString());
    heifers.SetUnstable(false);
    page.Refresh();
    EXPECT_FALSE(page.lblUnstable().Visible);
}

}  // namespace
}  // namespace verdane::test::mob_properties
