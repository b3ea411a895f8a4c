/*
 * Keeps the stock-class schemes in one owning list and moves them between memory and a folder of
 * ini files. The constructor makes the built-in scheme from a constant table and puts it first;
 * LoadAll and LoadFrom append schemes read from files, and SaveAll writes the unlocked ones back.
 * A scheme's name decides its file name, so reading and importing both go through UniqueName,
 * which looks at the list as well as the folder.
 */
#include "stock/StockClassSchemeList.h"

#include "Common/ProductInfo.h"
#include "Common/SharedTypes.h"
#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace verdane {

namespace fs = std::filesystem;

namespace {

struct BuiltInLine {
    const char* birthClass;
    // Four places fit the longest row, Stag Fawn; a shorter row leaves the rest null and 0, which
    // addBuiltIn passes over.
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

// What a file that gives no scheme, or cannot be read, is told with.
std::string namelessFile(const std::string& file) {
    return "The stock class scheme file \"" + file +
           "\" gives the scheme no name: a scheme is named by its file's name up to the first "
           "full stop.";
}

std::string notARegularFile(const std::string& file) {
    return "The stock class scheme file \"" + file +
           "\" could not be read: it is not a regular file.";
}

}  // namespace

// FCurrent is set directly and not through SetCurrentByName, so building a list leaves the stored
// setting as it is.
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
        // The birth class is added first, since rule 0 is the birth rule. The Mixed Calf row thus
        // gives two rules, Mixed Calf and then Mixed Beef. Row i fills line i, so the table must
        // keep the order of the lines.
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
    // The answer is not used, as it is false for a folder that was there already; what counts is
    // the test that follows.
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

// Appends to what the list holds, so a second call without Clear would bring each file in again
// under a numbered name: with Dairy taken, its file becomes Dairy 2.
std::vector<std::string> TStockClassSchemeList::LoadAll() {
    std::vector<std::string> warnings;
    std::string folder;
    try {
        folder = ensureFolder();
    } catch (const Error& error) {
        warnings.push_back(error.what());
        return warnings;
    }
    // Every entry the listing names "*.ini" but folders: those that are no regular files (a
    // pipe, a link to a device) get their warning too.
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (std::error_code kind; hasIniExtension(it->path()) && !it->is_directory(kind))
            files.push_back(it->path());
    // The listing comes in no set order. Sorting makes the numbered names repeatable: Dairy.ini
    // comes before Dairy.old.ini, so the first is Dairy and the second Dairy 2.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });

    for (const fs::path& file : files) {
        const std::string name = TextBeforeDot(file.filename().string());
        std::error_code kindError;
        if (!IsSchemeName(name)) {
            warnings.push_back(namelessFile(file.string()) + " It was skipped.");
            continue;
        }
        // Asked before the load, because opening a pipe can wait for a writer that never comes.
        if (!fs::is_regular_file(file, kindError)) {
            warnings.push_back(notARegularFile(file.string()) + " It was skipped.");
            continue;
        }
        // The scheme stays outside the list until its file is read, since a bad rule leaves the
        // rules before it in the scheme; on a failure it is freed with them.
        auto scheme = std::make_unique<TStockClassScheme>(this);
        try {
            scheme->LoadFromFile(file.string());
        } catch (const ConvertError& failure) {
            // The rule's message names the file and the line.
            warnings.push_back(std::string(failure.what()) + " It was skipped.");
            continue;
        } catch (const FileSystemError& failure) {
            warnings.push_back("The stock class scheme file \"" + file.string() +
                               "\" could not be read: " + failure.Reason() + ". It was skipped.");
            continue;
        } catch (const Error& failure) {
            warnings.push_back("The stock class scheme file \"" + file.string() +
                               "\" could not be read: " + failure.what() + " It was skipped.");
            continue;
        }
        // "Dairy.ini" and "Dairy.old.ini" would otherwise both be "Dairy" and save to one file.
        scheme->SetName(UniqueName(name, scheme.get()));
        FList.push_back(std::move(scheme));
    }
    return warnings;
}

TStockClassScheme* TStockClassSchemeList::LoadFrom(const std::string& AFileName) {
    std::error_code error;
    if (!fs::exists(AFileName, error))
        throw Error("The stock class scheme file \"" + AFileName + "\" could not be found.");
    if (!fs::is_regular_file(AFileName, error)) throw Error(notARegularFile(AFileName));
    if (!IsSchemeName(TextBeforeDot(fs::path(AFileName).filename().string())))
        throw Error(namelessFile(AFileName));
    auto scheme = std::make_unique<TStockClassScheme>(this);
    scheme->LoadFromFile(AFileName);

    const std::string folder = ensureFolder();
    // The scheme's FileName is the file read, so a file of the folder keeps its own name.
    scheme->SetName(
        UniqueName(TextBeforeDot(fs::path(AFileName).filename().string()), scheme.get()));
    const std::string copy = folder + "/" + scheme->FileSafeName() + ".ini";
    if (!fs::equivalent(copy, AFileName, error)) scheme->SaveToFile(copy);
    scheme->SetFileName(copy);
    FList.push_back(std::move(scheme));
    return FList.back().get();
}

void TStockClassSchemeList::SaveAll() {
    const std::string folder = ensureFolder();
    const auto target = [&folder](const TStockClassScheme& scheme) {
        return folder + "/" + scheme.FileSafeName() + ".ini";
    };
    std::error_code error;
    // The files of all unlocked schemes are gathered before the first is saved, so that no old
    // file is removed that another scheme writes. If Dairy and Beef swap names, each one's old
    // file is the other's new one, and both stay.
    std::set<fs::path> written;
    for (const auto& scheme : FList)
        if (!scheme->Locked()) written.insert(fs::weakly_canonical(target(*scheme), error));
    std::string failures;
    for (const auto& scheme : FList) {
        if (scheme->Locked()) continue;
        const std::string file = target(*scheme);
        try {
            scheme->SaveToFile(file);
        } catch (const IniFileError& failure) {
            failures += "\n\"" + scheme->Name() + "\": " + failure.what();
            continue;
        }
        // Taken before SetFileName replaces it. With an unchanged name it is the file just
        // written, which is found in the set and kept.
        const std::string previous = scheme->FileName();
        scheme->SetFileName(file);
        if (previous.empty()) continue;
        // A renamed scheme's old file would come back as a second scheme at the next start.
        const fs::path old = fs::weakly_canonical(previous, error);
        if (!error && written.count(old) == 0) deleteFileInFolder(previous);
    }
    if (!failures.empty()) throw Error("These stock class schemes could not be saved:" + failures);
}

bool TStockClassSchemeList::IsSchemeName(std::string_view AName) {
    if (Trim(AName).empty()) return false;
    const std::string fileName = SafeFileName(AName, true);
    return !Trim(fileName).empty() && fileName.front() != '.';
}

// Different names can share a file: A/B and AB both come down to AB.ini. So the file-safe forms
// are compared too, and the folder is asked for files that no scheme of the list stands for.
bool TStockClassSchemeList::isFree(const std::string& name, const TStockClassScheme* scheme) const {
    const std::string safeName = SafeFileName(name, true);
    for (const auto& other : FList) {
        if (other.get() == scheme) continue;
        if (other->Name() == name || other->FileSafeName() == safeName) return false;
    }
    std::error_code error;
    const fs::path file = fs::path(StockClassesFolder()) / (safeName + ".ini");
    if (!fs::exists(file, error)) return true;
    // An existing file blocks the name unless the scheme was read from it; otherwise a scheme
    // loaded from Dairy.ini would find its own name taken.
    return scheme && !scheme->FileName().empty() && fs::equivalent(file, scheme->FileName(), error);
}

std::string TStockClassSchemeList::UniqueName(std::string_view AName,
                                              const TStockClassScheme* AScheme) const {
    const std::string name(AName);
    if (isFree(name, AScheme)) return name;
    // Each number refused is another scheme's or another file's, so the search ends.
    for (int number = 2;; ++number) {
        std::string candidate = name + " " + std::to_string(number);
        if (isFree(candidate, AScheme)) return candidate;
    }
}

bool TStockClassSchemeList::deleteSchemeFile(const TStockClassScheme& AScheme) const {
    return deleteFileInFolder(AScheme.FileName());
}

// Both paths are resolved first, so links count by where they lead: a link to a file elsewhere has
// another parent and is refused, as is a file in a subfolder. An error on the way answers false.
bool TStockClassSchemeList::deleteFileInFolder(const std::string& file) const {
    if (file.empty()) return false;
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(StockClassesFolder(), error);
    if (error) return false;
    const fs::path path = fs::weakly_canonical(file, error);
    if (error || path.parent_path() != folder || !fs::is_regular_file(path, error)) return false;
    return fs::remove(path, error);
}

// Built with the default folder, it holds only the built-in scheme until schemes are loaded or
// added.
TStockClassSchemeList& StockClassSchemes() {
    static TStockClassSchemeList instance;
    return instance;
}

}  // namespace verdane
