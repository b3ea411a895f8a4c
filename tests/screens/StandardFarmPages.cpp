/*
 * Builds standard farms and turns their pages into text, keyed by file name, so that tests can
 * compare one set of dumps with another. StandardFarmCopy fills a farm either by running the
 * generator or by reading bytes that madeFarm keeps for the whole process. pageObjects then lists
 * what can be shown under that farm, and dumpPages calls dumpPage for each pairing of page and
 * object. The feed-wedge days in WedgeView are shared by the process, so the copy built last
 * decides them for every farm alive.
 */
#include "StandardFarmPages.h"

#include "Common/UndoObject.h"
#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/FeedWedge.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Keeps only lower-case ASCII letters and digits. In "profit & loss" the first space adds a dash,
// and the "&" and second space add none because the stem already ends in one, giving
// "profit-loss".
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
    // Comes after the dashes are trimmed and adds one underscore per trailing space: "cover " has
    // size 6 and end 5, so it becomes "cover_".
    stem.append(pageName.size() - end, '_');
    return stem;
}

std::vector<std::string> pagesWithAScreen() {
    // The set sorts the names and folds rows that share a name into one page.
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

namespace {

void generate(TFarm& farm, const StandardFarm& standard) {
    TFarmGenerator().FillStandardFarm(farm, standard.system, standard.dry, 2020);
}

// Each standard farm as the generator leaves it, made on first use: its tagged form and the
// feed-wedge view days (process-wide, never stored) its making sets. The pages' process-wide
// state is the same for every test that makes a copy (PageDumpEnvironment), so one generation
// serves them all.
struct MadeFarm {
    std::vector<std::uint8_t> taggedForm;
    std::int32_t wedgeDay1 = 0;
    std::int32_t wedgeDay2 = 0;
};

// The folder alone is the key, so two farms must not share one. The returned reference stays good
// as later farms are added, since a std::map does not move its entries.
const MadeFarm& madeFarm(const StandardFarm& standard) {
    static std::map<std::string, MadeFarm> farms;
    const auto [made, added] = farms.try_emplace(standard.folder);
    if (added) {
        // This root goes at the end of the block; only the bytes and the two day numbers outlive
        // it.
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        generate(farm, standard);
        MemoryStream stream;
        farm.WriteStream2(stream);
        made->second.taggedForm = stream.TakeBytes();
        made->second.wedgeDay1 = WedgeView().WedgeDay1;
        made->second.wedgeDay2 = WedgeView().WedgeDay2;
    }
    return made->second;
}

}  // namespace

// m_farm is taken from m_root, so m_root has to stay declared first in the class.
StandardFarmCopy::StandardFarmCopy(const StandardFarm& farm, Made how)
    : m_root(std::make_unique<TFarmData>(nullptr)), m_farm(m_root->AddFarm()) {
    if (how == Made::InTheSession) {
        generate(*m_farm, farm);
        return;
    }
    // A first call runs the generator, which sets the shared wedge days, so it comes before they
    // are assigned below.
    const MadeFarm& made = madeFarm(farm);
    {
        // The inner block ends the suspension before the calendar is updated.
        const SuspendGuard suspended(*m_farm);
        MemoryStream stream(made.taggedForm);
        m_farm->ReadStream2(stream);
    }
    m_root->UpdateCalendar();
    // The bytes do not carry these days, and an earlier copy may have left those of another farm.
    WedgeView().WedgeDay1 = made.wedgeDay1;
    WedgeView().WedgeDay2 = made.wedgeDay2;
}

// Defined here because the header only forward-declares TFarmData, and unique_ptr needs the full
// type to delete it.
StandardFarmCopy::~StandardFarmCopy() = default;

// Names go by position, as in "enterprise2-mob1", so equal or changed names in the farm cannot
// clash. The pointers are borrowed from the farm.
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
        // Any other Error fails the test here, yet the function still returns nothing and the
        // remaining pages are dumped.
        EXPECT_STREQ(error.what(), "This page has no table to export.") << page;
        EXPECT_EQ(dump.str(), "") << page;
        return std::nullopt;
    }
    return dump.str();
}

std::string goldenFileName(const std::string& page, const std::string& objectName) {
    return fileStem(page) + "-" + objectName + ".txt";
}

// Pages run in the order given, though the map sorts its result by file name. The objects are
// listed once, before the first page runs. For a repeated file name, emplace keeps the first text.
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
