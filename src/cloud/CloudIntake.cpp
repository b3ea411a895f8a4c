/*
 * Turns a plan's dairy feeding into a day-by-day JSON document of feed per head for milking and
 * dry cows. Build sets the calendar's display range, readies the plan's periods, gathers the dairy
 * mobs and then runs addPass twice over the same days, for feed eaten and for feed offered.
 * Milkers and Dries are working totals refilled for each day, so they end up holding the last day
 * of the second pass. Mobs keeps plain pointers into the plan and must not be used after the plan
 * is gone.
 */
#include "cloud/CloudIntake.h"

#include "Common/Calendar.h"
#include "Common/LifetimeID.h"
#include "Common/MonthCode.h"
#include "cloud/CloudConnect.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane {

namespace {

// Puts a calendar's display range back as it was when the scope ends.
class IntakeDisplayGuard {
public:
    // Copies the numbers, since the range itself is about to change. The destructor puts them back
    // on an exception as well.
    explicit IntakeDisplayGuard(TMonthRange& display)
        : m_display(display), m_start(display.Start1Code()), m_count(display.Count()) {}
    ~IntakeDisplayGuard() {
        m_display.SetStart1Code(m_start);
        m_display.SetCount(m_count);
    }
    IntakeDisplayGuard(const IntakeDisplayGuard&) = delete;
    IntakeDisplayGuard& operator=(const IntakeDisplayGuard&) = delete;

private:
    TMonthRange& m_display;
    std::int32_t m_start;
    std::int32_t m_count;
};

void addIntakeGroup(TSJRecord& day, const char* key, const TAggDiet& diet) {
    // Added before the loop, so a group without feeds still gets its key.
    TSJArray& list = day.AddArray(key);
    for (int i = 0; i < diet.Count(); ++i) {
        TSJRecord& item = list.AddRecord("");
        item.AddString("name", diet.GetFeed(i).Name);
        item.AddFloat("value", diet.GetFeed(i).GetPerHead(), 1);
    }
}

}  // namespace

float TAggFeed::GetPerHead() const {
    // Uses the head count at the time of the call, so it is meaningful once all the day's mobs are
    // in: 300 kg from 20 cows and 100 kg from 30 give 400 / 50 = 8.
    return m_parent.Number > 0 ? Total / static_cast<float>(m_parent.Number) : 0.0f;
}

TAggFeed& TAggDiet::Add(const std::string& name) {
    // Held by pointer, so returned references survive growth of the vector. Add does not look for
    // an existing name; GetByName does.
    m_feeds.push_back(std::make_unique<TAggFeed>(*this, name));
    return *m_feeds.back();
}

void TAggDiet::Clear() {
    while (!m_feeds.empty()) m_feeds.pop_back();
    Number = 0;
}

TAggFeed& TAggDiet::GetByName(const std::string& name) {
    for (const auto& feed : m_feeds)
        if (feed->Name == name) return *feed;
    return Add(name);
}

void TVoruzuraJSON::Build(TPlan& plan, std::int32_t fileID) {
    TCalendar& cal = *plan.Cal();
    const TMonthRange& run = *cal.Run();
    TMonthRange& display = *cal.Display();
    // Must come before the two setters, as it saves what the range holds at this moment.
    const IntakeDisplayGuard restore(display);
    display.SetStart1Code(run.Start1Code());
    display.SetCount(12);

    plan.ModelPeriods().AllUnits().ForceRun(false);
    plan.StockPeriods().AllUnits().EnsureFilled();

    Mobs.clear();
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int i = 0; i < mobs.Count(); ++i) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(i));
            if (!dairy) continue;
            // One month with the cow model is enough, and the break keeps a mob from being listed
            // twice. addPass tests the month again for each day, since other months may lack the
            // model.
            for (int m = 0; m < run.Months().Count(); ++m) {
                if (!dairy->GetZevareCountry(run.Months().GetMonth(m)->Code(), false)) continue;
                Mobs.push_back(dairy);
                break;
            }
        }
    }

    Node.Clear();
    Node.AddString("file_id", std::to_string(fileID));
    Node.AddString("user_id",
                   std::to_string(m_connect ? m_connect->UserID() : CurrentCloudUserID()));
    // Read once, so the date and time parts cannot fall on different sides of midnight.
    const double now = NowUTC();
    Node.AddString("upload_time",
                   FormatDateTime("yyyy-mm-dd", now) + "T" + FormatDateTime("hh:nn:ss", now) + "Z");
    addPass(plan, "animal_intake");
    addPass(plan, "feed_offered");
}

void TVoruzuraJSON::addPass(TPlan& plan, const std::string& pass) {
    const bool isIntake = pass == "animal_intake";
    const TMonthRange& run = *plan.Cal()->Run();
    auto* farm = dynamic_cast<TFarm*>(plan.Farm());
    // A farm that is not a TFarm is written with customer 0.
    const std::int32_t customer = farm ? farm->Cloud().FarmID() : 0;
    TSJArray& days = Node.AddRecord(pass).AddArray("days");
    for (std::int32_t d = run.StartDateInt(); d <= run.EndDateInt(); ++d) {
        const std::int32_t m = DateToMonthCode(d);
        int year = 0, month = 0, dayOfMonth = 0;
        DecodeDate(d, year, month, dayOfMonth);
        // Feed figures are looked up by month and by third of the month: day 10 gives 1, day 11
        // gives 2, and days 21 to 31 all give 3.
        const std::int32_t t = dayOfMonth <= 10 ? 1 : dayOfMonth <= 20 ? 2 : 3;
        Milkers.Clear();
        Dries.Clear();
        if (isIntake) {
            // Adding both names up front fixes their order and keeps them listed at 0 when nothing
            // is eaten.
            for (TAggDiet* diet : {&Milkers, &Dries}) {
                diet->Add("Pasture");
                diet->Add("Supplement");
            }
        }
        for (TDairy* mob : Mobs) {
            if (!mob->GetZevareCountry(m, false)) continue;
            TMobPeriod* period = mob->MobPeriods().AllUnits().GetByDate(d);
            if (!period) continue;
            const std::int32_t l = period->Lact().NumberTot();
            const std::int32_t y = period->Dry().NumberTot();
            // The heads count whether or not the mob gets a given feed, so the result is an
            // average over the whole group: 5 kg each for 40 of 100 cows comes out as 2.
            Milkers.AddNumber(l);
            Dries.AddNumber(y);
            TDairyFeedGroup& diet = mob->Intake().Diet();
            for (int i = 0; i < diet.Count(); ++i) {
                TDairyFeed& feed = *diet.GetFeed(i);
                if (isIntake) {
                    const std::string name = feed.IsPasture() ? "Pasture" : "Supplement";
                    // The figure is per cow, so it is multiplied by the heads here and divided by
                    // the group's heads in GetPerHead, which weights mobs by size.
                    Milkers.GetByName(name).AddDM(feed.Lact().GetDMEaten(m, t) * l);
                    Dries.GetByName(name).AddDM(feed.Dry().GetDMEaten(m, t) * y);
                    continue;
                }
                // A feed nobody was offered that day stays out of the day's list.
                const float lactRemoved = l > 0 ? feed.Lact().GetDMRemoved(m, t) : 0.0f;
                if (lactRemoved > 0.0f) Milkers.GetByName(feed.Caption()).AddDM(lactRemoved * l);
                const float dryRemoved = y > 0 ? feed.Dry().GetDMRemoved(m, t) : 0.0f;
                if (dryRemoved > 0.0f) Dries.GetByName(feed.Caption()).AddDM(dryRemoved * y);
            }
        }
        TSJRecord& day = days.AddRecord("");
        day.AddInt("customer_id", customer);
        day.AddString("date", FormatDateTime("yyyy-mm-dd", d));
        day.AddString("interval", "daily");
        addIntakeGroup(day, "milking_animals", Milkers);
        addIntakeGroup(day, "dry_animals", Dries);
    }
}

}  // namespace verdane
