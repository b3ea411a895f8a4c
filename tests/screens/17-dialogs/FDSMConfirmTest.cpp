// The data-export confirmation on the standard farm System 2.
#include "screens/17-dialogs/FDSMConfirm.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "indicators/DSMInfo.h"
#include "pasture/PastureSettings.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace verdane::test {
namespace {

// The guards are declared before the root, so they are built first and are still in place while
// the farms are destroyed.
class DSMConfirm : public ::testing::Test {
protected:
    // System 2 from June of the start year, its export settings filled in.
    TFarm& system2(int startYear, std::int32_t currentMonth) {
        // Each call adds another farm to the same root, so every case starts from untouched
        // settings.
        TFarm& farm = *m_root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, startYear);
        TCalendar& calendar = *farm.FarmCal();
        // A code of 0 means no current month, and monitoring is then off as well.
        calendar.SetMonitoring(currentMonth != 0);
        calendar.SetCurrent1Code(currentMonth);
        TDSMInfo& dsm = farm.DSM();
        dsm.SetBusinessCode("B1");
        dsm.SetFarmCode("F7");
        // Season 1999 and month Dec differ from the 2021 and Mar that the dialog derives in the
        // cancel and OK tests, so a stored value that was overwritten shows at once.
        dsm.SetSeason("1999");
        dsm.SetMonth("Dec");
        return farm;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
};

TEST_F(DSMConfirm, TheSeasonAndMonthComeFromTheCurrentMonthElseTheRunStart) {
    struct Case {
        int startYear;
        std::int32_t current;
        const char* season;
        const char* month;
    };
    // A season is named by the year in which it ends and starts in June: March 2021 still belongs
    // to 2021, July 2021 already to 2022. The start year is chosen so that the current month lies
    // within the farm's run.
    const Case cases[] = {{2020, 202103, "2021", "Mar"},
                          {2021, 202107, "2022", "Jul"},
                          {2020, 202012, "2021", "Dec"},
                          {2020, 202105, "2021", "May"},
                          // No current month: June 2020, the run's first.
                          {2020, 0, "2021", "Jun"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        TFarm& farm = system2(c.startYear, c.current);
        // Makes sure the calendar took the code as given; otherwise a wrong season below could
        // come from the setup.
        ASSERT_EQ(farm.FarmCal()->Current1Code(), c.current);
        TfrmDSMConfirm dialog;
        dialog.SetIncludeMonth(true);
        dialog.SetFarm(&farm);
        EXPECT_EQ(dialog.edtBusinessCode, "B1");
        EXPECT_EQ(dialog.edtFarmCode, "F7");
        EXPECT_EQ(dialog.edtSeason, c.season);
        EXPECT_EQ(dialog.edtMonth, c.month);
    }
}

// The settings made on a day and the dialog on that day's month name one season, whatever the
// month: a file named from either carries the same season.
TEST_F(DSMConfirm, TheSettingsAndTheDialogNameOneSeasonForEveryMonth) {
    for (int month = 1; month <= 12; ++month) {
        // June to December fall in 2020 and January to May in 2021, so the twelve codes run from
        // 202006 to 202105, exactly one season.
        const std::int32_t code = (month >= 6 ? 2020 : 2021) * 100 + month;
        SCOPED_TRACE(code);
        // The clock must be overridden before the settings object is made, since that object takes
        // its season from the current date.
        const ClockOverride clock(EncodeDate(code / 100, month, 15));
        const TDSMInfo made(nullptr);
        TFarm& farm = system2(2020, code);
        TfrmDSMConfirm dialog;
        dialog.SetFarm(&farm);
        EXPECT_EQ(made.Season(), dialog.edtSeason);
        // Checked against a fixed year as well, because two equally wrong seasons would pass the
        // comparison above.
        EXPECT_EQ(made.Season(), "2021");
    }
}

TEST_F(DSMConfirm, CancelLeavesTheFarmsSettingsUnchanged) {
    TFarm& farm = system2(2020, 202103);
    TfrmDSMConfirm dialog;
    dialog.SetIncludeMonth(true);
    dialog.SetFarm(&farm);
    dialog.edtBusinessCode = "Other";
    dialog.btnCancelClick();
    EXPECT_FALSE(dialog.OK);
    const TDSMInfo& dsm = farm.DSM();
    EXPECT_EQ(dsm.BusinessCode(), "B1");
    EXPECT_EQ(dsm.FarmCode(), "F7");
    // The dialog has already derived 2021 and Mar for its own fields, so the old 1999 and Dec also
    // prove that SetFarm alone writes nothing to the farm.
    EXPECT_EQ(dsm.Season(), "1999");
    EXPECT_EQ(dsm.Month(), "Dec");
}

TEST_F(DSMConfirm, OKWritesTheFieldsAndTheMonthOnlyWhenIncluded) {
    struct Case {
        bool includeMonth;
        const char* storedMonth;
        const char* fileName;
    };
    // Without the month the farm keeps its stored Dec, even though the current month is March, and
    // the file name ends at the season and takes another first letter. The season is written in
    // both cases.
    const Case cases[] = {{true, "Mar", "f-B2-F8-2021-Mar"}, {false, "Dec", "o-B2-F8-2021"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.includeMonth);
        TFarm& farm = system2(2020, 202103);
        TfrmDSMConfirm dialog;
        dialog.SetIncludeMonth(c.includeMonth);
        EXPECT_EQ(dialog.MonthVisible(), c.includeMonth);
        dialog.SetFarm(&farm);
        dialog.edtBusinessCode = "B2";
        dialog.edtFarmCode = "F8";
        dialog.btnOKClick();
        EXPECT_TRUE(dialog.OK);
        const TDSMInfo& dsm = farm.DSM();
        EXPECT_EQ(dsm.BusinessCode(), "B2");
        EXPECT_EQ(dsm.FarmCode(), "F8");
        EXPECT_EQ(dsm.Season(), "2021");
        EXPECT_EQ(dsm.Month(), c.storedMonth);
        EXPECT_EQ(dialog.FileName(), c.fileName);
    }
}

}  // namespace
}  // namespace verdane::test
