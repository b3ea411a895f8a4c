// The intake's default diets and the operations that move a diet as a whole: pasture quality
// from the blocks, calving-month and calf defaults, the summer supplement share, the
// pre-weaning energy target and the scaling of the eaten diet.
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/PastureTypeList.h"
#include "pasture/Diet.h"
#include "platform/rtl/Rounding.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace verdane {

namespace {

constexpr char ColostrumFeed[] = "Colostrum/Milk";
constexpr char CalfMealFeed[] = "Calf Meal";
constexpr char MilkReplacerFeed[] = "Milk Replacer";
constexpr char MaizeFeed[] = "Maize bought";

// Pasture DM removed per head per day by months since calving.
constexpr std::array<float, 12> LactatingByMonth = {15, 15, 18, 18.5f, 17, 15,
                                                    14, 13, 13, 12,    12, 12};
constexpr std::array<float, 12> DryByMonth = {8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 6};

float breedFactor(TBreedType breed) {
    switch (breed) {
        case TBreedType::brFriesian1:
            return 1.0f;
        case TBreedType::brJersey1:
            return 0.8f;
        default:
            return 0.9f;
    }
}

std::vector<std::int32_t> runMonthCodes(const TFarmObject& object) {
    std::vector<std::int32_t> codes;
    if (!object.Farm()) return codes;
    const TMonthList& months = object.Cal()->Run()->Months();
    for (int i = 0; i < months.Count(); ++i) codes.push_back(months.GetMonth(i)->Code());
    return codes;
}

TFeed* farmFeed(const TFarmObject& object, const char* name) {
    auto* farm = dynamic_cast<TFarm*>(object.Farm());
    return farm ? farm->Feeds().FindByName(name) : nullptr;
}

// The first supplement line fed a feed of that name; nullptr when none.
TDairyFeed* lineNamed(TDairyFeedList& lines, const std::string& name) {
    for (int i = 0; i < lines.Count(); ++i)
        if (const TFeed* feed = lines.GetFeed(i)->Feed(); feed && feed->Name() == name)
            return lines.GetFeed(i);
    return nullptr;
}

// The summer months selected for a season starting in startYear.
std::vector<std::int32_t> summerCodes(bool december, bool january, bool february,
                                      std::int32_t startYear) {
    std::vector<std::int32_t> codes;
    if (december) codes.push_back(startYear * 100 + 12);
    if (january) codes.push_back((startYear + 1) * 100 + 1);
    if (february) codes.push_back((startYear + 1) * 100 + 2);
    return codes;
}

}  // namespace

TCalfDiet CalfDietByAge(std::int32_t days) {
    struct Band {
        std::int32_t from;
        std::int32_t to;
        float meal;
    };
    static constexpr std::array<Band, 9> Bands = {{{6, 35, 0.0f},
                                                   {36, 45, 0.06f},
                                                   {46, 55, 0.15f},
                                                   {56, 65, 0.23f},
                                                   {66, 75, 0.3f},
                                                   {76, 85, 0.38f},
                                                   {86, 95, 0.45f},
                                                   {96, 105, 0.52f},
                                                   {106, 115, 0.59f}}};
    for (const Band& band : Bands)
        if (days >= band.from && days <= band.to) return {5.0f, band.meal};
    return {};
}

void TDairyIntake::UpdatePastureQual() {
    FPastQualModel->Clear();
    TPlan* plan = GetAncestor<TPlan>();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!plan || !farm) return;
    struct Source {
        TPastureType* type;
        float weight;
    };
    std::vector<Source> sources;
    const float farmArea = plan->Blocks().GetAreaFarm(-1);
    TPastoralBlockList& blocks = plan->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i) {
        TPastoralBlock* block = blocks.GetBlock(i);
        const float weight = farmArea > 0.0f ? block->Area() / farmArea : 1.0f;
        sources.push_back({dynamic_cast<TPastureType*>(block->PastureType()), weight});
    }
    if (blocks.Count() == 0 && farm->PastureTypes().Count() > 1)
        sources.push_back({farm->PastureTypes().GetPastureType(1), 1.0f});
    for (const Source& source : sources) {
        if (!source.type) continue;
        TPastureTarget& target = source.type->Controlled();
        for (std::int32_t code : runMonthCodes(*this)) {
            const int month = code % 100;
            for (int third = 1; third <= 3; ++third) {
                TDiet diet;
                diet.DM().SetGreen(0.7f * target.GetGreen(month, third));
                diet.DM().SetDead(0.2f * target.GetDead(month, third));
                diet.DM().SetStem(0.1f * target.GetStem(month, third));
                diet.ME().SetGreen(source.type->GetQualGreen(month, third) * diet.DM().Green());
                diet.ME().SetDead(source.type->GetQualDead(month, third) * diet.DM().Dead());
                diet.ME().SetStem(source.type->GetQualStem(month, third) * diet.DM().Stem());
                const float quality = diet.QualTotal() * source.weight;
                FPastQualModel->SetDailyByMonth(
                    code, third, FPastQualModel->GetDailyByMonth(code, third) + quality);
            }
        }
    }
}

void TDairyIntake::SetCalvingMonth(std::int32_t month) {
    if (month == CalvingMonth()) return;
    FCalvingMonth.SetValue(month);
    TDairy* mob = Mob();
    if (mob) mob->Touch();
    if (HasBeenEdited()) return;
    const float factor = mob ? breedFactor(mob->MobClass().DamBreed().Breed()) : 0.9f;
    for (std::int32_t code : runMonthCodes(*this)) {
        const int sinceCalving = ((code % 100 - month) % 12 + 12) % 12;
        const float lactating = month > 0 ? LactatingByMonth[sinceCalving] : 6.5f;
        const float dry = month > 0 ? DryByMonth[sinceCalving] : 6.5f;
        for (int third = 1; third <= 3; ++third) {
            Past().SetDMRemoved(TDairyState::dsLact, code, third, lactating * factor);
            Past().SetDMRemoved(TDairyState::dsDry, code, third, dry * factor);
        }
    }
}

void TDairyIntake::SetStartAge(std::int32_t months) {
    if (months == StartAge()) return;
    FStartAge.SetValue(months);
    const bool young = months < 3;
    const auto lineOf = [&](const char* name) -> TDairyFeed* {
        TFeed* feed = farmFeed(*this, name);
        if (!feed) return nullptr;
        TDairyFeed* line = FFeeds->GetFeedByType(feed);
        return line || !young ? line : FFeeds->FindOrCreateByType(feed);
    };
    TDairyFeed* milk = lineOf(ColostrumFeed);
    TDairyFeed* meal = lineOf(CalfMealFeed);
    if (TFeed* replacer = farmFeed(*this, MilkReplacerFeed);
        replacer && young && !FFeeds->GetFeedByType(replacer))
        FFeeds->FindOrCreateByType(replacer);
    const TDairy* mob = Mob();
    const bool sellsBobbies = mob && mob->SellBobbies();
    std::int64_t age = Round(static_cast<double>(months) * 30.4);
    for (std::int32_t code : runMonthCodes(*this)) {
        for (int third = 1; third <= 3; ++third) {
            const TCalfDiet diet = CalfDietByAge(static_cast<std::int32_t>(age));
            if (milk) milk->Dry().SetIntakeByView(code, third, TIntakeView::ivUnits, diet.Milk);
            if (meal && !sellsBobbies)
                meal->Dry().SetIntakeByView(code, third, TIntakeView::ivDMUtil, diet.Meal);
            age += third < 3 ? 10 : MonthCodeDays(code) - 20;
        }
    }
}

float TDairyIntake::GetPctSuppSummer(bool december, bool january, bool february,
                                     std::int32_t startYear) {
    float diet = 0.0f;
    float pasture = 0.0f;
    for (std::int32_t code : summerCodes(december, january, february, startYear)) {
        diet += Diet().GetDMRemoved(TDairyState::dsLact, code, 0);
        pasture += Past().GetDMRemoved(TDairyState::dsLact, code, 0);
    }
    return diet > 0.0f ? (diet - pasture) * 100.0f / diet : 0.0f;
}

void TDairyIntake::SetPctSuppSummer(bool december, bool january, bool february,
                                    std::int32_t startYear, float x) {
    if (std::fabs(x - GetPctSuppSummer(december, january, february, startYear)) < 1.0f) return;
    TFeed* maize = farmFeed(*this, MaizeFeed);
    if (!maize) return;
    TDairyFeed* line = FFeeds->FindOrCreateByType(maize);
    for (std::int32_t code : summerCodes(december, january, february, startYear)) {
        const float diet = Diet().GetDMRemoved(TDairyState::dsLact, code, 0);
        const float supplement = diet * x / 100.0f;
        Past().SetDMRemoved(TDairyState::dsLact, code, 0, diet - supplement);
        line->Lact().SetDMRemoved(code, 0, supplement);
    }
}

float TDairyIntake::GetPreWeanME(std::int32_t code, std::int32_t subCode) {
    return Diet().GetMEEaten(TDairyState::dsAll, code, subCode);
}

void TDairyIntake::SetPreWeanME(std::int32_t code, std::int32_t subCode, float x) {
    std::string last = FLastFedName->GetByCode(code);
    if (last.empty()) last = MilkReplacerFeed;
    std::array<std::string, 3> order;
    if (last == ColostrumFeed)
        order = {ColostrumFeed, MilkReplacerFeed, CalfMealFeed};
    else if (last == CalfMealFeed)
        order = {CalfMealFeed, MilkReplacerFeed, ColostrumFeed};
    else
        order = {MilkReplacerFeed, CalfMealFeed, ColostrumFeed};
    for (int i = 0; i < FFeeds->Count(); ++i) {
        TDairyFeed* line = FFeeds->GetFeed(i);
        const TFeed* feed = line->Feed();
        const std::string name = feed ? feed->Name() : std::string();
        if (std::find(order.begin(), order.end(), name) == order.end())
            line->Dry().SetMEEaten(code, subCode, 0.0f);
    }
    // Each of the first two feeds keeps what it is fed up to what the target leaves for it.
    float given = 0.0f;
    for (int k = 0; k < 2; ++k) {
        const float room = std::max(0.0f, x - given);
        TDairyFeed* line = lineNamed(*FFeeds, order[static_cast<std::size_t>(k)]);
        float eaten = line ? line->Dry().GetMEEaten(code, subCode) : 0.0f;
        if (line && eaten > room) {
            line->Dry().SetMEEaten(code, subCode, room);
            eaten = room;
        }
        given += eaten;
    }
    if (TDairyFeed* third = lineNamed(*FFeeds, order[2]))
        third->Dry().SetMEEaten(code, subCode, std::max(0.0f, x - given));
}

void TDairyIntake::ScaleUtilisedDietTo(TDairyState state, std::int32_t code, std::int32_t subCode,
                                       float x) {
    MarkGroupsStale();
    // Only a rise of less than 0.2 is ignored: a lower target, however close, is written.
    const float eaten = Diet().GetDMEaten(state, code, subCode);
    if (x > eaten && x - eaten < 0.2f) return;
    const float supplements = Supp().GetDMEaten(state, code, subCode);
    if (x >= supplements) {
        Past().SetDMEaten(state, code, subCode, x - supplements);
    } else {
        Past().SetDMEaten(state, code, subCode, 0.0f);
        Supp().SetDMEaten(state, code, subCode, x);
    }
}

}  // namespace verdane
