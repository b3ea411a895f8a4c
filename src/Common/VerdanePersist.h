#pragma once

#include "Common/PanelAlign.h"
#include "Common/PersistList.h"
#include "platform/ini/IniFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

class SecretStore;

// A window's position and size on the virtual desktop.
struct WindowBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowBounds&) const = default;
};

// The screens, as the window layer sees them. Right and bottom are exclusive.
class ScreenGeometry {
public:
    struct Size {
        int Width = 0;
        int Height = 0;
    };
    struct Rect {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    virtual ~ScreenGeometry() = default;
    virtual Size primaryScreen() const = 0;
    // The rectangle that covers every monitor.
    virtual Rect virtualDesktop() const = 0;
};

// What LoadForm and SaveForm need of a window.
class PersistedWindow {
public:
    virtual ~PersistedWindow() = default;
    // The normal (not maximised) bounds.
    virtual WindowBounds bounds() const = 0;
    virtual bool isMaximised() const = 0;
    virtual void SetBounds(const WindowBounds& bounds) = 0;
    virtual void setMaximised(bool maximised) = 0;
};

// What LoadPanel and SavePanel need of a docked panel.
class PersistedPanel {
public:
    virtual ~PersistedPanel() = default;
    virtual PanelAlign align() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
};

// A left-aligned panel whose width a screen keeps in a number of its own.
class PersistedLeftWidth final : public PersistedPanel {
public:
    explicit PersistedLeftWidth(int& width) : m_width(width) {}
    PanelAlign align() const override { return PanelAlign::Left; }
    int width() const override { return m_width; }
    int height() const override { return 0; }
    void setWidth(int width) override { m_width = width; }
    void setHeight(int) override {}

private:
    int& m_width;
};

// A bottom-aligned panel whose height a screen keeps in a number of its own.
class PersistedBottomHeight final : public PersistedPanel {
public:
    explicit PersistedBottomHeight(int& height) : m_height(height) {}
    PanelAlign align() const override { return PanelAlign::Bottom; }
    int width() const override { return 0; }
    int height() const override { return m_height; }
    void setWidth(int) override {}
    void setHeight(int height) override { m_height = height; }

private:
    int& m_height;
};

// The text size every view is laid out for.
inline constexpr std::int32_t DesignScreenText = 8;

// What the program remembers between runs outside farms: settings by key, window and panel
// layouts, the recent-files list. It sits on forms.ini and settings.ini in the per-user settings
// folder and on a read-only settings.ini among the installation's data (GetDataDir); every key
// has a built-in default, so missing files and keys are never errors. Keys are lower-cased and
// layout names upper-cased (ASCII letters only) before use.
//
// Typed reads are cached for the life of the store, one cache per type; setters write through
// to the file and update the cache of their type only after a successful write. Write failures
// raise IniFileError. The texts of GetAsString2 (the proxy tokens) are kept in a SecretStore,
// never in forms.ini; a plain copy an earlier edition left there is moved on first read.
class TVerdanePersist {
public:
    // Opening creates nothing on disk. `screen` is not owned; null stands for a headless run.
    TVerdanePersist(const std::string& appDir, const std::string& exeDir,
                    std::unique_ptr<SecretStore> secrets, const ScreenGeometry* screen = nullptr);
    ~TVerdanePersist();
    TVerdanePersist(const TVerdanePersist&) = delete;
    TVerdanePersist& operator=(const TVerdanePersist&) = delete;

    bool GetAsBool(std::string_view key);
    std::int32_t GetAsInt(std::string_view key);
    float GetAsFloat(std::string_view key);
    std::string GetAsString(std::string_view key);
    void SetAsBool(std::string_view key, bool value);
    void SetAsInt(std::string_view key, std::int32_t value);
    void SetAsFloat(std::string_view key, float value);
    void SetAsString(std::string_view key, std::string_view value);
    void Toggle(std::string_view key);
    void Inc(std::string_view key);
    void Dec(std::string_view key);

    // Secret texts (with the defaults of GetAsString), never cached.
    std::string GetAsString2(std::string_view key);
    void SetAsString2(std::string_view key, std::string_view value);
    // A text of the machine-wide file beside the executable, never cached.
    std::string GetAsCommonString(std::string_view key);

    void LoadForm(PersistedWindow& form, std::string_view name);
    void SaveForm(const PersistedWindow& form, std::string_view name);
    void LoadPanel(PersistedPanel& panel, std::string_view name);
    void SavePanel(const PersistedPanel& panel, std::string_view name);

    // Never below 8.
    std::int32_t ScreenText();
    void SetScreenText(std::int32_t value);
    std::int32_t ScreenRowHeight();
    // The width of a button designed at text size 8.
    std::int32_t ButtonWidth(std::int32_t Base);

    TPersistList& Recent() { return FRecent; }
    void setScreenGeometry(const ScreenGeometry* screen) { m_screen = screen; }
    // The user's settings.ini, for the recent-files list.
    IniFile& SettingsFile() { return FSettings; }

    static bool DefaultBool(std::string_view key);
    static std::int32_t DefaultInt(std::string_view key);
    static float DefaultFloat(std::string_view key);
    static std::string DefaultString(std::string_view key);
    static int DefaultWidth(std::string_view name);
    static int DefaultHeight(std::string_view name);
    static int DefaultMargin(std::string_view name, PanelAlign align);

private:
    IniFile FForms;
    IniFile FSettings;
    IniFile FCommon;
    TPersistList FRecent;
    std::map<std::string, bool, std::less<>> FCacheBool;
    std::map<std::string, float, std::less<>> FCacheFloat;
    std::map<std::string, std::int32_t, std::less<>> FCacheInt;
    std::map<std::string, std::string, std::less<>> FCacheString;
    std::unique_ptr<SecretStore> m_secrets;
    const ScreenGeometry* m_screen;
};

// The process-wide store, opened on first use in the folders of ProductInfo().
TVerdanePersist& VerdanePersist();

// Moves whenever a typed read could answer otherwise: on every typed setting written through any
// store, every store opened and every change of the store in force. A reader that keeps a
// setting may keep it while the count stands.
std::uint64_t SettingsChangeCount();

// Makes VerdanePersist() answer the given store for a scope (tests); the store is not owned.
class VerdanePersistOverride {
public:
    explicit VerdanePersistOverride(TVerdanePersist& store);
    ~VerdanePersistOverride();
    VerdanePersistOverride(const VerdanePersistOverride&) = delete;
    VerdanePersistOverride& operator=(const VerdanePersistOverride&) = delete;

private:
    TVerdanePersist* m_previous;
};

}  // namespace verdane
