/*
 * Creates deaths as disposals with the random rule and reads them back from several generations of
 * files. Reading first fills the disposal fields, from the current layout or from the old single
 * count, and then decides whether the stored rule type can stand. That decision uses the file
 * version and, for later files, the saved-by text of the farm through CompareDottedVersions.
 */
#include "herd/Death.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "herd/EventCarcass.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <vector>

namespace verdane {

const ClassInfo& TDeath::Info = RegisterClass<TDeath>("TDeath", 'T');

namespace {

// From this version a death is stored as a disposal.
constexpr std::int16_t DisposalLayoutVersion = 6318;
// Before this version every death was random.
constexpr std::int16_t RuleTypeKeptVersion = 6362;
// Programs before this one wrote deaths whose rule type they did not use.
constexpr std::string_view RuleTypeKeptProgram = "6.3.62.6";

std::vector<std::int64_t> dottedParts(std::string_view text) {
    // The cap bounds a part of any length: the largest step before it is cut is 10000000009, well
    // within 64 bits. Text without digits yields a single part of 0.
    constexpr std::int64_t PartLimit = 1000000000;
    std::vector<std::int64_t> parts(1, 0);
    for (const char c : text) {
        if (c == '.')
            parts.push_back(0);
        else if (c >= '0' && c <= '9')
            parts.back() = std::min(parts.back() * 10 + (c - '0'), PartLimit);
    }
    return parts;
}

}  // namespace

int CompareDottedVersions(std::string_view a, std::string_view b) {
    const std::vector<std::int64_t> left = dottedParts(a), right = dottedParts(b);
    const std::size_t n = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t x = i < left.size() ? left[i] : 0;
        const std::int64_t y = i < right.size() ? right[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

TDeath::TDeath(TUndoObject* parent) : TDisposeEvent(parent) {
    SetRuleType(TSaleRuleType::rtRandom);
}

float TDeath::ReportCarcassWt() const {
    return EventCarcassWt(*this, FWeight);
}

void TDeath::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    if (v >= DisposalLayoutVersion) {
        TDisposeEvent::ReadStream(s);
    } else {
        // The old layout has no disposal fields, so the disposal's own reader is bypassed and each
        // field is set here.
        TMobEvent::ReadStream(s);
        const std::int32_t count = s.ReadInt32();
        Sell().SetVerb(TSaleVerb::svNumber);
        Sell().SetNumber(count);
        Sell().SetPercent(0);
        Sell().SetCutOff(0);
        SetActualSoldLiveWt(0);
        SetActualSoldCarcassWt(0);
        SetSellDry(false);
    }
    // The saved-by text is compared as dotted numbers, so that 6.3.62.10 counts after 6.3.62.6.
    if (v < RuleTypeKeptVersion) {
        SetRuleType(TSaleRuleType::rtRandom);
    } else if (const auto* farm = dynamic_cast<const TFarm*>(Farm())) {
        // The farm must already hold its saved-by text here. Without a farm above, the rule type
        // read from the file stays.
        if (CompareDottedVersions(farm->SavedBy(), RuleTypeKeptProgram) < 0)
            SetRuleType(TSaleRuleType::rtRandom);
    }
}

}  // namespace verdane
