/*
 * Keeps a plan's pastoral blocks as one list and answers for them as a whole: total area, paddock
 * lookups, crop and nitrogen sums, and area-weighted pasture figures. Questions are worked out
 * from the blocks on each call, with the weights for pasture means coming from the blocks' land
 * periods, so asking for a mean can set off a fill of those periods. Edits run the other way: a
 * setter compares the new figure with the current mean or total and, if it differs enough, passes
 * it down to the blocks. The list itself stores a month-coded series of end covers, which is
 * carried alongside the blocks through streaming, undo, year moves and trimming, and an initial
 * cover that answers while there are no blocks.
 */
#include "farm/PastoralBlockList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/ReadBudget.h"
#include "Common/UndoDaily.h"
#include "Common/UndoDictionary.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace verdane {

const ClassInfo& TPastoralBlockList::Info = RegisterClass<TPastoralBlockList>("TPastoralBlockList");
const ClassInfo& TPastoralBlockGroup::Info =
    RegisterClass<TPastoralBlockGroup>("TPastoralBlockGroup", 'W');

TPastoralBlockList::TPastoralBlockList(TUndoObject* parent)
    : TBlockList(parent, &TPastoralBlock::Info),
      FActualEndCover(std::make_unique<TMonthlySingle>(this)),
      FPGRModifiedNotUsed(std::make_unique<TMonthlySingle>(this)) {
    FActualEndCover->SetDataType(TDataType::dtSimple);
}

TPastoralBlockList::~TPastoralBlockList() = default;

TUndoObject* TPastoralBlockList::AddItem() {
    // The new block takes the list's initial cover, so the mean stays. It has no paddocks until
    // its area is set: its default paddocks are made with the cover then. A mean of 0 is no
    // cover (none entered before the first block, or no pasture to weigh by), and the block
    // keeps the paddocks' own. The other blocks keep theirs: the new block, read as a cover of 0
    // until then, would have the list's setter write the mean over every block's paddocks.
    const float cover = InitialCover();
    const std::string name = UniqueName("Block", true);
    // The cast holds because the constructor gives the base list TPastoralBlock::Info as its item
    // class. The cover and the name are both taken before this call, while the new block is not
    // yet among those they are worked out from.
    auto* block = static_cast<TPastoralBlock*>(TBlockList::AddItem());
    block->SetName(name);
    if (cover != 0.0f) block->Paddocks().SetDefaultCover(cover);
    Change();
    return block;
}

// The match is exact, including case, and the first block in list order wins when two share a
// name.
TPastoralBlock* TPastoralBlockList::FindByName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetBlock(i)->Name() == name) return GetBlock(i);
    return nullptr;
}

const TBlocks* TPastoralBlockList::OwningBlocks() const {
    // The owner is looked up once and then kept, which relies on the list staying under the same
    // owner. A failed search leaves the pointer null, so the next call searches again.
    if (!m_owningBlocks)
        m_owningBlocks = const_cast<TPastoralBlockList*>(this)->GetAncestor<TBlocks>();
    return m_owningBlocks;
}

std::string TPastoralBlockList::GetAreaAsString(std::int32_t unit) const {
    return FormatHectares(GetArea(unit));
}

void TPastoralBlockList::SetTotalArea(float area) {
    // With no blocks there is nowhere to put the area, so only the change notice goes out and the
    // figure is not kept.
    if (!Any()) {
        Change();
        return;
    }
    // The total is read once before the loop, because each SetArea alters what TotalArea answers.
    // Blocks keep their proportions: 60 and 40 set to a total of 150 get a factor of 1.5 and
    // become 90 and 60.
    const float total = TotalArea();
    if (total > 0.0f) {
        if (std::fabs(area - total) < 0.05f) return;
        const float factor = area / total;
        for (int i = 0; i < Count(); ++i) GetBlock(i)->SetArea(GetBlock(i)->Area() * factor);
    } else {
        // Blocks that have no area give no proportions to scale by, so each gets an equal share:
        // 90 over three blocks is 30 each.
        const float share = area / static_cast<float>(Count());
        for (int i = 0; i < Count(); ++i) GetBlock(i)->SetArea(share);
    }
}

// Fits the blocks to the farm area held in the cloud data. Without a farm or a cloud model there
// is no area to fit to, and false says that nothing was changed.
bool TPastoralBlockList::ForceTotalArea(TBlock* lastEdited) {
    auto* farm = GetAncestor<TFarm>();
    if (!farm || !farm->Cloud().HasModel()) return false;
    return forceTotalAreaTo(farm->Cloud().FarmArea(), lastEdited);
}

bool TPastoralBlockList::forceTotalAreaTo(double farmArea, TBlock* lastEdited) {
    if (!Any()) return false;
    // The comparison is made in whole tenths, so that differences too small to show do not move
    // areas. The current total is truncated, not rounded: 100.06 counts as 1000 tenths and already
    // matches a farm area of 100.
    const std::int64_t target = Round(farmArea * 10.0);
    if (target <= 0 || Trunc(static_cast<double>(TotalArea()) * 10.0) == target) return false;
    const double wanted = static_cast<double>(target) / 10.0;
    if (Count() == 1) {
        GetBlock(0)->SetArea(static_cast<float>(wanted));
        return true;
    }
    // The walk starts at the block after the one last edited, so the user's own figure is the last
    // to be altered. A block that is not in the list, given a negative index, is treated as the
    // first.
    int position = std::max(0, IndexOf(lastEdited));
    bool changed = false;
    // One pass over every block settles the total (a block taken to 0 leaves the rest to the
    // next); the bound keeps float rounding from looping for ever.
    for (int step = 0; step < 2 * Count(); ++step) {
        if (Round(static_cast<double>(TotalArea()) * 10.0) == target) break;
        position = (position + 1) % Count();
        TPastoralBlock* block = GetBlock(position);
        // The block takes up the whole remaining difference, but not below 0. With a wanted total
        // of 100 and blocks of 120 (just edited), 10 and 20, the second goes to 0 (total 140), the
        // third to 0 (total 120), and only then does the edited one drop to 100.
        const double area =
            static_cast<double>(block->Area()) + wanted - static_cast<double>(TotalArea());
        const float newArea = area < 0.0 ? 0.0f : static_cast<float>(area);
        if (newArea != block->Area()) changed = true;
        block->SetArea(newArea);
    }
    return changed;
}

template <class Visit>
TPaddock* TPastoralBlockList::findPaddock(Visit visit) const {
    for (int b = 0; b < Count(); ++b) {
        const TPaddockData& paddocks = GetBlock(b)->Paddocks();
        for (int p = 0; p < paddocks.Count(); ++p)
            if (visit(*paddocks.GetPaddock(p))) return paddocks.GetPaddock(p);
    }
    return nullptr;
}

void TPastoralBlockList::BuildUniquePaddockNames() {
    // All unique names are cleared first, since names left from an earlier build would count as
    // clashes in the second pass and push the numbering up.
    findPaddock([](TPaddock& paddock) {
        paddock.SetUniqueName({});
        return false;
    });
    findPaddock([this](TPaddock& paddock) {
        const std::string name = paddock.Name();
        paddock.SetUniqueName(name);
        // The count includes the paddock itself, so more than 1 means a clash. Three paddocks
        // called Hill become "Hill", "Hill (2)" and "Hill (3)": the third tries 2, finds it taken
        // and goes on. The number is added to the plain name each time, not to the previous
        // attempt.
        for (int n = 2; PaddocksWithThisUniqueName(paddock.UniqueName()) > 1; ++n)
            paddock.SetUniqueName(name + " (" + std::to_string(n) + ")");
        return false;
    });
}

int TPastoralBlockList::PaddocksWithThisUniqueName(std::string_view name) const {
    int count = 0;
    findPaddock([&](TPaddock& paddock) {
        if (paddock.UniqueName() == name) ++count;
        return false;
    });
    return count;
}

// Relies on the names set by BuildUniquePaddockNames. Paddocks added or renamed since then are not
// found by their new names until it runs again.
TPaddock* TPastoralBlockList::PaddockByUniqueName(std::string_view name) const {
    return findPaddock([&](TPaddock& paddock) { return paddock.UniqueName() == name; });
}

namespace {

// A paddock without an identifier under the source is not found, even by an empty value.
bool hasID(const TPaddock& paddock, std::string_view source, std::string_view value) {
    const TUndoDictionary& ids = paddock.IDs();
    for (int i = 0; i < ids.Count(); ++i) {
        const TUndoDictionaryItem* item = ids.GetDictItem(i);
        // The first entry under the source decides; a later entry with the same key would not be
        // looked at.
        if (item->Key() == source) return item->Value() == value;
    }
    return false;
}

// Summed in double; blocks without a pasture type are left out of both sums.
float weightedQuality(const TPastoralBlockList& list, int month,
                      float (TPastureType::*quality)(int, int)) {
    double sum = 0.0;
    double area = 0.0;
    for (int i = 0; i < list.Count(); ++i) {
        TPastoralBlock* block = list.GetBlock(i);
        auto* type = dynamic_cast<TPastureType*>(block->PastureType());
        // Skipping the block before either sum keeps its area from pulling the mean towards 0.
        // Blocks of 60 and 40 with qualities 11 and 10 give 10.6; if the second has no pasture
        // type, the answer is 11.
        if (!type) continue;
        sum += static_cast<double>((type->*quality)(month, 0)) * block->Area();
        area += block->Area();
    }
    return area > 0.0 ? static_cast<float>(sum / area) : 0.0f;
}

}  // namespace

TPaddock* TPastoralBlockList::PaddockByID(std::string_view source, std::string_view value) const {
    if (TPaddock* found =
            findPaddock([&](TPaddock& paddock) { return hasID(paddock, source, value); }))
        return found;
    // Paddocks that belong to no block are held by the plan and are searched only after those in
    // the blocks, so a paddock in a block wins if both carry the same identifier.
    TPlan* plan = const_cast<TPastoralBlockList*>(this)->GetAncestor<TPlan>();
    if (!plan) return nullptr;
    TPaddockList& unassigned = plan->Paddocks();
    for (int i = 0; i < unassigned.Count(); ++i)
        if (hasID(*unassigned.GetPaddock(i), source, value)) return unassigned.GetPaddock(i);
    return nullptr;
}

// Looks only at paddocks within blocks; unlike PaddockByID, it does not go on to the plan's
// unassigned ones.
TPaddock* TPastoralBlockList::PaddockByNumber(std::int32_t number) const {
    return findPaddock([&](TPaddock& paddock) { return paddock.ApparentNumber() == number; });
}

void TPastoralBlockList::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) GetBlock(i)->MoveYear(years);
    // The end covers are keyed by month code, so they have to move by the same number of years as
    // the blocks or they would belong to the wrong months.
    FActualEndCover->MoveYear(years);
}

void TPastoralBlockList::DropAfter(std::int32_t code) {
    FActualEndCover->DropAfter(code);
    for (int i = 0; i < Count(); ++i) GetBlock(i)->DropAfter(code);
}

void TPastoralBlockList::DropBefore(std::int32_t code) {
    FActualEndCover->DropBefore(code);
    for (int i = 0; i < Count(); ++i) GetBlock(i)->DropBefore(code);
}

void TPastoralBlockList::TouchAll() {
    for (int i = 0; i < Count(); ++i) GetBlock(i)->Touch();
}

void TPastoralBlockList::RefreshSets() {
    for (int i = 0; i < Count(); ++i) GetBlock(i)->RefreshSets();
}

// Stored forms ---------------------------------------------------------------------------------

std::size_t TPastoralBlockList::Size() const {
    return TBlockList::Size() + FActualEndCover->Size();
}

// The series follows the blocks in the stream, and ReadStream2 has to take them in the same order.
void TPastoralBlockList::WriteStream2(MemoryStream& s) {
    TBlockList::WriteStream2(s);
    FActualEndCover->WriteStream2(s);
}

void TPastoralBlockList::ReadStream2(MemoryStream& s) {
    TBlockList::ReadStream2(s);
    FActualEndCover->ReadStream2(s);
}

void TPastoralBlockList::WriteStream(MemoryStream& s) {
    TBlockList::WriteStream(s);
    // Written as a whole series, the form that ReadStream expects for file versions above 6135.
    FActualEndCover->WriteStream(s);
}

void TPastoralBlockList::ReadStream(MemoryStream& s) {
    TBlockList::ReadStream(s);
    const std::int16_t version = ReadFileVersion();
    // Three layouts exist. Versions up to 6111 have nothing after the blocks, 6112 to 6135 have
    // twelve plain values, one for each calendar month, and later ones have the full series.
    // Reading the wrong form would leave the stream at the wrong place for whatever follows.
    if (version > 6111 && version < 6136) {
        std::array<float, 12> covers{};
        // All twelve values are read before the calendar is asked for, so the stream moves on by
        // the same amount even when there is no farm to place them in.
        for (float& cover : covers) cover = ReadFiniteSingle(s);
        if (TCalendar* cal = Farm() ? Cal() : nullptr) {
            for (int month = 1; month <= 12; ++month) {
                const float cover = covers[static_cast<std::size_t>(month - 1)];
                if (std::isnan(cover)) continue;
                // The old form knows only calendar months, so each value is given the code of the
                // matching month of the run. Months the run does not have, and values that are not
                // numbers, are dropped.
                if (const TMonth* m = cal->Run()->GetCalMonth(month))
                    FActualEndCover->SetByCode(m->Code(), cover);
            }
        }
    } else if (version > 6135) {
        FActualEndCover->ReadStream(s);
    }
}

void TPastoralBlockList::SaveSnapshot() {
    // The series is a member and not one of the list's items, so this walk and the purge, undo and
    // memory recovery below each pass on to it explicitly. Leaving one out would let the series
    // fall out of step with the blocks.
    TBlockList::SaveSnapshot();
    FActualEndCover->SaveSnapshot();
}

void TPastoralBlockList::Purge(double before) {
    TBlockList::Purge(before);
    FActualEndCover->Purge(before);
}

void TPastoralBlockList::Undo(double backTo) {
    TBlockList::Undo(backTo);
    FActualEndCover->Undo(backTo);
}

void TPastoralBlockList::RecoverMemory() {
    TBlockList::RecoverMemory();
    FActualEndCover->RecoverMemory();
}

// TPastoralBlockGroup --------------------------------------------------------------------------

TPastoralBlockGroup::TPastoralBlockGroup(TUndoObject* parent) : TBlockGroup(parent) {
    FList = std::make_unique<TPastoralBlockList>(this);
    SetName("Pastoral");
    FBlockType = TBlockType::btPastoral;
}

float TPastoralBlockList::GetControlledQuality(int month) const {
    return weightedQuality(*this, month, &TPastureType::GetQualCtrl);
}

float TPastoralBlockList::GetControlledDietQuality(int month) const {
    return weightedQuality(*this, month, &TPastureType::GetQualCtrlDiet);
}

// Crops and nitrogen -----------------------------------------------------------------------------

bool TPastoralBlockList::AnyCrops() const {
    for (int b = 0; b < Count(); ++b)
        if (GetBlock(b)->Crops().Count() > 0) return true;
    return false;
}

int TPastoralBlockList::CropCount() const {
    int count = 0;
    for (int b = 0; b < Count(); ++b) count += GetBlock(b)->Crops().Count();
    return count;
}

// The index runs through the blocks' crops as if they were one list. With blocks of 2, 0 and 3
// crops, index 3 becomes 1 after the first block and picks the second crop of the third. A
// negative index or one past the end gives null.
TCrop* TPastoralBlockList::GetCrop(int index) const {
    for (int b = 0; b < Count() && index >= 0; ++b) {
        const TCropList& crops = GetBlock(b)->Crops();
        if (index < crops.Count()) return crops.GetCrop(index);
        index -= crops.Count();
    }
    return nullptr;
}

int TPastoralBlockList::VisibleCropCount() const {
    int count = 0;
    for (int b = 0; b < Count(); ++b) count += GetBlock(b)->Crops().Visible().Count();
    return count;
}

TCrop* TPastoralBlockList::GetVisibleCrop(int index) const {
    for (int b = 0; b < Count() && index >= 0; ++b) {
        // Counts within the visible lists, so an index here belongs with VisibleCropCount and may
        // mean a different crop in GetCrop.
        TAuxList<TCrop>& visible = GetBlock(b)->Crops().Visible();
        if (index < visible.Count()) return visible.GetItem(index);
        index -= visible.Count();
    }
    return nullptr;
}

float TPastoralBlockList::GetConsDM(std::int32_t code) const {
    float dm = 0.0f;
    for (int b = 0; b < Count(); ++b) {
        const TCropList& crops = GetBlock(b)->Crops();
        for (int i = 0; i < crops.Count(); ++i) {
            const TCrop& crop = *crops.GetCrop(i);
            // A crop's whole utilised yield falls in the single month of its second month code;
            // nothing is spread over the time it was growing.
            if (crop.FeedClass() == TFeedClass::fcConserved && crop.MonthCode2() == code)
                dm += crop.UtilisedYieldDM();
        }
    }
    return dm;
}

float TPastoralBlockList::ConsValue() const {
    float value = 0.0f;
    for (int b = 0; b < Count(); ++b) value += GetBlock(b)->Crops().ConservationValue();
    return value;
}

float TPastoralBlockList::ForageValue() const {
    float value = 0.0f;
    for (int b = 0; b < Count(); ++b) value += GetBlock(b)->Crops().FeedCropValue();
    return value;
}

float TPastoralBlockList::GrainValue() const {
    float value = 0.0f;
    for (int b = 0; b < Count(); ++b) value += GetBlock(b)->Crops().CashCropValue();
    return value;
}

float TPastoralBlockList::NCost() const {
    float cost = 0.0f;
    for (int b = 0; b < Count(); ++b) cost += GetBlock(b)->Nitrogen().Cost();
    return cost;
}

// First means first in block order, not by date. Within a block crops come before nitrogen, so a
// nitrogen event of the first block is returned ahead of a crop of the second.
TLandEvent* TPastoralBlockList::GetFirstEventWithNoPaddocks(bool inclCrop, bool inclN) const {
    for (int b = 0; b < Count(); ++b) {
        TPastoralBlock& block = *GetBlock(b);
        if (inclCrop)
            if (TLandEvent* event = block.Crops().FirstWithNoPaddocks()) return event;
        if (inclN)
            if (TLandEvent* event = block.Nitrogen().FirstWithNoPaddocks()) return event;
    }
    return nullptr;
}

float TPastoralBlockList::GetCropFactor(std::int32_t day) const {
    // With a single block the same growth rate would stand above and below the division and cancel
    // out, so the answer is 1 without the work.
    if (Count() <= 1) return 1.0f;
    const std::int32_t code = DateToMonthCode(day);
    const std::int32_t third = DateToSubCode(day);
    float area = 0.0f;
    float growthByArea = 0.0f;
    float uncropped = 0.0f;
    float growthByUncropped = 0.0f;
    for (int b = 0; b < Count(); ++b) {
        TPastoralBlock& block = *GetBlock(b);
        const float a = block.Area();
        // Crops covering more than the block's area would otherwise give a negative weight and
        // distort the uncropped mean.
        const float u = std::max(a - block.Crops().CropAreaOn1(day), 0.0f);
        const float g = block.PGRDaily().GetDailyByMonth(code, third);
        area += a;
        growthByArea += g * a;
        uncropped += u;
        growthByUncropped += g * u;
    }
    if (area == 0.0f) return 1.0f;
    // The factor turns the mean growth of the uncropped land into that of all the land. Two blocks
    // of 50 growing 40 and 20, with the first fully cropped, have means of 30 over everything and
    // 20 over the uncropped part, giving 1.5. When all land is cropped or the uncropped part does
    // not grow, there is nothing to divide by and the answer is 1.
    if (uncropped != 0.0f && growthByUncropped / uncropped > 0.0f)
        return (growthByArea / area) / (growthByUncropped / uncropped);
    return 1.0f;
}

float TPastoralBlockList::GetAvgUtil(std::int32_t code) const {
    if (Count() == 0) return 0.0f;
    const std::int32_t first = SubMonthStartDateInt(code, 0);
    const std::int32_t last = SubMonthEndDateInt(code, 0);
    double sum = 0.0;
    double weights = 0.0;
    for (int i = 0; i < Count(); ++i) {
        TPastoralBlock* block = GetBlock(i);
        const auto* pattern = dynamic_cast<const TUtilisation*>(block->Utilisation());
        if (!pattern) continue;
        const double area = block->LandPeriods().AllUnits().AvgAreaBetween('G', first, last);
        // The last two digits of the code are the calendar month, so a pattern applies alike in
        // every year.
        sum += static_cast<double>(pattern->GetByMonth(code % 100)) * area;
        weights += area;
    }
    return weights > 0.0 ? static_cast<float>(sum / weights) : 0.0f;
}

// Initial pasture state -----------------------------------------------------------------------

namespace {

// The blocks' value weighted by their mean pasture area over the first display month, with
// the weights' sum.
template <class Value>
std::pair<float, float> weightedMean(const TPastoralBlockList& list, Value value) {
    float sum = 0.0f;
    float weights = 0.0f;
    // Leaves before the calendar is used, so an empty list needs none. The zero weight tells
    // callers that the mean is not a real one.
    if (list.Count() == 0) return {0.0f, 0.0f};
    const std::int32_t code = list.Cal()->Display()->Start1Code();
    const std::int32_t first = SubMonthStartDateInt(code, 0);
    const std::int32_t last = SubMonthEndDateInt(code, 0);
    for (int i = 0; i < list.Count(); ++i) {
        TPastoralBlock& block = *list.GetBlock(i);
        const float area = block.LandPeriods().AllUnits().AvgAreaBetween('G', first, last);
        // Blocks of 30 and 10 with covers of 2000 and 2400 give 2100. The value is asked for even
        // when the area is 0.
        sum += value(block) * area;
        weights += area;
    }
    return {weights > 0.0f ? sum / weights : 0.0f, weights};
}

}  // namespace

float TPastoralBlockList::InitialCover() const {
    // The cover last given to SetInitialCover; AddItem reads it here to start the first block.
    if (Count() == 0) return FInitialCover;
    // Two or more blocks of one cover have it as their mean whatever their weights, which cost
    // a fill of every block's land periods: a block added to a plan of many would pay for them
    // all again after each change.
    if (Count() >= 2) {
        const float first = GetBlock(0)->InitialCover();
        bool isOneCover = true;
        for (int i = 1; i < Count() && isOneCover; ++i)
            isOneCover = GetBlock(i)->InitialCover() == first;
        if (isOneCover) return first;
    }
    const auto [mean, weights] =
        weightedMean(*this, [](TPastoralBlock& block) { return block.InitialCover(); });
    if (weights > 0.0f) return mean;
    // Without pasture area there are no weights. Several blocks then answer with the first one's
    // cover, while a single block answers 0, which AddItem takes as no cover.
    return Count() >= 2 ? GetBlock(0)->InitialCover() : 0.0f;
}

float TPastoralBlockList::InitialControl() const {
    const auto [mean, weights] =
        weightedMean(*this, [](TPastoralBlock& block) { return block.InitialControl(); });
    return weights > 0.0f ? mean : 1.0f;
}

float TPastoralBlockList::InitialPctGreen() const {
    // This is not a pure read: a block whose percentage is still unset stores the value from its
    // pasture type when it is asked.
    return weightedMean(*this, [](TPastoralBlock& block) { return block.InitialPctGreen(); }).first;
}

float TPastoralBlockList::InitialPctDead() const {
    return weightedMean(*this, [](TPastoralBlock& block) { return block.InitialPctDead(); }).first;
}

void TPastoralBlockList::SetInitialCover(float cover) {
    FInitialCover = cover;
    if (Count() == 0) {
        Change();
        return;
    }
    // The test is against the mean, so blocks of equal weight at 2000 and 2200 keep their own
    // covers when 2100 is set. A real change gives all blocks the same cover.
    if (std::fabs(cover - InitialCover()) < 0.5f) return;
    for (int i = 0; i < Count(); ++i) GetBlock(i)->Paddocks().List().SetInitialCover(cover);
}

void TPastoralBlockList::SetInitialControl(float control) {
    if (Count() == 0) {
        Change();
        return;
    }
    if (std::fabs(control - InitialControl()) < 0.0005f) return;
    for (int i = 0; i < Count(); ++i) GetBlock(i)->SetInitialControl(control);
}

void TPastoralBlockList::SetInitialPctGreen(float pct) {
    if (Count() == 0) {
        Change();
        return;
    }
    if (std::fabs(pct - InitialPctGreen()) < 0.05f) return;
    // Each block lowers its dead share if the two would pass 100, and SetInitialPctDead does the
    // reverse, so the order of the calls matters: green 80 followed by dead 30 leaves green at 70.
    for (int i = 0; i < Count(); ++i) GetBlock(i)->SetInitialPctGreen(pct);
}

void TPastoralBlockList::SetInitialPctDead(float pct) {
    if (Count() == 0) {
        Change();
        return;
    }
    if (std::fabs(pct - InitialPctDead()) < 0.05f) return;
    for (int i = 0; i < Count(); ++i) GetBlock(i)->SetInitialPctDead(pct);
}

float TPastoralBlockList::GetControlPct(std::int32_t day, float cover, float pct) const {
    float sum = 0.0f;
    float weights = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TPastoralBlock& block = *GetBlock(i);
        auto* type = dynamic_cast<TPastureType*>(block.PastureType());
        if (!type) continue;
        TLandPeriod* land = block.LandPeriods().AllUnits().GetByDate(day);
        if (!land) continue;
        const float area = land->Data().Area().Pasture();
        sum += type->CtrlPct(cover) * area;
        weights += area;
    }
    // No block with both a pasture type and land on that day means no opinion, and the caller's
    // own figure stands.
    if (!(weights > 0.0f)) return pct;
    const float mean = sum / weights;
    // The mean can only lower the figure. Fractions of 0.6 over 30 and 1.0 over 10 give 0.7, which
    // replaces 0.9 but leaves 0.5 alone.
    return mean < pct ? mean : pct;
}

float TPastoralBlockList::GetDisplayEndCover(std::int32_t code, std::int32_t subCode) const {
    TPlan* plan = GetParentPlan(const_cast<TPastoralBlockList*>(this));
    if (!plan) return 0.0f;
    const float measured = plan->Covers().GetCoverByEndMonth(code, subCode);
    // A measured cover takes precedence over the model's. One of 0 counts as not measured.
    if (measured > 0.0f) return measured;
    TModelPeriodSet* set = plan->ModelPeriods().AllUnits().GetMonthByCode(code, subCode);
    // The set is checked for periods before its data is read; a month the model has no periods for
    // gives 0.
    return set && set->Any() ? set->Data().Pasture().FinishCover() : 0.0f;
}

}  // namespace verdane
