/*
 * Turns a plan's pastoral blocks into new Overseer blocks and writes them as text through the
 * blocks of a loaded template. UpdateFromVerdane splits each plan block into its fodder crops and
 * the pasture left over, and needs the template's blocks in place first, since SetTemplate seeds
 * soil and climate values from them. AddToStringList then stamps each new block into its template
 * block and writes that text at once. Blocks made from the plan share one template block per
 * class, so its new values describe one block at a time, while its old values remain the common
 * source for seeding.
 */
#include "overseer/OverseerBlocks.h"

#include "Common/Calendar.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/OverseerBlockFields.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

std::string withoutSingleQuotes(std::string text) {
    // Quotes are dropped, not escaped: "Tom's flat" becomes "Toms flat".
    std::erase(text, '\'');
    return text;
}

int monthOfDay(double day) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    return month;
}

std::string shortMonthName(int month) {
    // Month 0 stands for no month in the block fields, so it gives an empty text here instead of
    // indexing before the first name.
    if (month < 1 || month > 12) return {};
    return CurrentFormat().ShortMonthNames[static_cast<std::size_t>(month - 1)];
}

// The potential growth of a block over the display range, per farm hectare.
float potentialGrowth(TPastoralBlock& block) {
    return block.ModelPeriods().Display().Data().Pasture().Growth().Pot2().PerFarmHa();
}

}  // namespace

TBlockClass TOverseerBlock::BlockClass() const {
    // Only 2 means fodder here, so a block of type 3 counts as pastoral, although
    // FirstPastoralBlock, which wants exactly 1, passes over it.
    return GetIntByName("BlockType") == 2 ? TBlockClass::bcFodder : TBlockClass::bcPastoral;
}

std::string TOverseerBlock::Name() const {
    const TOverseerField* field = GetFieldByName("Name");
    return field ? field->FNew.AsString() : std::string();
}

// Walks the three amounts and counts those that are not 0 until the i-th is reached. With hay 0,
// baleage 5 and silage 3, i = 1 gives 2, i = 2 gives 3 and i = 3 gives 0.
std::int32_t TNewBlock::SuppType(int i) const {
    int n = 0;
    const float sold[] = {FSoldHay, FSoldBaleage, FSoldSilage};
    for (int type = 1; type <= 3; ++type)
        if (sold[type - 1] != 0.0f && ++n == i) return type;
    return 0;
}

float TNewBlock::SuppSold(int i) const {
    int n = 0;
    // The order must match the array in SuppType, because stampBlock writes the type and the
    // amount of one slot from the two methods separately.
    for (const float sold : {FSoldHay, FSoldBaleage, FSoldSilage})
        if (sold != 0.0f && ++n == i) return sold;
    return 0.0f;
}

std::int32_t TNewBlock::IrrigDay1() const {
    return FIrrigMonth1 >= 1 && FIrrigMonth1 <= 12 ? 1 : 0;
}

std::int32_t TNewBlock::IrrigDay2() const {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February gives 28; a month outside 1 to 12 gives day 0, the same sign for no irrigation that
    // IrrigDay1 uses.
    return FIrrigMonth2 >= 1 && FIrrigMonth2 <= 12 ? days[FIrrigMonth2 - 1] : 0;
}

std::string TNewBlock::IrrigMonth1AsString() const {
    return shortMonthName(FIrrigMonth1);
}

std::string TNewBlock::IrrigMonth2AsString() const {
    return shortMonthName(FIrrigMonth2);
}

std::string TNewBlock::SoilOrderAsString() const {
    return TOverseerBlockFields::SoilOrderText(FSoilOrder);
}

std::string TNewBlock::TopographyAsString() const {
    static const char* const names[] = {"Flat", "Rolling", "Easy hill", "Steep hill"};
    return FTopography >= 1 && FTopography <= 4 ? names[FTopography - 1] : std::string();
}

std::string TNewBlock::FodderAsString(int code) {
    static const char* const names[] = {"Turnips Barkant", "Turnips Globe", "Kale",      "Rape",
                                        "Swedes",          "Oats leafy",    "Triticale", "Maize"};
    return code >= 1 && code <= 8 ? names[code - 1] : std::string();
}

// FBlockClass and FSource must be set before this call, since both decide which values are seeded;
// UpdateFromVerdane keeps to that order.
void TNewBlock::SetTemplate(TOverseerBlock* value) {
    // Setting the same template again must not reseed, or values changed since the first call
    // would be lost.
    if (value == FTemplate) return;
    FTemplate = value;
    if (!value || FBlockClass != TBlockClass::bcPastoral) return;
    TOverseerBlockFields* stored = FSource ? &FSource->Overseer() : nullptr;
    const auto single = [&](TMissingSingle* input, const char* field) {
        // Exists decides, not the value, so a stored input of 0 still wins over the template.
        if (input && input->Exists()) return input->Value();
        // Reads the value as loaded. FNew would be wrong here, because stampBlock overwrites it
        // with the figures of whichever block was written last through the shared template.
        return static_cast<float>(value->FindOrCreateByName(field).FOld.AsFloat());
    };
    const auto whole = [&](TMissingInteger* input, const char* field) {
        if (input && input->Exists()) return input->Value();
        return value->FindOrCreateByName(field).FOld.AsInteger();
    };
    FTopography = whole(stored ? &stored->Topography() : nullptr, "num_slope");
    FKmFromCoast = single(stored ? &stored->KmFromCoast() : nullptr, "Coast");
    FRainfall = single(stored ? &stored->Rainfall() : nullptr, "Rain");
    FTemperature = single(stored ? &stored->Temperature() : nullptr, "MeanTemp");
    FIrrigRate = single(stored ? &stored->IrrigRate() : nullptr, "irr");
    FIrrigMonth1 = whole(stored ? &stored->IrrigMonth1() : nullptr, "StartIrrMonth");
    FIrrigMonth2 = whole(stored ? &stored->IrrigMonth2() : nullptr, "EndIrrMonth");
    FSoilOrder = whole(stored ? &stored->SoilOrder() : nullptr, "num_soilorder");
    FFertP = single(stored ? &stored->FertP() : nullptr, "olsenp");
    FFertK = single(stored ? &stored->FertK() : nullptr, "qtK");
    FFertCa = single(stored ? &stored->FertCa() : nullptr, "QTCa");
    FFertMg = single(stored ? &stored->FertMg() : nullptr, "QTMg");
    FFertNa = single(stored ? &stored->FertNa() : nullptr, "QTna");
    FFertS = single(stored ? &stored->FertS() : nullptr, "PESo");
}

TOverseerBlocks::~TOverseerBlocks() {
    ClearNewBlocks();
}

TNewBlock& TOverseerBlocks::AddNewBlock() {
    // Each block is allocated on its own, so a reference returned here stays valid when FList
    // grows or has blocks inserted; it ends with ClearNewBlocks.
    FList.push_back(std::make_unique<TNewBlock>());
    return *FList.back();
}

void TOverseerBlocks::ClearNewBlocks() {
    while (!FList.empty()) FList.pop_back();
}

int TOverseerBlocks::NewBlockCountByClass(TBlockClass blockClass) const {
    return static_cast<int>(std::count_if(FList.begin(), FList.end(), [&](const auto& block) {
        return block->FBlockClass == blockClass;
    }));
}

TNewBlock* TOverseerBlocks::NewBlocksByClass(TBlockClass blockClass, int i) const {
    for (const auto& block : FList)
        if (block->FBlockClass == blockClass && i-- == 0) return block.get();
    return nullptr;
}

int TOverseerBlocks::OldBlockCountByClass(TBlockClass blockClass) const {
    int count = 0;
    for (const auto& child : FChildren) {
        // Children of another type fail the cast and are left out of the count; OldBlocksByClass
        // skips them too, so its indexes run from 0 to this count less one.
        const auto* block = dynamic_cast<const TOverseerBlock*>(child.get());
        if (block && block->BlockClass() == blockClass) ++count;
    }
    return count;
}

TOverseerBlock* TOverseerBlocks::OldBlocksByClass(TBlockClass blockClass, int i) const {
    for (const auto& child : FChildren) {
        auto* block = dynamic_cast<TOverseerBlock*>(child.get());
        if (block && block->BlockClass() == blockClass && i-- == 0) return block;
    }
    return nullptr;
}

TOverseerBlock* TOverseerBlocks::firstOfType(int type) const {
    for (const auto& child : FChildren) {
        auto* block = dynamic_cast<TOverseerBlock*>(child.get());
        if (block && block->GetIntByName("BlockType") == type) return block;
    }
    return nullptr;
}

TOverseerBlock* TOverseerBlocks::FirstPastoralBlock() const {
    return firstOfType(1);
}

TOverseerBlock* TOverseerBlocks::FirstFodderCropBlock() const {
    return firstOfType(2);
}

void TOverseerBlocks::UpdateIntField(std::string_view name, std::int32_t value) {
    for (const auto& block : FList)
        if (block->FTemplate) block->FTemplate->FindOrCreateByName(name).FNew.SetAsInteger(value);
}

void TOverseerBlocks::UpdateFloatField(std::string_view name, double value) {
    for (const auto& block : FList)
        if (block->FTemplate) block->FTemplate->FindOrCreateByName(name).FNew.SetAsFloat(value);
}

void TOverseerBlocks::UpdateBoolField(std::string_view name, bool value) {
    for (const auto& block : FList)
        if (block->FTemplate) block->FTemplate->FindOrCreateByName(name).FNew.SetAsBoolean(value);
}

// Growths of 0, 8 and 6 take 8 as the reference and give 0, 1 and 0.75. The result has one entry
// per input, in the same order, so callers can index it by block.
std::vector<float> TOverseerBlocks::RelativeYields(const std::vector<float>& growth) {
    float reference = 0.0f;
    for (const float g : growth)
        if (g > 0.0f) {
            reference = g;
            break;
        }
    std::vector<float> yields;
    for (const float g : growth) yields.push_back(reference > 0.0f ? g / reference : 1.0f);
    return yields;
}

void TOverseerBlocks::UpdateFromVerdane(TPlan& plan) {
    // A repeated update replaces the earlier blocks instead of adding to them.
    ClearNewBlocks();
    TPastoralBlockGroup& pastoral = plan.Blocks().Pastoral();
    const int count = pastoral.Count();
    const TMonthRange& display = *plan.Cal()->Display();
    const std::int32_t first = display.StartDateInt();
    const std::int32_t last = display.EndDateInt();

    std::vector<float> growth;
    // Growth is gathered for the whole plan before any block is built, because the reference may
    // belong to a later block. Blocks that end up without pasture are included too, which keeps
    // index b aligned with relativeYields.
    for (int b = 0; b < count; ++b) growth.push_back(potentialGrowth(*pastoral.GetBlock(b)));
    const std::vector<float> relativeYields = RelativeYields(growth);
    // The stock is asked for once for the plan, so every fodder block carries the same four flags,
    // whichever plan block it lies in.
    const bool fedToSheep = plan.GetAnyBySpecies(TSpecies::spSheep, -1);
    const bool fedToBeef = plan.GetAnyBySpecies(TSpecies::spBeef, -1);
    const bool fedToDeer = plan.GetAnyBySpecies(TSpecies::spDeer, -1);
    const bool fedToDairy = plan.GetAnyBySpecies(TSpecies::spDairy, -1);

    for (int b = 0; b < count; ++b) {
        TPastoralBlock& block = *pastoral.GetBlock(b);
        const float blockArea = block.Area();
        float rest = blockArea;
        // Remembers where this block's fodder crops start in FList, so that its pasture can be put
        // in front of them at the end.
        const std::size_t firstFodder = FList.size();
        TCropList& crops = block.Crops();
        for (int c = 0; c < crops.FodderCount(); ++c) {
            TCrop& crop = *crops.GetFodderCrop(c);
            TNewBlock& fodder = AddNewBlock();
            fodder.FBlockClass = TBlockClass::bcFodder;
            fodder.FSource = &block;
            fodder.SetTemplate(FirstFodderCropBlock());
            fodder.FName = withoutSingleQuotes(block.Name() + " - " + crop.Name());
            const float area = crop.Area();
            fodder.FArea = area;
            fodder.FFodderCode = crop.FodderCode();
            // Yield per unit of area, scaled down by 1000: a raw yield of 40000 on an area of 5
            // gives 8. A crop without area gets 0 instead of a division by zero.
            fodder.FFodderYield = area > 0.0f ? crop.RawYieldDM() / (area * 1000.0f) : 0.0f;
            fodder.FFodderMonth1 = monthOfDay(crop.Date1());
            // Two months after the first, wrapped round the year end: a crop starting in November
            // gives 11 + 2 - 12 = 1, January.
            fodder.FFodderMonth2 = fodder.FFodderMonth1 + 2 > 12 ? fodder.FFodderMonth1 + 2 - 12
                                                                 : fodder.FFodderMonth1 + 2;
            fodder.FFodderMonth3 = monthOfDay(crop.Date2());
            // Without regrassing the month is 0, meaning none.
            fodder.FFodderMonth4 = crop.Regrassing() ? fodder.FFodderMonth3 : 0;
            fodder.FFedToSheep = fedToSheep;
            fodder.FFedToBeef = fedToBeef;
            fodder.FFedToDeer = fedToDeer;
            fodder.FFedToDairy = fedToDairy;
            rest -= area;
        }
        // A block wholly under fodder crops has no pastoral part, so only its fodder blocks are
        // written.
        if (rest <= 0.0f) continue;

        // Held outside FList until it is complete, because its place is before fodder blocks that
        // are already in the list.
        auto pasture = std::make_unique<TNewBlock>();
        pasture->FBlockClass = TBlockClass::bcPastoral;
        pasture->FSource = &block;
        pasture->SetTemplate(FirstPastoralBlock());
        pasture->FName = withoutSingleQuotes(block.Name());
        pasture->FArea = rest;
        pasture->FRelYield = relativeYields[static_cast<std::size_t>(b)];
        if (blockArea > 0.0f) {
            TNitrogenList& nitrogen = block.Nitrogen();
            for (int n = 0; n < nitrogen.Count(); ++n) {
                const TNitrogen& application = *nitrogen.GetNitrogen(n);
                const double date = application.Date1();
                if (date < first || date > last) continue;
                // Spreads the application over the whole block: a rate of 50 on 4 of 10 hectares
                // counts as 20.
                const float amount = application.Rate() * application.Area() / blockArea;
                pasture->FNFert += amount;
                const int month = monthOfDay(date);
                // June and July applications count in both totals, so FNWinter is a part of FNFert
                // and not an addition to it.
                if (month == 6 || month == 7) pasture->FNWinter += amount;
            }
        }
        TSupplementList& supplements = plan.Supps();
        for (int s = 0; s < supplements.Count(); ++s) {
            TSupplement& supplement = *supplements.GetSupp(s);
            const TFeed* feed = supplement.Feed();
            if (!feed || feed->FeedClass() != TFeedClass::fcConserved) continue;
            // The sold share is that of the plan's supplement as a whole; it is applied below to
            // what this block's own crops yielded of the same feed.
            const float ratio = supplement.Periods().Display().SoldRatio();
            if (ratio <= 0.0f) continue;
            float yield = 0.0f;
            for (int c = 0; c < crops.Count(); ++c) {
                const TCrop& crop = *crops.GetCrop(c);
                // Crops are matched by the identity of the feed object, and only those whose Date2
                // falls in the display range count, both end days included.
                if (crop.Feed() != feed || crop.Date2() < first || crop.Date2() > last) continue;
                yield += crop.RawYieldDM();
            }
            // With a yield of 12000 and a quarter sold, 12000 * 0.25 / 1000 gives 3 tonnes.
            const float sold = yield * ratio / 1000.0f;
            if (sold <= 0.0f) continue;
            // Type 4 has to be tested before the general category 2 case, or baleage would be
            // counted as silage. Feeds of other categories add nothing, and several supplements of
            // one kind add up.
            if (feed->OverseerCategory() == 1)
                pasture->FSoldHay += sold;
            else if (feed->OverseerCategory() == 2 && feed->OverseerType() == 4)
                pasture->FSoldBaleage += sold;
            else if (feed->OverseerCategory() == 2)
                pasture->FSoldSilage += sold;
        }
        // The block's pastoral part comes before its fodder crops.
        FList.insert(FList.begin() + static_cast<std::ptrdiff_t>(firstFodder), std::move(pasture));
    }
}

namespace {

void stampFloat(TOverseerObject& object, std::string_view name, double value) {
    object.FindOrCreateByName(name).FNew.SetAsFloat(value);
}

void stampInt(TOverseerObject& object, std::string_view name, std::int32_t value) {
    object.FindOrCreateByName(name).FNew.SetAsInteger(value);
}

void stampBool(TOverseerObject& object, std::string_view name, bool value) {
    object.FindOrCreateByName(name).FNew.SetAsBoolean(value);
}

// The block's values into its template block's fields.
void stampBlock(const TNewBlock& block, TOverseerBlock& stamp) {
    stamp.FindOrCreateByName("Name").FNew.SetAsString(block.FName);
    stampFloat(stamp, "Area", block.FArea);
    if (block.FBlockClass == TBlockClass::bcFodder) {
        stampInt(stamp, "num_foddercrop", block.FFodderCode);
        stampFloat(stamp, "FodderCropYield", block.FFodderYield);
        stampBool(stamp, "FodderCropTypical", false);
        stampInt(stamp, "num_cult", block.FFodderMonth1);
        stampInt(stamp, "num_StGraze", block.FFodderMonth2);
        stampInt(stamp, "num_FinGraze", block.FFodderMonth3);
        stampInt(stamp, "num_resown", block.FFodderMonth4);
        stampBool(stamp, "FodderCropDairy", block.FFedToDairy);
        stampBool(stamp, "FodderCropSheep", block.FFedToSheep);
        stampBool(stamp, "FodderCropBeef", block.FFedToBeef);
        stampBool(stamp, "FodderCropDeer", block.FFedToDeer);
        // The fields below belong to pastoral blocks; a fodder template keeps its own values for
        // them.
        return;
    }
    stampFloat(stamp, "InterAssess", block.FRelYield);
    stampFloat(stamp, "FertN", block.FNFert);
    stampFloat(stamp, "Nwin", block.FNWinter);
    stampBool(stamp, "perhasuppout", false);
    stampInt(stamp, "num_slope", block.FTopography);
    stampFloat(stamp, "Coast", block.FKmFromCoast);
    stampFloat(stamp, "Rain", block.FRainfall);
    stampFloat(stamp, "MeanTemp", block.FTemperature);
    stampFloat(stamp, "irr", block.FIrrigRate);
    stampInt(stamp, "StartIrrMonth", block.FIrrigMonth1);
    stampInt(stamp, "StartIrrDay", block.IrrigDay1());
    stampInt(stamp, "EndIrrMonth", block.FIrrigMonth2);
    stampInt(stamp, "EndIrrDay", block.IrrigDay2());
    stampInt(stamp, "num_soilorder", block.FSoilOrder);
    stampFloat(stamp, "olsenP", block.FFertP);
    stampFloat(stamp, "qtK", block.FFertK);
    stampFloat(stamp, "QTCa", block.FFertCa);
    stampFloat(stamp, "QTMg", block.FFertMg);
    stampFloat(stamp, "QTna", block.FFertNa);
    stampFloat(stamp, "PESo", block.FFertS);
    // All three slots are written even when fewer kinds were sold. The template may still hold the
    // previous block's figures, and the 0 type and amount for an unused slot clear them.
    for (int j = 1; j <= 3; ++j) {
        const std::string n = std::to_string(j);
        stampInt(stamp, "num_suppouttype" + n, block.SuppType(j));
        stamp.FindOrCreateByName1("num_suppoutrate" + n, "0.00").FNew.SetAsFloat(block.SuppSold(j));
        stampInt(stamp, "num_suppoutdestin" + n, 4);
        stampBool(stamp, "num_suppoutDW" + n, true);
        stampInt(stamp, "supoutbltrans" + n, 0);
    }
}

}  // namespace

void TOverseerBlocks::AddToStringList(std::vector<std::string>& list, const std::string& margin) {
    for (const auto& block : FList) {
        if (block->FTemplate) {
            // Stamping and writing must stay paired for each block: stamping all blocks first
            // would leave a shared template with the last block's values, and every text would
            // repeat them.
            stampBlock(*block, *block->FTemplate);
            block->FTemplate->AddToStringList(list, margin);
        } else {
            AddDefaultOverseerBlock(*block, list, margin);
        }
    }
}

}  // namespace verdane
