// The farm's data-export codes, the season and month taken from the clock, and the proposed
// names of the export files.
#include "indicators/DSMInfo.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/UndoClock.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

TEST(DSMInfo, SeasonAndMonthComeFromTheDayItIsMade) {
    // A season begins on 1 June and carries the year in which it ends, so 31 May 2021 is still
    // season 2021, and the next day is already 2022.
    const struct {
        const char* name;
        int year, month, day;
        const char* season;
        const char* monthText;
    } rows[] = {{"last day of May", 2021, 5, 31, "2021", "May"},
                {"first of June", 2021, 6, 1, "2022", "Jun"},
                {"January", 2022, 1, 15, "2022", "Jan"},
                {"December", 2021, 12, 31, "2022", "Dec"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One minute before midnight, so a time of day rounded up into the next day would show at
        // the two rows around the change of season. The clock has to be set before the object is
        // made, since that is when it is read.
        const ClockOverride clock(EncodeDateTime(row.year, row.month, row.day, 23, 59, 0, 0));
        TDSMInfo info(nullptr);
        EXPECT_EQ(info.Season(), row.season);
        EXPECT_EQ(info.Month(), row.monthText);
    }
    // The month's short name is the process-wide one.
    FormatSettings settings;
    // The array counts from 0, so index 5 is June.
    settings.ShortMonthNames[5] = "juin";
    const FormatSettingsGuard format(settings);
    const ClockOverride clock(EncodeDate(2021, 6, 1));
    EXPECT_EQ(TDSMInfo(nullptr).Month(), "juin");
}

TEST(DSMInfo, FileNamesJoinTheCodesSeasonAndMonth) {
    const ClockOverride clock(EncodeDate(2021, 5, 31));
    TDSMInfo info(nullptr);
    // Empty codes keep their separators: "f-", nothing, "-", nothing, "-2021-May" gives three
    // hyphens in a row.
    EXPECT_EQ(info.FileNameF(), "f---2021-May");
    EXPECT_EQ(info.FileNameO(), "o---2021");
    // Spaces around and inside a code are kept in the name as they stand.
    info.SetBusinessCode(" B-12 ");
    info.SetFarmCode("North farm");
    EXPECT_EQ(info.FileNameF(), "f- B-12 -North farm-2021-May");
    EXPECT_EQ(info.FileNameO(), "o- B-12 -North farm-2021");
    // Values set by hand replace those taken from the clock. The month appears in the F name only;
    // the O name ends with the season.
    info.SetSeason("2019");
    info.SetMonth("Aug");
    EXPECT_EQ(info.FileNameF(), "f- B-12 -North farm-2019-Aug");
}

// Codes read from a farm file cannot choose the folder the export goes to: every name is one
// plain file name, and the stored codes stay as they were read.
TEST(DSMInfo, FileNamesFromUnsafeCodesHoldNoFolder) {
    const ClockOverride clock(EncodeDate(2021, 5, 31));
    // Each forbidden character becomes one underscore, and neighbours are not merged: "C:\Windows"
    // turns into "C__Windows". Dots are left alone, so ".." may remain, but with no separator
    // beside it, it is just part of a longer name.
    const struct {
        const char* name;
        const char* business;
        const char* farm;
        const char* fileF;
        const char* fileO;
    } rows[] = {
        {"parent folder", "../x", "a/b", "f-.._x-a_b-2021-May", "o-.._x-a_b-2021"},
        {"backslashes and a drive", "C:\\Windows", "..\\..", "f-C__Windows-.._..-2021-May",
         "o-C__Windows-.._..-2021"},
        {"control characters", "a\nb", "c\td\x7f", "f-a_b-c_d_-2021-May", "o-a_b-c_d_-2021"},
        {"reserved characters", "<a>|b?", "\"c*\"", "f-_a__b_-_c__-2021-May", "o-_a__b_-_c__-2021"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TDSMInfo info(nullptr);
        info.SetBusinessCode(row.business);
        info.SetFarmCode(row.farm);
        EXPECT_EQ(info.FileNameF(), row.fileF);
        EXPECT_EQ(info.FileNameO(), row.fileO);
        for (const std::string& name : {info.FileNameF(), info.FileNameO()})
            EXPECT_EQ(name.find_first_of("/\\:"), std::string::npos) << name;
        EXPECT_EQ(info.BusinessCode(), row.business);
        EXPECT_EQ(info.FarmCode(), row.farm);
    }
}

TEST(DSMInfo, UndoAfterClearRestoresTheCodesAndLeavesSeasonAndMonth) {
    // Starting at midday leaves room to advance the clock without leaving 1 June, so the month
    // stays "Jun" throughout.
    ClockOverride clock(EncodeDate(2021, 6, 1) + 0.5);
    ResetUndoClock();
    TFarm farm(nullptr);
    TDSMInfo& info = farm.DSM();
    info.SetBusinessCode("B1");
    info.SetFarmCode("F1");
    // The snapshot has to be taken while the codes are still set; the undo below brings back what
    // it holds.
    farm.SaveSnapshot();
    const double before = Now();
    // A hundredth of a day, about 14 minutes, puts the clearing clearly later than the snapshot.
    // The undo then aims at 0.005 of a day, halfway between the two.
    clock.Advance(0.01);
    info.Clear();
    info.SetSeason("1999");
    EXPECT_EQ(info.BusinessCode(), "");
    EXPECT_EQ(info.FarmCode(), "");
    // Clear empties the codes but does not touch the month.
    EXPECT_EQ(info.Month(), "Jun");
    farm.Undo(before + 0.005);
    EXPECT_EQ(info.BusinessCode(), "B1");
    EXPECT_EQ(info.FarmCode(), "F1");
    // The season was changed after the snapshot and is not put back, so season and month are no
    // part of what undo restores.
    EXPECT_EQ(info.Season(), "1999");
    EXPECT_EQ(info.Month(), "Jun");
}

TEST(DSMInfo, CodesAreStoredInTheTaggedJSONAndXMLFormsOnly) {
    ScratchSettings settings;
    ScratchFolder folder;
    // The save calls differ in name and arguments, so each is wrapped as a function of farm and
    // path. The last field tells whether the form carries the codes.
    const struct {
        const char* name;
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
        bool keeps;
    } forms[] = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); },
         true},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); },
         true},
        {"legacy", "Hill.brk", [](TFarm& f, const std::string& p) { f.SaveToFile(p); }, false},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        TFarm source(nullptr);
        source.SetName("Hill");
        source.DSM().SetBusinessCode("Biz 7");
        source.DSM().SetFarmCode("F-9");
        const std::string path = folder / form.fileName;
        form.save(source, path);
        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        // The legacy form still opens; the codes it does not carry simply read as empty.
        EXPECT_EQ(farm.DSM().BusinessCode(), form.keeps ? "Biz 7" : "");
        EXPECT_EQ(farm.DSM().FarmCode(), form.keeps ? "F-9" : "");
    }
    TFarm farm(nullptr);
    farm.DSM().SetBusinessCode("Biz 7");
    farm.DSM().SetFarmCode("F-9");
    const std::string xml = farm.ToXML("Farm");
    const std::size_t dsm = xml.find("<dSM>");
    const std::size_t business = xml.find("<businessCode>Biz 7</businessCode>");
    const std::size_t code = xml.find("<farmCode>F-9</farmCode>");
    ASSERT_NE(dsm, std::string::npos);
    // Comparing positions checks order and nesting together: the codes have to lie between the
    // opening and closing tags of their parent, the business code first.
    EXPECT_LT(dsm, business);
    EXPECT_LT(business, code);
    EXPECT_LT(code, xml.find("</dSM>"));
    EXPECT_NE(farm.ToJSON().find("\"businessCode\": \"Biz 7\""), std::string::npos);
}

TEST(DSMInfo, AFileWithoutTheChildLeavesTheCodesEmpty) {
    ScratchSettings settings;
    ScratchFolder folder;
    TFarm source(nullptr);
    source.SetName("Hill");
    // The file is made by cutting the child out of a real farm's JSON, so the rest stays as the
    // program writes it.
    std::string json = source.ToJSON();
    const std::size_t key = json.find("\"dSM\"");
    ASSERT_NE(key, std::string::npos) << json;
    // The child's member, up to the member that follows it.
    const std::size_t next = json.find("\r\n  \"", key);
    // Two spaces and then a quote match a member at the top level only; the child's own members
    // are indented further and are passed over. The check matters because the length below would
    // be meaningless without a following member.
    ASSERT_NE(next, std::string::npos);
    // The cut runs from the key through the comma and the line break, leaving no stray comma. The
    // next line's indentation stays, which JSON ignores.
    json.erase(key, next + 2 - key);
    const std::string path = folder / "Bare.json";
    WriteFileAtomically(path, json);
    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, path);
    EXPECT_EQ(farm.Name(), "Hill");
    EXPECT_EQ(farm.DSM().BusinessCode(), "");
    EXPECT_EQ(farm.DSM().FarmCode(), "");
}

}  // namespace
}  // namespace verdane::test
