// libFuzzer target: hostile stock-class scheme files, read as the folder's files are at start-up
// and as an import is, then used (a class for every sex type over three years of ages) and saved
// and read back. Bad input must end in a reported error (a warning for the folder), never a
// crash, hang or large allocation; a scheme that was read saves to a file that reads back the
// same rules.
#include "../platform/ScratchFolder.h"
#include "platform/rtl/Error.h"
#include "stock/StockClassLine.h"
#include "stock/StockClassRule.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Removed with what is in it when the target ends.
const std::string& scratchFolder() {
    static const verdane::testing::ScratchFolder folder;
    return folder.path();
}

std::vector<std::string> rulesOf(const verdane::TStockClassScheme& scheme) {
    std::vector<std::string> rules;
    for (int i = 0; i < scheme.Count(); ++i) {
        const verdane::TStockClassLine& line = *scheme.GetLine(i);
        for (int j = 0; j < line.Count(); ++j) rules.push_back(line.GetRule(j)->AsString());
        rules.emplace_back();
    }
    return rules;
}

void useScheme(const verdane::TStockClassScheme& scheme) {
    for (int sex = 0; sex < 14; ++sex)
        for (int age = -1; age <= 36; age += 5)
            (void)scheme.GetClassBySexAgeMonth(static_cast<verdane::TSexType>(sex), age,
                                               1 + (age + 12) % 12);
    (void)scheme.IndexOf("Cow");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string folder = scratchFolder() + "/StockClasses";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    const std::string file = folder + "/Fuzz.ini";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // As at start-up: a warning, or one more scheme.
    verdane::TStockClassSchemeList list(folder);
    const std::vector<std::string> warnings = list.LoadAll();
    if (list.Count() + static_cast<int>(warnings.size()) != 2) std::abort();
    if (list.Count() == 2) {
        const verdane::TStockClassScheme& scheme = *list.GetScheme(1);
        useScheme(scheme);
        // Saved and read back: the same rules.
        const std::string copy = scratchFolder() + "/copy.ini";
        std::filesystem::remove(copy, error);
        scheme.SaveToFile(copy);
        verdane::TStockClassScheme back;
        back.LoadFromFile(copy);
        if (rulesOf(back) != rulesOf(scheme)) std::abort();
    }
    // As an import from elsewhere: refused with an error, or copied into the folder.
    try {
        const std::string elsewhere = scratchFolder() + "/Imported.ini";
        std::filesystem::copy_file(file, elsewhere,
                                   std::filesystem::copy_options::overwrite_existing, error);
        useScheme(*list.LoadFrom(elsewhere));
    } catch (const verdane::Error&) {
    }
    return 0;
}
