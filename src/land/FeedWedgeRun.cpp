// The feed wedge's day loop: groups take their daily pasture intake from paddocks chosen by
// cover, every paddock grows by the whole-farm model's net growth, plan cover measurements reset
// the covers, and each paddock day records its covers before grazing, after grazing and after
// growth.
#include "Common/Calendar.h"
#include "dairy/Feed.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FWPaddockList.h"
#include "land/FWSubMobList.h"
#include "land/FeedWedge.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "land/PaddockDay.h"
#include "land/WedgeMob.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace verdane {

namespace {

// One feeding slot in a group's day: the half-date it starts on, its length in half-days, and the
// shift under which a grazing record for it is looked up.
struct Shift {
    std::int32_t halfDate;
    std::int32_t halfDays;
    TGrazeTime time;
};

// The cover after a group eats its intake for the shift's half-days from the grazing.
float grazedCover(float cover, float intake, std::int32_t halfDays, float area) {
    // The intake is the whole group's for a full day, so it is scaled to the half-days and spread
    // over the area. Cover 2800, intake 600, 1 half-day and 2 ha give 2800 - 600 * 0.5 / 2 = 2650.
    // Dividing by 2.0 keeps the odd half-day that integer division would drop. The result can fall
    // below 0; runDays clamps it.
    return static_cast<float>(double(cover) - double(intake) * (halfDays / 2.0) / double(area));
}

// The model's daily net growth per grazing hectare on the day, looked up once per model period.
class DailyGrowth {
public:
    explicit DailyGrowth(TPlan& plan) : m_plan(plan) {}
    float On(std::int32_t day) {
        // Days come in ascending order, so the held period usually still covers the day. While no
        // period is found, the lookup is repeated for each day and growth is 0.
        if (!m_period || day < m_period->StartDateInt() || day > m_period->EndDateInt()) {
            m_period = m_plan.ModelPeriods().AllUnits().GetByDate(day);
            m_growth =
                m_period ? m_period->Data().Pasture().Growth().Net2().DailyPerGrazeHa1() : 0.0f;
        }
        return m_period ? m_growth : 0.0f;
    }

private:
    TPlan& m_plan;
    TModelPeriod* m_period = nullptr;
    float m_growth = 0.0f;
};

}  // namespace

// The lists, covers and paddock days are reset before the plan and farm are checked, so an early
// return leaves no grazings from the previous run. Within a day the order matters: grazing works
// on the morning covers, growth comes after it, and a measurement overrides both.
void TFeedWedge::runDays() {
    FillPaddocks();
    FSubMobs->Fill();
    FSubMobs->ClearGrazings();
    FPaddocks->InitialiseCover();
    FPaddocks->ClearDays();
    TPlan* plan = Plan();
    auto* farm = dynamic_cast<TFarm*>(FindFarm(this));
    if (!plan || !farm) return;
    const TMonthRange& run = *farm->FarmCal()->Run();
    const std::int32_t first = run.StartDateInt();
    const std::int32_t last = run.EndDateInt();

    const int paddockCount = FPaddocks->Count();
    std::vector<TPaddock*> paddocks;
    paddocks.reserve(static_cast<std::size_t>(paddockCount));
    for (int i = 0; i < paddockCount; ++i) paddocks.push_back(FPaddocks->GetPaddock(i)->Paddock);
    for (TPaddock* paddock : paddocks) {
        TPaddockDayList& days = paddock->Days();
        // A run that ends before it starts would give a negative count, which the cast would turn
        // into a huge size; max makes it 0, and the loop below then adds no days.
        days.Reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
        // Each paddock needs a record for each day of the run, because the day loop uses the
        // result of GetByDate(day) without a null check.
        for (std::int32_t day = first; day <= last; ++day)
            days.Add(day).Status = paddock->GetStatusOn(day);
    }

    // addDeficit can be called more than once for a group on one day, once per milker shift, so
    // the run's days are cleared before the loop starts.
    for (int i = 0; i < FSubMobs->Count(); ++i) FSubMobs->GetSubMob(i)->clearDeficits(first, last);

    const float tolerance = WedgeView().WedgeGrazeTolerance;
    DailyGrowth growth(*plan);
    TCoverLog& planCovers = plan->Covers();
    const int groupCount = FSubMobs->Count();

    for (std::int32_t day = first; day <= last; ++day) {
        // The index k below follows this day's ranking, so GetSorted(k) and SortedIntake(k) belong
        // together, while GetSubMob(i) takes its own index. Groups ranked earlier choose their
        // paddocks first.
        FSubMobs->SortByIntakeOn(day);
        // Taken before any group eats. It can differ from yesterday's PostGrowth, because covers
        // reset at a crop's end are set after that was recorded.
        for (TPaddock* paddock : paddocks)
            paddock->Days().GetByDate(day)->PreGraze = paddock->Cover();

        const float area = FPaddocks->GetPastureArea1(day);
        // A rotation below one day counts as one, so the division is defined and the day's grazing
        // area cannot exceed the pasture area. With 120 ha, a 30-day rotation gives 4 ha and a
        // rotation of 0 gives all 120 ha.
        const float rotation = std::max(GetRotation(day), 1.0f);
        const float grazeArea = area / rotation;
        float totalIntake = 0.0f;
        for (int i = 0; i < groupCount; ++i) totalIntake += FSubMobs->DayIntake(i);
        const float postGraze = GetPostGraze(day);

        if (!(area > 0.0f)) {
            // No pasture to graze: every group's intake of the day goes short.
            for (int k = 0; k < groupCount; ++k)
                if (const float intake = FSubMobs->SortedIntake(k); intake > 0.0f)
                    FSubMobs->GetSorted(k)->addDeficit(day, intake);
        } else if (totalIntake > 0.0f) {
            for (int k = 0; k < groupCount; ++k) {
                TWedgeSubMob& group = *FSubMobs->GetSorted(k);
                const float intake = FSubMobs->SortedIntake(k);
                TGrazingList& grazings = group.Grazings();
                // A group that eats nothing today leaves its paddocks: its grazing ends with
                // yesterday's afternoon, so groups handled after it no longer find those paddocks
                // in use.
                if (intake == 0.0f)
                    if (TGrazing* current = grazings.GetByHalfDate(2 * day))
                        current->CloseOff(2 * day - 1);
                if (intake <= 0.0f) continue;

                // Each group gets area in proportion to its intake. Of 4 ha, a group eating 300 of
                // a total 1200 gets 1 ha a day; milkers aim for half of that, 0.5 ha, in each of
                // their two shifts.
                const float daily = grazeArea * intake / totalIntake;
                const bool milkers = group.IsMilkers();
                const float target = milkers ? daily / 2.0f : daily;
                std::vector<Shift> shifts;
                if (milkers)
                    shifts = {{2 * day, 1, TGrazeTime::gtAM}, {2 * day + 1, 1, TGrazeTime::gtPM}};
                else
                    shifts = {{2 * day, 2, TGrazeTime::gtAllDay}};
                grazings.CurrentHalfDate = 2 * day;
                grazings.SetTargetArea(target);

                for (const Shift& shift : shifts) {
                    const std::int32_t t = shift.halfDate;
                    const std::int32_t h = shift.halfDays;
                    // The flags are rebuilt for each shift and set before the sort, because groups
                    // handled earlier today may have opened or ended grazings. Only rivals'
                    // grazings that cover this half-date count.
                    FPaddocks->ClearInUseFlags();
                    for (int other = 0; other < groupCount; ++other) {
                        TWedgeSubMob* rival = FSubMobs->GetSubMob(other);
                        if (rival == &group) continue;
                        if (const TGrazing* theirs = rival->Grazings().GetByHalfDate(t))
                            for (int p = 0; p < theirs->Count(); ++p)
                                theirs->GetPaddock(p)->SetInUse(true);
                    }
                    FPaddocks->SortByCover1(day);

                    TGrazing* grazing = grazings.GetByHalfDate(t);
                    if (grazing) {
                        const float grazingArea = grazing->Area();
                        // Without area the projection is unbounded below: the group moves.
                        const float projected =
                            grazingArea > 0.0f
                                ? grazedCover(grazing->Coverx(), intake, h, grazingArea)
                                : -std::numeric_limits<float>::infinity();
                        // The group stays while the projected cover is no more than the tolerance
                        // below the target residual. With a residual of 1500 and a tolerance of
                        // 50, a projection of 1460 stays and 1440 moves.
                        if (postGraze > projected + tolerance) {
                            grazing->CloseOff(t - 1);
                            grazing = nullptr;
                        }
                    }
                    if (!grazing) {
                        grazing = &grazings.Add();
                        grazing->StartHalfDate = t;
                        grazing->HalfDays = 0;
                        float taken = 0.0f;
                        // Paddocks are taken in sorted order until the target is met or none are
                        // left, and their total area sets the length of stay. For a non-milking
                        // group with 1 ha a day, paddocks of 0.8 and 1.5 ha give 2.3 ha,
                        // Round(4.6) = 5 half-days, which is cut to 4 below.
                        for (int i = 0; taken < target && i < FPaddocks->SortedCount(); ++i) {
                            TPaddock* paddock = FPaddocks->GetSortedPaddock(i)->Paddock;
                            grazing->Add(paddock);
                            taken += paddock->Area();
                            grazing->HalfDays = static_cast<std::int32_t>(
                                Round(double(taken) * 2.0 / double(daily)));
                        }
                        // The stay must at least cover the present shift. Groups that graze all
                        // day need whole days; their minimum is 2, so an odd stay is 3 or more and
                        // can lose a half-day.
                        if (grazing->HalfDays < h) grazing->HalfDays = h;
                        if (!milkers && grazing->HalfDays % 2 != 0) grazing->HalfDays -= 1;
                    }
                    const TGrazingRecord* record =
                        group.GrazingRecords().GetByDateTime(day, shift.time);
                    // A record with area overrides the choice made above. A grazing begun earlier
                    // is ended and a new one added, while one opened just now for this half-date
                    // is reused, so no unused grazing stays in the list. It lasts only this shift,
                    // so the next shift chooses again unless it has its own record.
                    if (record && record->Area() > 0.0f) {
                        if (grazing->StartHalfDate < t) {
                            grazing->CloseOff(t - 1);
                            grazing = &grazings.Add();
                        }
                        grazing->Clear();
                        grazing->StartHalfDate = t;
                        grazing->HalfDays = h;
                        TGrazingPaddockList& named = record->Paddocks();
                        for (int i = 0; i < named.Count(); ++i)
                            if (TPaddock* paddock = named.GetPaddock(i)->Paddock())
                                grazing->Add(paddock);
                        grazing->UserDefined = true;
                    }
                    // What the grazing cannot give once its paddocks are at 0 is the group's
                    // deficit, so that the paddocks' losses and the deficits make the intake.
                    const float grazingArea = grazing->Area();
                    float cover = 0.0f;
                    if (grazingArea > 0.0f) {
                        const float grazed = grazedCover(grazing->Coverx(), intake, h, grazingArea);
                        cover = std::max(0.0f, grazed);
                        // The shortfall per hectare becomes a mass again: -50 on 2 ha is a deficit
                        // of 100.
                        if (grazed < 0.0f) group.addDeficit(day, -grazed * grazingArea);
                    } else {
                        group.addDeficit(day, intake * static_cast<float>(h) / 2.0f);
                    }
                    // The grazing's paddocks all end on one common cover, whatever each had
                    // before.
                    for (int p = 0; p < grazing->Count(); ++p)
                        grazing->GetPaddock(p)->SetCover(cover);
                }
            }
        }

        for (TPaddock* paddock : paddocks)
            paddock->Days().GetByDate(day)->PostGraze = paddock->Cover();
        const float grown = growth.On(day);
        for (TPaddock* paddock : paddocks) paddock->SetCover(paddock->Cover() + grown);
        // Applied after growth, so the measurement decides the day's PostGrowth. A grazing begun
        // before today is then ended at yesterday's afternoon, which makes the group choose again
        // by the measured covers; one begun today starts after that half-date and is left as it
        // is.
        if (TCoverPoint* measurement = planCovers.GetByDate(day)) {
            FPaddocks->ApplyCoverEvent(*measurement);
            for (int i = 0; i < groupCount; ++i)
                if (TGrazing* latest = FSubMobs->GetSubMob(i)->Grazings().Last())
                    latest->CloseOff(2 * day - 1);
        }
        for (TPaddock* paddock : paddocks)
            paddock->Days().GetByDate(day)->PostGrowth = paddock->Cover();

        // From the second day on, a paddock that is not in pasture and whose crop ends today
        // restarts from the crop feed's residual or, without one, from the mean cover. This
        // follows the PostGrowth record, so the new cover first shows in tomorrow's PreGraze.
        if (day == first) continue;
        bool meanKnown = false;
        float meanCover = 0.0f;
        for (TPaddock* paddock : paddocks) {
            if (paddock->Days().GetByDate(day)->Pasture()) continue;
            const TCrop* crop = paddock->CropEndingOn(day);
            if (!crop) continue;
            const TFeed* feed = crop->Feed();
            if (feed && feed->HasResidual()) {
                paddock->SetCover(feed->Residual());
                continue;
            }
            // The mean is looked up at most once a day and only when needed, so paddocks that fall
            // back on it on the same day get the same value.
            if (!meanKnown) {
                meanCover = FPaddocks->GetPostCover(day, day);
                meanKnown = true;
            }
            paddock->SetCover(meanCover);
        }
    }
}

}  // namespace verdane
