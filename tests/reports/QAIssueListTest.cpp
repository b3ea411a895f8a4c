/*
 * Checks the list of quality issues that a plan reports about itself: the message and key of an
 * issue type, the ticks that ignore an issue, the forms in which those ticks are stored, and the
 * conditions that raise an issue. The fixture builds a farm under a fixed clock, and a derived
 * fixture adds libraries, mobs and events. A check test sets the month range first, then adds its
 * stock or covers, and calls fill, which runs the examination anew and returns the types found.
 * Ignore ticks live in a separate list of keys made of type number and object name, which is what
 * gets saved.
 */
#include "reports/QAIssueList.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/EventList.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "land/CoverLog.h"
#include "land/PastureTypeList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The ordinals are part of the stored data: an ignore key begins with the number, so reordering
// the types would attach saved ticks to other issues.
TEST(QAIssue, EveryTypeHasItsOrdinalAndMessage) {
    const struct {
        TQAIssueType type;
        int ordinal;
        const char* message;
    } rows[] = {
        {TQAIssueType::qaNoCover, 0, "Actual covers are missing for at least two adjacent months."},
        {TQAIssueType::qaNoPGR, 1, "At least one month has a zero pasture growth rate."},
        {TQAIssueType::qaJulyPGR, 2, "July pasture growth rate is higher than August."},
        {TQAIssueType::qaJunePGR, 3, "June pasture growth rate is higher than May."},
        {TQAIssueType::qaBuyFeed, 4, "Feed crop is being purchased."},
        {TQAIssueType::qaHiSupp, 5,
         "Supplements comprise more than 70% of total demand in some months."},
        {TQAIssueType::qaNoShear, 6, "Mob is not shorn."},
        {TQAIssueType::qaSeeSaw, 7,
         "Liveweight profile has a \"see-saw\" pattern in at least 3 consecutive months."},
        {TQAIssueType::qaEweLoss, 8, "Ewes are losing more than 85 g/d body weight."},
        {TQAIssueType::qaEweGain, 9,
         "Ewes are gaining more than 15 g/d body weight in July or August. (Is this likely?)"},
        {TQAIssueType::qaCowLoss, 10, "Cows are losing more than 1 kg/d body weight."},
        {TQAIssueType::qaCowGain, 11,
         "Cows are gaining more than 100 g/d body weight in July or August."},
        {TQAIssueType::qaHiGain, 12, "Mob is gaining more than 2 kg/d body weight."},
        {TQAIssueType::qaLwtDiff, 13, "Actual weight is > 7% different from profile."},
        {TQAIssueType::qaSaleAct, 14, "One or more sales has no actual data."},
        {TQAIssueType::qaSaleWt, 15, "Actual sale weight is > 10% different from model."},
        {TQAIssueType::qaSalePrice, 16, "Actual sale price is > 3x different from default price."},
        {TQAIssueType::qaBuyAct, 17, "One or more purchases has no actual data."},
        {TQAIssueType::qaBuyPrice, 18,
         "Actual purchase price is > 3x different from default price."},
        {TQAIssueType::qaSheepTr, 19,
         "Off-Farm transfers (for non-grazer sheep mobs) are not balanced by an equal number of "
         "On-Farm transfers."},
        {TQAIssueType::qaBeefTr, 20,
         "Off-Farm transfers (for non-grazer beef mobs) are not balanced by an equal number of "
         "On-Farm transfers."},
        {TQAIssueType::qaDeerTr, 21,
         "Off-Farm transfers (for non-grazer deer mobs) are not balanced by an equal number of "
         "On-Farm transfers."},
        {TQAIssueType::qaGrazeInc, 22, "No grazing income/cost."},
        {TQAIssueType::qaWeanMob, 23, "Weaned offspring have no destination mob."},
        {TQAIssueType::qaNoScan, 24, "No actual scanning data."},
        {TQAIssueType::qaNoTail, 25, "No actual birth numbers."},
        {TQAIssueType::qaNoWean, 26, "No actual weaning numbers."},
        {TQAIssueType::qaModelScan, 27,
         "No actual scanning numbers (pregnancy calculated from model)."},
        {TQAIssueType::qaModelTail, 28, "No actual birth numbers (births calculated from losses)."},
        {TQAIssueType::qaModelWean, 29,
         "No actual weaning numbers (weaning calculated from losses)."},
        {TQAIssueType::qaHiEnt, 30, "Enterprise income/kgDM too low."},
        {TQAIssueType::qaLoEnt, 31, "Enterprise Income/kgDM too high."},
        {TQAIssueType::qaNoEnt, 32, "Nothing eaten."},
        {TQAIssueType::qaNoContract, 33, "Grazing mob has no contract."},
        {TQAIssueType::qaCropArea, 34, "Total crop area exceeds block area at some point."},
        {TQAIssueType::qaNoTransferDestFarm, 35, "Transfer destination farm not loaded."},
        {TQAIssueType::qaNoTransferDestEnt, 36, "Transfer destination enterprise not found."},
        {TQAIssueType::qaNoTransferDestMob, 37, "Transfer destination mob not found."},
        {TQAIssueType::qaNoTransferSrcFarm, 38, "Transfer source farm not loaded."},
        {TQAIssueType::qaNoTransferSrcEnt, 39, "Transfer source enterprise not found."},
        {TQAIssueType::qaNoTransferSrcMob, 40, "Transfer source mob not found."},
    };
    // Ties the table to the number of types, so a type added without a row here fails at once.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(QAIssueTypeCount));
    TQAIssue issue(nullptr);
    issue.SetObjectName("X");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ordinal);
        EXPECT_EQ(static_cast<int>(row.type), row.ordinal);
        issue.SetIssueType(row.type);
        EXPECT_EQ(issue.Caption(), row.message);
        EXPECT_EQ(issue.AsString(), std::to_string(row.ordinal) + "X");
    }
    // 41 is the first number past the last type. Out-of-range values must give a placeholder and
    // not read beyond the messages.
    issue.SetIssueType(static_cast<TQAIssueType>(41));
    EXPECT_EQ(issue.Caption(), "?");
    issue.SetIssueType(static_cast<TQAIssueType>(255));
    EXPECT_EQ(issue.Caption(), "?");

    // Type 7 and the name are joined without a separator, giving the "7Heifers" that the tests
    // below use as a key.
    issue.SetIssueType(TQAIssueType::qaSeeSaw);
    issue.SetObjectName("Heifers");
    EXPECT_EQ(issue.AsString(), "7Heifers");
}

// Copies the keys in list order, and the comparisons depend on that order.
std::vector<std::string> keysOf(const TQAIssueList& list) {
    std::vector<std::string> keys;
    for (int i = 0; i < list.Exceptions().Count(); ++i)
        keys.push_back(list.Exceptions().GetItem(i));
    return keys;
}

// A farm of the root of open farms whose run and display range are the months given, with
// monitoring on and the last of them as the current month, so that none is in the future.
class QAFixture : public ::testing::Test {
protected:
    QAFixture() { setRange(202006, 12); }
    // Clears the undo time so that it does not carry over into the next test. The body runs before
    // the members are destroyed, so the clock override is still in place here.
    ~QAFixture() override { ResetUndoClock(); }

    // Call this before adding mobs or covers: mob names, for one, are entered at the first month
    // of the run. Monitoring is switched on unless the caller says otherwise.
    void setRange(std::int32_t start, std::int32_t months, bool monitored = true) {
        TCalendar& cal = *m_farm.FarmCal();
        for (TMonthRange* range : {cal.Run(), cal.Display()}) {
            range->SetStart1Code(start);
            range->SetCount(months);
        }
        cal.SetMonitoring(monitored);
        // A run without months has no last one; the current month is then 0, which puts all months
        // in the future.
        const TMonth* last = cal.Run()->Months().Last();
        cal.SetCurrent1Code(last ? last->Code() : 0);
    }
    TQAIssueList& qa() { return m_plan.QA(); }
    std::vector<TQAIssueType> fill() {
        // A fresh examination replaces the issues of the previous one, so tests can call fill
        // repeatedly and count from zero.
        qa().FillIssues();
        std::vector<TQAIssueType> types;
        for (int i = 0; i < qa().Count(); ++i) types.push_back(qa().GetItem(i)->IssueType());
        return types;
    }
    static int countOf(const std::vector<TQAIssueType>& types, TQAIssueType type) {
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
    // The species is set here because mob asks the enterprise for it when choosing what to add.
    TEnterprise& enterprise(TSpecies species, const char* name) {
        auto* e = static_cast<TEnterprise*>(m_plan.Enterprises().AddItem());
        e->SetSpecies(species);
        e->SetName(name);
        return *e;
    }
    TDairy& mob(TEnterprise& e, const char* name, TSexType sex, bool mixedAge, std::int32_t number,
                float liveWt) {
        // The cast is unchecked and relies on the species used in these tests yielding a TDairy.
        // The species must already be set on the enterprise.
        auto& m = *static_cast<TDairy*>(e.Mobs().AddSpeciesItem(e.Species()));
        m.MobClass().Sex().SetSex(sex);
        m.SetMixedAge(mixedAge);
        if (!mixedAge) m.SetStartAge(30);
        // The name takes effect from the run's first month, so a range set later could start
        // before the mob has a name.
        m.Names().SetByCode(m_farm.FarmCal()->Run()->Start1Code(), name);
        TPurchase& initial = m.Events().Initial();
        initial.SetNumber(number);
        initial.SetLiveWt(liveWt);
        return m;
    }
    static double date(int year, int month, int day) { return EncodeDate(year, month, day); }
    TCoverLog& covers() { return m_plan.Covers(); }
    // Splits the month code, so 202007 becomes 15 July 2020. The middle of the month keeps the
    // cover clear of both month ends.
    void coverIn(std::int32_t code) {
        covers().FindOrCreateOn(static_cast<std::int32_t>(date(code / 100, code % 100, 15)));
    }

    // Undo moments before any real day, so that an undo never reaches the farm's making.
    ClockOverride m_clock{45000.0};
    // The comma expression exists for its side effect: it resets the undo clock after m_clock is
    // in force and before m_root makes its first undoable change. Moving this member would break
    // that order.
    bool m_undoClockReset = (ResetUndoClock(), true);
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TPlan& m_plan = *m_farm.Plan();
};

// Ticks belong to the key, not to the issue object, so two issues with the same type and name go
// on and off together.
TEST_F(QAFixture, IgnoreAddsTheKeyOnceRemovesItAndUndoRestoresIt) {
    TQAIssue& heifers = *qa().AddIssue(TQAIssueType::qaSeeSaw, "Heifers");
    TQAIssue& sameName = *qa().AddIssue(TQAIssueType::qaSeeSaw, "Heifers");
    TQAIssue& otherType = *qa().AddIssue(TQAIssueType::qaHiGain, "Heifers");
    EXPECT_FALSE(heifers.Ignore());
    heifers.SetIgnore(true);
    // Ticking twice must not add the key a second time; otherwise one untick would leave a copy
    // behind.
    heifers.SetIgnore(true);
    EXPECT_EQ(keysOf(qa()), std::vector<std::string>{"7Heifers"});
    EXPECT_TRUE(sameName.Ignore()) << "an issue of the same type and name shares the tick";
    EXPECT_FALSE(otherType.Ignore());
    otherType.SetIgnore(true);
    EXPECT_EQ(keysOf(qa()), (std::vector<std::string>{"7Heifers", "12Heifers"}));

    // The ticks are made and the snapshot taken at 45000.0 and the change comes at 45000.1, so
    // undoing to 45000.05 falls between them and takes back just the change.
    m_farm.SaveSnapshot();
    m_clock.Set(45000.1);
    sameName.SetIgnore(false);
    EXPECT_FALSE(heifers.Ignore());
    EXPECT_EQ(keysOf(qa()), std::vector<std::string>{"12Heifers"});
    // Unticking an issue that is no longer ticked has to leave the other keys alone.
    sameName.SetIgnore(false);
    EXPECT_EQ(keysOf(qa()), std::vector<std::string>{"12Heifers"});
    m_farm.Undo(45000.05);
    // Undo puts the key back at its old place in front, not at the end.
    EXPECT_EQ(keysOf(qa()), (std::vector<std::string>{"7Heifers", "12Heifers"}));
    EXPECT_TRUE(heifers.Ignore());
}

}  // namespace
}  // namespace verdane::test
namespace verdane::test {
namespace {

// Writes the byte count as 32 bits and then the bytes, as the fixed-order reader expects of each
// key.
void writeText(MemoryStream& s, const std::string& text) {
    s.WriteInt32(static_cast<std::int32_t>(text.size()));
    s.Write(text);
}

// Every field of the plan's fixed-order body but the ignore keys stands in as a 32-bit zero.
class KeysAlone : public LegacyBodies {
public:
    // Passes the issue list to the real reader. Any other field takes up one integer, and a value
    // other than 0 shows that the stream and the reader have lost step.
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field == "FQA") return LegacyBodies::Read(field, child, s);
        if (s.ReadInt32() != 0) throw FileError("not a stand-in body");
    }
    // The writing side of the same convention, needed for the round trip in which the plan writes
    // its own stream.
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field == "FQA") return LegacyBodies::Write(field, child, s);
        s.WriteInt32(0);
    }
};

TEST(QAIssueListForms, TheIgnoreKeysRoundTripInTheTaggedJSONAndXMLForms) {
    TQAIssueList list(nullptr);
    list.Exceptions().Add("7Heifers");
    list.Exceptions().Add("0Plan");

    MemoryStream tagged;
    list.WriteStream2(tagged);
    // The list's forecast of its tagged size must match the bytes actually written.
    EXPECT_EQ(tagged.Size(), list.Size());
    tagged.Seek(0);
    TQAIssueList fromTagged(nullptr);
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(keysOf(fromTagged), (std::vector<std::string>{"7Heifers", "0Plan"}));
    MemoryStream again;
    fromTagged.WriteStream2(again);
    // Writing the copy again must give identical bytes, which also covers anything the key
    // comparison does not look at.
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    const std::string json = list.ToJSON();
    // The whole text is compared, so line ends, two-space indents and the final line break are
    // part of the expectation.
    EXPECT_EQ(
        json,
        "{\r\n  \"exceptions\":\r\n  [\r\n    \"7Heifers\",\r\n    \"0Plan\"\r\n  ]\r\n}\r\n");
    MemoryStream jsonStream{std::string_view(json)};
    TQAIssueList fromJSON(nullptr);
    fromJSON.ReadJSON(jsonStream);
    EXPECT_EQ(keysOf(fromJSON), keysOf(list));

    // The caller supplies the name of the outer element. The search is for a fragment, so whatever
    // stands around it in the document does not matter.
    EXPECT_NE(
        list.ToXML("qA").find("<qA>\r\n  <exceptions>\r\n    <UndoString>7Heifers</UndoString>\r\n"
                              "    <UndoString>0Plan</UndoString>\r\n  </exceptions>\r\n</qA>"),
        std::string::npos);
}

TEST(QAIssueListForms, LegacyPlansHoldTheKeysAfterTheSupplementsFrom6213) {
    const std::vector<std::string> keys = {"7Heifers", "33Grazers"};
    KeysAlone bodies;
    const LegacyBodiesOverride scope(bodies);
    // 6212 is the last version without keys and 6213 the first with them.
    for (const std::int16_t version : {std::int16_t{6212}, std::int16_t{6213}}) {
        SCOPED_TRACE(version);
        // The name, then the fields up to the supplements: unlocked, actual, plan, current,
        // schedule, blocks, older covers, enterprises, supplements; the keys from 6213.
        MemoryStream s;
        // The name and nine fields make ten zeros.
        for (int i = 0; i < 10; ++i) s.WriteInt32(0);
        if (version > 6212) {
            s.WriteInt32(static_cast<std::int32_t>(keys.size()));
            for (const std::string& key : keys) writeText(s, key);
        }
        s.Seek(0);
        TFarm farm(nullptr);
        TPlan& plan = *farm.Plan();
        ReadingFileScope reading;
        reading.SetVersion(version);
        plan.ReadStream(s);
        // At 6212 the stream ends after the supplements, so a reader that looked for keys too
        // early would run past the end; at 6213 it must take all of them.
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(keysOf(plan.QA()), version > 6212 ? keys : std::vector<std::string>());
    }

    TFarm farm(nullptr);
    for (const std::string& key : keys) farm.Plan()->QA().Exceptions().Add(key);
    MemoryStream written;
    farm.Plan()->WriteStream(written);
    written.Seek(0);
    TFarm other(nullptr);
    other.Plan()->ReadStream(written);
    EXPECT_EQ(written.Position(), written.Size());
    EXPECT_EQ(keysOf(other.Plan()->QA()), keys);
}

// Earlier builds kept "QA" as an empty list: a tagged count of 0 and a JSON "[]".
TEST(QAIssueListForms, AnEarlierBuildsEmptyListReadsAsNoKeys) {
    // A tagged object with a field count of 0 and an empty list look the same, a single zero byte,
    // so the old form needs no branch of its own as long as one byte is consumed.
    MemoryStream tagged;
    tagged.WriteUInt8(0);
    tagged.Seek(0);
    TQAIssueList list(nullptr);
    list.ReadStream2(tagged);
    EXPECT_EQ(tagged.Position(), 1u);
    EXPECT_EQ(list.Exceptions().Count(), 0);

    TFarm farm(nullptr);
    // These two settings are markers: if the reader lost its place at the list, they would not
    // come back as written.
    farm.Plan()->SetName("Scenario");
    farm.Plan()->SetCapValMethod(TCapValMethod::cmZero);
    const std::string current = farm.ToJSON();
    // Has to match the JSON writer's line ends and indentation exactly, since the text is found by
    // plain search.
    const std::string emptyObject = "\"qA\": {\r\n      \"exceptions\": []\r\n    },";
    const std::size_t at = current.find(emptyObject);
    // Stops the test here, because replace throws when given npos as a position.
    ASSERT_NE(at, std::string::npos);
    // The empty array is tried both on one line and broken across lines, so the reader may not
    // depend on the layout.
    for (const char* earlier : {"\"qA\": [],", "\"qA\":\r\n    [\r\n    ],"}) {
        SCOPED_TRACE(earlier);
        // Each pass edits a fresh copy, which keeps the position found above valid.
        std::string old = current;
        old.replace(at, emptyObject.size(), earlier);
        MemoryStream s{std::string_view(old)};
        TFarm opened(nullptr);
        opened.ReadJSON(s);
        // The values on either side of the list are read as usual.
        EXPECT_EQ(opened.Plan()->Name(), "Scenario");
        EXPECT_EQ(opened.Plan()->CapValMethod(), TCapValMethod::cmZero);
        EXPECT_EQ(opened.Plan()->QA().Exceptions().Count(), 0);
    }
}

}  // namespace
}  // namespace verdane::test
namespace verdane::test {
namespace {

// Both limits belong to the accepted band: for sheep 0.07 and 0.2 raise nothing, while 0.069 and
// 0.201 do.
TEST(QAIncomeIssue, BandsBySpecies) {
    const struct {
        TSpecies species;
        double low;
        double high;
    } bands[] = {{TSpecies::spSheep, 0.07, 0.2},
                 {TSpecies::spBeef, 0.05, 0.18},
                 {TSpecies::spDeer, 0.08, 0.3}};
    for (const auto& band : bands) {
        SCOPED_TRACE(SpeciesToString(band.species));
        // The names run against the messages: qaHiEnt is raised by income below the band ("too
        // low") and qaLoEnt by income above it.
        EXPECT_EQ(QAIncomeIssue(band.species, band.low - 0.001), TQAIssueType::qaHiEnt);
        EXPECT_EQ(QAIncomeIssue(band.species, band.low), std::nullopt);
        EXPECT_EQ(QAIncomeIssue(band.species, band.high), std::nullopt);
        EXPECT_EQ(QAIncomeIssue(band.species, band.high + 0.001), TQAIssueType::qaLoEnt);
    }
    // Dairy has no band, so even a loss or a very high income passes without an issue.
    for (const double income : {-1.0, 0.0, 0.01, 5.0})
        EXPECT_EQ(QAIncomeIssue(TSpecies::spDairy, income), std::nullopt) << income;
}

class QAChecks : public QAFixture {
protected:
    // The libraries supply the pasture types that blocks look up by name. The base constructor has
    // already made the farm and set its range.
    QAChecks() { m_farm.LoadDefaultLibraries(); }
    // One pastoral block of 10 ha growing the rates given from the run's first month on.
    void block(const std::vector<float>& rates) {
        auto& b = *static_cast<TPastoralBlock*>(m_plan.Blocks().PastoralList().AddItem());
        b.SetName("North");
        b.SetPastureType(m_farm.PastureTypes().FindByName("North Island"));
        b.SetArea(10.0f);
        std::int32_t code = m_farm.FarmCal()->Run()->Start1Code();
        for (float rate : rates) {
            b.PGRDaily().SetDailyByMonth(code, 0, rate);
            code = NextMonthCode(code);
        }
    }
    TDairy& ewes() {
        return mob(enterprise(TSpecies::spSheep, "Sheep"), "Ewes", TSexType::sxEwe, true, 100, 60);
    }
    // The sex is given as heifer; with mixed age set, the checks treat the mob as cows, as the cow
    // issues expected below show.
    TDairy& beefCows() {
        return mob(enterprise(TSpecies::spBeef, "Beef"), "Cows", TSexType::sxHeifer, true, 50, 500);
    }
    TDairy& dairyCows() {
        return mob(enterprise(TSpecies::spDairy, "Dairy"), "Cows", TSexType::sxDairyHeifer, true,
                   100, 480);
    }
    // The caller must name the class that belongs to the event type, because the cast is not
    // checked. The sets are refreshed after the date is set, so that they see the event at its
    // final date.
    template <class Event>
    Event& addEvent(TDairy& m, TMobEventType type, double when) {
        auto& event = static_cast<Event&>(*m.Events().AddEventByType(type));
        event.SetEventDate(when);
        m.Events().RefreshSets();
        return event;
    }
};

// The issue needs two uncovered months side by side, and it is raised once for the plan however
// many such pairs there are: gaps in June-July and again in September-October give one issue.
TEST_F(QAChecks, CoversAreMissingForTwoAdjacentExaminedMonths) {
    const struct {
        const char* name;
        std::vector<bool> covered;  // by display month from June
        int issues;
    } cases[] = {
        {"every month covered", {true, true, true, true, true}, 0},
        {"one month without", {true, false, true, false, true}, 0},
        {"two adjacent without", {true, false, false, true, true}, 1},
        {"two such pairs", {false, false, true, false, false}, 1},
        {"the first month counts as following covers", {false, true, false, true, false}, 0},
        {"none at all", {false, false, false, false, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Covers outlive a case, so they are removed before the next one lays out its own months.
        covers().ClearWithoutUndo();
        // The range is as long as the case's list, so no uncovered month beyond it can add a pair.
        setRange(202006, static_cast<std::int32_t>(c.covered.size()));
        std::int32_t code = 202006;
        for (bool covered : c.covered) {
            if (covered) coverIn(code);
            code = NextMonthCode(code);
        }
        const std::vector<TQAIssueType> types = fill();
        EXPECT_EQ(countOf(types, TQAIssueType::qaNoCover), c.issues);
        if (c.issues) {
            // The issue is named after the plan, since covers belong to the plan and not to a mob
            // or block.
            EXPECT_EQ(qa().GetItem(0)->ObjectName(), m_plan.Name());
        }
    }
}

TEST_F(QAChecks, FutureMonthsAreNotExaminedForCovers) {
    setRange(202006, 4);
    coverIn(202006);
    coverIn(202007);
    m_farm.FarmCal()->SetCurrent1Code(202007);
    EXPECT_EQ(countOf(fill(), TQAIssueType::qaNoCover), 0) << "August and September lie ahead";
    // Moving the current month to September brings the uncovered August and September into the
    // examination, and the same covers now raise the issue.
    m_farm.FarmCal()->SetCurrent1Code(202009);
    EXPECT_EQ(countOf(fill(), TQAIssueType::qaNoCover), 1);
}

// July is compared with the August after it and June with the May before it. When the other month
// lies outside the run there is nothing to compare, so July or May alone raises nothing.
TEST_F(QAChecks, GrowthRatesOfZeroAndOfJulyAndMay) {
    const struct {
        const char* name;
        std::int32_t start;
        std::vector<float> rates;
        std::vector<TQAIssueType> expected;
    } cases[] = {
        {"steady growth", 202006, {20, 20, 30}, {}},
        {"a month without growth", 202006, {20, 0, 30}, {TQAIssueType::qaNoPGR}},
        {"July above August", 202007, {40, 30}, {TQAIssueType::qaJulyPGR}},
        {"July alone", 202007, {40}, {}},
        {"June above May", 202005, {20, 30}, {TQAIssueType::qaJunePGR}},
        {"May alone", 202005, {20}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root and farm for each case keep blocks and rates of one case out of the next.
        // Neither monitoring nor a current month is set here, and the growth results do not need
        // them.
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.LoadDefaultLibraries();
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(c.start);
            // One month for each rate given, so a case decides through its list whether the
            // neighbouring month exists.
            range->SetCount(static_cast<std::int32_t>(c.rates.size()));
        }
        TPlan& plan = *farm.Plan();
        auto& b = *static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
        b.SetPastureType(farm.PastureTypes().FindByName("North Island"));
        b.SetArea(10.0f);
        std::int32_t code = c.start;
        for (float rate : c.rates) {
            b.PGRDaily().SetDailyByMonth(code, 0, rate);
            code = NextMonthCode(code);
        }
        plan.QA().FillIssues();
        std::vector<TQAIssueType> growth;
        for (int i = 0; i < plan.QA().Count(); ++i) {
            const TQAIssueType type = plan.QA().GetItem(i)->IssueType();
            // Keeps types 1 to 3. These farms have no covers, so the cover issue could also turn
            // up and is left out.
            if (type <= TQAIssueType::qaJunePGR && type != TQAIssueType::qaNoCover)
                growth.push_back(type);
        }
        EXPECT_EQ(growth, c.expected);
    }
}

}  // namespace
}  // namespace verdane::test
namespace verdane::test {
namespace {

// Gains are in kg a day while some messages speak of grams: 0.02 is 20 g against a limit of 15,
// -0.09 is 90 g against 85, and 0.11 is 110 g against 100. Limits are exclusive, as the cow losing
// exactly 1 kg shows. October, the last month of the run, is left out of the examination.
TEST_F(QAChecks, GainsOfEwesAndBeefCowsByMonth) {
    const struct {
        const char* name;
        bool beef;
        std::int32_t month;
        float gain;
        std::vector<TQAIssueType> expected;
    } cases[] = {
        {"ewes gaining in July", false, 202007, 0.02f, {TQAIssueType::qaEweGain}},
        {"ewes gaining in August", false, 202008, 0.02f, {TQAIssueType::qaEweGain}},
        {"ewes gaining in June", false, 202006, 0.02f, {}},
        {"ewes losing", false, 202009, -0.09f, {TQAIssueType::qaEweLoss}},
        {"beef cows losing 1 kg", true, 202009, -1.0f, {}},
        {"beef cows losing 1.01 kg", true, 202009, -1.01f, {TQAIssueType::qaCowLoss}},
        {"beef cows gaining in July", true, 202007, 0.11f, {TQAIssueType::qaCowGain}},
        {"ewes losing in the last month", false, 202010, -0.09f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the mob of the previous case, whose gains would otherwise be counted again.
        m_plan.Enterprises().ClearWithoutUndo();
        setRange(202006, 5);
        TDairy& m = c.beef ? beefCows() : ewes();
        // The other months are set to 0 explicitly, so that an issue can come from the month under
        // test alone.
        for (std::int32_t code = 202006; code <= 202010; code = NextMonthCode(code))
            m.SetBwg(code, code == c.month ? c.gain : 0.0f);
        const std::vector<TQAIssueType> types = fill();
        // Collects types 8 to 12, the weight gain and loss issues. Others that this bare farm
        // raises, such as those about covers, are not of interest here.
        std::vector<TQAIssueType> gains;
        for (TQAIssueType type : types)
            if (type >= TQAIssueType::qaEweLoss && type <= TQAIssueType::qaHiGain)
                gains.push_back(type);
        EXPECT_EQ(gains, c.expected);
    }
}

// The gain swings from 0.4 to -0.4 and back to 0.4. With a run of two months the third value lies
// outside it, and one change of direction is not yet a pattern.
TEST_F(QAChecks, ASeeSawNeedsThreeMonthsOfResults) {
    for (const std::int32_t months : {2, 3}) {
        SCOPED_TRACE(months);
        m_plan.Enterprises().ClearWithoutUndo();
        setRange(202009, months);
        TDairy& m = beefCows();
        m.SetBwg(202009, 0.4f);
        m.SetBwg(202010, -0.4f);
        m.SetBwg(202011, 0.4f);
        const std::vector<TQAIssueType> types = fill();
        EXPECT_EQ(countOf(types, TQAIssueType::qaSeeSaw), months == 3 ? 1 : 0);
    }
}

// The same farm is examined three times: monitored, not monitored, and as a long-term farm. Sale
// and cover issues need months that are past or current, whereas a long-term farm has its profile
// examined in future months as well.
TEST_F(QAChecks, ALongTermFarmExaminesEveryMonthButNoActuals) {
    setRange(202006, 3);
    TDairy& m = beefCows();
    // 110 g a day in July is over the cow limit, so this is the issue that must come back for the
    // long-term farm.
    m.SetBwg(202007, 0.11f);
    auto& sale = addEvent<TSale>(m, TMobEventType::etSale, date(2020, 7, 10));
    sale.Sell().SetNumber(5);
    std::vector<TQAIssueType> types = fill();
    EXPECT_TRUE(qa().IsVDN());
    EXPECT_EQ(countOf(types, TQAIssueType::qaNoCover), 1);
    EXPECT_EQ(countOf(types, TQAIssueType::qaSaleAct), 1);
    EXPECT_EQ(countOf(types, TQAIssueType::qaCowGain), 1);

    // Not monitored, every month lies ahead of a current month of 0.
    m_farm.FarmCal()->SetMonitoring(false);
    types = fill();
    EXPECT_EQ(countOf(types, TQAIssueType::qaNoCover), 0);
    EXPECT_EQ(countOf(types, TQAIssueType::qaSaleAct), 0);
    EXPECT_EQ(countOf(types, TQAIssueType::qaCowGain), 0);

    m_farm.General().SetLongTerm(true);
    // The last argument is needed, because setRange would otherwise switch monitoring on again.
    setRange(202006, 3, false);
    types = fill();
    EXPECT_FALSE(qa().IsVDN());
    EXPECT_EQ(countOf(types, TQAIssueType::qaNoCover), 0);
    EXPECT_EQ(countOf(types, TQAIssueType::qaSaleAct), 0);
    EXPECT_EQ(countOf(types, TQAIssueType::qaCowGain), 1) << "future months are examined";
}

// A sale with no actual weight counts as having no data, and the weight comparison is skipped.
// Comparing 0 with the modelled weight would report a 100% difference as a second issue for the
// same cause.
TEST_F(QAChecks, ASaleWithoutAnActualWeightHasNoActualData) {
    setRange(202006, 3);
    TDairy& m = beefCows();
    auto& sale = addEvent<TSale>(m, TMobEventType::etSale, date(2020, 7, 10));
    sale.Sell().SetNumber(5);
    // Guards the premise of the test: a new sale starts without an actual weight.
    ASSERT_EQ(sale.ActualSoldWt(), 0.0f);
    const std::vector<TQAIssueType> types = fill();
    EXPECT_EQ(countOf(types, TQAIssueType::qaSaleAct), 1);
    EXPECT_EQ(countOf(types, TQAIssueType::qaSaleWt), 0);
}

TEST_F(QAChecks, ADairyTransferToAMissingMobIsOneIssuePerEvent) {
    setRange(202006, 3);
    TDairy& m = dairyCows();
    for (const double when : {date(2020, 7, 10), date(2020, 8, 10)}) {
        auto& transfer = addEvent<TTransferOut>(m, TMobEventType::etTransferOut, when);
        transfer.Sell().SetNumber(5);
        // The enterprise "Dairy" exists but has no mob of that name, so the search gets past the
        // enterprise and fails at the mob.
        transfer.Dest().SetName("Dairy: Missing");
    }
    const std::vector<TQAIssueType> types = fill();
    // Two transfers to the same name give two issues, one for each event.
    EXPECT_EQ(countOf(types, TQAIssueType::qaNoTransferDestMob), 2);
    // The balance issues exist for sheep, beef and deer, so a dairy transfer must raise none of
    // them.
    for (const TQAIssueType balance :
         {TQAIssueType::qaSheepTr, TQAIssueType::qaBeefTr, TQAIssueType::qaDeerTr})
        EXPECT_EQ(countOf(types, balance), 0);
}

// The destination is left as created, which counts as off the farm. Five animals leave and none
// come back, so the beef transfers do not balance.
TEST_F(QAChecks, OffFarmTransfersOfBeefMustBalance) {
    setRange(202006, 3);
    TDairy& m = beefCows();
    auto& transfer = addEvent<TTransferOut>(m, TMobEventType::etTransferOut, date(2020, 7, 10));
    transfer.Sell().SetNumber(5);
    ASSERT_TRUE(transfer.Dest().OffFarm());
    std::vector<TQAIssueType> types = fill();
    // Without animals actually moved there would be no imbalance, and the next check would fail
    // for an unrelated reason.
    ASSERT_GT(transfer.Sold(), 0);
    EXPECT_EQ(countOf(types, TQAIssueType::qaBeefTr), 1);
    EXPECT_EQ(countOf(types, TQAIssueType::qaSheepTr), 0);
}

// A grazed-off mob needs a contract, and its enterprise eats nothing on the farm, so "Dairy" is
// reported along with "Empty", which has no mobs.
TEST_F(QAChecks, GrazingMobsNeedContractsAndEnterprisesNeedIntake) {
    setRange(202006, 3);
    TDairy& m = dairyCows();
    m.SetOwnership(TOwnership::osGrazedOff);
    enterprise(TSpecies::spDairy, "Empty");
    const std::vector<TQAIssueType> types = fill();
    EXPECT_EQ(countOf(types, TQAIssueType::qaNoContract), 1);
    // The grazed-off cows eat nothing on the farm either.
    std::vector<std::string> noEnt;
    for (int i = 0; i < qa().Count(); ++i)
        if (qa().GetItem(i)->IssueType() == TQAIssueType::qaNoEnt)
            noEnt.push_back(qa().GetItem(i)->ObjectName());
    // The names come in the order in which the enterprises were added.
    EXPECT_EQ(noEnt, (std::vector<std::string>{"Dairy", "Empty"}));
    m.SetOwnership(TOwnership::osNormal);
    noEnt.clear();
    // This loop also runs the examination again after the change of ownership; the loop after it
    // reads the refreshed list.
    for (TQAIssueType type : fill())
        if (type == TQAIssueType::qaNoContract) ADD_FAILURE() << "a mob of its own needs none";
    for (int i = 0; i < qa().Count(); ++i)
        if (qa().GetItem(i)->IssueType() == TQAIssueType::qaNoEnt)
            noEnt.push_back(qa().GetItem(i)->ObjectName());
    // Once the cows are on the farm they have intake, so only the enterprise without mobs is left.
    EXPECT_EQ(noEnt, std::vector<std::string>{"Empty"});
}

// Keys that match no issue are dropped after an examination when the run is twelve months, but
// kept when it is 24.
TEST_F(QAChecks, KeysOfIssuesNoLongerFoundArePurgedWithinATwelveMonthRun) {
    for (const std::int32_t months : {12, 24}) {
        SCOPED_TRACE(months);
        setRange(202006, months);
        qa().Exceptions().ClearWithoutUndo();
        // A cover in June alone leaves the later months without any, which is sure to raise the
        // cover issue in both passes.
        coverIn(202006);
        // The key is the type number 0 followed by the plan's name, the object of the cover issue.
        const std::string noCovers = "0" + m_plan.Name();
        qa().Exceptions().Add(noCovers);
        qa().Exceptions().Add("99Gone");
        ASSERT_EQ(countOf(fill(), TQAIssueType::qaNoCover), 1);
        // The key was added before the examination, so an issue created afterwards must come up
        // already ticked.
        EXPECT_TRUE(qa().GetItem(0)->Ignore());
        std::vector<std::string> kept = {noCovers};
        // In the longer run the unmatched key stays, behind the one still in use.
        if (months > 12) kept.push_back("99Gone");
        EXPECT_EQ(keysOf(qa()), kept);
    }
}

}  // namespace
}  // namespace verdane::test
