#include "dairy/ZevareSettings.h"

#include "Common/VerdanePersist.h"
#include "dairy/DayLengthCache.h"

namespace verdane {

namespace {

TZevareSettings g_settings;
std::optional<bool> g_fastTrack;
std::optional<bool> g_caching;

std::optional<bool>& overrideOf(ZevareSwitchGuard::Switch which) {
    return which == ZevareSwitchGuard::Switch::FastTrack ? g_fastTrack : g_caching;
}

}  // namespace

TZevareSettings& ZevareSettings() {
    return g_settings;
}

TDayLengthCache& DayLengthCache() {
    static TDayLengthCache cache;
    return cache;
}

void SetTargetBinCount(std::int32_t count) {
    ZevareSettings().TargetBinCount = count < 1 ? 1 : count;
}

void SetTimestepDays(std::int32_t days) {
    ZevareSettings().TimestepDays = days < 1 ? 1 : days;
}

void ResetZevareState() {
    g_settings = TZevareSettings{};
    g_fastTrack.reset();
    g_caching.reset();
    DayLengthCache().Reset();
}

bool ZevareFastTrack() {
    if (g_fastTrack) return *g_fastTrack;
    return VerdanePersist().GetAsBool("FastTrack");
}

bool ZevareCaching() {
    if (g_caching) return *g_caching;
    return VerdanePersist().GetAsBool("ZevareCache");
}

ZevareSettingsGuard::ZevareSettingsGuard() : m_saved(g_settings) {}

ZevareSettingsGuard::~ZevareSettingsGuard() {
    g_settings = m_saved;
}

ZevareSwitchGuard::ZevareSwitchGuard(Switch which, bool value)
    : m_which(which), m_saved(overrideOf(which)) {
    overrideOf(which) = value;
}

ZevareSwitchGuard::~ZevareSwitchGuard() {
    overrideOf(m_which) = m_saved;
}

}  // namespace verdane
