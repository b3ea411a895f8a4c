#include "StandardFarmPages.h"

#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace verdane::test {

void PrintTo(const StandardFarm& farm, std::ostream* os) {
    *os << farm.folder;
}

std::string testNameOf(const StandardFarm& farm) {
    std::string name = farm.folder;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

std::string fileStem(std::string_view pageName) {
    std::string stem;
    std::size_t end = pageName.size();
    while (end > 0 && pageName[end - 1] == ' ') --end;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = pageName[i];
        const bool isWord = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (isWord)
            stem += c;
        else if (!stem.empty() && stem.back() != '-')
            stem += '-';
    }
    while (!stem.empty() && stem.back() == '-') stem.pop_back();
    stem.append(pageName.size() - end, '_');
    return stem;
}

std::vector<std::string> pagesWithAScreen() {
    std::set<std::string> pages;
    for (const TPageTableRow& row : PageTableRows())
        if (const TFrameDisplayClass* viewClass = FindFrameDisplayClass(row.ClassName);
            viewClass && viewClass->Create)
            pages.emplace(row.Name);
    return {pages.begin(), pages.end()};
}

std::filesystem::path goldenFolder(const StandardFarm& farm) {
    return std::filesystem::path(VERDANE_TEST_DATA) / "pages" / farm.folder;
}

PageDumpEnvironment::PageDumpEnvironment()
    : m_clock(EncodeDate(2021, 1, 15)), m_executable(ExecutablePath(), {8, 0, 2, 11}) {}

StandardFarmCopy::StandardFarmCopy(const StandardFarm& farm)
    : m_root(std::make_unique<TFarmData>(nullptr)), m_farm(m_root->AddFarm()) {
    TFarmGenerator().FillStandardFarm(*m_farm, farm.system, farm.dry, 2020);
}

StandardFarmCopy::~StandardFarmCopy() = default;

std::vector<std::pair<std::string, TStoreObject*>> pageObjects(TFarm& farm) {
    std::vector<std::pair<std::string, TStoreObject*>> list{{"farm", &farm}, {"plan", farm.Plan()}};
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        const std::string name = "enterprise" + std::to_string(e + 1);
        list.emplace_back(name, enterprise);
        for (int m = 0; m < enterprise->Mobs().Count(); ++m)
            list.emplace_back(name + "-mob" + std::to_string(m + 1), enterprise->Mobs().GetMob(m));
    }
    return list;
}

std::optional<std::string> dumpPage(TStoreObject& object, const std::string& page) {
    const TDisplayFrameController controller;
    std::ostringstream dump;
    // A page without a table has nothing to dump; it says so, as the console does.
    try {
        if (controller.DataDumpPage(&object, -1, "", page, false, false, dump) !=
            TPageDumpResult::Written)
            return std::nullopt;
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "This page has no table to export.") << page;
        EXPECT_EQ(dump.str(), "") << page;
        return std::nullopt;
    }
    return dump.str();
}

std::string goldenFileName(const std::string& page, const std::string& objectName) {
    return fileStem(page) + "-" + objectName + ".txt";
}

std::map<std::string, std::string> dumpPages(TFarm& farm, const std::vector<std::string>& pages) {
    std::map<std::string, std::string> dumps;
    const auto objects = pageObjects(farm);
    for (const std::string& page : pages)
        for (const auto& [objectName, object] : objects)
            if (std::optional<std::string> text = dumpPage(*object, page))
                dumps.emplace(goldenFileName(page, objectName), std::move(*text));
    return dumps;
}

}  // namespace verdane::test
