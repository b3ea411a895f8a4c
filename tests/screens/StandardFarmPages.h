#pragma once

// The standard farms' pages as the console's report action dumps them, for the golden page dumps
// and the tests that read pages in more than one order.
#include "../farm/FarmTestSupport.h"
#include "pasture/PastureSettings.h"
#include "platform/clock/Clock.h"
#include "platform/folders/Executable.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdane {
class TFarm;
class TFarmData;
class TStoreObject;
}  // namespace verdane

namespace verdane::test {

struct StandardFarm {
    const char* folder;
    int system;
    bool dry;
};

inline constexpr StandardFarm StandardFarms[] = {
    {"system-1", 1, false},     {"system-2", 2, false},    {"system-3-dry", 3, true},
    {"system-3-wet", 3, false}, {"system-4-dry", 4, true}, {"system-4-wet", 4, false},
    {"system-5", 5, false},
};

void PrintTo(const StandardFarm& farm, std::ostream* os);
// The farm's folder as a test name: "system_3_dry".
std::string testNameOf(const StandardFarm& farm);

// The page name in a file name: letters and digits, other runs as one "-", a trailing space as "_"
// (the pages "cover" and "cover " are two).
std::string fileStem(std::string_view pageName);

// The page names whose row answers a registered screen for some object, in name order.
std::vector<std::string> pagesWithAScreen();

// tests/data/pages/<farm>/.
std::filesystem::path goldenFolder(const StandardFarm& farm);

// The process-wide state the pages read, fixed for a test: scratch settings, the pasture
// settings, a "now" (month eras and dates in the pages do not move with the day of the run) and
// the program version the footers name (a new build number is no change).
class PageDumpEnvironment {
public:
    PageDumpEnvironment();

private:
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    ClockOverride m_clock;
    ExecutableOverride m_executable;
};

// One standard farm in a root of its own. By default it is read from the farm's tagged form,
// which the generator makes once a process (the form a saved farm is opened from: no value, run
// or undo history of another copy reaches it); Made::InTheSession runs the generator for this
// copy alone, for the tests of what the session that made a farm shows.
class StandardFarmCopy {
public:
    enum class Made { FromItsFile, InTheSession };
    explicit StandardFarmCopy(const StandardFarm& farm, Made made = Made::FromItsFile);
    ~StandardFarmCopy();
    StandardFarmCopy(const StandardFarmCopy&) = delete;
    StandardFarmCopy& operator=(const StandardFarmCopy&) = delete;

    TFarmData& root() { return *m_root; }
    TFarm& farm() { return *m_farm; }

private:
    std::unique_ptr<TFarmData> m_root;
    TFarm* m_farm;
};

// The farm, its working plan, its enterprises and their mobs, each with its file name part.
std::vector<std::pair<std::string, TStoreObject*>> pageObjects(TFarm& farm);

// The page's dump for the object, as the console writes it; nothing for a page that has no table
// or writes nothing for the object.
std::optional<std::string> dumpPage(TStoreObject& object, const std::string& page);

// Every page of pages for every object of the farm, in that order of pages: file name -> text.
std::map<std::string, std::string> dumpPages(TFarm& farm, const std::vector<std::string>& pages);

// The golden file name of a page's dump for an object.
std::string goldenFileName(const std::string& page, const std::string& objectName);

}  // namespace verdane::test
