#include "dairy/ZevareSettings.h"

#include "Common/VerdanePersist.h"
#include "dairy/DayLengthCache.h"
#include "platform/rtl/ProcessState.h"

#include <cstdint>
#include <string_view>

namespace verdane {

namespace {

TZevareSettings g_settings;
std::optional<bool> g_fastTrack;
std::optional<bool> g_caching;

std::optional<bool>& overrideOf(ZevareSwitchGuard::Switch which) {
    return which == ZevareSwitchGuard::Switch::FastTrack ? g_fastTrack : g_caching;
}

// A switch of the settings store as last read, kept while no setting changes: the solver asks
// for its switches on every run, and a keyed read of the store costs a string and a map search.
struct StoredSwitch {
    std::string_view key;
    std::uint64_t readAt = ~std::uint64_t{0};
    bool value = false;
};

StoredSwitch g_storedFastTrack{"FastTrack"};
StoredSwitch g_storedCaching{"ZevareCache"};

bool readSwitch(StoredSwitch& stored) {
    // Opening the store counts as a change, so the count is taken after.
    TVerdanePersist& store = VerdanePersist();
    const std::uint64_t count = SettingsChangeCount();
    if (stored.readAt != count) {
        stored.value = store.GetAsBool(stored.key);
        stored.readAt = count;
    }
    return stored.value;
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
    return readSwitch(g_storedFastTrack);
}

bool ZevareCaching() {
    if (g_caching) return *g_caching;
    return readSwitch(g_storedCaching);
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

namespace {

[[maybe_unused]] const bool zevareStateResetRegistered =
    RegisterProcessStateReset("ZevareState", ResetZevareState);

}  // namespace

}  // namespace verdane
