/*
 * Checks that a farm survives saving and opening in its three forms, zipped tagged, JSON and
 * zipped JSON, and that a file which is no proper farm is refused without touching the other open
 * farms. Most tests build a TFarm, save it to a scratch folder, open it in a fresh TFarmData with
 * OpenFarmFile and compare fields, the ToJSON text or the message of the FileError. saveForms lets
 * one test run over the forms, and RootWithOtherFarm keeps the state that a failed open must leave
 * alone. ReadFileVersion is shared by the whole process, so several tests check that it is back at
 * CurrentFileVersion afterwards. The last tests cover SplitPlans, which turns a farm of several
 * plans into farms of one plan each.
 */
#include "farm/FarmFile.h"

#include "Common/Calendar.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/ProductInfo.h"
#include "Common/ReadBudget.h"
#include "FarmTestSupport.h"
#include "PeakMemory.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "land/CropList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// Stands ahead of the tagged header. WriteStream2 starts with the header itself, so whoever builds
// a tagged body by hand has to write this word first.
constexpr std::uint32_t TaggedMarker = 0x03044554;

// A small farm with values in several of its children.
void fillFarm(TFarm& farm) {
    // The round-trip test reads these values back one by one, so a value changed here has to be
    // changed there too.
    farm.SetName("Hill");
    farm.SetScenarioName("Base");
    farm.SetMaxConc(42.5f);
    farm.SetTerrain(3);
    farm.SetAgHubID("hub-7");
    farm.SetAllowWedge(true);
    farm.Context().SetRegion(7);
    farm.General().SetLongTerm(true);
    farm.Plan()->SetScheduleIndex(2);
    // Every farm read holds the automatic price set and the calf feeds.
    farm.Schedules().EnsureAutoPriceExists();
    farm.Feeds().EnsureCalfFeeds();
}

// `count` pastoral blocks of 100 ha, each with its 20 default paddocks and 3 added.
void addBlocks(TFarm& farm, int count) {
    TPastoralBlockList& list = farm.Plan()->Blocks().PastoralList();
    for (int b = 0; b < count; ++b) {
        auto* block = static_cast<TPastoralBlock*>(list.AddItem());
        block->SetArea(100.0f);
        // The three paddocks come on top of those a new block already has, which gives the 23 per
        // block that the test of 800 blocks relies on.
        for (int p = 0; p < 3; ++p) block->Paddocks().List().AddPaddock()->SetArea(4.0f);
    }
}

std::int32_t lastRunMonth(TFarm& farm) {
    // Reads the month from the calendar's own list, so a test can compare with it without working
    // out the end of the run itself.
    return farm.FarmCal()->Run()->Months().Last()->Code();
}

std::string fileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    // Built from a pair of iterators, so zero bytes inside a zipped file are kept and the text has
    // the file's full length.
    return std::string(bytes.begin(), bytes.end());
}

// The tagged form of `farm` in its zip container, with the file version and file-type code of
// its header replaced.
std::string taggedFile(TFarm& farm, std::int16_t version, std::int32_t fileCode) {
    MemoryStream body;
    body.WriteUInt32(TaggedMarker);
    // The header begins right behind the marker. The position is taken before WriteStream2 runs,
    // because afterwards the size is that of the whole body.
    const std::size_t header = body.Size();
    farm.WriteStream2(body);
    std::vector<std::uint8_t> bytes = body.Bytes();
    // The patch is six bytes, two for the version and four for the file type, laid over the first
    // six that WriteStream2 wrote. Nothing moves, so the rest of the body stays as the farm wrote
    // it.
    MemoryStream patch;
    patch.WriteInt16(version);
    patch.WriteInt32(fileCode);
    std::copy(patch.Bytes().begin(), patch.Bytes().end(), bytes.begin() + header);
    const std::vector<std::uint8_t> zipped = ZipOneEntry("data", bytes);
    return std::string(zipped.begin(), zipped.end());
}

// One way to save a farm, with a file name whose extension suits the form; `name` labels the form
// in test output.
struct SaveForm {
    const char* name;
    const char* fileName;
    std::function<void(TFarm&, const std::string&)> save;
};

const std::vector<SaveForm>& saveForms() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // good.
    static const std::vector<SaveForm> forms = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
        {"zipped JSON", "Hill.zjson",
         [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }},
    };
    return forms;
}

// The last slash of either kind ends the folder part, also where both kinds are mixed. A path that
// ends in a slash has no file name, and a path without a slash is the file name.
TEST(FarmFile, FileNameWithoutFoldersSplitsAtBothSlashes) {
    const struct {
        const char* path;
        const char* expected;
    } rows[] = {
        {"C:\\Farms\\Hill Jun0210.vdnd", "Hill Jun0210.vdnd"},
        {"/home/a/Hill.vdnd", "Hill.vdnd"},
        {"C:/Farms\\2024/Hill.json", "Hill.json"},
        {"D:\\x/y\\Hill.vdnd", "Hill.vdnd"},
        {"Hill.vdnd", "Hill.vdnd"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(FileNameWithoutFolders(row.path), row.expected);
    }
}

TEST(FarmFile, EachFormRoundTripsThroughTheRoot) {
    ScratchSettings settings;
    ScratchFolder folder;
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.fileName;
        TFarm source(nullptr);
        fillFarm(source);
        // An opened farm takes its file names from the path it was opened by. The source gets the
        // same names beforehand, or the comparison of the two JSON texts at the end would differ
        // in them alone.
        source.SetFileNameWithPath(path);
        source.SetFileName(form.fileName);
        form.save(source, path);

        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        // The open adds one farm to the root and makes it current; the reference it returns is
        // that very farm.
        EXPECT_EQ(root.Farms().Count(), 1);
        EXPECT_EQ(root.Current(), &farm);
        EXPECT_FALSE(farm.Loading());
        EXPECT_TRUE(farm.Saved());
        EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
        EXPECT_EQ(farm.Name(), "Hill");
        EXPECT_EQ(farm.ScenarioName(), "Base");
        EXPECT_EQ(farm.MaxConc(), 42.5f);
        EXPECT_EQ(farm.Terrain(), 3);
        EXPECT_EQ(farm.AgHubID(), "hub-7");
        EXPECT_TRUE(farm.AllowWedge());
        EXPECT_EQ(farm.Context().Region(), 7);
        EXPECT_TRUE(farm.General().LongTerm());
        ASSERT_EQ(farm.Plans().Count(), 1);
        EXPECT_EQ(farm.Plan()->ScheduleIndex(), 2);
        EXPECT_EQ(farm.FileNameWithPath(), path);
        EXPECT_EQ(farm.FileName(), form.fileName);
        // Compares the whole tree as text, which also catches a loss in fields that are not read
        // back singly above.
        EXPECT_EQ(farm.ToJSON(), source.ToJSON());
    }
}

// The farm entry of a zipped farm file; the archive around it stamps the time of the save.
std::vector<std::uint8_t> farmEntry(const std::string& path) {
    return UnzipFirstEntry(ReadWholeFile(path));
}

// A farm loaded and saved gives the same bytes each time, also from a file that holds no calf
// feeds (a new farm's, or one written from JSON), whose loads make them; a feed the file holds
// keeps its identity.
TEST(FarmFile, ALoadedFarmSavesTheSameBytesEachTime) {
    ScratchSettings settings;
    ScratchFolder folder;
    // Holds the time at a known moment, so that the days between the saves are made by the test
    // and not by the machine it runs on.
    ClockOverride clock(44000.5);
    for (const bool withCalfFeeds : {false, true}) {
        SCOPED_TRACE(withCalfFeeds);
        const std::string path = folder / "Hill.vdnd";
        TFarm source(nullptr);
        source.LoadDefaultLibraries();
        source.SetName("Hill");
        // With calf feeds the file carries them and their identity; without, each load has to make
        // them, and has to make them alike.
        if (withCalfFeeds) source.Feeds().EnsureCalfFeeds();
        source.SaveToZipFile2(path);

        std::vector<std::vector<std::uint8_t>> saved;
        // Two loads with two saves each give four entries. The third and fourth come from a second
        // load into a new root, so identities made up afresh on each load would show there.
        for (int load = 0; load < 2; ++load) {
            TFarmData root(nullptr);
            TFarm& farm = OpenFarmFile(root, path);
            ASSERT_NE(farm.Feeds().FindByName("Calf Meal"), nullptr);
            if (withCalfFeeds) {
                // A feed that the file holds must be read and not replaced by a new one of the
                // same name; the GUID tells the two apart.
                EXPECT_EQ(farm.Feeds().FindByName("Calf Meal")->LifetimeID().GUID().AsString(),
                          source.Feeds().FindByName("Calf Meal")->LifetimeID().GUID().AsString());
            }
            // Two saves of one loaded farm, then a save of the next load, a day apart each.
            for (int save = 0; save < 2; ++save) {
                // Moves the time before each save, so anything in the farm's entry that followed
                // the clock would make the copies differ.
                clock.Advance(1.0);
                const std::string copy =
                    folder / ("Copy " + std::to_string(saved.size()) + ".vdnd");
                farm.SaveToZipFile2(copy);
                saved.push_back(farmEntry(copy));
            }
        }
        // Each later entry is compared with the first, and the number printed on failure tells
        // which save went astray: 1 is the same load, 2 and 3 are the next one.
        for (std::size_t k = 1; k < saved.size(); ++k) EXPECT_EQ(saved[k], saved[0]) << k;
    }
}

// A farm takes far less memory per byte of its file than the read budget allows, in every form,
// so that only forged counts meet the budget. A zipped file is budgeted by its inflated entry.
TEST(FarmFile, EachFormTakesLittleMemoryPerByte) {
    ScratchSettings settings;
    ScratchFolder folder;
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.fileName;
        TFarm source(nullptr);
        fillFarm(source);
        form.save(source, path);
        std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        // Both zipped forms are told by their first two bytes. The plain JSON file is left as
        // read, because ReadStreamUnzipped below takes a body that is already unzipped.
        if (bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K')
            bytes = UnzipFirstEntry(bytes, nullptr, ZipEntryCapFor(bytes.size()));
        MemoryStream file(bytes);
        TFarmData root(nullptr);
        // The farm is added and read directly rather than through OpenFarmFile, so that the budget
        // is the test's own and can be asked for its count afterwards.
        TFarm& farm = *root.AddFarm();
        const ReadBudgetGuard measured(file.Size());
        farm.ReadStreamUnzipped(file);
        // Without this a reader that counted nothing would pass the upper limit below.
        EXPECT_GT(ReadBytesTaken(), 0);
        // A small farm may use a quarter of the fixed part of the budget, which leaves a margin of
        // four before a real farm could be refused.
        EXPECT_LT(ReadBytesTaken(), ReadBudgetGuard::BaseBytes / 4) << "a small farm's own tree";
    }
    // A farm of 200 blocks: its bytes in memory per byte of its body, less what the small farm
    // took.
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.fileName;
        TFarm source(nullptr);
        fillFarm(source);
        addBlocks(source, 200);
        form.save(source, path);
        std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        if (bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K')
            bytes = UnzipFirstEntry(bytes, nullptr, ZipEntryCapFor(bytes.size()));
        MemoryStream file(bytes);
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        const ReadBudgetGuard measured(file.Size());
        farm.ReadStreamUnzipped(file);
        // Takes off the quarter of the fixed part allowed to a small farm above, so what is left
        // is the cost that grows with the file. Both operands are made double first, as a
        // whole-number division would drop the fraction.
        const double perByte =
            static_cast<double>(ReadBytesTaken() - ReadBudgetGuard::BaseBytes / 4) /
            static_cast<double>(file.Size());
        std::cout << form.name << ": " << file.Size() << " bytes take " << ReadBytesTaken()
                  << " bytes in memory\n";
        // The growing part gets the same margin as the fixed one: a quarter of what the budget
        // grants per byte.
        EXPECT_LT(perByte, ReadBudgetGuard::BytesPerByte / 4.0);
    }
}

// A farm's JSON edited elsewhere: indented with tabs, lines ending in line feeds, or led by a
// UTF-8 byte-order mark. Each opens as the farm it holds, plain and zipped.
TEST(FarmFile, JSONWithTabsOrAByteOrderMarkOpens) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillFarm(source);
    const std::string json = source.ToJSON();
    std::string tabbed;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Dropping the carriage returns leaves lines that end in a line feed alone.
        if (json[i] == '\r') continue;
        // A pair of spaces becomes a tab only at the head of a line, that is, after a line feed or
        // a tab just written. Four leading spaces therefore give two tabs, while spaces after
        // other text stay as they are.
        if (json.compare(i, 2, "  ") == 0 &&
            (tabbed.empty() || tabbed.back() == '\n' || tabbed.back() == '\t')) {
            tabbed += '\t';
            // This step and the loop's own pass over both spaces of the pair.
            ++i;
            continue;
        }
        tabbed += json[i];
    }
    // Proves that the text was really re-indented; if ToJSON laid out its lines another way, the
    // rows below would test nothing new.
    ASSERT_EQ(tabbed.compare(0, 3, "{\n\t"), 0);
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"tabs", tabbed},
        {"byte-order mark", mark + json},
        {"byte-order mark and tabs", mark + "\t\n" + tabbed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::uint8_t> bytes(row.text.begin(), row.text.end());
        const std::string plain = folder / "Hill.json";
        WriteFileAtomically(plain, bytes);
        const std::string zipped = folder / "Hill.zjson";
        WriteFileAtomically(zipped, ZipOneEntry("data.json", bytes));
        // Both files hold the same bytes, one as it stands and one as a zip entry, so each row
        // goes through both ways of opening.
        for (const std::string& path : {plain, zipped}) {
            TFarmData root(nullptr);
            TFarm& farm = OpenFarmFile(root, path);
            EXPECT_EQ(farm.Name(), "Hill");
            EXPECT_EQ(farm.MaxConc(), 42.5f);
            // The names follow the path opened, so they are set back to the source's before the
            // texts are compared.
            farm.SetFileNameWithPath(source.FileNameWithPath());
            farm.SetFileName(source.FileName());
            EXPECT_EQ(farm.ToJSON(), json);
        }
    }
}

// A calendar range of no month would fail later with an internal index error in every dump:
// the open refuses it with the file error and keeps no farm.
TEST(FarmFile, ACalendarCountOfNoMonthIsRefusedAtOpen) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillFarm(source);
    const std::string json = source.ToJSON();
    const std::string twelve = "\"count\": 12";
    // The text is searched rather than built: the first count of 12 in it belongs to the display
    // and the next one to the run, and the test relies on that order.
    const std::size_t display = json.find(twelve);
    ASSERT_NE(display, std::string::npos);
    // Starts one character on, or the search would find the display's count again.
    const std::size_t run = json.find(twelve, display + 1);
    ASSERT_NE(run, std::string::npos);
    // All three texts leave no whole month, though two of them are not written as a plain zero,
    // and each has to be caught in the display as well as in the run.
    for (const char* count : {"0", "0.5", "-0"}) {
        for (std::size_t at : {display, run}) {
            SCOPED_TRACE(std::string(count) + (at == run ? " run" : " display"));
            // A fresh copy for each case: the two positions were measured in the unchanged text
            // and would be off after a replacement of another length.
            std::string text = json;
            text.replace(at, twelve.size(), "\"count\": " + std::string(count));
            const std::string path = folder / "Hill.json";
            WriteFileAtomically(path, text);
            TFarmData root(nullptr);
            try {
                OpenFarmFile(root, path);
                ADD_FAILURE() << "the range was taken";
            } catch (const FileError& error) {
                EXPECT_EQ(std::string(error.what()), "Invalid calendar range");
            }
            // The farm added for the open has to be gone again, not left behind empty.
            EXPECT_EQ(root.Farms().Count(), 0);
        }
    }
}

// A large farm of identical blocks packs far better than a small one: 800 blocks of 23 paddocks,
// none with an identity (as in a generated farm), pack more than 100 times in the tagged form
// and some 50 in JSON. Whatever the program writes, it opens again, in every zipped form.
TEST(FarmFile, AFarmOfEightHundredIdenticalBlocksReopensInEveryZippedForm) {
    ScratchSettings settings;
    ScratchFolder folder;
    constexpr int Blocks = 800;
    TFarm source(nullptr);
    fillFarm(source);
    addBlocks(source, Blocks);
    for (int b = 0; b < Blocks; ++b) {
        TPastoralBlock& block = *source.Plan()->Blocks().PastoralList().GetBlock(b);
        // Identities differ from block to block and would not pack. Cleared, the blocks repeat
        // exactly, which is what makes the archive so small.
        block.LifetimeID().Clear();
        TPaddockList& paddocks = block.Paddocks().List();
        for (int p = 0; p < paddocks.Count(); ++p) paddocks.GetPaddock(p)->LifetimeID().Clear();
    }
    TPastoralBlockList& list = source.Plan()->Blocks().PastoralList();
    // Confirms the count of paddocks per block before anything is saved, so a change in a new
    // block's paddocks fails here and not in the comparison after the open.
    ASSERT_EQ(list.GetBlock(Blocks - 1)->Paddocks().List().Count(), 23);
    const std::string json = source.ToJSON();
    const struct {
        const char* name;
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
        // How many times larger than the archive the unzipped entry has to be for the row to mean
        // anything.
        std::size_t packsBeyond;
    } forms[] = {
        {"zipped tagged", "Big.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); },
         100},
        {"zipped JSON", "Big.zjson",
         [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }, 40},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.fileName;
        form.save(source, path);
        const std::vector<std::uint8_t> archive = ReadWholeFile(path);
        // The test unzips with the highest cap and not with one worked out from the archive's
        // size, since the ratio itself is what it measures.
        const std::size_t entry = UnzipFirstEntry(archive, nullptr, ZipEntryCeiling).size();
        // Guards the premise. An archive of 50,000 bytes, for instance, has to unzip to more than
        // 5,000,000 in the tagged form; packed less tightly, its reopening would say nothing about
        // strongly packed farms.
        EXPECT_GT(entry, archive.size() * form.packsBeyond) << "packs no better than a small farm";
        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        const TPastoralBlockList& opened = farm.Plan()->Blocks().PastoralList();
        // Stops this test when the count is wrong, since the next line reaches for the last block
        // by its index.
        ASSERT_EQ(opened.Count(), Blocks);
        EXPECT_EQ(opened.GetBlock(Blocks - 1)->Paddocks().List().Count(), 23);
        farm.SetFileNameWithPath(source.FileNameWithPath());
        farm.SetFileName(source.FileName());
        EXPECT_EQ(farm.ToJSON(), json);
    }
}

// The memory that opening a hostile farm file takes: bodies of nothing but empty objects, each
// byte of which made an object of some hundreds of bytes, are refused with the file error before
// they take more than 64 times their size and 64 MiB.
constexpr std::int64_t MiB = std::int64_t{1} << 20;

// A JSON farm of `prefix`, then `{}` items to `size` bytes, then `suffix`.
std::string emptyItems(const std::string& prefix, const std::string& suffix, std::size_t size) {
    std::string text = prefix;
    text.reserve(size + 16);
    while (text.size() + suffix.size() + 3 < size) text += "{},";
    // The last item has no comma behind it, so the list stays valid JSON. Items are added three
    // bytes at a time, and the finished text ends within one byte of `size`.
    text += "{}";
    return text + suffix;
}

// The zipped tagged form of a farm whose notes list holds `count` notes of no children, one byte
// each.
std::vector<std::uint8_t> taggedEmptyNotes(std::size_t count) {
    // The list is written to a stream of its own first, because its length in bytes has to stand
    // ahead of it in the body.
    MemoryStream list;
    TUndoObject::WriteInt(list, static_cast<std::uint32_t>(count));
    // A zero says that the note has no children, so one byte of the file stands for one whole
    // object in memory.
    for (std::size_t k = 0; k < count; ++k) list.WriteUInt8(0);
    MemoryStream body;
    body.WriteUInt32(0x03044554);
    // Version and file type are those of the row that opens in the header test, so the header is
    // accepted and the refusal has to come from the list.
    body.WriteInt16(8002);
    body.WriteInt32(17);
    // One child follows: its length, its tag and then its bytes.
    TUndoObject::WriteInt(body, 1);
    TUndoObject::WriteInt(body, static_cast<std::uint32_t>(list.Size()));
    TUndoObject::WriteInt(body, 38);  // Notes
    body.Write(list.Bytes().data(), list.Size());
    return body.Bytes();
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A body to be refused, with the size that its memory bound is reckoned from. For an archive that
// is the unzipped entry, as the file itself is far smaller.
struct Hostile {
    const char* name;
    std::vector<std::uint8_t> file;
    std::size_t body;  // the bytes read: the entry of an archive, else the file
};

// Covers both readers, JSON and tagged, each as a zip entry and as a plain file. The mobs lie one
// level deeper than the enterprises, inside a single enterprise, so the count has to hold for
// nested lists too.
std::vector<Hostile> hostileBodies() {
    const std::string enterprises = emptyItems("{\"plan\": {\"enterprises\": [", "]}}", 1 << 20);
    const std::string mobs =
        emptyItems("{\"plan\": {\"enterprises\": [{\"mobs\": [", "]}]}}", 1 << 20);
    const std::vector<std::uint8_t> notes = taggedEmptyNotes(1 << 20);
    std::vector<Hostile> out;
    out.push_back({"zipped JSON, 1 MiB of empty enterprises",
                   ZipOneEntry("data.json", bytesOf(enterprises)), enterprises.size()});
    out.push_back(
        {"zipped JSON, 1 MiB of empty mobs", ZipOneEntry("data.json", bytesOf(mobs)), mobs.size()});
    out.push_back(
        {"zipped tagged, 1 MiB of empty notes", ZipOneEntry("data", notes), notes.size()});
    const std::string bigMobs =
        emptyItems("{\"plan\": {\"enterprises\": [{\"mobs\": [", "]}]}}", 3'000'000);
    out.push_back({"JSON, 3 MB of empty mobs", bytesOf(bigMobs), bigMobs.size()});
    const std::string bigNotes = emptyItems("{\"notes\": [", "]}", 9'000'000);
    out.push_back({"JSON, 9 MB of empty notes", bytesOf(bigNotes), bigNotes.size()});
    const std::vector<std::uint8_t> tagged = taggedEmptyNotes(3'000'000);
    out.push_back({"tagged, 3 MB of empty notes", tagged, tagged.size()});
    return out;
}

TEST(FarmFile, HostileBodiesAreRefusedWithinTheirMemoryBound) {
    ScratchSettings settings;
    ScratchFolder folder;
    for (const Hostile& hostile : hostileBodies()) {
        SCOPED_TRACE(hostile.name);
        // The path has no extension, so nothing in the name tells the reader which form it is
        // getting.
        const std::string path = folder / "hostile";
        WriteFileAtomically(path, hostile.file);
        // Made after the bodies were built and the file written, just ahead of the open, so that
        // the growth is measured from there.
        const testing::PeakMemoryProbe growth;
        const auto start = std::chrono::steady_clock::now();
        {
            TFarmData root(nullptr);
            try {
                OpenFarmFile(root, path);
                ADD_FAILURE() << "the body was read";
            } catch (const FileError& error) {
                // The text is compared as well as the type, since a body refused for some other
                // fault would also give a FileError and prove nothing about its size.
                EXPECT_EQ(std::string(error.what()), "The file holds more than its size allows");
            }
            EXPECT_EQ(root.Farms().Count(), 0);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Read after the root is gone; this is a peak, so memory already given back still counts.
        const std::int64_t peak = growth.Growth();
        const auto body = static_cast<std::int64_t>(hostile.body);
        // The figures are printed whether or not they are checked, and the time is printed only. A
        // body of 1 MiB, for example, has a bound of 64 + 64 = 128 MiB.
        std::cout << hostile.name << ": file " << hostile.file.size() << " B, body " << body
                  << " B, peak RSS growth " << peak / MiB << " MiB (bound "
                  << (64 * body + 64 * MiB) / MiB << " MiB), " << seconds << " s\n";
#if !defined(__SANITIZE_ADDRESS__)
        // Left out under the address sanitizer, whose own memory would be counted with the farm's;
        // the refusal above is checked there all the same. Where the check does run, a probe that
        // cannot measure has to fail the test and not let it pass unmeasured.
        ASSERT_TRUE(growth.Works());
        EXPECT_LE(peak, 64 * body + 64 * MiB);
#endif
    }
}

TEST(FarmFile, FileNamesFollowThePathOpenedNotTheFileContent) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillFarm(source);
    // Names of another place are saved inside the file; after the open, both must give way to the
    // path really used.
    source.SetFileNameWithPath("C:\\Old\\Elsewhere.vdnd");
    source.SetFileName("Elsewhere.vdnd");
    const std::string path = folder / "Moved.vdnd";
    source.SaveToZipFile2(path);

    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, path);
    EXPECT_EQ(farm.FileNameWithPath(), path);
    EXPECT_EQ(farm.FileName(), "Moved.vdnd");
}

TEST(FarmFile, AnEmptyNameComesFromTheFileNameWithoutTheMonthStamp) {
    ScratchSettings settings;
    ScratchFolder folder;
    const struct {
        const char* label;
        const char* storedFileName;
        const char* openedFileName;
        const char* expected;
    } rows[] = {
        {"stored name wins", "Ridge Jun0210.vdnd", "Copy.vdnd", "Ridge "},
        {"stored name without stamp", "Ridge.vdnd", "Copy.vdnd", "Ridge"},
        {"nothing stored: the file opened", "", "Smith Farm Mar0512.vdnd", "Smith Farm "},
        {"nothing stored, no stamp", "", "Plain.json", "Plain"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // The farm is saved without a name, so the open has to find one: from the file name stored
        // in the farm, and if that is empty, from the file being opened.
        TFarm source(nullptr);
        source.SetFileName(row.storedFileName);
        const std::string path = folder / row.openedFileName;
        source.SaveToZipFile2(path);
        TFarmData root(nullptr);
        // Extension and month stamp go, but the blank ahead of the stamp stays: "Ridge
        // Jun0210.vdnd" gives "Ridge " with a blank at its end, while "Ridge.vdnd" gives "Ridge".
        EXPECT_EQ(OpenFarmFile(root, path).Name(), row.expected);
    }
}

TEST(FarmFile, CapValMonthCodeBecomesTheLastRunMonth) {
    ScratchSettings settings;
    ScratchFolder folder;
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        TFarm source(nullptr);
        source.FarmCal()->Run()->SetStart1Code(201906);
        // A month outside the run, saved on purpose. The run is the default twelve months from
        // 201906, so the open has to put 202005 in its place.
        source.SetCapValMonthCode(201801);
        const std::string path = folder / form.fileName;
        form.save(source, path);
        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        EXPECT_EQ(farm.CapValMonthCode(), 202005);
        // States the rule beside the number: should the default length of a run change, this line
        // holds while the one above fails.
        EXPECT_EQ(farm.CapValMonthCode(), lastRunMonth(farm));
    }
}

TEST(FarmFile, SavedIsTheOppositeOfConverted) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillFarm(source);
    const std::string path = folder / "Hill.vdnd";
    source.SaveToZipFile2(path);
    const struct {
        bool converted;
        bool saved;
    } rows[] = {{false, true}, {true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.converted);
        TFarm farm(nullptr);
        farm.SetConverted(row.converted);
        // Saved starts as the opposite of what is expected, so the right answer has to come from
        // the load and cannot be left over.
        farm.SetSaved(!row.saved);
        farm.LoadFromFile(path);
        EXPECT_EQ(farm.Saved(), row.saved);
    }
}

TEST(FarmFile, JSONStampsThisProgramsVersionText) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    source.SetSavedBy("6.3.10");
    const std::string path = folder / "Hill.json";
    source.SaveToJSONFile(path, "");
    // The stamp replaces the old text on the farm being saved, not just in the file.
    EXPECT_EQ(source.SavedBy(), GetVersionString());
    TFarmData root(nullptr);
    EXPECT_EQ(OpenFarmFile(root, path).SavedBy(), GetVersionString());
}

TEST(FarmFile, XMLFormHasTheFarmRootTag) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm farm(nullptr);
    fillFarm(farm);
    const std::string path = folder / "Hill.xml";
    farm.SaveToXMLFile(path, "Farm");
    const std::string text = fileText(path);
    EXPECT_EQ(text, farm.ToXML("Farm"));
    // Searching backwards from position 0 can match at the very start only, so this asks whether
    // the text begins with the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(text.find("<Farm>"), std::string::npos);
    EXPECT_NE(text.find("</Farm>"), std::string::npos);
}

TEST(FarmFile, CacheFilesLoadWithTheirPaddingAndGivenName) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    source.SetScenarioName("Base");
    const std::string path = folder / "cache.vdnd";
    // Padding holds for this one save; the farm has to be back at none afterwards, or its next
    // ordinary save would be padded as well.
    source.SaveToFileWithPadding(path, 1);
    EXPECT_EQ(source.Padding(), 0);

    TFarm padded(nullptr);
    // The name given with the call is the one the farm ends up with, while the scenario still
    // comes from the file. The temporary name and the padding used on the way are cleared again.
    padded.LoadFromFileWithPadding(path, "Cloud Farm", 1);
    EXPECT_EQ(padded.Name(), "Cloud Farm");
    EXPECT_EQ(padded.ScenarioName(), "Base");
    EXPECT_EQ(padded.Padding(), 0);
    EXPECT_EQ(padded.TmpName(), "");
    EXPECT_TRUE(padded.Saved());

    // Without padding the padding word is read as the header: the file-type message.
    TFarm unpadded(nullptr);
    std::string error;
    try {
        unpadded.LoadFromFile(path);
    } catch (const FileError& e) {
        error = e.what();
    }
    const std::string start = TProductInfo::Name() + " cannot open ";
    // Just the start and the end of the message are compared. The file type named between them
    // depends on what the padding word happens to read as.
    EXPECT_EQ(error.substr(0, start.size()), start);
    // The length is checked first, as subtracting 7 from a shorter text would wrap round; a short
    // text is then compared whole and shown in the failure.
    EXPECT_EQ(error.size() >= 7 ? error.substr(error.size() - 7) : error, " files.");
    EXPECT_FALSE(unpadded.Loading());
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);

    const std::string plain = folder / "plain.vdnd";
    source.SaveToZipFile2(plain);
    // The opposite mismatch: padding is expected but the file has none. A failed load has to undo
    // the padding, the temporary name, the loading state and the read version just as a good one
    // does.
    TFarm wrongPadding(nullptr);
    EXPECT_THROW(wrongPadding.LoadFromFileWithPadding(plain, "Cloud Farm", 1), FileError);
    EXPECT_EQ(wrongPadding.Padding(), 0);
    EXPECT_EQ(wrongPadding.TmpName(), "");
    EXPECT_FALSE(wrongPadding.Loading());
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
}

TEST(FarmFile, TaggedHeaderVersionsAndFileTypes) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillFarm(source);
    // The version does not decide whether a tagged file opens, as older and newer ones both do
    // here. The file type does, and its message names the other product's files. An empty `error`
    // stands for a file that opens.
    const struct {
        const char* label;
        std::int16_t version;
        std::int32_t fileCode;
        std::string error;
    } rows[] = {
        {"current", 8002, 17, ""},
        {"newer tagged file opens", 8003, 17, ""},
        {"older tagged file opens", 6500, 17, ""},
        {"another product", 8002, 99,
         TProductInfo::Name() + " cannot open " + TProductInfo::FileTypeName(99) + " files."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const std::string path =
            folder.write("Hill.vdnd", taggedFile(source, row.version, row.fileCode));
        TFarmData root(nullptr);
        std::string error;
        try {
            EXPECT_EQ(OpenFarmFile(root, path).Name(), "Hill");
        } catch (const FileError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(root.Farms().Count(), row.error.empty() ? 1 : 0);
        EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
    }
}

// A root with one open, edited farm that failed opens must leave alone.
class RootWithOtherFarm {
public:
    RootWithOtherFarm() : m_other(*m_root.AddFarm()) {
        fillFarm(m_other);
        m_other.SetName("Other");
        // Taken last, once the farm has its final name, as this text is what each failed open is
        // measured against.
        m_before = m_other.ToJSON();
    }

    // Opening a bad file: the error is the file error, the new farm is closed, and the other
    // farm is still current and unchanged.
    void expectFailedOpen(const std::string& path) {
        EXPECT_THROW(OpenFarmFile(m_root, path), FileError);
        // An ASSERT leaves this helper only, so the calling test goes on; one that wants to stop
        // has to ask for the failure itself.
        ASSERT_EQ(m_root.Farms().Count(), 1);
        EXPECT_EQ(m_root.Farms().GetFarm(0), &m_other);
        EXPECT_EQ(m_root.Current(), &m_other);
        // The farm was edited and never saved. A failed open must not mark it saved, or the edits
        // could be lost without a question.
        EXPECT_FALSE(m_other.Saved());
        EXPECT_FALSE(m_other.Loading());
        EXPECT_FALSE(m_other.Suspended());
        EXPECT_EQ(m_other.ToJSON(), m_before);
        // The open reads the version of the file it is given into shared state, which has to be
        // put back on failure too.
        EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
    }

private:
    // The order matters: m_other is a reference to a farm that m_root adds, so the root has to be
    // built first.
    TFarmData m_root{nullptr};
    TFarm& m_other;
    std::string m_before;
};

TEST(FarmFile, FilesThatAreNoFarmCloseOnlyTheirFarm) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm xml(nullptr);
    // The rows range from no bytes at all to files that begin like a real one: a zip signature
    // with zeros behind it, and a version word with nothing usable after it. The lengths are given
    // outright, so the strings hold exactly the bytes meant.
    const struct {
        const char* label;
        std::string bytes;
    } rows[] = {
        {"empty", ""},
        {"XML form", xml.ToXML("Farm")},
        {"text", "not a farm at all"},
        {"zip signature only", std::string("PK\x03\x04", 4) + std::string(40, '\0')},
        {"legacy version too old", std::string("\x6F\x17", 2) + std::string(20, '\0')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // A new root for each row, so that a farm left behind by one row cannot be blamed on the
        // next.
        RootWithOtherFarm root;
        root.expectFailedOpen(folder.write("bad.vdnd", row.bytes));
    }
}

TEST(FarmFile, ACalendarFarOutsideTheYearsOfFarmingIsAFileError) {
    ScratchSettings settings;
    ScratchFolder folder;
    // Read as year times 100 plus month, these are June 2500, December 1899 and a month 13 of
    // 2020: too late, too early, and no month at all.
    for (const std::int32_t start : {250006, 189912, 202013}) {
        for (const SaveForm& form : saveForms()) {
            SCOPED_TRACE(std::to_string(start) + " " + form.name);
            TFarm source(nullptr);
            source.FarmCal()->Run()->SetStart1Code(start);
            const std::string path = folder / form.fileName;
            form.save(source, path);
            RootWithOtherFarm root;
            root.expectFailedOpen(path);
        }
    }
}

// A list given twice hides the items of its first reading; a reference read between the two
// is bound again by its index to the item that replaced it, and the purge that ends the read
// frees nothing that is still named. An index the second reading does not hold is a file error
// naming the reference.
TEST(FarmFile, AReferenceToAListGivenTwiceFollowsItsSecondReading) {
    ScratchSettings settings;
    ScratchFolder folder;
    // The crop names its feed by index, counted from 0, so 1 means the second feed of the list.
    const std::string crop = R"("plan":{"blocks":{"pastoral":[{"crops":[{"feed":1}]}]}})";
    {
        TFarmData root(nullptr);
        // When the crop is read, index 1 is "A2". The second list then replaces the first, and the
        // same index has to lead to "B2".
        TFarm& farm = OpenFarmFile(
            root, folder.write("twice.json", R"({"feeds":[{"name":"A"},{"name":"A2"}],)" + crop +
                                                 R"(,"feeds":[{"name":"B"},{"name":"B2"}]})"));
        TPastoralBlockList& blocks = farm.Plan()->Blocks().PastoralList();
        ASSERT_EQ(blocks.Count(), 1);
        TCropList& crops = blocks.GetBlock(0)->Crops();
        ASSERT_EQ(crops.Count(), 1);
        ASSERT_NE(crops.GetCrop(0)->Feed(), nullptr);
        // A non-null pointer is not enough: the feed has to be one that the farm's list now holds,
        // and not an item of the replaced reading.
        ASSERT_GE(farm.Feeds().IndexOf(crops.GetCrop(0)->Feed()), 0);
        EXPECT_EQ(crops.GetCrop(0)->Feed()->Name(), "B2");
        EXPECT_NE(farm.ToJSON().find(R"x("feed": "1 (B2)")x"), std::string::npos);
    }
    RootWithOtherFarm root;
    // The second list has one feed, so index 1 was good when it was read and is not at the end.
    const std::string shorter =
        folder.write("shorter.json", R"({"feeds":[{"name":"A"},{"name":"A2"}],)" + crop +
                                         R"(,"feeds":[{"name":"B"}]})");
    root.expectFailedOpen(shorter);
    // Opened once more in an empty root to read the message, because expectFailedOpen checks the
    // type of the error alone. The message gives the path to the reference, counting items from 0.
    TFarmData plain(nullptr);
    try {
        OpenFarmFile(plain, shorter);
        ADD_FAILURE() << "opened";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The file refers to an object it does not hold, at "
                  "\"plan.blocks.pastoral[0].crops[0].feed\".");
    }
}

// A value out of its field's range is named with where it lies, in every form; only a file that
// ends early is "cut short" (before, all of these were reported as cut short).
TEST(FarmFile, AValueOutOfRangeIsNamedWhereItLiesAndOnlyAShortFileIsCutShort) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    source.FarmCal()->Run()->SetStart1Code(201906);
    source.LoadDefaultLibraries();
    auto& block = *static_cast<TPastoralBlock*>(source.Plan()->Blocks().PastoralList().AddItem());
    block.SetName("North");
    TCrop& crop = *static_cast<TCrop*>(block.Crops().AddItem());
    crop.SetDate1(EncodeDate(2019, 9, 1));
    // A day number far beyond the year 9999. The tagged file stores it as it stands, so it is the
    // reader that has to find it.
    crop.SetDate2(1e300);
    const std::string tagged = folder / "crop.vdnd";
    source.SaveToZipFile2(tagged);
    // The JSON of a new farm; its first half breaks off in the middle and makes the file that is
    // truly cut short.
    const std::string json = TFarm(nullptr).ToJSON();
    // In the event row an empty mob and an empty event stand ahead of the faulty one, so the place
    // has to read mobs[1] and events[1]. A reader that lost count and reported 0 would be found
    // out.
    const struct {
        const char* name;
        std::string path;
        std::string reason;
    } cases[] = {
        {"crop date", tagged,
         "The file holds a crop date out of range (\"date2\": day 1e+300; days of the years 1 to "
         "9999 only) at \"plan.blocks.pastoral[0].crops[0]\"."},
        {"event without its kind",
         folder.write("event.json",
                      R"({"plan":{"enterprises":[{"mobs":[{},{"events":[{},{"Content":{}}]}]}]}})"),
         "The file holds an event without \"EventType\" as its first key at "
         "\"plan.enterprises[0].mobs[1].events[1]\"."},
        {"cut short", folder.write("cut.json", json.substr(0, json.size() / 2)),
         "the file ends too soon; it is cut short."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFarmData root(nullptr);
        try {
            OpenFarmFile(root, c.path);
            ADD_FAILURE() << "opened";
        } catch (const FileError& error) {
            EXPECT_EQ(FarmOpenFailureReason(error), c.reason);
        }
        EXPECT_EQ(root.Farms().Count(), 0);
    }
}

// A value of another type than its reader takes refuses the file whole, naming the key and the
// type: read on, a list given a scalar would take the keys after it (the blocks) as its items.
// Numbers narrowed to 16 or 8 bits are refused outside their range the same way.
TEST(FarmFile, AValueOfTheWrongTypeRefusesTheWholeFile) {
    ScratchSettings settings;
    ScratchFolder folder;
    const std::string blocks = R"("blocks":{"pastoral":[{"name":"North"}]})";
    // `farm` is put behind the name in a farm object, `key` is the full path of the value at fault
    // and `expected` the words for what belongs there. Together they make the message, such as:
    // The key "maxConc" should hold a number.
    const struct {
        const char* name;
        std::string farm;
        std::string key;
        std::string expected;
    } cases[] = {
        {"scalar for a list", R"("plan":{"qA":{"exceptions":"s"},)" + blocks + "}",
         "plan.qA.exceptions", "a list"},
        {"scalar for an object", R"("plan":{"qA":5,)" + blocks + "}", "plan.qA",
         "an object or a list"},
        {"list for the plan", R"("plan":[{"name":"A"}])", "plan", "an object"},
        {"list for an object", R"("cal":[1],"name":"Hill")", "cal", "an object"},
        {"list for a number", R"("maxConc":[60])", "maxConc", "a number"},
        {"object for a number", R"("maxConc":{"a":1})", "maxConc", "a number"},
        {"text for a number", R"("maxConc":"sixty")", "maxConc", "a number"},
        {"quoted number", R"("maxConc":"60")", "maxConc", "a number"},
        {"null for an integer", R"("farmClass":null)", "farmClass", "a number"},
        {"text for an integer", R"("farmClass":"none")", "farmClass", "a number"},
        {"text for a Boolean", R"("allowWedge":"yes")", "allowWedge", "true or false"},
        {"number for a text", R"("scenarioName":5)", "scenarioName", "a text"},
        {"object for a text", R"("scenarioName":{})", "scenarioName", "a text"},
        {"scalar item of an object list", R"("plan":{"blocks":{"pastoral":[5]}})",
         "plan.blocks.pastoral[0]", "an object"},
        {"list item of an object list", R"("plan":{"blocks":{"pastoral":[{"name":"A"},[]]}})",
         "plan.blocks.pastoral[1]", "an object"},
        {"nested key of an item", R"("plan":{"blocks":{"pastoral":[{"name":"A","area":[]}]}})",
         "plan.blocks.pastoral[0].area", "a number"},
        {"object item of a value list", R"("plan":{"qA":{"exceptions":["a",{}]}})",
         "plan.qA.exceptions[1]", "a single value"},
        {"scalar item of the mob list", R"("plan":{"enterprises":[{"mobs":[5]}]})",
         "plan.enterprises[0].mobs[0]", "an object"},
        {"nested key of a mob", R"("plan":{"enterprises":[{"mobs":[{"name":5}]}]})",
         "plan.enterprises[0].mobs[0].name", "a text"},
        {"scalar item of an event list",
         R"("plan":{"enterprises":[{"mobs":[{"name":"a","events":[5]}]}]})",
         "plan.enterprises[0].mobs[0].events[0]", "an object"},
        {"list item of an event list",
         R"("plan":{"enterprises":[{"mobs":[{"name":"a","events":[{"EventType":"Initial"},[]]}]}]})",
         "plan.enterprises[0].mobs[0].events[1]", "an object"},
        {"nested key of an event",
         R"("plan":{"enterprises":[{"mobs":[{"name":"a","events":[{"EventType":"Initial",)"
         R"("Content":{"number":"x"}}]}]}]})",
         "plan.enterprises[0].mobs[0].events[0].Content.number", "a number"},
        {"cover date beyond a 16-bit day", R"("plan":{"covers":[{"date":"2079-06-05"}]})",
         "plan.covers[0].date", "a date from 1899-12-30 to 2079-06-04"},
        {"cover date before day 0", R"("plan":{"covers":[{"date":"1899-12-29"}]})",
         "plan.covers[0].date", "a date from 1899-12-30 to 2079-06-04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.write("typed.json", "{\"name\":\"Hill\"," + c.farm + "}");
        // Each file is opened twice: here to see that the other farm is left alone, and below in
        // an empty root to compare the text of the message.
        RootWithOtherFarm root;
        root.expectFailedOpen(path);
        TFarmData plain(nullptr);
        try {
            OpenFarmFile(plain, path);
            ADD_FAILURE() << "opened";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The key \"" + c.key + "\" should hold " + c.expected + ".");
        }
    }
    // The same farm with values of the right types opens, blocks and all.
    TFarmData root(nullptr);
    // The cover date here is the last one accepted. Counted from 1899-12-30 it is day 65535, the
    // largest that fits 16 bits without a sign; the day after, 65536, is among the refused rows.
    TFarm& farm = OpenFarmFile(
        root,
        folder.write("right.json", R"({"name":"Hill","maxConc":60,"farmClass":0,"allowWedge":true,)"
                                   R"("scenarioName":"A","plan":{"qA":{"exceptions":["a"]},)" +
                                       blocks + R"(,"covers":[{"date":"2079-06-04"}]}})"));
    EXPECT_EQ(farm.Plan()->Blocks().PastoralList().Count(), 1);
    EXPECT_EQ(farm.MaxConc(), 60.0f);
}

// A small file of a long run made every mob and block allocate results for up to 100 years (a
// file of 158 bytes took 765 MB under /KM): a run longer than a farm runs is refused in every form.
TEST(FarmFile, ARunLongerThanAFarmRunsIsRefused) {
    ScratchSettings settings;
    ScratchFolder folder;
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        // The longest run allowed, the first one beyond it, and one far beyond. The limit itself
        // still has to open, with its 240 months intact.
        for (const std::int32_t months : {240, 241, 1200}) {
            SCOPED_TRACE(months);
            TFarm source(nullptr);
            source.FarmCal()->Run()->SetCount(months);
            const std::string path = folder / form.fileName;
            form.save(source, path);
            TFarmData root(nullptr);
            if (months == 240) {
                EXPECT_EQ(OpenFarmFile(root, path).FarmCal()->Run()->Count(), 240);
                continue;
            }
            try {
                OpenFarmFile(root, path);
                ADD_FAILURE() << "opened";
            } catch (const FileError& e) {
                EXPECT_EQ(std::string(e.what()), "The run range of " + std::to_string(months) +
                                                     " months is longer than 240 months, the "
                                                     "longest a farm runs.");
            }
            EXPECT_EQ(root.Farms().Count(), 0);
        }
    }
}

TEST(FarmFile, TheRootCalendarFollowsAFarmOnceItIsRead) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    source.FarmCal()->Run()->SetStart1Code(201807);
    const std::string path = folder / "Hill.vdnd";
    source.SaveToZipFile2(path);
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    // The file is read into a farm that already belongs to the root, without OpenFarmFile. No one
    // calls UpdateCalendar, so the root has to take up the new start month from the load itself.
    farm.LoadFromFile(path);
    EXPECT_EQ(root.Cal().Run()->Start1Code(), 201807);
}

TEST(FarmFile, EveryTruncationOfASavedFarmClosesOnlyThatFarm) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    fillFarm(source);
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        const std::string whole = folder / form.fileName;
        form.save(source, whole);
        const std::string bytes = fileText(whole);
        // Cutting only the line end after the closing brace leaves a whole JSON farm.
        const std::size_t complete = bytes.find_last_not_of("\r\n") + 1;
        // Makes sure that there is something to cut; with an almost empty file the loop below
        // would pass having tried next to nothing.
        ASSERT_GT(complete, 100u);
        // Every cut of a small file; of a large one the first and last 64 and every seventh.
        const bool large = complete > 4000;
        // One root serves all cuts of a form, so a farm left behind by one cut shows as a wrong
        // count in the same step.
        RootWithOtherFarm root;
        for (std::size_t length = 0; length < complete; ++length) {
            // For a body of 10,000 bytes this tries the lengths 0 to 63, then the multiples of 7,
            // then 9936 to 9999. The ends are tried in full because headers and closing parts lie
            // there.
            if (large && length >= 64 && length + 64 < complete && length % 7 != 0) continue;
            SCOPED_TRACE(length);
            // The cut file has the same name for each form, JSON included, so the reader has to go
            // by the content.
            root.expectFailedOpen(folder.write("cut.vdnd", bytes.substr(0, length)));
            // Ends at the first length that fails; the traces name the form and the length, and
            // the cuts after it would mostly repeat the same failure.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(FarmFile, AFailedLoadStillResumesChangeNotification) {
    ScratchSettings settings;
    ScratchFolder folder;
    const std::string path = folder.write("bad.vdnd", "not a farm at all");
    TFarm farm(nullptr);
    EXPECT_THROW(farm.LoadFromFile(path), FileError);
    // Loading suspends the farm's change notices. Left suspended after a failure, the farm would
    // take later edits without telling its root.
    EXPECT_FALSE(farm.Suspended());
    EXPECT_FALSE(farm.Loading());
    EXPECT_EQ(ReadFileVersion(), CurrentFileVersion);
}

TEST(FarmFile, FilesOfFaultyBuildsWarnOnOpening) {
    ScratchSettings settings("[GENERAL]\nhelpdeskline=the helpdesk at 0800 111 222\n");
    ScratchFolder folder;
    // Builds the text expected for one build. The words after "please call" are the helpdesk line
    // from the settings above.
    const auto warning = [](const std::string& build) {
        return "Warning - this farm was last saved by Verdane Dairy build " + build +
               ". This version contained a problem which may have affected your crops and "
               "feeding. \r\rYou may want to check that the correct supplements appear in the "
               "performance screen. \r\rIf you need any help please call the helpdesk at 0800 "
               "111 222. Thanks.";
    };
    const struct {
        const char* savedBy;
        bool warns;
    } rows[] = {{"6.3.53", true},  {"6.3.55.2", true}, {"6.3.60.14", true}, {"6.3.52.9", false},
                {"6.3.61", false}, {"6.3.5", false},   {"8.0.2.11", false}, {"", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.savedBy);
        TFarm source(nullptr);
        source.SetSavedBy(row.savedBy);
        const std::string path = folder / "Hill.vdnd";
        source.SaveToZipFile2(path);
        std::vector<std::string> shown;
        // Collects the warnings in place of showing them. It is declared after `shown`, so it is
        // gone before the list that it writes to.
        const WarningHandler handler([&shown](const std::string& text) { shown.push_back(text); });
        TFarmData root(nullptr);
        OpenFarmFile(root, path);
        EXPECT_EQ(shown, row.warns ? std::vector<std::string>{warning(row.savedBy)}
                                   : std::vector<std::string>{});
    }
    // Without a helpdesk line the warning names none.
    const ScratchSettings noHelpdesk;
    std::vector<std::string> shown;
    const WarningHandler handler([&shown](const std::string& text) { shown.push_back(text); });
    TFarmData root(nullptr);
    // This is the file left by the last row above, saved by no named build. It opens quietly, so
    // the single warning counted below belongs to the faulty file.
    OpenFarmFile(root, folder / "Hill.vdnd");
    TFarm source(nullptr);
    source.SetSavedBy("6.3.53");
    source.SaveToZipFile2(folder / "Faulty.vdnd");
    OpenFarmFile(root, folder / "Faulty.vdnd");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].find("helpdesk"), std::string::npos);
    // Without a helpdesk line the text stops after the advice, with no closing request to call.
    EXPECT_TRUE(shown[0].ends_with("appear in the performance screen.")) << shown[0];
}

TEST(FarmFile, JSONHoldsTheFirstPlanAsOneObject) {
    TFarm farm(nullptr);
    farm.Plan()->SetScheduleIndex(1);
    // The second plan is there to be left out: the JSON form holds one plan, and it must be the
    // first.
    static_cast<TPlan*>(farm.Plans().AddItem())->SetScheduleIndex(2);
    const nlohmann::json json = nlohmann::json::parse(farm.ToJSON());
    ASSERT_TRUE(json["plan"].is_object());
    EXPECT_EQ(json["plan"]["scheduleIndex"], 1);

    TFarm copy(nullptr);
    MemoryStream s(farm.ToJSON());
    // A new farm already has a plan. Reading has to replace it and not add to it, hence the count
    // of one.
    copy.ReadJSON(s);
    ASSERT_EQ(copy.Plans().Count(), 1);
    EXPECT_EQ(copy.Plan()->ScheduleIndex(), 1);

    // An empty list gets its plan first.
    TFarm empty(nullptr);
    // Writing a farm without plans adds one to the farm itself, not just to the text, as the count
    // afterwards shows.
    empty.Plans().ClearWithoutUndo();
    EXPECT_TRUE(nlohmann::json::parse(empty.ToJSON())["plan"].is_object());
    EXPECT_EQ(empty.Plans().Count(), 1);
}

TEST(FarmFile, PlansReadFromTheTaggedAndJSONFormsAreUnlocked) {
    ScratchSettings settings;
    ScratchFolder folder;
    for (const SaveForm& form : saveForms()) {
        SCOPED_TRACE(form.name);
        TFarm source(nullptr);
        // The lock is set before the save, so that a reader which simply kept the stored value
        // would fail.
        source.Plan()->SetLocked(true);
        const std::string path = folder / form.fileName;
        form.save(source, path);
        TFarmData root(nullptr);
        EXPECT_FALSE(OpenFarmFile(root, path).Plan()->Locked());
    }
}

// A root with one farm of `plans` plans told apart by their schedule index 1, 2, ...
TFarm& farmOfPlans(TFarmData& root, int plans, const std::string& scenario = "") {
    TFarm& farm = *root.AddFarm();
    farm.SetScenarioName(scenario);
    farm.SetFileName("Hill.vdnd");
    farm.SetFileNameWithPath("/farms/Hill.vdnd");
    farm.General().SetLastUsedFileName("/farms/Hill Jun0210.vdnd");
    farm.Plan()->SetScheduleIndex(1);
    for (int i = 2; i <= plans; ++i)
        static_cast<TPlan*>(farm.Plans().AddItem())->SetScheduleIndex(i);
    // Comes last, because the setters above mark the farm as changed. farmsOf then expects unsaved
    // farms, and that has to be the work of the split.
    farm.SetSaved(true);
    return farm;
}

// What a test needs to know of a farm after a split: its scenario, which plan it got, told by the
// schedule index, and whether it counts as converted.
struct SplitFarm {
    std::string scenario;
    std::int32_t plan;
    bool converted;
};

std::vector<SplitFarm> farmsOf(TFarmData& root) {
    std::vector<SplitFarm> farms;
    for (int i = 0; i < root.Farms().Count(); ++i) {
        TFarm& farm = *root.Farms().GetFarm(i);
        // Checked here for every farm of every split: one plan each, and not saved, since the new
        // division is in memory and not yet in a file.
        EXPECT_EQ(farm.Plans().Count(), 1);
        EXPECT_FALSE(farm.Saved());
        farms.push_back({farm.ScenarioName(), farm.Plan()->ScheduleIndex(), farm.Converted()});
    }
    return farms;
}

// Needed by EXPECT_EQ to compare whole lists of farms; the output operator below lets a failure
// show the values instead of raw bytes.
bool operator==(const SplitFarm& a, const SplitFarm& b) {
    return a.scenario == b.scenario && a.plan == b.plan && a.converted == b.converted;
}

std::ostream& operator<<(std::ostream& out, const SplitFarm& f) {
    return out << "{" << f.scenario << ", " << f.plan << ", " << f.converted << "}";
}

TEST(FarmFile, SplitPlansMakesAnActualAndAPlanFarm) {
    ScratchSettings settings;
    TFarmData root(nullptr);
    TFarm& original = farmOfPlans(root, 2);
    std::vector<std::string> shown;
    const WarningHandler handler([&shown](const std::string& text) { shown.push_back(text); });
    EXPECT_TRUE(SplitPlans(root, true));
    // Of two plans the second becomes the Actual farm and is put first, while the first stays in
    // the original farm as the Plan. Only the farm that kept the first plan counts as converted.
    EXPECT_EQ(farmsOf(root), (std::vector<SplitFarm>{{"Actual", 2, false}, {"Plan", 1, true}}));
    TFarm& actual = *root.Farms().GetFarm(0);
    EXPECT_EQ(root.Current(), &actual);
    EXPECT_EQ(actual.Plan()->Name(), "Farm");
    // The new Actual farm takes over the file, so a later save goes where the farm came from.
    EXPECT_EQ(actual.FileNameWithPath(), "/farms/Hill.vdnd");
    EXPECT_EQ(actual.LastUsedFileName(), "/farms/Hill Jun0210.vdnd");
    EXPECT_EQ(root.Farms().GetFarm(1), &original);
    // The original loses its file names, so that saving the Plan cannot overwrite the Actual. Its
    // last used name gets "Plan" ahead of the extension: "Hill Jun0210.vdnd" becomes "Hill
    // Jun0210Plan.vdnd".
    EXPECT_EQ(original.FileName(), "");
    EXPECT_EQ(original.FileNameWithPath(), "");
    EXPECT_EQ(original.LastUsedFileName(), "/farms/Hill Jun0210Plan.vdnd");
    EXPECT_EQ(shown,
              std::vector<std::string>{
                  "This file has been split into separate Actual and Plan files, \rbecause " +
                  TProductInfo::Name() +
                  " no longer supports having more than one model in the same file. "});
    // Nothing more to split, and nothing said.
    EXPECT_FALSE(SplitPlans(root, true));
    EXPECT_EQ(shown.size(), 1u);
}

TEST(FarmFile, SplitPlansOfThreePlansAndOfTwoFarms) {
    ScratchSettings settings;
    {
        TFarmData root(nullptr);
        farmOfPlans(root, 3);
        EXPECT_TRUE(SplitPlans(root, false));
        // With three plans the last is the Actual, the second the Actual Plan and the first, again
        // in the original farm, the Plan Plan. The new farms stand ahead of the original in the
        // order of their plans.
        EXPECT_EQ(farmsOf(root),
                  (std::vector<SplitFarm>{
                      {"Actual Plan", 2, false}, {"Actual", 3, false}, {"Plan Plan", 1, true}}));
        EXPECT_EQ(root.Current(), root.Farms().GetFarm(0));
    }
    {
        TFarmData root(nullptr);
        // The blanks round the scenario are there on purpose. The new word and a blank go in
        // front, the leading blank stays and the trailing one goes, so the result has two blanks
        // inside: "Actual  Base".
        farmOfPlans(root, 2, " Base ");
        farmOfPlans(root, 2, "High N");
        // Fetched before the split, while the second farm still has index 1. One cloud farm among
        // the two is enough for the extra lines of the message.
        TFarm& cloud = *root.Farms().GetFarm(1);
        cloud.Cloud().SetIsCloud(true);
        std::vector<std::string> shown;
        const WarningHandler handler([&shown](const std::string& text) { shown.push_back(text); });
        EXPECT_TRUE(SplitPlans(root, true));
        // Each pair takes the place of the farm it came from, so the farms of the first file stay
        // ahead of those of the second.
        EXPECT_EQ(farmsOf(root), (std::vector<SplitFarm>{{"Actual  Base", 2, false},
                                                         {"Plan  Base", 1, true},
                                                         {"Actual High N", 2, false},
                                                         {"Plan High N", 1, true}}));
        // Two farms were split but the user is told once.
        ASSERT_EQ(shown.size(), 1u);
        const std::string cloudText =
            "\r\rIn the cloud, the Actual file has been saved under Monitoring, \rand the Plan "
            "file "
            "has been saved under Plans.";
        // Compares the end of the message, as the text ahead of it is checked in the test before.
        EXPECT_EQ(shown[0].substr(shown[0].size() - cloudText.size()), cloudText);
    }
}

}  // namespace
}  // namespace verdane::test
