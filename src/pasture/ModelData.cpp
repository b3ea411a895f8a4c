/*
 * Holds one pasture period's results as a tree of fields and carries four operations through it:
 * lookup by child index or name, clearing, renewal for a number of days, and adding another tree.
 * Each call starts at the model data and passes through the pasture and feed halves to the single
 * fields. Fields are stored as totals, and the per-hectare covers, percentages and qualities are
 * worked out from them when asked. The areas and head count behind those conversions live in the
 * feed half and are served through the root, so adding must reach the pasture before it changes
 * the graze area.
 */
#include "pasture/ModelData.h"

#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/FieldRenew.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <string>

namespace verdane {

namespace {

// The range test is made on the signed index, before the cast to an unsigned type, so a negative
// index gives an empty name as one past the end does. With the two ModelChildren, index 1 gives
// "Feed", and 2 or -1 gives an empty string.
template <std::size_t N>
std::string nameAt(const std::array<const char*, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)]
                                                     : std::string();
}

// Dry matter of 0 or less falls back to StdQuality, which also avoids a division by zero. For
// example 2200 MJ over 200 kg gives 11 MJ/kg.
float qualityOf(float energy, float dryMatter) {
    return dryMatter > 0.0f ? energy / dryMatter : StdQuality;
}

// In each of these child tables a name's position is its child index, so the order must agree with
// the owning class's GetChild and the length with its GetChildCount.
constexpr std::array<const char*, 2> ModelChildren{"Pasture", "Feed"};
// Also in the order of TPGRType, because GetByType and GetChild index the same array: position 7
// is both "LAILoss2" and pgrLAILoss2.
constexpr std::array<const char*, 10> GrowthChildren{
    "Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost", "LAILoss2", "Decay1", "Decay2"};
constexpr std::array<const char*, 2> PoolChildren{"DM", "ME"};
// The first two entries repeat PoolChildren, since TCoverData leaves indexes 0 and 1 to the pool
// it derives from.
constexpr std::array<const char*, 5> CoverChildren{"DM", "ME", "Green", "Stem", "Dead"};
constexpr std::array<const char*, 7> PastureChildren{
    "GreenCover", "DeadCover", "StemCover", "MinCover", "Accessibility", "Growth", "Cover"};
// This order is not that of the member declarations: GrowthMult is declared fourth but is child
// 15. The key "NetGrowth" reaches the field whose accessor is NetGrowthA.
constexpr std::array<const char*, 16> FeedChildren{
    "GrazeArea",        "FarmArea",       "HeadCount",      "GrossGrowth",
    "EatenPastureDM",   "EatenPastureME", "CropResidualDM", "CropResidual1",
    "DeficitPastureDM", "Decay",          "NetGrowth",      "NetGrowthStdDM",
    "NetGrowth1",       "DMNet",          "Deficit",        "GrowthMult"};
// The computed pasture values, as listed.
constexpr std::array<const char*, 11> PastureComputed{
    "StartCover",    "StartCoverTotal", "StartNonStem", "StartPctGreen",
    "StartPctDead",  "StartPctStem",    "FinishCover",  "FinishCoverTotal",
    "FinishNonStem", "MeanCover",       "FinalCover"};

// An intake field's renewal goes through its own Clear and SetDays.
void renewField(TIntakeSubField& field, float days) {
    // The days go in last, so they stand whatever the clear resets.
    field.Clear();
    field.SetDays(days);
}

}  // namespace

// TModelData -----------------------------------------------------------------------------------

TModelData::TModelData(TDataParent parent)
    : TDataNode(parent), FInput(this), FPasture(this), FFeed(this) {
    // All members are built by now. A virtual call made in a constructor runs this class's own
    // version, so both halves are cleared here.
    Clear();
}

TModelData::~TModelData() = default;

std::string TModelData::GetChildName(int index) const {
    return nameAt(ModelChildren, index);
}

TDataNode* TModelData::GetChild(int index) const {
    // The inputs are not reachable by index, so walks over the children pass them by. The pointers
    // lead to members of this object: the caller must not delete them, and they are writable
    // although the method is const, because the members are mutable.
    switch (index) {
        case 0:
            return &FPasture;
        case 1:
            return &FFeed;
        default:
            return nullptr;
    }
}

// This and the next two overrides are where the tree's areas and head count come from. Their
// answers change as soon as the feed fields are summed, which is why AddFrom fixes the moment at
// which the facts are taken.
float TModelData::GetFarmArea(TPeriodPos position) const {
    return FFeed.FarmArea().DailyAt(position);
}

float TModelData::GetGrazeArea(TPeriodPos position) const {
    return FFeed.GrazeArea().DailyAt(position);
}

float TModelData::GetHeadCount(TPeriodPos position) const {
    return FFeed.HeadCount().DailyAt(position);
}

void TModelData::Clear() {
    FPasture.Clear();
    FFeed.Clear();
    // Emptied results no longer stand for joined data, so a set has to be joined and marked intact
    // again.
    FIntact = false;
}

void TModelData::renew(float days) {
    FPasture.renew(days);
    FFeed.renew(days);
    FIntact = false;
    setOwnDays(days);
}

// Adds the results only: the inputs and the intact flag of this tree stay as they are, and setting
// the flag is left to the caller through SetIntact.
void TModelData::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TModelData>(source);
    const TRootFacts sourceFacts(x);
    {
        // The pasture fields must be added with this tree's areas as they were before the source's
        // came in. Adding the feed first would give them the joined graze area instead. The block
        // ends the use of these facts before the feed changes them.
        const TRootFacts facts(*this);
        FPasture.addFromWith(x.FPasture, facts, sourceFacts);
    }
    // Gets the root itself rather than its facts, because the facts have to be taken twice in
    // there.
    FFeed.addFromWith(x.FFeed, *this, sourceFacts);
}

// TGrowthData ----------------------------------------------------------------------------------

TGrowthData::TGrowthData(TDataParent parent)
    : TDataNode(parent), FFields{TSimpleField1(parent), TSimpleField1(parent),
                                 TSimpleField1(parent), TSimpleField1(parent),
                                 TSimpleField1(parent), TSimpleField1(parent),
                                 TSimpleField1(parent), TSimpleField1(parent),
                                 TSimpleField1(parent), TSimpleField1(parent)} {}

TGrowthData::~TGrowthData() = default;

std::string TGrowthData::GetChildName(int index) const {
    return nameAt(GrowthChildren, index);
}

// The index is the numeric value of TPGRType, 0 to 9. The limit must change together with the
// array size, GetChildCount and GrowthChildren.
TDataNode* TGrowthData::GetChild(int index) const {
    return index >= 0 && index < 10 ? &FFields[static_cast<std::size_t>(index)] : nullptr;
}

void TGrowthData::Clear() {
    for (auto& field : FFields) field.Clear();
}

void TGrowthData::renew(float days) {
    for (auto& field : FFields) renewField(field, days);
    setOwnDays(days);
}

void TGrowthData::addFromWith(const TGrowthData& source, const TRootFacts& facts,
                              const TRootFacts& sourceFacts) {
    for (std::size_t i = 0; i < std::size(FFields); ++i)
        FFields[i].addFromWith(source.FFields[i], facts, sourceFacts);
}

// TCoverPool -----------------------------------------------------------------------------------

TCoverPool::TCoverPool(TDataParent parent) : TDataNode(parent), FDM(this), FME(this) {}

TCoverPool::~TCoverPool() = default;

// A ratio of totals, so pools added together are weighted by dry matter: 100 kg at 10 MJ/kg and
// 300 kg at 12 give 4600 / 400 = 11.5, not the plain mean of 11.
float TCoverPool::Qual() const {
    return qualityOf(FME.Total(), FDM.Total());
}

float TCoverPool::QualStart() const {
    return qualityOf(FME.Start().Total(), FDM.Start().Total());
}

float TCoverPool::QualFinish() const {
    return qualityOf(FME.Finish().Total(), FDM.Finish().Total());
}

std::string TCoverPool::GetChildName(int index) const {
    return nameAt(PoolChildren, index);
}

TDataNode* TCoverPool::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FDM;
        case 1:
            return &FME;
        default:
            return nullptr;
    }
}

void TCoverPool::Clear() {
    FDM.Clear();
    FME.Clear();
}

void TCoverPool::renew(float days) {
    renewField(FDM, days);
    renewField(FME, days);
    setOwnDays(days);
}

void TCoverPool::addFromWith(const TCoverPool& source, const TRootFacts& facts,
                             const TRootFacts& sourceFacts) {
    FDM.addFromWith(source.FDM, facts, sourceFacts);
    FME.addFromWith(source.FME, facts, sourceFacts);
}

// TCoverData -----------------------------------------------------------------------------------

TCoverData::TCoverData(TDataParent parent)
    : TCoverPool(parent), FGreen(this), FStem(this), FDead(this) {}

TCoverData::~TCoverData() = default;

std::string TCoverData::GetChildName(int index) const {
    return nameAt(CoverChildren, index);
}

// Only the indexes of the three parts are handled here; DM, ME and the nullptr for an index out of
// range come from the base pool.
TDataNode* TCoverData::GetChild(int index) const {
    switch (index) {
        case 2:
            return &FGreen;
        case 3:
            return &FStem;
        case 4:
            return &FDead;
        default:
            return TCoverPool::GetChild(index);
    }
}

void TCoverData::Clear() {
    TCoverPool::Clear();
    FGreen.Clear();
    FStem.Clear();
    FDead.Clear();
}

void TCoverData::renew(float days) {
    // The base call also sets this node's own days, so there is no setOwnDays here as in the other
    // classes.
    TCoverPool::renew(days);
    FGreen.renew(days);
    FStem.renew(days);
    FDead.renew(days);
}

void TCoverData::addFromWith(const TCoverData& source, const TRootFacts& facts,
                             const TRootFacts& sourceFacts) {
    // The base method is not virtual and is hidden by this one, so it needs the qualified call;
    // without it DM and ME of the whole cover would not be added.
    TCoverPool::addFromWith(source, facts, sourceFacts);
    FGreen.addFromWith(source.FGreen, facts, sourceFacts);
    FStem.addFromWith(source.FStem, facts, sourceFacts);
    FDead.addFromWith(source.FDead, facts, sourceFacts);
}

// TPastureData ---------------------------------------------------------------------------------

TPastureData::TPastureData(TDataParent parent)
    : TDataNode(parent),
      FGreenCover(parent),
      FDeadCover(parent),
      FStemCover(parent),
      FMinCover(parent),
      FAccessibility(parent),
      FGrowth(parent),
      FCover(parent) {}

TPastureData::~TPastureData() = default;

// Only green, dead and stem make up the cover. FMinCover, FAccessibility and the separate FCover
// pool take no part in it.
float TPastureData::StartCover() const {
    return FGreenCover.Start().PerGrazeHa() + FDeadCover.Start().PerGrazeHa() +
           FStemCover.Start().PerGrazeHa();
}

float TPastureData::FinishCover() const {
    return FGreenCover.Finish().PerGrazeHa() + FDeadCover.Finish().PerGrazeHa() +
           FStemCover.Finish().PerGrazeHa();
}

// Keeps the proportions between the parts. With 1000 green, 500 stem and 500 dead per hectare, a
// cover of 2500 gives the factor 1.25 and so 1250, 625 and 625. The factor is a plain ratio, so it
// can be taken from per-hectare covers and applied to totals. A cover of 0 empties all three
// parts, and a later call then has no proportions to scale and changes nothing.
void TPastureData::SetStartCover(float cover) {
    const float current = StartCover();
    if (cover == current || current <= 0.0f) return;
    const float factor = cover / current;
    for (TCoverField* part : {&FGreenCover, &FStemCover, &FDeadCover})
        part->Start().SetTotal(part->Start().Total() * factor);
}

// Works on the finish totals alone; the start totals are not adjusted to match.
void TPastureData::SetFinishCover(float cover) {
    const float current = FinishCover();
    if (cover == current || current <= 0.0f) return;
    const float factor = cover / current;
    for (TCoverField* part : {&FGreenCover, &FStemCover, &FDeadCover})
        part->Finish().SetTotal(part->Finish().Total() * factor);
}

// Reads the fields' own daily values for the period; it does not average StartCover and
// FinishCover.
float TPastureData::MeanCover() const {
    return FGreenCover.DailyPerGrazeHa() + FDeadCover.DailyPerGrazeHa() +
           FStemCover.DailyPerGrazeHa();
}

float TPastureData::StartCoverTotal() const {
    return FGreenCover.Start().Total() + FDeadCover.Start().Total() + FStemCover.Start().Total();
}

float TPastureData::FinishCoverTotal() const {
    return FGreenCover.Finish().Total() + FDeadCover.Finish().Total() + FStemCover.Finish().Total();
}

// Green plus dead, got by taking the stem from the whole, so it equals their sum up to float
// rounding.
float TPastureData::StartNonStem() const {
    return StartCover() - FStemCover.Start().PerGrazeHa();
}

float TPastureData::FinishNonStem() const {
    return FinishCover() - FStemCover.Finish().PerGrazeHa();
}

float TPastureData::startPct(const TCoverField& part) const {
    const float cover = StartCover();
    return cover > 0.0f ? part.Start().DailyPerGrazeHa() * 100.0f / cover : 0.0f;
}

float TPastureData::StartPctGreen() const {
    return startPct(FGreenCover);
}

float TPastureData::StartPctDead() const {
    return startPct(FDeadCover);
}

float TPastureData::StartPctStem() const {
    return startPct(FStemCover);
}

std::string TPastureData::GetChildName(int index) const {
    return nameAt(PastureChildren, index);
}

TDataNode* TPastureData::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FGreenCover;
        case 1:
            return &FDeadCover;
        case 2:
            return &FStemCover;
        case 3:
            return &FMinCover;
        case 4:
            return &FAccessibility;
        case 5:
            return &FGrowth;
        case 6:
            return &FCover;
        default:
            return nullptr;
    }
}

// None of these fields holds an area that the facts are drawn from, so one set of facts serves
// them all. The final cover is not added.
void TPastureData::addFromWith(const TPastureData& source, const TRootFacts& facts,
                               const TRootFacts& sourceFacts) {
    FGreenCover.addFromWith(source.FGreenCover, facts, sourceFacts);
    FDeadCover.addFromWith(source.FDeadCover, facts, sourceFacts);
    FStemCover.addFromWith(source.FStemCover, facts, sourceFacts);
    FMinCover.addFromWith(source.FMinCover, facts, sourceFacts);
    FAccessibility.addFromWith(source.FAccessibility, facts, sourceFacts);
    FGrowth.addFromWith(source.FGrowth, facts, sourceFacts);
    FCover.addFromWith(source.FCover, facts, sourceFacts);
}

// FFinalCover is no child and keeps its value here and in renew.
void TPastureData::Clear() {
    for (TCoverField* part : {&FGreenCover, &FDeadCover, &FStemCover, &FMinCover, &FAccessibility})
        part->Clear();
    FGrowth.Clear();
    FCover.Clear();
}

void TPastureData::renew(float days) {
    for (TCoverField* part : {&FGreenCover, &FDeadCover, &FStemCover, &FMinCover, &FAccessibility})
        renewField(*part, days);
    FGrowth.renew(days);
    FCover.renew(days);
    setOwnDays(days);
}

bool TPastureData::StringByName(std::string_view key, std::string& output) const {
    // Children are tried first, so a child's key wins over a computed name.
    if (TDataNode::StringByName(key, output)) return true;
    const std::string wanted = LowerCase(key);
    // The values must stand in the order of PastureComputed, as the loop pairs them by position. A
    // name added there needs its value here too, or the loop would read past the end of this
    // array.
    const float values[] = {StartCover(),    StartCoverTotal(), StartNonStem(), StartPctGreen(),
                            StartPctDead(),  StartPctStem(),    FinishCover(),  FinishCoverTotal(),
                            FinishNonStem(), MeanCover(),       FinalCover()};
    for (std::size_t i = 0; i < PastureComputed.size(); ++i) {
        if (wanted == LowerCase(PastureComputed[i])) {
            output = FormatValue(values[i]);
            return true;
        }
    }
    // On failure the output is still written, replacing whatever the base lookup left in it.
    output = std::string(key) + " not found";
    return false;
}

void TPastureData::ListAllColumns(std::ostream& file, std::string_view prefix,
                                  std::string_view filter, bool compact) const {
    TDataNode::ListAllColumns(file, prefix, filter, compact);
    // Uses the same table as StringByName, so a computed name that is listed can also be looked
    // up.
    for (const char* name : PastureComputed)
        WriteOnMatch(file, std::string(prefix) + "." + name, filter);
}

// TFeedData ------------------------------------------------------------------------------------

TFeedData::TFeedData(TDataParent parent)
    : TDataNode(parent),
      FGrazeArea(parent),
      FFarmArea(parent),
      FHeadCount(parent),
      FGrowthMult(parent),
      FGrossGrowth(parent),
      FEatenPastureDM(parent),
      FEatenPastureME(parent),
      FCropResidualDM(parent),
      FCropResidual1(parent),
      FDeficitPastureDM(parent),
      FDecay(parent),
      FNetGrowth(parent),
      FNetGrowthStdDM(parent),
      FNetGrowth1(parent),
      FDMNet(parent),
      FDeficit(parent) {}

TFeedData::~TFeedData() = default;

// A daily demand of 50 with a deficit of 10 gives 0.8. The result is not limited, so a deficit
// above the demand gives a negative value.
float TFeedData::DemandMet() const {
    const float demand = FDMNet.Daily();
    return demand > 0.0f ? 1.0f - FDeficit.Daily() / demand : 1.0f;
}

// Gives 0 when nothing was eaten, where the cover pools fall back to StdQuality.
float TFeedData::EatenQuality() const {
    const float eaten = FEatenPastureDM.Total();
    return eaten > 0.0f ? FEatenPastureME.Total() / eaten : 0.0f;
}

// Net growth may be negative, so only exactly 0 is excluded. The standard dry matter times
// StdQuality is energy, and dividing by the real dry matter gives the quality: 900 over 1000 kg at
// 10.8 gives 9.72.
float TFeedData::Quality() const {
    const float net = FNetGrowth.Total();
    return net != 0.0f ? FNetGrowthStdDM.Total() / net * StdQuality : StdQuality;
}

std::string TFeedData::GetChildName(int index) const {
    return nameAt(FeedChildren, index);
}

TDataNode* TFeedData::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FGrazeArea;
        case 1:
            return &FFarmArea;
        case 2:
            return &FHeadCount;
        case 3:
            return &FGrossGrowth;
        case 4:
            return &FEatenPastureDM;
        case 5:
            return &FEatenPastureME;
        case 6:
            return &FCropResidualDM;
        case 7:
            return &FCropResidual1;
        case 8:
            return &FDeficitPastureDM;
        case 9:
            return &FDecay;
        case 10:
            return &FNetGrowth;
        case 11:
            return &FNetGrowthStdDM;
        case 12:
            return &FNetGrowth1;
        case 13:
            return &FDMNet;
        case 14:
            return &FDeficit;
        case 15:
            return &FGrowthMult;
        default:
            return nullptr;
    }
}

void TFeedData::addFromWith(const TFeedData& source, const TDataNode& root,
                            const TRootFacts& sourceFacts) {
    {
        // The graze area is added with the facts from before the sum. They are dropped at the end
        // of the block, since this very addition makes them out of date.
        const TRootFacts facts(root);
        FGrazeArea.addFromWith(source.FGrazeArea, facts, sourceFacts);
    }
    // The fields below read the graze area just summed.
    const TRootFacts facts(root);
    FFarmArea.addFromWith(source.FFarmArea, facts, sourceFacts);
    FHeadCount.addFromWith(source.FHeadCount, facts, sourceFacts);
    FGrossGrowth.addFromWith(source.FGrossGrowth, facts, sourceFacts);
    FEatenPastureDM.addFromWith(source.FEatenPastureDM, facts, sourceFacts);
    FEatenPastureME.addFromWith(source.FEatenPastureME, facts, sourceFacts);
    FCropResidualDM.addFromWith(source.FCropResidualDM, facts, sourceFacts);
    FCropResidual1.addFromWith(source.FCropResidual1, facts, sourceFacts);
    FDeficitPastureDM.addFromWith(source.FDeficitPastureDM, facts, sourceFacts);
    FDecay.addFromWith(source.FDecay, facts, sourceFacts);
    FNetGrowth.addFromWith(source.FNetGrowth, facts, sourceFacts);
    FNetGrowthStdDM.addFromWith(source.FNetGrowthStdDM, facts, sourceFacts);
    FNetGrowth1.addFromWith(source.FNetGrowth1, facts, sourceFacts);
    // These two are plain TSimpleField members, whose addFrom takes no root facts.
    FDMNet.addFrom(source.FDMNet);
    FDeficit.addFrom(source.FDeficit);
    FGrowthMult.addFromWith(source.FGrowthMult, facts, sourceFacts);
}

void TFeedData::Clear() {
    // The fields are grouped by type, because each loop needs one pointer type; the four left over
    // follow singly. A new field has to be entered here as well as in renew, addFromWith,
    // GetChild, GetChildCount and FeedChildren.
    for (TCompoundField* field :
         {&FGrazeArea, &FFarmArea, &FHeadCount, &FNetGrowth, &FNetGrowthStdDM})
        field->Clear();
    for (TSimpleField1* field : {&FGrowthMult, &FGrossGrowth, &FEatenPastureDM, &FEatenPastureME,
                                 &FCropResidualDM, &FDeficitPastureDM, &FDecay})
        field->Clear();
    FCropResidual1.Clear();
    FNetGrowth1.Clear();
    FDMNet.Clear();
    FDeficit.Clear();
}

void TFeedData::renew(float days) {
    for (TCompoundField* field :
         {&FGrazeArea, &FFarmArea, &FHeadCount, &FNetGrowth, &FNetGrowthStdDM})
        renewField(*field, days);
    for (TSimpleField1* field : {&FGrowthMult, &FGrossGrowth, &FEatenPastureDM, &FEatenPastureME,
                                 &FCropResidualDM, &FDeficitPastureDM, &FDecay})
        renewField(*field, days);
    renewField(FCropResidual1, days);
    renewField(FNetGrowth1, days);
    renewField(FDMNet, days);
    renewField(FDeficit, days);
    // The fields above have each been given the days, which leaves only this node's own.
    setOwnDays(days);
}

}  // namespace verdane
