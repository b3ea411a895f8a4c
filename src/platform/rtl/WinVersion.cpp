/*
 * Maps Windows version texts to codes and codes to names, and separately describes the running
 * platform. SetToCurrent takes its text from the replaceable g_source, turns it into a code
 * through WinVersionCode and moves codes 5 to 9 to their 64-bit form. PlatformVersionText takes no
 * part in that and reads os-release and uname directly.
 */
#include "platform/rtl/WinVersion.h"

#include <array>
#include <fstream>
#include <string_view>
#include <sys/utsname.h>
#include <utility>

namespace verdane {

namespace {

struct CodeText {
    std::int32_t code;
    std::string_view text;
};

constexpr std::array<CodeText, 23> Names{{
    {0, "Unknown"}, {1, "Old"},       {2, "2K"},       {3, "XP"},          {4, "2003"},
    {5, "Vista"},   {6, "7"},         {7, "8"},        {8, "8.1"},         {9, "10"},
    {10, "95"},     {11, "98"},       {12, "ME"},      {35, "Vista (32)"}, {36, "7 (32)"},
    {37, "8 (32)"}, {38, "8.1 (32)"}, {39, "10 (32)"}, {65, "Vista (64)"}, {66, "7 (64)"},
    {67, "8 (64)"}, {68, "8.1 (64)"}, {69, "10 (64)"},
}};

// Keyed differently from Names: only 65 to 69 appear in both, so code 69 abbreviates to "10" while
// code 9 gives "?".
constexpr std::array<CodeText, 17> Abbrevs{{
    {41, "9x"},
    {42, "2K"},
    {43, "XP"},
    {44, "03"},
    {45, "Vs"},
    {65, "Vs"},
    {46, "7"},
    {66, "7"},
    {47, "8"},
    {67, "8"},
    {48, "81"},
    {68, "81"},
    {49, "10"},
    {69, "10"},
    {50, "95"},
    {51, "98"},
    {52, "ME"},
}};

std::string_view Lookup(const auto& table, std::int32_t code, std::string_view otherwise) {
    for (const CodeText& row : table)
        if (row.code == code) return row.text;
    return otherwise;
}

WindowsVersionSource BuiltInSource() {
    return [] { return std::string(); };
}

// Replaced only through WindowsVersionSourceScope, which puts back what it found.
WindowsVersionSource g_source = BuiltInSource();

// The PRETTY_NAME of os-release, unquoted; empty when there is none.
std::string OsReleaseName() {
    // A file that cannot be opened yields no lines, so the loop moves on to the next; the first
    // PRETTY_NAME line found wins.
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            constexpr std::string_view Key = "PRETTY_NAME=";
            if (!line.starts_with(Key)) continue;
            std::string value = line.substr(Key.size());
            // Quotes come off only as a matching pair; the size check keeps a lone quote, which is
            // both front and back, from counting as one.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

}  // namespace

void TWinVersion::SetIndex(std::int32_t value) {
    if (value == FIndex) return;
    // Stored before the call, so a handler that reads the index or name sees the new code.
    FIndex = value;
    if (OnChange) OnChange(*this);
}

std::string TWinVersion::Name() const {
    return std::string(Lookup(Names, FIndex, "Unknown"));
}

std::string TWinVersion::Name1() const {
    std::string name = Name();
    return name == "Unknown" ? std::string() : name;
}

std::string TWinVersion::Abbrev() const {
    return std::string(Lookup(Abbrevs, FIndex, "?"));
}

void TWinVersion::SetToCurrent() {
    SetIndex(WinVersionCode(WindowsVersionText()));
    // A text of "10.0.19045" gives 9, then 69. Calling again passes through 9 once more, so
    // OnChange is raised although the final code is the same.
    if (FIndex >= 5 && FIndex <= 9) SetIndex(FIndex + (Is64BitWindows() ? 60 : 30));
}

std::int32_t WinVersionCode(const std::string& versionText) {
    constexpr std::array<std::string_view, 9> Marks{"10.", "6.3", "6.2", "6.1", "6.0",
                                                    "5.2", "5.1", "5.0", "4."};
    // The order of Marks decides, not the position in the text: "6.1.7601" first matches at i = 3
    // and gives 6.
    for (std::size_t i = 0; i < Marks.size(); ++i)
        if (versionText.find(Marks[i]) != std::string::npos)
            return static_cast<std::int32_t>(9 - i);
    return 0;
}

std::string WindowsVersionText() {
    // Calling an empty std::function would throw, so an empty source reads as no text.
    return g_source ? g_source() : std::string();
}

WindowsVersionSourceScope::WindowsVersionSourceScope(WindowsVersionSource source)
    : m_previous(std::exchange(g_source, std::move(source))) {}

// Nested scopes must end in reverse order, or an older source would replace the one still in use.
WindowsVersionSourceScope::~WindowsVersionSourceScope() {
    g_source = std::move(m_previous);
}

std::string PlatformVersionText() {
    std::string text = OsReleaseName();
    utsname system{};
    if (::uname(&system) == 0) {
        if (!text.empty()) text += "; ";
        text += std::string(system.sysname) + " " + system.release;
    }
    return text;
}

}  // namespace verdane
