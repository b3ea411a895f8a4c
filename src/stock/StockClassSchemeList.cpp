#include "stock/StockClassSchemeList.h"

#include "Common/ProductInfo.h"
#include "Common/SharedTypes.h"
#include "Common/VerdanePersist.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace verdane {

namespace fs = std::filesystem;

namespace {

struct BuiltInLine {
    const char* birthClass;
    std::array<std::pair<const char*, int>, 4> later;  // class and entry month; null ends
};

// The lines of "Verdane Default", in line order.
const std::array<BuiltInLine, SexTypeCount> BuiltIn{{
    {"Ewe Lamb", {{{"Ewe Hogget", 7}, {"Ewe", 7}}}},
    {"Ram Lamb", {{{"Ram Hogget", 7}, {"Ram", 7}}}},
    {"Wether Lamb", {{{"Wether Hogget", 7}, {"Wether", 7}}}},
    {"Mixed Lamb", {{{"Mixed Hogget", 7}, {"Mixed Sheep", 7}}}},
    {"Heifer Calf", {{{"1-Year Heifer", 7}, {"2-Year Heifer", 7}, {"Cow", 7}}}},
    {"Bull Calf", {{{"1-Year Bull", 7}, {"2-Year Bull", 7}, {"Bull", 7}}}},
    {"Steer Calf", {{{"1-Year Steer", 7}, {"2-Year Steer", 7}, {"Steer", 7}}}},
    {"Mixed Calf", {{{"Mixed Beef", 7}}}},
    {"Hind Fawn", {{{"1-Year Hind", 7}, {"2-Year Hind", 7}, {"Hind", 7}}}},
    {"Stag Fawn", {{{"1-Year Stag", 7}, {"2-Year Stag", 7}, {"3-Year Stag", 7}, {"Stag", 7}}}},
    {"Mixed Fawn", {{{"Mixed Deer", 7}}}},
    {"Heifer Calf", {{{"R1 Heifer", 1}, {"R2 Heifer", 7}, {"R3 Heifer", 7}, {"Cow", 7}}}},
    {"Bull Calf", {{{"R1 Bull", 1}, {"R2 Bull", 7}, {"Bull", 7}}}},
    {"Mixed Calves", {{{"Mixed R1", 1}, {"Mixed R2", 7}, {"Mixed Adult Cattle", 7}}}},
}};

constexpr const char* SchemeSetting = "StockClassScheme";

bool hasIniExtension(const fs::path& file) {
    return SameText(file.extension().string(), ".ini");
}

}  // namespace

TStockClassSchemeList::TStockClassSchemeList(std::string folder) : m_folder(std::move(folder)) {
    addBuiltIn();
    FCurrent = FList.front().get();
}

void TStockClassSchemeList::addBuiltIn() {
    TStockClassScheme* scheme = Add();
    scheme->SetName("Verdane Default");
    scheme->SetLocked(true);
    for (int i = 0; i < SexTypeCount; ++i) {
        const BuiltInLine& row = BuiltIn[static_cast<std::size_t>(i)];
        TStockClassLine* line = scheme->GetLine(i);
        line->Add1(row.birthClass, 7);
        for (const auto& [name, month] : row.later)
            if (name) line->Add1(name, month);
    }
}

std::string TStockClassSchemeList::StockClassesFolder() const {
    return m_folder.empty() ? GetIniDir() + "/StockClasses" : m_folder;
}

std::string TStockClassSchemeList::ensureFolder() const {
    const std::string folder = StockClassesFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        throw Error("The stock class folder \"" + folder + "\" could not be created.");
    return folder;
}

TStockClassScheme* TStockClassSchemeList::Add() {
    FList.push_back(std::make_unique<TStockClassScheme>(this));
    return FList.back().get();
}

TStockClassScheme* TStockClassSchemeList::GetScheme(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FList[static_cast<std::size_t>(i)].get();
}

void TStockClassSchemeList::Clear() {
    FList.clear();
    FCurrent = nullptr;
}

void TStockClassSchemeList::DeleteScheme(TStockClassScheme* AScheme) {
    if (AScheme == FCurrent) FCurrent = Classic();
    const auto found = std::find_if(FList.begin(), FList.end(), [AScheme](const auto& scheme) {
        return scheme.get() == AScheme;
    });
    if (found != FList.end()) FList.erase(found);
}

void TStockClassSchemeList::SetCurrentByName(std::string_view AName) {
    for (const auto& scheme : FList) {
        if (scheme->Name() != AName) continue;
        FCurrent = scheme.get();
        VerdanePersist().SetAsString(SchemeSetting, AName);
    }
}

std::vector<std::string> TStockClassSchemeList::LoadAll() {
    std::vector<std::string> warnings;
    std::string folder;
    try {
        folder = ensureFolder();
    } catch (const Error& error) {
        warnings.push_back(error.what());
        return warnings;
    }
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && hasIniExtension(it->path())) files.push_back(it->path());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });

    for (const fs::path& file : files) {
        auto scheme = std::make_unique<TStockClassScheme>(this);
        scheme->SetName(TextBeforeDot(file.filename().string()));
        try {
            scheme->LoadFromFile(file.string());
        } catch (const Error& failure) {
            warnings.push_back("The stock class scheme file \"" + file.string() +
                               "\" could not be read and was skipped: " + failure.what());
            continue;
        }
        FList.push_back(std::move(scheme));
    }
    return warnings;
}

TStockClassScheme* TStockClassSchemeList::LoadFrom(const std::string& AFileName) {
    std::error_code error;
    if (!fs::is_regular_file(AFileName, error))
        throw Error("The stock class scheme file \"" + AFileName + "\" could not be found.");
    auto scheme = std::make_unique<TStockClassScheme>(this);
    scheme->SetName(TextBeforeDot(fs::path(AFileName).filename().string()));
    scheme->LoadFromFile(AFileName);

    const std::string folder = ensureFolder();
    // The scheme is appended whatever its name: a name that a scheme of the list or another file
    // of the folder has already gets the first free number, "Name (2)", "Name (3)" and so on.
    const std::string name = scheme->Name();
    std::string copy;
    bool isInFolderAlready = false;
    for (int number = 1;; ++number) {
        if (number > 10000)
            throw Error("A stock class scheme named \"" + name + "\" already exists.");
        scheme->SetName(number == 1 ? name : name + " (" + std::to_string(number) + ")");
        copy = folder + "/" + scheme->FileSafeName() + ".ini";
        isInFolderAlready = fs::equivalent(copy, AFileName, error);
        const bool nameIsTaken = std::any_of(FList.begin(), FList.end(), [&](const auto& other) {
            return other->Name() == scheme->Name();
        });
        if (!nameIsTaken && (isInFolderAlready || !fs::exists(copy, error))) break;
    }
    if (!isInFolderAlready) scheme->SaveToFile(copy);
    scheme->SetFileName(copy);
    FList.push_back(std::move(scheme));
    return FList.back().get();
}

void TStockClassSchemeList::SaveAll() {
    const std::string folder = ensureFolder();
    std::string failures;
    for (const auto& scheme : FList) {
        if (scheme->Locked()) continue;
        try {
            scheme->SaveToFile(folder + "/" + scheme->FileSafeName() + ".ini");
        } catch (const IniFileError& failure) {
            failures += "\n\"" + scheme->Name() + "\": " + failure.what();
        }
    }
    if (!failures.empty()) throw Error("These stock class schemes could not be saved:" + failures);
}

bool TStockClassSchemeList::deleteSchemeFile(const TStockClassScheme& AScheme) const {
    if (AScheme.FileName().empty()) return false;
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(StockClassesFolder(), error);
    if (error) return false;
    const fs::path file = fs::weakly_canonical(AScheme.FileName(), error);
    if (error || file.parent_path() != folder || !fs::is_regular_file(file, error)) return false;
    return fs::remove(file, error);
}

TStockClassSchemeList& StockClassSchemes() {
    static TStockClassSchemeList instance;
    return instance;
}

}  // namespace verdane
