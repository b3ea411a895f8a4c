// The whole plan's nitrogen by month: what the plan's land data hold, and the edits that
// spread one month's applications over the pastoral blocks.
#include "Common/Calendar.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"

#include <vector>

namespace verdane {

namespace block_list_nitrogen {

// A null list and a month the list lacks both give nullptr, which the three getters below turn
// into 0. The result points into the list's own set, so it is not a copy to keep.
TLandData* monthData(TLandPeriodList* list, std::int32_t code) {
    if (!list) return nullptr;
    TLandPeriodSet* month = list->GetMonthByCode(code, 0);
    return month ? &month->Data() : nullptr;
}

// The pasture area of the first period of the month; 0 without one.
float firstPeriodPasture(TLandPeriodList& list, std::int32_t code) {
    TLandPeriodSet* month = list.GetMonthByCode(code, 0);
    if (!month || month->None()) return 0;
    return month->First()->Data().GetGrazeArea(TPeriodPos::ppMean);
}

// The applications of every block whose first date lies in the run month of the code.
template <class Visit>
void forMonthsApplications(const TPastoralBlockList& list, std::int32_t code, Visit visit) {
    const TMonth* month = list.Cal()->Run()->Months().GetMonthByCode(code);
    if (!month) return;
    const double first = month->StartDateInt();
    const double last = month->EndDateInt();
    for (int b = 0; b < list.Count(); ++b) {
        TNitrogenList& applications = list.GetBlock(b)->Nitrogen();
        // Runs from the last index down, so a visit may delete item i without shifting the ones
        // still to be visited; SetMonthlyNArea relies on this.
        for (int i = applications.Count() - 1; i >= 0; --i) {
            TNitrogen& application = *applications.GetNitrogen(i);
            const double date = application.Date1();
            // The upper bound is the start of the day after the month's last, so a date with a
            // time part still counts: with days 100 to 130, 130.75 is in and 131 is out.
            if (date >= first && date < last + 1) visit(applications, i, application);
        }
    }
}

}  // namespace block_list_nitrogen

float TPastoralBlockList::GetMonthlyNArea(std::int32_t code) const {
    TPlan* plan = GetParentPlan(const_cast<TPastoralBlockList*>(this));
    TLandData* data =
        plan ? block_list_nitrogen::monthData(&plan->LandPeriods().AllUnits(), code) : nullptr;
    return data ? data->NArea().Total() : 0;
}

float TPastoralBlockList::GetMonthlyNRate(std::int32_t code) const {
    TPlan* plan = GetParentPlan(const_cast<TPastoralBlockList*>(this));
    TLandData* data =
        plan ? block_list_nitrogen::monthData(&plan->LandPeriods().AllUnits(), code) : nullptr;
    if (!data || data->NArea().Total() <= 0) return 0;
    // Total amount over total area, so larger applications weigh more: 2100 over 60 ha gives 35.
    // The check above keeps an area of 0 out of the division.
    return data->NAmount().Total() / data->NArea().Total();
}

float TPastoralBlockList::GetMonthlyNResp(std::int32_t code) const {
    TPlan* plan = GetParentPlan(const_cast<TPastoralBlockList*>(this));
    TLandData* data =
        plan ? block_list_nitrogen::monthData(&plan->LandPeriods().AllUnits(), code) : nullptr;
    if (!data || data->NAmount().Total() <= 0) return 0;
    // The block fill sums amount times response into NResponse, so dividing by the amount gives a
    // mean weighted by amount, not by area.
    return data->NResponse().Total() / data->NAmount().Total();
}

void TPastoralBlockList::SetMonthlyNArea(std::int32_t code, float area) {
    // An unchanged area leaves the separate applications, with their own dates and rates, as they
    // are.
    if (area == GetMonthlyNArea(code)) return;
    // Rate and response are taken now because they derive from the applications deleted next.
    const float rate = GetMonthlyNRate(code);
    const float response = GetMonthlyNResp(code);
    block_list_nitrogen::forMonthsApplications(
        *this, code,
        [](TNitrogenList& applications, int index, TNitrogen&) { applications.DeleteItem(index); });
    TPlan* plan = GetParentPlan(this);
    if (!plan) return;
    const float pasture =
        block_list_nitrogen::firstPeriodPasture(plan->LandPeriods().AllUnits(), code);
    // An area of 0 ends here with the month emptied, which SetMonthlyNRate uses for a rate of 0.
    // Stopping on no pasture also protects the division below.
    if (pasture == 0 || area == 0) return;
    const TMonth* month = Cal()->Run()->Months().GetMonthByCode(code);
    if (!month) return;
    const float shared = area > pasture ? pasture : area;
    // Every block's share is read before any application is added.
    std::vector<float> blockPasture;
    for (int b = 0; b < Count(); ++b)
        blockPasture.push_back(
            block_list_nitrogen::firstPeriodPasture(GetBlock(b)->LandPeriods().AllUnits(), code));
    for (int b = 0; b < Count(); ++b) {
        auto& application = *static_cast<TNitrogen*>(GetBlock(b)->Nitrogen().AddItem());
        // Dated first: the area is held within the block's uncropped land on those dates.
        application.SetDate1(month->StartDateInt());
        // With 80 ha of pasture in blocks of 60 and 20, an area of 40 gives 30 and 10; an area of
        // 100 was cut to 80 and gives 60 and 20.
        application.SetArea(shared / pasture * blockPasture[static_cast<std::size_t>(b)]);
        // Both are 0 when the month had no nitrogen before; the new application then keeps the
        // values AddItem gave it.
        if (rate > 0) application.SetRate(rate);
        if (response > 0) application.SetResponse(response);
    }
}

// Only existing applications change: in a month without any, a nonzero rate has no effect, so the
// area has to be set first.
void TPastoralBlockList::SetMonthlyNRate(std::int32_t code, float rate) {
    if (rate == 0) {
        SetMonthlyNArea(code, 0);
        return;
    }
    block_list_nitrogen::forMonthsApplications(
        *this, code,
        [rate](TNitrogenList&, int, TNitrogen& application) { application.SetRate(rate); });
}

void TPastoralBlockList::SetMonthlyNResp(std::int32_t code, float response) {
    block_list_nitrogen::forMonthsApplications(
        *this, code, [response](TNitrogenList&, int, TNitrogen& application) {
            application.SetResponse(response);
        });
}

}  // namespace verdane
