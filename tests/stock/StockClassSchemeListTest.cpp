/*
 * Checks the list of stock class schemes and the INI files that hold them. A list starts with a
 * locked-in built-in scheme at index 0; LoadAll() adds one scheme for each readable file of its
 * folder, LoadFrom() imports a single file, and SaveAll() writes the schemes back under file-safe
 * names. The name of the current scheme goes to the settings store, from which start-up makes it
 * current again after loading. Each scheme remembers its file, and that path decides what a rename
 * or a delete removes from disk.
 */
#include "stock/StockClassSchemeList.h"

#include "../platform/ScratchFolder.h"
#include "Common/ProductInfo.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

// A settings store of its own and a StockClasses folder in a scratch folder.
class SchemeFiles : public ::testing::Test {
protected:
    // The initialisers run in the order in which the members are declared below, whatever their
    // order here. The StockClasses folder is only named, not created, so a test can see LoadAll()
    // make it.
    SchemeFiles()
        : m_store(m_settings.path(), m_settings.path(), nullptr),
          m_override(m_store),
          m_folder(m_root / "StockClasses") {}

    // Reads the store directly, so a test sees what was written and not what a list remembers.
    std::string setting() { return m_store.GetAsString("StockClassScheme"); }
    // Puts a file in the StockClasses folder and returns its path.
    std::string write(const std::string& name, const std::string& text) {
        return m_root.write("StockClasses/" + name, text);
    }
    // The names in list order, which starts with the built-in scheme.
    std::vector<std::string> names(const TStockClassSchemeList& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetScheme(i)->Name());
        return out;
    }

    // The order of these members matters: the store opens files in the settings folder and the
    // override refers to the store. Destruction runs backwards, so the override ends before its
    // store, and the store before its folder is removed.
    ScratchFolder m_settings;
    TVerdanePersist m_store;
    VerdanePersistOverride m_override;
    ScratchFolder m_root;
    std::string m_folder;
};

TEST_F(SchemeFiles, NewListHoldsTheBuiltInSchemeAsCurrent) {
    TStockClassSchemeList list(m_folder);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Current(), list.Classic());
    EXPECT_EQ(list.Classic()->Name(), "Verdane Default");
    EXPECT_TRUE(list.Classic()->IsCurrent());
    EXPECT_EQ(setting(), "");
    EXPECT_EQ(list.StockClassesFolder(), m_folder);
    EXPECT_EQ(StockClassSchemes().Classic()->Name(), "Verdane Default");
    EXPECT_EQ(StockClassSchemes().Current(), StockClassSchemes().Classic());
    // The process-wide list keeps its schemes in the settings folder.
    ScratchFolder config;
    // The list has already been used above, and its folder still follows the changed variable. The
    // path is therefore worked out at the call and not kept from the first use.
    EnvironmentGuard roaming("XDG_CONFIG_HOME", config.path());
    EXPECT_EQ(StockClassSchemes().StockClassesFolder(), GetIniDir() + "/StockClasses");
    // A result of 0 from rfind() with start 0 means that the folder path begins with the scratch
    // path.
    EXPECT_EQ(StockClassSchemes().StockClassesFolder().rfind(config.path(), 0), 0u);
}

TEST_F(SchemeFiles, SetCurrentByNameWritesTheSettingOnlyForAKnownName) {
    TStockClassSchemeList list(m_folder);
    TStockClassScheme* mine = list.Add();
    mine->SetName("Mine");
    list.SetCurrentByName("Nobody");
    EXPECT_EQ(list.Current(), list.Classic());
    EXPECT_EQ(setting(), "");
    // Names are compared with case, so "mine" does not find "Mine", and the setting stays
    // unwritten.
    list.SetCurrentByName("mine");
    EXPECT_EQ(list.Current(), list.Classic());
    list.SetCurrentByName("Mine");
    EXPECT_EQ(list.Current(), mine);
    EXPECT_TRUE(mine->IsCurrent());
    EXPECT_FALSE(list.Classic()->IsCurrent());
    EXPECT_EQ(setting(), "Mine");
    // Of two schemes with one name, the last becomes current.
    TStockClassScheme* twin = list.Add();
    twin->SetName("Mine");
    list.SetCurrentByName("Mine");
    EXPECT_EQ(list.Current(), twin);
    // Setting IsCurrent, to any value, goes through the name.
    list.Classic()->SetIsCurrent(false);
    EXPECT_EQ(list.Current(), list.Classic());
    EXPECT_EQ(setting(), "Verdane Default");
}

TEST_F(SchemeFiles, DeletingTheCurrentSchemeMakesTheBuiltInCurrent) {
    TStockClassSchemeList list(m_folder);
    TStockClassScheme* mine = list.Add();
    mine->SetName("Mine");
    TStockClassScheme* other = list.Add();
    other->SetName("Other");
    list.SetCurrentByName("Mine");
    list.DeleteScheme(other);
    EXPECT_EQ(list.Current(), mine);
    list.DeleteScheme(mine);
    EXPECT_EQ(list.Current(), list.Classic());
    EXPECT_EQ(list.Count(), 1);
    list.SetCurrentByName("Mine");
    EXPECT_EQ(list.Current(), list.Classic());
    EXPECT_EQ(setting(), "Mine");  // written when Mine was made current, not since
    // A scheme that is not in the list is ignored, and the count stays the same.
    TStockClassScheme outside;
    list.DeleteScheme(&outside);
    EXPECT_EQ(list.Count(), 1);
    // Clear() removes the built-in scheme too. Until schemes are added, Current() and Classic()
    // are both null.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(list.Classic(), nullptr);
}

TEST_F(SchemeFiles, LoadAllReadsEveryIniFileInNameOrderAndNamesByTheTextBeforeTheDot) {
    // The name ends at the first full stop, so "My Scheme.old.ini" loads as "My Scheme". The
    // extension is matched without regard to case, which lets "Beta.INI" in and keeps "notes.txt"
    // out.
    write("My Scheme.old.ini", "[Ewes]\r\nRule0=00Lamb\r\nRule1=01Hogget\r\n");
    write("Beta.INI", "[Rams]\r\nRule0=00Ram Lamb\r\n");
    write("Alpha.ini", "");
    write("notes.txt", "[Ewes]\r\nRule0=00Nope\r\n");
    // A folder with a matching name is passed over without a warning, unlike the pipe and the
    // device link tested further down.
    fs::create_directories(m_folder + "/folder.ini");
    TStockClassSchemeList list(m_folder);
    EXPECT_EQ(list.LoadAll(), std::vector<std::string>{});
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"Verdane Default", "Alpha", "Beta", "My Scheme"}));
    const TStockClassScheme& mine = *list.GetScheme(3);
    EXPECT_FALSE(mine.Locked());
    EXPECT_EQ(mine.FileName(), m_folder + "/My Scheme.old.ini");
    // A rule's text is two digits for the month and then the new class, so "01Hogget" gives month
    // 1 and "Hogget". GetLine(0) is the Ewes section and GetLine(1) the Rams section.
    EXPECT_EQ(mine.GetLine(0)->GetRule(1)->NewStockClass(), "Hogget");
    EXPECT_EQ(mine.GetLine(0)->GetRule(1)->Month(), 1);
    EXPECT_EQ(list.GetScheme(2)->GetLine(1)->GetRule(0)->NewStockClass(), "Ram Lamb");

    // Saved, a scheme's file follows its name, and the file it was read from goes, as a renamed
    // scheme's does.
    list.SaveAll();
    EXPECT_TRUE(fs::exists(m_folder + "/My Scheme.ini"));
    EXPECT_FALSE(fs::exists(m_folder + "/My Scheme.old.ini"));
    EXPECT_EQ(mine.FileName(), m_folder + "/My Scheme.ini");
    // The built-in scheme is never written to the folder.
    EXPECT_FALSE(fs::exists(m_folder + "/Verdane Default.ini"));
    EXPECT_EQ(IniFile(m_folder + "/My Scheme.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Lamb"}, {"Rule1", "01Hogget"}}));
}

// Mended: two files whose names agree up to the first full stop gave two schemes of one name,
// which saved over one file.
TEST_F(SchemeFiles, LoadAllNamesSchemesApartSoThatEachSavesToAFileOfItsOwn) {
    write("Dairy.ini", "[Ewes]\r\nRule0=00First\r\n");
    write("Dairy.old.ini", "[Ewes]\r\nRule0=00Second\r\n");
    TStockClassSchemeList list(m_folder);
    list.LoadAll();
    // Files are taken in name order, so "Dairy.ini" keeps the plain name and "Dairy.old.ini" gets
    // the number.
    EXPECT_EQ(names(list), (std::vector<std::string>{"Verdane Default", "Dairy", "Dairy 2"}));
    list.SaveAll();
    EXPECT_EQ(IniFile(m_folder + "/Dairy.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00First"}}));
    // The second scheme moves to a file that matches its new name, and the file it was read from
    // is then removed.
    EXPECT_EQ(IniFile(m_folder + "/Dairy 2.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Second"}}));
    EXPECT_FALSE(fs::exists(m_folder + "/Dairy.old.ini"));
}

// Mended: a renamed scheme left its old file, which came back as a second scheme at the next
// start.
TEST_F(SchemeFiles, SaveAllRemovesARenamedSchemesOldFileUnlessAnotherSchemeWritesIt) {
    write("Alpha.ini", "[Ewes]\r\nRule0=00Alpha\r\n");
    write("Beta.ini", "[Ewes]\r\nRule0=00Beta\r\n");
    write("Gamma.ini", "[Ewes]\r\nRule0=00Gamma\r\n");
    TStockClassSchemeList list(m_folder);
    list.LoadAll();
    // Alpha and Beta swap names; Gamma becomes Delta.
    list.GetScheme(1)->SetName("Beta");
    list.GetScheme(2)->SetName("Alpha");
    list.GetScheme(3)->SetName("Delta");
    list.SaveAll();
    EXPECT_EQ(IniFile(m_folder + "/Beta.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Alpha"}}));
    EXPECT_EQ(IniFile(m_folder + "/Alpha.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Beta"}}));
    EXPECT_FALSE(fs::exists(m_folder + "/Gamma.ini"));
    EXPECT_EQ(list.GetScheme(3)->FileName(), m_folder + "/Delta.ini");

    // A fresh list reads the folder as the next start would. The order follows the file names, so
    // Alpha comes first although it now holds Beta's rules.
    TStockClassSchemeList again(m_folder);
    again.LoadAll();
    EXPECT_EQ(names(again),
              (std::vector<std::string>{"Verdane Default", "Alpha", "Beta", "Delta"}));

    // A scheme first saved now has its file, so deleting it later removes that file.
    TStockClassScheme* fresh = again.Add();
    fresh->SetName("Fresh");
    // SaveAll() records the path in the scheme, and deleteSchemeFile() depends on that path.
    again.SaveAll();
    EXPECT_TRUE(again.deleteSchemeFile(*fresh));
    EXPECT_FALSE(fs::exists(m_folder + "/Fresh.ini"));
}

TEST_F(SchemeFiles, UniqueNameNumbersANameThatASchemeOrAFileOfTheFolderHas) {
    write("Filed.ini", "[Ewes]\r\n");
    write("Own.ini", "[Ewes]\r\n");
    TStockClassSchemeList list(m_folder);
    list.Add()->SetName("Taken");
    list.Add()->SetName("Taken 2");
    list.Add()->SetName("Odd?");
    TStockClassScheme* own = list.Add();
    own->SetName("Own");
    // Links this scheme to the file already on disk, so that the file counts as its own and not as
    // another's.
    own->SetFileName(m_folder + "/Own.ini");
    struct Row {
        const char* name;
        // The scheme that is to bear the name, or null for a new one. Its own name and file do not
        // count as taken.
        const TStockClassScheme* scheme;
        const char* unique;
    };
    const Row rows[] = {
        {"Free", nullptr, "Free"},
        {"Taken", nullptr, "Taken 3"},
        {"Taken", list.GetScheme(1), "Taken"},
        {"Verdane Default", nullptr, "Verdane Default 2"},
        // "Odd" is the file-safe name of "Odd?".
        {"Odd", nullptr, "Odd 2"},
        {"Filed", nullptr, "Filed 2"},
        {"Own", own, "Own"},
        {"Own", nullptr, "Own 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(list.UniqueName(row.name, row.scheme), row.unique);
    }
}

TEST_F(SchemeFiles, LoadAllCreatesAMissingFolderAndLoadsNothingFromAnEmptyOne) {
    TStockClassSchemeList list(m_folder);
    // Building a list does not touch the disk. The folder is created by LoadAll().
    EXPECT_FALSE(fs::exists(m_folder));
    EXPECT_EQ(list.LoadAll(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_directory(m_folder));
    EXPECT_EQ(list.Count(), 1);
}

// Mended: one malformed file no longer stops the others from loading.
TEST_F(SchemeFiles, LoadAllSkipsAMalformedFileWithAWarning) {
    write("A Good.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    // The second rule starts with letters where the month belongs. The whole scheme is left out,
    // even though its first rule is well formed.
    write("B Bad.ini", "[Ewes]\r\nRule0=00Lamb\r\nRule1=JulyEwe\r\n");
    write("C Good.ini", "[Hinds]\r\nRule0=00Fawn\r\nRule1=07Hind\r\n");
    TStockClassSchemeList list(m_folder);
    const std::vector<std::string> warnings = list.LoadAll();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Verdane Default", "A Good", "C Good"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "The stock class scheme file \"" + m_folder +
                               "/B Bad.ini\", line 3: the rule \"Rule1=JulyEwe\" does not begin "
                               "with its month as two digits, 01 to 12. It was skipped.");
    EXPECT_EQ(list.GetScheme(2)->GetLine(8)->GetRule(1)->NewStockClass(), "Hind");
}

// A file name whose text before the first full stop is empty would give a nameless scheme saved
// as the hidden ".ini"; an entry that is no regular file (a pipe, a link to a device) would block
// or never end. Each is skipped with its warning, and nothing of it is opened.
TEST_F(SchemeFiles, LoadAllWarnsOfANamelessFileAndOfEntriesThatAreNoFiles) {
    write("A Good.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    write("..ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    write(".x.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    write(" .ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    // Opening a pipe for reading waits until something writes to it, and reading /dev/zero never
    // reaches an end. A loader that opened either one would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((m_folder + "/Pipe.ini").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_folder + "/Zero.ini");
    TStockClassSchemeList list(m_folder);
    const std::vector<std::string> warnings = list.LoadAll();
    EXPECT_EQ(names(list), (std::vector<std::string>{"Verdane Default", "A Good"}));
    ASSERT_EQ(warnings.size(), 5u);
    const std::string nameless = "\" gives the scheme no name";
    const std::string noFile = "\" could not be read: it is not a regular file.";
    // Warnings come in the same name order as loading: the space sorts before the full stop, and
    // both before letters. A name made of a space alone counts as no name.
    const std::vector<std::pair<std::string, std::string>> expected{{" .ini", nameless},
                                                                    {"..ini", nameless},
                                                                    {".x.ini", nameless},
                                                                    {"Pipe.ini", noFile},
                                                                    {"Zero.ini", noFile}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        const std::string& warning = warnings[i];
        EXPECT_NE(warning.find("\"" + m_folder + "/" + expected[i].first + expected[i].second),
                  std::string::npos)
            << warning;
    }
    // An import of such a name is refused the same way, and copies nothing.
    ScratchFolder documents;
    EXPECT_THROW(list.LoadFrom(documents.write("..ini", "[Ewes]\r\nRule0=00Lamb\r\n")), Error);
    EXPECT_THROW(list.LoadFrom(m_folder + "/Pipe.ini"), Error);
    // Still the built-in scheme and "A Good": a refused import adds nothing to the list.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(fs::exists(m_folder + "/.ini"));
}

// The start-up sequence: load the schemes, then make the remembered one current.
TEST_F(SchemeFiles, RememberedSchemeBecomesCurrentAfterLoading) {
    write("Ours.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    m_store.SetAsString("StockClassScheme", "Ours");
    TStockClassSchemeList list(m_folder);
    list.LoadAll();
    // Has to follow LoadAll(), because before it the list knows the built-in scheme alone and the
    // remembered name would find no match.
    list.SetCurrentByName(m_store.GetAsString("StockClassScheme"));
    EXPECT_EQ(list.Current()->Name(), "Ours");
    EXPECT_EQ(list.Current()->GetClassBySexAgeMonth(TSexType::sxEwe, 30, 7), "Lamb");

    // The remembered scheme may have been removed since. The built-in one is then current.
    m_store.SetAsString("StockClassScheme", "Gone");
    TStockClassSchemeList again(m_folder);
    again.LoadAll();
    again.SetCurrentByName(m_store.GetAsString("StockClassScheme"));
    EXPECT_EQ(again.Current(), again.Classic());
}

TEST_F(SchemeFiles, SaveAllWritesUnlockedSchemesUnderTheirSafeNames) {
    TStockClassSchemeList list(m_folder);
    TStockClassScheme* odd = list.Add();
    // The slash and the colon cannot be used in the file name and are dropped, giving "AB test".
    // The name of the scheme itself is not changed by this.
    odd->SetName("A/B: test");
    // The first rule of a line is stored with month 00, although 7 is passed here.
    odd->GetLine(13)->Add1("Mixed Calves", 7);
    list.SaveAll();
    EXPECT_TRUE(fs::exists(m_folder + "/AB test.ini"));
    EXPECT_EQ(IniFile(m_folder + "/AB test.ini").ReadSection("Mixed Dairy"),
              (IniFile::Entries{{"Rule0", "00Mixed Calves"}}));
    // Counts the entries of the folder. Exactly one means that neither the built-in scheme nor a
    // temporary file was left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// Mended: a scheme that cannot be written no longer stops the rest silently.
TEST_F(SchemeFiles, SaveAllWritesTheOthersAndReportsEveryFailure) {
    // A folder stands where the scheme's file should go, so writing it is bound to fail.
    fs::create_directories(m_folder + "/Blocked.ini");
    TStockClassSchemeList list(m_folder);
    list.Add()->SetName("Blocked");
    list.Add()->SetName("Fine");
    list.GetScheme(2)->GetLine(0)->Add1("Lamb", 7);
    try {
        list.SaveAll();
        // Reached only if SaveAll() returns normally. The error has to come after the remaining
        // schemes were tried, which the check of Fine.ini below confirms.
        FAIL() << "no error reported";
    } catch (const Error& error) {
        const std::string message = error.what();
        // The message must begin with this text, and only failed schemes are listed in it.
        EXPECT_EQ(message.rfind("These stock class schemes could not be saved:\n\"Blocked\": ", 0),
                  0u)
            << message;
        EXPECT_EQ(message.find("Fine"), std::string::npos);
    }
    EXPECT_EQ(IniFile(m_folder + "/Fine.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Lamb"}}));
}

// Mended: an imported scheme is copied into the folder, so deleting it leaves the original.
TEST_F(SchemeFiles, ImportCopiesIntoTheFolderAndDeletingRemovesOnlyTheCopy) {
    ScratchFolder documents;
    const std::string original = documents.write(
        "Shared.scheme.txt", "[Dairy Bulls]\r\nRule0=00Bull Calf\r\nRule1=03Yearling\r\n");
    TStockClassSchemeList list(m_folder);
    TStockClassScheme* imported = list.LoadFrom(original);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetScheme(1), imported);
    EXPECT_EQ(imported->Name(), "Shared");
    EXPECT_EQ(imported->FileName(), m_folder + "/Shared.ini");
    EXPECT_EQ(imported->GetLine(12)->GetRule(1)->Month(), 3);
    EXPECT_EQ(IniFile(m_folder + "/Shared.ini").ReadSection("Dairy Bulls"),
              (IniFile::Entries{{"Rule0", "00Bull Calf"}, {"Rule1", "03Yearling"}}));

    // Goes before DeleteScheme(), because it takes the path from the scheme that DeleteScheme()
    // removes.
    EXPECT_TRUE(list.deleteSchemeFile(*imported));
    list.DeleteScheme(imported);
    EXPECT_FALSE(fs::exists(m_folder + "/Shared.ini"));
    EXPECT_TRUE(fs::exists(original));
}

TEST_F(SchemeFiles, AFileOutsideTheFolderIsNeverDeleted) {
    ScratchFolder documents;
    const std::string original = documents.write("Elsewhere.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    const std::string inside = write("Inside.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    // The text of this path begins with the folder, yet it leads to a file beside it. Comparing
    // the start of the path is not enough; it has to be resolved first.
    const std::string sneaky = m_folder + "/../outside.ini";
    m_root.write("outside.ini", "[Ewes]\r\n");
    TStockClassSchemeList list(m_folder);
    // Not part of the list: deleteSchemeFile() goes by the file name that the scheme carries.
    TStockClassScheme scheme;
    for (const std::string& path : {original, sneaky, m_folder, std::string()}) {
        SCOPED_TRACE(path);
        scheme.SetFileName(path);
        EXPECT_FALSE(list.deleteSchemeFile(scheme));
    }
    EXPECT_TRUE(fs::exists(original));
    EXPECT_TRUE(fs::exists(m_root / "outside.ini"));
    EXPECT_TRUE(fs::is_directory(m_folder));
    // The opposite case: the path leaves the folder and comes back, so the file is inside and is
    // deleted.
    scheme.SetFileName(m_folder + "/../StockClasses/Inside.ini");
    EXPECT_TRUE(list.deleteSchemeFile(scheme));
    EXPECT_FALSE(fs::exists(inside));
}

// An import appends a scheme: a name already taken gets the first free number.
TEST_F(SchemeFiles, ImportAppendsATakenNameNumberedAndRefusesAMissingOrMalformedFile) {
    ScratchFolder documents;
    write("Taken.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    const std::string takenElsewhere = documents.write("Taken.ini", "[Ewes]\r\nRule0=00Other\r\n");
    const std::string listed = documents.write("Listed.ini", "[Ewes]\r\nRule0=00Other\r\n");
    const std::string bad = documents.write("Bad.ini", "[Ewes]\r\nRule0=00Lamb\r\nRule1=??\r\n");
    TStockClassSchemeList list(m_folder);
    // This name is taken by a scheme without a file, and "Taken" by a file that the list has not
    // loaded. Either one makes an import take a number.
    list.Add()->SetName("Listed");
    TStockClassScheme* taken = list.LoadFrom(takenElsewhere);
    EXPECT_EQ(taken->Name(), "Taken 2");
    EXPECT_EQ(taken->FileName(), m_folder + "/Taken 2.ini");
    EXPECT_EQ(list.LoadFrom(listed)->Name(), "Listed 2");
    // Importing the same file again adds a further scheme under the next free number and does not
    // replace the earlier one.
    EXPECT_EQ(list.LoadFrom(listed)->Name(), "Listed 3");
    EXPECT_THROW(list.LoadFrom(documents / "Missing.ini"), Error);
    EXPECT_THROW(list.LoadFrom(bad), ConvertError);
    // The built-in scheme, "Listed", "Taken 2", "Listed 2" and "Listed 3". The two failed imports
    // left nothing behind, neither in the list nor in the folder.
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(IniFile(m_folder + "/Taken.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Lamb"}}));
    EXPECT_EQ(IniFile(m_folder + "/Taken 2.ini").ReadSection("Ewes"),
              (IniFile::Entries{{"Rule0", "00Other"}}));
    EXPECT_FALSE(fs::exists(m_folder + "/Bad.ini"));
    // A file already in the folder is taken where it is.
    const std::string own = write("Own.ini", "[Ewes]\r\nRule0=00Lamb\r\n");
    // No copy is made and no number is added, since the only file of that name is the one being
    // imported.
    EXPECT_EQ(list.LoadFrom(own)->FileName(), m_folder + "/Own.ini");
}

}  // namespace
}  // namespace verdane::test
