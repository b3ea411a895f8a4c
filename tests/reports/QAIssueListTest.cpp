#include "reports/QAIssueList.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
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
    issue.SetIssueType(static_cast<TQAIssueType>(41));
    EXPECT_EQ(issue.Caption(), "?");
    issue.SetIssueType(static_cast<TQAIssueType>(255));
    EXPECT_EQ(issue.Caption(), "?");

    issue.SetIssueType(TQAIssueType::qaSeeSaw);
    issue.SetObjectName("Heifers");
    EXPECT_EQ(issue.AsString(), "7Heifers");
}

std::vector<std::string> keysOf(const TQAIssueList& list) {
    std::vector<std::string> keys;
    for (int i = 0; i < list.Exceptions().Count(); ++i) keys.push_back(list.Exceptions().GetItem(i));
    return keys;
}

// A farm of the root of open farms whose run and display range are the months given, with
// monitoring on and the last of them as the current month, so that none is in the future.
class QAFixture : public ::testing::Test {
protected:
    QAFixture() { setRange(202006, 12); }
    ~QAFixture() override { ResetUndoClock(); }

    void setRange(std::int32_t start, std::int32_t months, bool monitored = true) {
        TCalendar& cal = *m_farm.FarmCal();
        for (TMonthRange* range : {cal.Run(), cal.Display()}) {
            range->SetStart1Code(start);
            range->SetCount(months);
        }
        cal.SetMonitoring(monitored);
        const TMonth* last = cal.Run()->Months().Last();
        cal.SetCurrent1Code(last ? last->Code() : 0);
    }
    TQAIssueList& qa() { return m_plan.QA(); }
    std::vector<TQAIssueType> fill() {
        qa().FillIssues();
        std::vector<TQAIssueType> types;
        for (int i = 0; i < qa().Count(); ++i) types.push_back(qa().GetItem(i)->IssueType());
        return types;
    }
    static int countOf(const std::vector<TQAIssueType>& types, TQAIssueType type) {
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
    TEnterprise& enterprise(TSpecies species, const char* name) {
        auto* e = static_cast<TEnterprise*>(m_plan.Enterprises().AddItem());
        e->SetSpecies(species);
        e->SetName(name);
        return *e;
    }
    TDairy& mob(TEnterprise& e, const char* name, TSexType sex, bool mixedAge,
                std::int32_t number, float liveWt) {
        auto& m = *static_cast<TDairy*>(e.Mobs().AddSpeciesItem(e.Species()));
        m.MobClass().Sex().SetSex(sex);
        m.SetMixedAge(mixedAge);
        if (!mixedAge) m.SetStartAge(30);
        m.Names().SetByCode(m_farm.FarmCal()->Run()->Start1Code(), name);
        TPurchase& initial = m.Events().Initial();
        initial.SetNumber(number);
        initial.SetLiveWt(liveWt);
        return m;
    }
    static double date(int year, int month, int day) { return EncodeDate(year, month, day); }
    TCoverLog& covers() { return m_plan.Covers(); }
    void coverIn(std::int32_t code) {
        covers().FindOrCreateOn(static_cast<std::int32_t>(date(code / 100, code % 100, 15)));
    }

    // Undo moments before any real day, so that an undo never reaches the farm's making.
    ClockOverride m_clock{45000.0};
    bool m_undoClockReset = (ResetUndoClock(), true);
    CleanProcessState m_clean;
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TPlan& m_plan = *m_farm.Plan();
};

TEST_F(QAFixture, IgnoreAddsTheKeyOnceRemovesItAndUndoRestoresIt) {
    TQAIssue& heifers = *qa().AddIssue(TQAIssueType::qaSeeSaw, "Heifers");
    TQAIssue& sameName = *qa().AddIssue(TQAIssueType::qaSeeSaw, "Heifers");
    TQAIssue& otherType = *qa().AddIssue(TQAIssueType::qaHiGain, "Heifers");
    EXPECT_FALSE(heifers.Ignore());
    heifers.SetIgnore(true);
    heifers.SetIgnore(true);
    EXPECT_EQ(keysOf(qa()), std::vector<std::string>{"7Heifers"});
    EXPECT_TRUE(sameName.Ignore()) << "an issue of the same type and name shares the tick";
    EXPECT_FALSE(otherType.Ignore());
    otherType.SetIgnore(true);
    EXPECT_EQ(keysOf(qa()), (std::vector<std::string>{"7Heifers", "12Heifers"}));

    m_farm.SaveSnapshot();
    m_clock.Set(45000.1);
    sameName.SetIgnore(false);
    EXPECT_FALSE(heifers.Ignore());
    EXPECT_EQ(keysOf(qa()), std::vector<std::string>{"12Heifers"});
    sameName.SetIgnore(false);
    EXPECT_EQ(keysOf(qa()), std::vector<std::string>{"12Heifers"});
    m_farm.Undo(45000.05);
    EXPECT_EQ(keysOf(qa()), (std::vector<std::string>{"7Heifers", "12Heifers"}));
    EXPECT_TRUE(heifers.Ignore());
}

}  // namespace
}  // namespace verdane::test
namespace verdane::test {
namespace {

void writeText(MemoryStream& s, const std::string& text) {
    s.WriteInt32(static_cast<std::int32_t>(text.size()));
    s.Write(text);
}

// Every field of the plan's fixed-order body but the ignore keys stands in as a 32-bit zero.
class KeysAlone : public LegacyBodies {
public:
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field == "FQA") return LegacyBodies::Read(field, child, s);
        if (s.ReadInt32() != 0) throw FileError("not a stand-in body");
    }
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
    EXPECT_EQ(tagged.Size(), list.Size());
    tagged.Seek(0);
    TQAIssueList fromTagged(nullptr);
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(keysOf(fromTagged), (std::vector<std::string>{"7Heifers", "0Plan"}));
    MemoryStream again;
    fromTagged.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    const std::string json = list.ToJSON();
    EXPECT_EQ(json, "{\r\n  \"exceptions\":\r\n  [\r\n    \"7Heifers\",\r\n    \"0Plan\"\r\n  ]\r\n}\r\n");
    MemoryStream jsonStream{std::string_view(json)};
    TQAIssueList fromJSON(nullptr);
    fromJSON.ReadJSON(jsonStream);
    EXPECT_EQ(keysOf(fromJSON), keysOf(list));

    EXPECT_NE(list.ToXML("qA").find("<qA>\r\n  <exceptions>\r\n    <UndoString>7Heifers</UndoString>\r\n"
                                    "    <UndoString>0Plan</UndoString>\r\n  </exceptions>\r\n</qA>"),
              std::string::npos);
}

TEST(QAIssueListForms, LegacyPlansHoldTheKeysAfterTheSupplementsFrom6213) {
    const std::vector<std::string> keys = {"7Heifers", "33Grazers"};
    KeysAlone bodies;
    const LegacyBodiesOverride scope(bodies);
    for (const std::int16_t version : {std::int16_t{6212}, std::int16_t{6213}}) {
        SCOPED_TRACE(version);
        // The name, then the fields up to the supplements: unlocked, actual, plan, current,
        // schedule, blocks, older covers, enterprises, supplements; the keys from 6213.
        MemoryStream s;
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
    MemoryStream tagged;
    tagged.WriteUInt8(0);
    tagged.Seek(0);
    TQAIssueList list(nullptr);
    list.ReadStream2(tagged);
    EXPECT_EQ(tagged.Position(), 1u);
    EXPECT_EQ(list.Exceptions().Count(), 0);

    CleanProcessState clean;
    TFarm farm(nullptr);
    farm.Plan()->SetName("Scenario");
    farm.Plan()->SetCapValMethod(TCapValMethod::cmZero);
    const std::string current = farm.ToJSON();
    const std::string emptyObject = "\"qA\": {\r\n      \"exceptions\": []\r\n    },";
    const std::size_t at = current.find(emptyObject);
    ASSERT_NE(at, std::string::npos);
    for (const char* earlier : {"\"qA\": [],", "\"qA\":\r\n    [\r\n    ],"}) {
        SCOPED_TRACE(earlier);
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
