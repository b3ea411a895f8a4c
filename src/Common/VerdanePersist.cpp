/*
 * Keeps the user's settings, window bounds and panel sizes in ini files and answers reads of them,
 * falling back on the default tables below. Typed settings pass through a cache to settings.ini;
 * layouts go straight to forms.ini, and secret texts to the secret store. Keys are lower-cased and
 * layout names upper-cased before the files and tables see them, so table entries have to be in
 * that case. Typed writes, opening a store and changing the store in force move one shared
 * counter, by which readers notice that a kept setting may be old.
 */
#include "Common/VerdanePersist.h"

#include "Common/ProductInfo.h"
#include "Common/SecretStore.h"
#include "platform/folders/KnownFolders.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

namespace verdane {

namespace {

constexpr const char* General = "GENERAL";

// Scans a table for an exact, case-sensitive match and gives `otherwise` when there is none. The
// lookup does not change the case itself: "screentext" finds 8 in IntDefaults, "ScreenText" would
// give 0. The array sizes are written out by hand, so a new row needs its count raised; a count
// above the rows would add zero entries with an empty name.
template <typename Value, std::size_t N>
Value lookup(const std::array<std::pair<std::string_view, Value>, N>& table, std::string_view key,
             Value otherwise) {
    for (const auto& [name, value] : table) {
        if (name == key) return value;
    }
    return otherwise;
}

// Built-in defaults by lower-cased key; every other key gives false, 0, 0.0 or "".
constexpr std::array<std::pair<std::string_view, bool>, 6> BoolDefaults = {{
    {"autobackup", true},
    {"offfarmtransfers", true},
    {"dlcovers", true},
    {"printversion", true},
    {"multihighlight", true},
    {"voruzurasync", true},
}};

constexpr std::array<std::pair<std::string_view, std::int32_t>, 7> IntDefaults = {{
    {"printscale", 100},
    {"productionfilter1", 80},
    {"screentext", 8},
    {"cdaxport", 4},
    {"rowshading", 2},
    {"printrowshading", 2},
    {"customcolour", 0x808080},
}};

constexpr std::array<std::pair<std::string_view, float>, 6> FloatDefaults = {{
    {"kg", 0.49f},
    {"kglact", 0.6f},
    {"kgmilk", 0.7f},
    {"kl", 0.63f},
    {"km", 0.73f},
    {"matwt", 70.0f},
}};

struct WindowSize {
    int Width;
    int Height;
};

constexpr std::array<std::pair<std::string_view, WindowSize>, 9> WindowDefaults = {{
    {"MAIN", {1000, 800}},
    {"UTIL12", {250, 350}},
    {"CSVCOVERS", {450, 540}},
    {"PGLIBRARY", {640, 400}},
    {"HELP", {900, 600}},
    {"COVERCALC2", {900, 600}},
    {"MILKACTUALS", {460, 330}},
    {"CALIBRATEMILK", {720, 720}},
    {"CLOUDOPEN", {946, 680}},
}};
constexpr WindowSize OtherWindow = {640, 480};

// One number per panel, used as its height or its width depending on the side it is docked to.
constexpr std::array<std::pair<std::string_view, int>, 23> MarginDefaults = {{
    {"WEDGEMOB", 200},       {"MAIN", 240},         {"MAINMENU", 150},    {"MAINBOTTOM", 240},
    {"MAINRIGHT", 330},      {"LITE", 350},         {"PREVIEW", 200},     {"PGR", 250},
    {"TARGET", 300},         {"COVER", 180},        {"COVEREVENTS", 200}, {"HARROWBY", 330},
    {"LASTIMPORT", 360},     {"LIVEWEIGHTS", 360},  {"COVERTABLE2", 450}, {"COVERCALC2", 450},
    {"FRAMEWEDGEBASE", 200}, {"HELP", 300},         {"CROPS", 116},       {"CROPLIST", 121},
    {"NITROGEN", 190},       {"NITROGENLIST", 137}, {"PASTURE", 264},
}};

// Headless runs have no screen; a full-HD screen stands in.
class HeadlessScreen : public ScreenGeometry {
public:
    Size primaryScreen() const override { return {1920, 1080}; }
    Rect virtualDesktop() const override { return {0, 0, 1920, 1080}; }
};

// Keeps one edge of a window on the desktop: first inside the far edge, then inside the near
// edge, then shortened to end inside the far edge.
void keepOnDesktop(int& position, int& size, int nearEdge, int farEdge) {
    // On a desktop from 0 to 1920, a window at 1500 of size 800 moves to 1115. One at 100 of size
    // 2000 moves to -85, then to 5, and is cut to 1910. The order matters: the size is touched
    // only when moving was not enough.
    if (position + size > farEdge) position = farEdge - size - 5;
    if (position < nearEdge) position = nearEdge + 5;
    if (position + size > farEdge) size = farEdge - position - 5;
}

// Adds in unsigned arithmetic, where overflow is defined, so the largest value plus 1 becomes the
// smallest instead of undefined behaviour. A step of -1 works the same way.
std::int32_t wrappingAdd(std::int32_t value, std::int32_t step) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(step));
}

// The store that VerdanePersist() answers instead of its own while a VerdanePersistOverride lives;
// null otherwise. Not owned.
TVerdanePersist* g_override = nullptr;

// One count for all stores, so a write to one store also makes readers of another read again,
// which costs time but keeps no old value.
std::atomic<std::uint64_t> g_changes{0};

void noteChange() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

// The constructor adds "/settings.ini" itself, so one trailing slash is dropped first. An empty
// folder stays empty.
std::string withoutTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

// An empty exeDir leaves the common file without a name; adding the suffix to it would point at
// "/settings.ini" in the root folder.
TVerdanePersist::TVerdanePersist(const std::string& appDir, const std::string& exeDir,
                                 std::unique_ptr<SecretStore> secrets, const ScreenGeometry* screen)
    : FForms(appDir + "/forms.ini"),
      FSettings(appDir + "/settings.ini"),
      FCommon(exeDir.empty() ? std::string() : exeDir + "/settings.ini"),
      FRecent(this),
      m_secrets(std::move(secrets)),
      m_screen(screen) {
    // The list gets `this` while the caches and the secret store are not yet constructed, so it is
    // loaded only here, when all members exist.
    FRecent.Load();
    noteChange();
}

// Defined here because the header only declares SecretStore, and destroying the unique_ptr needs
// the complete type.
TVerdanePersist::~TVerdanePersist() = default;

// The four typed reads work alike: cache, then settings.ini, then the built-in default. The answer
// is cached even when it is the default, so a later change to the file from outside is not seen by
// this store.
bool TVerdanePersist::GetAsBool(std::string_view key) {
    const std::string k = LowerCase(key);
    if (const auto found = FCacheBool.find(k); found != FCacheBool.end()) return found->second;
    const bool value = FSettings.ReadBool(General, k, DefaultBool(k));
    FCacheBool.emplace(k, value);
    return value;
}

std::int32_t TVerdanePersist::GetAsInt(std::string_view key) {
    const std::string k = LowerCase(key);
    if (const auto found = FCacheInt.find(k); found != FCacheInt.end()) return found->second;
    const std::int32_t value = FSettings.ReadInteger(General, k, DefaultInt(k));
    FCacheInt.emplace(k, value);
    return value;
}

float TVerdanePersist::GetAsFloat(std::string_view key) {
    const std::string k = LowerCase(key);
    if (const auto found = FCacheFloat.find(k); found != FCacheFloat.end()) return found->second;
    const auto value = static_cast<float>(FSettings.ReadFloat(General, k, DefaultFloat(k)));
    FCacheFloat.emplace(k, value);
    return value;
}

std::string TVerdanePersist::GetAsString(std::string_view key) {
    const std::string k = LowerCase(key);
    if (const auto found = FCacheString.find(k); found != FCacheString.end()) return found->second;
    std::string value = FSettings.ReadString(General, k, DefaultString(k));
    FCacheString.emplace(k, value);
    return value;
}

// The four typed setters keep one order: file, cache, count. If the write throws, the cache still
// holds the old value and the count stands. Only the cache of the written type is refreshed, so a
// key should be used with a single type.
void TVerdanePersist::SetAsBool(std::string_view key, bool value) {
    const std::string k = LowerCase(key);
    FSettings.WriteBool(General, k, value);
    FCacheBool.insert_or_assign(k, value);
    noteChange();
}

void TVerdanePersist::SetAsInt(std::string_view key, std::int32_t value) {
    const std::string k = LowerCase(key);
    FSettings.WriteInteger(General, k, value);
    FCacheInt.insert_or_assign(k, value);
    noteChange();
}

void TVerdanePersist::SetAsFloat(std::string_view key, float value) {
    const std::string k = LowerCase(key);
    FSettings.WriteFloat(General, k, value);
    FCacheFloat.insert_or_assign(k, value);
    noteChange();
}

void TVerdanePersist::SetAsString(std::string_view key, std::string_view value) {
    const std::string k = LowerCase(key);
    FSettings.WriteString(General, k, value);
    FCacheString.insert_or_assign(k, std::string(value));
    noteChange();
}

// Starts from the default when the key was never written: toggling "autobackup" on a fresh file
// writes false.
void TVerdanePersist::Toggle(std::string_view key) {
    SetAsBool(key, !GetAsBool(key));
}

void TVerdanePersist::Inc(std::string_view key) {
    SetAsInt(key, wrappingAdd(GetAsInt(key), 1));
}

void TVerdanePersist::Dec(std::string_view key) {
    SetAsInt(key, wrappingAdd(GetAsInt(key), -1));
}

// The secret store wins over a plain copy in forms.ini, and the default comes last.
std::string TVerdanePersist::GetAsString2(std::string_view key) {
    const std::string k = LowerCase(key);
    if (std::optional<std::string> secret = m_secrets->lookup(k)) return *secret;
    std::optional<std::string> plain = FForms.ReadValue(General, k);
    if (!plain) return DefaultString(k);
    // An earlier edition kept the text in forms.ini; move it into the secret store. Should the
    // move fail, the text stays where it was and moves on a later read.
    try {
        // Stored before it is deleted, so a failing store does not lose the text. An empty text is
        // not stored; its key is just removed, and later reads give the default.
        if (!plain->empty()) m_secrets->store(k, *plain);
        FForms.DeleteKey(General, k);
    } catch (const Error&) {
    }
    return *plain;
}

// The plain copy goes only after the secret is stored. The change count stays as it is, since it
// covers the typed reads alone.
void TVerdanePersist::SetAsString2(std::string_view key, std::string_view value) {
    const std::string k = LowerCase(key);
    m_secrets->store(k, value);
    if (FForms.ReadValue(General, k)) FForms.DeleteKey(General, k);
}

std::string TVerdanePersist::GetAsCommonString(std::string_view key) {
    const std::string k = LowerCase(key);
    return FCommon.ReadString(General, k, DefaultString(k));
}

void TVerdanePersist::LoadForm(PersistedWindow& form, std::string_view name) {
    const std::string section = UpperCase(name);
    static const HeadlessScreen headless;
    const ScreenGeometry& screen = m_screen != nullptr ? *m_screen : headless;
    bool maximised = false;
    WindowBounds bounds;
    // A section that exists is read key by key and does not use the size table. A window first
    // saved while maximised has only "maximised", so its normal bounds become 100, 100, 750 and
    // 550.
    if (FForms.SectionExists(section)) {
        maximised = FForms.ReadBool(section, "maximised", false);
        bounds.Left = FForms.ReadInteger(section, "left", 100);
        bounds.Top = FForms.ReadInteger(section, "top", 100);
        bounds.Width = FForms.ReadInteger(section, "width", 750);
        bounds.Height = FForms.ReadInteger(section, "height", 550);
    } else {
        const ScreenGeometry::Size primary = screen.primaryScreen();
        bounds.Width = DefaultWidth(section);
        bounds.Height = DefaultHeight(section);
        // A default size larger than the primary screen shrinks to 80 percent of it: 1000 on a
        // screen 800 wide becomes 640, and centring then puts the left edge at 80.
        if (bounds.Width > primary.Width)
            bounds.Width = static_cast<int>(Round(primary.Width * 0.8));
        if (bounds.Height > primary.Height) {
            bounds.Height = static_cast<int>(Round(primary.Height * 0.8));
        }
        bounds.Left = (primary.Width - bounds.Width) / 2;
        bounds.Top = (primary.Height - bounds.Height) / 2;
    }
    // Checked against all monitors, not just the primary one, so a window saved on a second
    // monitor stays there while that monitor is part of the desktop. This also catches bounds
    // saved under another monitor layout.
    const ScreenGeometry::Rect desktop = screen.virtualDesktop();
    keepOnDesktop(bounds.Left, bounds.Width, desktop.Left, desktop.Right);
    keepOnDesktop(bounds.Top, bounds.Height, desktop.Top, desktop.Bottom);
    // The normal bounds are set before the maximised state, as they are what the window returns to
    // when restored.
    form.SetBounds(bounds);
    form.setMaximised(maximised);
}

void TVerdanePersist::SaveForm(const PersistedWindow& form, std::string_view name) {
    const std::string section = UpperCase(name);
    const bool maximised = form.isMaximised();
    IniFile::Entries entries = {{"maximised", maximised ? "1" : "0"}};
    // A maximised window leaves its last normal bounds in the file.
    if (!maximised) {
        const WindowBounds bounds = form.bounds();
        entries.emplace_back("left", std::to_string(bounds.Left));
        entries.emplace_back("top", std::to_string(bounds.Top));
        entries.emplace_back("width", std::to_string(bounds.Width));
        entries.emplace_back("height", std::to_string(bounds.Height));
    }
    FForms.WriteValues(section, entries);
}

void TVerdanePersist::LoadPanel(PersistedPanel& panel, std::string_view name) {
    const std::string section = UpperCase(name);
    const PanelAlign align = panel.align();
    // At least 20, so a panel saved with size 0 comes back visible. SavePanel writes the size as
    // it is; the limit applies only here.
    const int margin =
        std::max(FForms.ReadInteger(section, "margin", DefaultMargin(section, align)), 20);
    if (align == PanelAlign::Top || align == PanelAlign::Bottom) {
        panel.setHeight(margin);
    } else if (align == PanelAlign::Left || align == PanelAlign::Right) {
        panel.setWidth(margin);
    }
}

// Writes the one dimension that the docking side leaves free, under the same key for both
// directions. Other alignments write nothing.
void TVerdanePersist::SavePanel(const PersistedPanel& panel, std::string_view name) {
    const std::string section = UpperCase(name);
    const PanelAlign align = panel.align();
    if (align == PanelAlign::Top || align == PanelAlign::Bottom) {
        FForms.WriteInteger(section, "margin", panel.height());
    } else if (align == PanelAlign::Left || align == PanelAlign::Right) {
        FForms.WriteInteger(section, "margin", panel.width());
    }
}

// The limit is applied on reading: after SetScreenText(5) the file and GetAsInt hold 5, while this
// gives 8.
std::int32_t TVerdanePersist::ScreenText() {
    return std::max(GetAsInt("ScreenText"), 8);
}

void TVerdanePersist::SetScreenText(std::int32_t value) {
    SetAsInt("ScreenText", value);
}

std::int32_t TVerdanePersist::ScreenRowHeight() {
    // Text size 8 gives 13.6, rounded to 14; size 10 gives 17.
    return static_cast<std::int32_t>(Round(ScreenText() * 1.7));
}

std::int32_t TVerdanePersist::ButtonWidth(std::int32_t Base) {
    // Computed as double, so the product cannot overflow an integer and the fraction reaches
    // Round: a base of 75 at text size 10 gives 93.75, so 94.
    return static_cast<std::int32_t>(Round(static_cast<double>(Base) * ScreenText() / 8));
}

bool TVerdanePersist::DefaultBool(std::string_view key) {
    return lookup(BoolDefaults, key, false);
}

std::int32_t TVerdanePersist::DefaultInt(std::string_view key) {
    return lookup(IntDefaults, key, std::int32_t{0});
}

float TVerdanePersist::DefaultFloat(std::string_view key) {
    return lookup(FloatDefaults, key, 0.0f);
}

std::string TVerdanePersist::DefaultString(std::string_view key) {
    // The folder a first start offers for farms: "Verdane Dairy" in the user's home folder.
    if (key == "datadir" || key == "filedir") {
        return KnownFolderPath(KnownFolder::Home) + "/Verdane Dairy";
    }
    return {};
}

int TVerdanePersist::DefaultWidth(std::string_view name) {
    return lookup(WindowDefaults, name, OtherWindow).Width;
}

int TVerdanePersist::DefaultHeight(std::string_view name) {
    return lookup(WindowDefaults, name, OtherWindow).Height;
}

// The alignment matters only for names outside the table: an unlisted top panel gets 320, an
// unlisted left panel 150.
int TVerdanePersist::DefaultMargin(std::string_view name, PanelAlign align) {
    const int otherwise = (align == PanelAlign::Top || align == PanelAlign::Bottom) ? 320 : 150;
    return lookup(MarginDefaults, name, otherwise);
}

TVerdanePersist& VerdanePersist() {
    // Tested before the static below, so a run that works under an override does not open the
    // user's own files.
    if (g_override != nullptr) return *g_override;
    // The machine-wide settings.ini lies among the installation's data.
    static TVerdanePersist instance(ProductInfo().AppDir(), withoutTrailingSlash(GetDataDir()),
                                    MakeSecretStore(ProductInfo().AppDir()));
    return instance;
}

// Remembers the store in force before, so overrides can be nested; they have to end in the reverse
// order of their creation.
VerdanePersistOverride::VerdanePersistOverride(TVerdanePersist& store) : m_previous(g_override) {
    g_override = &store;
    // Counted after the switch, so a reader that reacts to the new count already gets the new
    // store.
    noteChange();
}

VerdanePersistOverride::~VerdanePersistOverride() {
    g_override = m_previous;
    noteChange();
}

// Compare it only for being equal to a kept count. The relaxed load orders no other memory between
// threads.
std::uint64_t SettingsChangeCount() {
    return g_changes.load(std::memory_order_relaxed);
}

}  // namespace verdane
