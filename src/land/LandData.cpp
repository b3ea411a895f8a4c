#include "land/LandData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>

namespace verdane {

namespace {

constexpr std::array<const char*, 9> AreaKeys = {"Other",    "Forestry",     "Pastoral",
                                                 "CashCrop", "Conservation", "FeedCrop",
                                                 "Nitrogen", "RawCrop",      "GrazeArea"};
constexpr std::array<const char*, 11> LandKeys = {
    "PGRAdjusted", "PGRSimple",      "NArea",          "NAmount",   "NResponse", "NGrowth",
    "TargetCover", "TargetCoverMin", "TargetCoverMax", "PastureME", "Area"};
// The derived areas, in the order keys are matched and listed.
constexpr std::array<const char*, 6> DerivedKeys = {"Crop",      "Total",   "Farm",
                                                    "Effective", "Pasture", "Graze"};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// TAreaData ------------------------------------------------------------------------------------

TAreaData::TAreaData(TDataParent parent)
    : TDataNode(parent),
      FUndeveloped(this),
      FForestry(this),
      FPastoral(this),
      FCashCrop(this),
      FConservation(this),
      FFeedCrop(this),
      FNitrogen(this),
      FRawCrop(this),
      FGrazeArea(this) {}

float TAreaData::Effective() const {
    return std::max(Farm() - CashCrop(), 0.0f);
}

float TAreaData::Pasture() const {
    return std::max(Farm() - CashCrop() - FeedCrop() - Conservation(), 0.0f);
}

float TAreaData::GetByCode(char code) const {
    switch (code) {
        case 'A':
            return Total();
        case 'E':
            return Effective();
        case 'F':
            return Farm();
        case 'G':
            return Pasture();
        default:
            return 0.0f;
    }
}

void TAreaData::ValidateAreas() {
    const float crop = Crop();
    FRawCrop.SetTotal(FCashCrop.Total() + FFeedCrop.Total() + FConservation.Total());
    const float pastoral = Pastoral();
    if (crop > pastoral && crop > 0.0f) {
        const float factor = pastoral / crop;
        FCashCrop.ScaleBy(factor);
        FFeedCrop.ScaleBy(factor);
        FConservation.ScaleBy(factor);
    }
}

void TAreaData::Clear() {
    FUndeveloped.TSimpleField::Clear();
    FForestry.TSimpleField::Clear();
    FPastoral.TSimpleField::Clear();
    FCashCrop.TSimpleField::Clear();
    FConservation.TSimpleField::Clear();
    FFeedCrop.TSimpleField::Clear();
    FNitrogen.TSimpleField::Clear();
    FRawCrop.TSimpleField::Clear();
    FGrazeArea.TCompoundField::Clear();
}

void TAreaData::addFromWith(const TAreaData& source, const TRootFacts& facts,
                            const TRootFacts& sourceFacts) {
    FUndeveloped.addFrom(source.FUndeveloped);
    FForestry.addFrom(source.FForestry);
    FPastoral.addFrom(source.FPastoral);
    FCashCrop.addFrom(source.FCashCrop);
    FConservation.addFrom(source.FConservation);
    FFeedCrop.addFrom(source.FFeedCrop);
    FNitrogen.addFrom(source.FNitrogen);
    FRawCrop.addFrom(source.FRawCrop);
    FGrazeArea.addFromWith(source.FGrazeArea, facts, sourceFacts);
}

std::string TAreaData::GetChildName(int index) const {
    return index >= 0 && index < GetChildCount() ? AreaKeys[static_cast<std::size_t>(index)] : "";
}

TDataNode* TAreaData::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FUndeveloped;
        case 1:
            return &FForestry;
        case 2:
            return &FPastoral;
        case 3:
            return &FCashCrop;
        case 4:
            return &FConservation;
        case 5:
            return &FFeedCrop;
        case 6:
            return &FNitrogen;
        case 7:
            return &FRawCrop;
        case 8:
            return &FGrazeArea;
        default:
            return nullptr;
    }
}

bool TAreaData::StringByName(std::string_view key, std::string& output) const {
    std::string head;
    std::string rest;
    SplitString(key, head, rest);
    if (const TDataNode* child = GetChildByName(head)) return child->StringByName(rest, output);
    const std::string wanted = lower(key);
    const float values[] = {Crop(), Total(), Farm(), Effective(), Pasture(), Graze()};
    for (std::size_t i = 0; i < DerivedKeys.size(); ++i)
        if (wanted == lower(DerivedKeys[i])) {
            output = FormatValue(values[i]);
            return true;
        }
    output = std::string(key) + " not found";
    return false;
}

void TAreaData::ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                               bool compact) const {
    TDataNode::ListAllColumns(file, prefix, filter, compact);
    for (const char* derived : DerivedKeys)
        WriteOnMatch(file, std::string(prefix) + "." + derived, filter);
}

// TLandData ------------------------------------------------------------------------------------

TLandData::TLandData(TDataParent parent)
    : TDataNode(parent),
      FPGRAdjusted(this),
      FPGRSimple(this),
      FNArea(this),
      FNAmount(this),
      FNResponse(this),
      FNGrowth(this),
      FTargetCover(this),
      FTargetCoverMin(this),
      FTargetCoverMax(this),
      FPastureME(this),
      FArea(this) {}

void TLandData::Clear() {
    FPGRAdjusted.TSimpleField::Clear();
    FPGRSimple.TSimpleField::Clear();
    FNArea.TSimpleField::Clear();
    FNAmount.TSimpleField::Clear();
    FNResponse.TSimpleField::Clear();
    FNGrowth.TSimpleField::Clear();
    FTargetCover.TCoverField::Clear();
    FTargetCoverMin.TCoverField::Clear();
    FTargetCoverMax.TCoverField::Clear();
    FPastureME.TSimpleField::Clear();
    FArea.TAreaData::Clear();
    FIntact = false;
}

void TLandData::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TLandData>(source);
    const TRootFacts facts(*this);
    const TRootFacts sourceFacts(x);
    FPGRAdjusted.addFrom(x.FPGRAdjusted);
    FPGRSimple.addFrom(x.FPGRSimple);
    FNArea.addFrom(x.FNArea);
    FNAmount.addFrom(x.FNAmount);
    FNResponse.addFrom(x.FNResponse);
    FNGrowth.addFrom(x.FNGrowth);
    FTargetCover.addFromWith(x.FTargetCover, facts, sourceFacts);
    FTargetCoverMin.addFromWith(x.FTargetCoverMin, facts, sourceFacts);
    FTargetCoverMax.addFromWith(x.FTargetCoverMax, facts, sourceFacts);
    FPastureME.addFrom(x.FPastureME);
    FArea.addFromWith(x.FArea, facts, sourceFacts);
}

float TLandData::PGRWithN() const {
    const float graze = GetGrazeArea(TPeriodPos::ppMean);
    return FPGRAdjusted.GetDailyPer(graze) + FNGrowth.GetDailyPer(graze);
}

float TLandData::GetGrazeArea(TPeriodPos position) const {
    switch (position) {
        case TPeriodPos::ppStart:
            return FArea.GrazeArea().Start().Daily();
        case TPeriodPos::ppMean:
            return FArea.GrazeArea().Daily();
        case TPeriodPos::ppFinish:
            return FArea.GrazeArea().Finish().Daily();
    }
    return 0.0f;
}

std::string TLandData::GetChildName(int index) const {
    return index >= 0 && index < GetChildCount() ? LandKeys[static_cast<std::size_t>(index)] : "";
}

TDataNode* TLandData::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FPGRAdjusted;
        case 1:
            return &FPGRSimple;
        case 2:
            return &FNArea;
        case 3:
            return &FNAmount;
        case 4:
            return &FNResponse;
        case 5:
            return &FNGrowth;
        case 6:
            return &FTargetCover;
        case 7:
            return &FTargetCoverMin;
        case 8:
            return &FTargetCoverMax;
        case 9:
            return &FPastureME;
        case 10:
            return &FArea;
        default:
            return nullptr;
    }
}

}  // namespace verdane
