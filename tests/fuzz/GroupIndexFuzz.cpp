// libFuzzer target: hostile group indexes (the first byte even) and group files (odd), opened as
// "Open Local File..." opens them, beside a real farm file that an index may list as
// "North.vdnd". An index's reading once must answer as the ini reader's reading per key does;
// bad input must end in a file error or the one message naming what was not found, never a
// crash, hang or large allocation.
#include "../platform/ScratchFolder.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "platform/ini/IniFile.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Strings.h"
#include "shell/FilerDialogs.h"
#include "shell/UFiler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Removed with what is in it when the target ends.
std::unique_ptr<verdane::testing::ScratchFolder> g_scratch;
std::string g_folder;

// The open dialog answers the file given; nothing else is asked.
class FuzzDialogs : public verdane::TFilerDialogs {
public:
    explicit FuzzDialogs(std::string file) : m_file(std::move(file)) {}
    std::vector<std::string> Open(const verdane::TFileDialogOptions&) override { return {m_file}; }
    std::string Save(const verdane::TFileDialogOptions&) override { return {}; }
    std::unique_ptr<verdane::TSaveChangesPrompt> MakeSaveChangesPrompt() override {
        return nullptr;
    }
    std::unique_ptr<verdane::TCloudDialogForm> MakeCloudDialog(verdane::TCloudDialogType,
                                                               verdane::TFarmData&) override {
        return nullptr;
    }

private:
    std::string m_file;
};

// The section names the file's lines give, at most a few dozen.
std::set<std::string> sectionNames(std::string_view text) {
    std::set<std::string> names{"Farms"};
    while (!text.empty() && names.size() < 40) {
        const std::size_t end = text.find('\n');
        const std::string_view line = verdane::TrimOf(text.substr(0, end), " \t\r");
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t close = line.find(']');
        if (!line.empty() && line.front() == '[' && close != std::string_view::npos)
            names.emplace(verdane::TrimOf(line.substr(1, close - 1), " \t"));
    }
    return names;
}

// The reading once answers as the reading per key.
void checkContents(const std::string& path, std::string_view text) {
    const verdane::IniFile ini(path);
    const verdane::IniContents contents = ini.Read();
    for (const std::string& section : sectionNames(text)) {
        const verdane::IniFile::Entries entries = contents.ReadSection(section);
        if (entries != ini.ReadSection(section)) std::abort();
        if (contents.SectionExists(section) != ini.SectionExists(section)) std::abort();
        std::size_t checked = 0;
        for (const auto& [key, value] : entries) {
            if (++checked > 40) break;
            if (contents.ReadValue(section, key) != ini.ReadValue(section, key)) std::abort();
            const auto found = contents.Find(section, key);
            if (!found || found->Line < 1) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_scratch = std::make_unique<verdane::testing::ScratchFolder>();
    g_folder = g_scratch->path();
    // Settings, logs and caches of the filer in the scratch folder.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const std::string folder = g_folder + "/" + name;
        std::filesystem::create_directories(folder);
        ::setenv(name, folder.c_str(), 1);
    }
    verdane::TFarm farm(nullptr);
    farm.SetName("North");
    farm.SaveToZipFile2(g_folder + "/North.vdnd");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool isIndex = data[0] % 2 == 0;
    const std::string path = g_folder + (isIndex ? "/Group.vdndi" : "/Group.vdndg");
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    int messages = 0;
    const verdane::NotifyHandler notify([&messages](const std::string&) { ++messages; }, [] {});
    verdane::TFarmData root(nullptr);
    root.Cloud().Connect().SetOffline(true);
    FuzzDialogs dialogs(path);
    verdane::TBrackelFiler filer(dialogs, &root);
    try {
        if (isIndex) checkContents(path, text);
        filer.OpenLocal(false);
    } catch (const verdane::Error&) {
    }
    // What did not open is named in one message.
    if (isIndex && messages > 1) std::abort();
    for (int i = 0; i < root.Farms().Count(); ++i) (void)root.Farms().GetFarm(i)->Name();
    return 0;
}
