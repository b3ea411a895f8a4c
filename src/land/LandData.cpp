/*
 * Keeps the growth, nitrogen, cover and area figures of a land node and sums one node into
 * another. Simple figures are stored as totals over the node's days, so adding turns the source's
 * total into a daily rate and multiplies it by the target's days. TLandData::AddFrom builds one
 * LandTreeAdd, which reads the days and dates from both trees, and passes it down to the area
 * node. Areas such as Crop, Total and Effective are not stored but computed from the daily values
 * on each read, and can be looked up by name like the stored ones.
 */
#include "land/LandData.h"

#include "model/SourceSpan.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>

namespace verdane {

namespace {

// Same order as the cases of TAreaData::GetChild, since one index picks from both; "Other" is the
// key of the undeveloped area.
constexpr std::array<const char*, 9> AreaKeys = {"Other",    "Forestry",     "Pastoral",
                                                 "CashCrop", "Conservation", "FeedCrop",
                                                 "Nitrogen", "RawCrop",      "GrazeArea"};
constexpr std::array<const char*, 11> LandKeys = {
    "PGRAdjusted", "PGRSimple",      "NArea",          "NAmount",   "NResponse", "NGrowth",
    "TargetCover", "TargetCoverMin", "TargetCoverMax", "PastureME", "Area"};
// The derived areas, in the order keys are matched and listed.
constexpr std::array<const char*, 6> DerivedKeys = {"Crop",      "Total",   "Farm",
                                                    "Effective", "Pasture", "Graze"};

}  // namespace

// One AddFrom of a land tree into another: the fields' own sums, with what every field would
// ask of its tree's root (the days, the dates and the span of the source) asked once. Every
// node of a land tree holds its root's day count: only the roots are given days, and a node
// that was not given them learns them from its root.
class LandTreeAdd {
public:
    // The facts are read before any field is added to, and both trees must keep their days and
    // dates while this object is in use.
    LandTreeAdd(const TLandData& target, const TLandData& source)
        : m_days(target.GetDays()), m_sourceDays(source.GetDays()) {
        const TRootFacts facts(target);
        const TRootFacts sourceFacts(source);
        const double s = facts.StartDate();
        const double e = facts.EndDate();
        const SourceSpan span =
            SourceSpan::aligned(s, e, sourceFacts.StartDate(), sourceFacts.EndDate());
        // Ends are read off the source only when its aligned span covers the whole target;
        // otherwise only the totals are added to.
        m_isInside = span.contains(s, e);
        m_before = s - span.Start;
        m_after = span.End - e;
    }

    // TSimpleField::addFrom.
    void simple(TSimpleField& into, const TSimpleField& from) const {
        // A source total of 300 over 30 days is 10 a day, so a 31-day target gains 310.
        into.SetTotal(into.Total() + sourceDaily(from) * m_days);
    }

    // TCoverField::addFromWith: the covers read off the source's straight line.
    void cover(TCoverField& into, const TCoverField& from) const {
        if (m_isInside) into.addEndsInside(from, m_before, m_after, m_sourceDays);
        simple(into, from);
    }

    // TCompoundField::addFromWith: the rates read off the source's straight line.
    void compound(TCompoundField& into, const TCompoundField& from) const {
        // Start and Finish hold totals too, so they are passed on as daily rates.
        if (m_isInside)
            into.addEndsInside(sourceDaily(from.Start()), sourceDaily(from.Finish()), m_before,
                               m_after, m_days, m_sourceDays);
        simple(into, from);
    }

private:
    // TSimpleField::Daily of a source field.
    float sourceDaily(const TSimpleField& from) const {
        // A source without days contributes zero instead of dividing by zero.
        return m_sourceDays > 0.0f ? from.Total() / m_sourceDays : 0.0f;
    }

    float m_days;
    float m_sourceDays;
    bool m_isInside = false;
    // The target's start less the source span's start; the span's end less the target's end.
    double m_before = 0.0;
    double m_after = 0.0;
};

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

// With a farm of 100, cash crop 10, feed crop 5 and conservation 15, Effective is 90 and Pasture
// 70; crops larger than the farm give 0 rather than a negative area.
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
    // Taken before the scaling, so RawCrop keeps the full crop area. A second call without
    // refilling the crops would store the already scaled sum.
    FRawCrop.SetTotal(FCashCrop.Total() + FFeedCrop.Total() + FConservation.Total());
    const float pastoral = Pastoral();
    // Pastoral 100 against crops of 60, 40 and 25 gives 100 / 125 = 0.8, so they become 48, 32 and
    // 20, while RawCrop stays at 125. Testing crop above 0 avoids a division by zero when pastoral
    // is negative.
    if (crop > pastoral && crop > 0.0f) {
        const float factor = pastoral / crop;
        FCashCrop.ScaleBy(factor);
        FFeedCrop.ScaleBy(factor);
        FConservation.ScaleBy(factor);
    }
}

// The qualified calls skip virtual dispatch, which works because each field is held by value and
// its exact type is known.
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

void TAreaData::addFromWith(const TAreaData& source, const LandTreeAdd& add) {
    add.simple(FUndeveloped, source.FUndeveloped);
    add.simple(FForestry, source.FForestry);
    add.simple(FPastoral, source.FPastoral);
    add.simple(FCashCrop, source.FCashCrop);
    add.simple(FConservation, source.FConservation);
    add.simple(FFeedCrop, source.FFeedCrop);
    add.simple(FNitrogen, source.FNitrogen);
    add.simple(FRawCrop, source.FRawCrop);
    add.compound(FGrazeArea, source.FGrazeArea);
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
    // Stored fields are tried first, by the head of the key, and are handed the rest of it.
    // Derived areas have no node, so they are matched against the whole key.
    if (const TDataNode* child = GetChildByName(head)) return child->StringByName(rest, output);
    const std::string wanted = LowerCase(key);
    // Must stay in the order of DerivedKeys, as the loop pairs the two by index.
    const float values[] = {Crop(), Total(), Farm(), Effective(), Pasture(), Graze()};
    for (std::size_t i = 0; i < DerivedKeys.size(); ++i)
        if (wanted == LowerCase(DerivedKeys[i])) {
            output = FormatValue(values[i]);
            return true;
        }
    // On failure the output holds a message, so callers must test the result before using it as a
    // value.
    output = std::string(key) + " not found";
    return false;
}

void TAreaData::ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                               bool compact) const {
    TDataNode::ListAllColumns(file, prefix, filter, compact);
    // The derived areas are not child nodes, so their columns are added here, named like
    // "prefix.Crop".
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
    // A cleared node no longer holds a cached sum, so the flag falls with the data.
    FIntact = false;
}

// The intact flag is left as it is; code that caches the sum has to set it through SetIntact.
void TLandData::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TLandData>(source);
    const LandTreeAdd add(*this, x);
    add.simple(FPGRAdjusted, x.FPGRAdjusted);
    add.simple(FPGRSimple, x.FPGRSimple);
    add.simple(FNArea, x.FNArea);
    add.simple(FNAmount, x.FNAmount);
    add.simple(FNResponse, x.FNResponse);
    add.simple(FNGrowth, x.FNGrowth);
    add.cover(FTargetCover, x.FTargetCover);
    add.cover(FTargetCoverMin, x.FTargetCoverMin);
    add.cover(FTargetCoverMax, x.FTargetCoverMax);
    add.simple(FPastureME, x.FPastureME);
    FArea.addFromWith(x.FArea, add);
}

float TLandData::PGRWithN() const {
    // Both growths are taken per hectare of the same mean grazed area, so the two rates can be
    // summed.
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

// The case order must match LandKeys, because GetChildName uses the same index.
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
