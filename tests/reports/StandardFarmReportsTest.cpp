// The quality checks, the summary and the monthly report on the standard farms of the generator.
#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/QAIssueList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A standard farm of the season from June 2020 in a root of its own.
class StandardFarmReports : public ::testing::Test {
protected:
    TFarm& generate(int system) {
        TFarmGenerator().FillStandardFarm(m_farm, system, false, 2020);
        return m_farm;
    }

    CleanProcessState m_clean;
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

// Its other issues (sales without actual data, grazing mobs without contracts) are its own.
TEST_F(StandardFarmReports, SystemOneLacksCoverMeasurementsAndHasItsTransfersResolved) {
    const ClockOverride clock(EncodeDate(2025, 3, 1));
    generate(1);
    TCalendar& cal = *m_farm.FarmCal();
    // Monitored, with every month of the season behind the current one.
    cal.SetMonitoring(true);
    cal.SetCurrent1Code(cal.Run()->Months().Last()->Code());
    TQAIssueList& qa = m_farm.Plan()->QA();
    qa.FillIssues();
    int noCover = 0;
    for (int i = 0; i < qa.Count(); ++i) {
        const TQAIssue& issue = *qa.GetItem(i);
        SCOPED_TRACE(issue.AsString());
        const auto type = static_cast<int>(issue.IssueType());
        if (issue.IssueType() == TQAIssueType::qaNoCover) {
            ++noCover;
            EXPECT_EQ(issue.ObjectName(), m_farm.Plan()->Name());
        }
        EXPECT_FALSE(type >= 19 && type <= 21) << "balance";
        EXPECT_FALSE(type >= 35 && type <= 40) << "resolution";
    }
    EXPECT_EQ(noCover, 1);
}

TEST_F(StandardFarmReports, SystemOneEventsOfSpringAndTheHeiferCalvesBorn) {
    generate(1);
    TPlan& plan = *m_farm.Plan();
    TMonthlyReport& report = plan.MonthlyReports().Current();
    report.SetCode1(202009);
    report.SetCode2(202010);
    report.Fill(plan);
    TMonthlyReportEventList& deaths = report.Events().Deaths();
    std::vector<std::string> rows;
    for (int i = 0; i < deaths.Count(); ++i)
        rows.push_back(deaths.GetEvent(i)->Mob() + " " + deaths.GetEvent(i)->DateAsString() + " " +
                       std::to_string(deaths.GetEvent(i)->Number()));
    EXPECT_EQ(rows, (std::vector<std::string>{"Cows 16 Sep 20 2", "Cows 16 Oct 20 1"}));
    EXPECT_EQ(deaths.TotNumber(), 3);

    report.SetCode1(202007);
    report.SetCode2(202011);
    report.Fill(plan);
    TMonthlyReportEventList& births = report.Events().Births();
    std::int32_t heiferCalves = 0;
    int months = 0;
    for (int i = 0; i < births.Count(); ++i) {
        TMonthlyReportEvent& birth = *births.GetEvent(i);
        if (birth.Mob() != "Heifer Calves") continue;
        ++months;
        heiferCalves += birth.Number();
        const std::int32_t code = DateToMonthCode(static_cast<std::int32_t>(birth.Date1()));
        EXPECT_EQ(birth.Date1(), SubMonthStartDateInt(code, 0));
        EXPECT_EQ(birth.Date2(), SubMonthEndDateInt(code, 0));
    }
    EXPECT_EQ(heiferCalves, 57);
    EXPECT_GE(months, 2) << "calves born in more than one month";
}

}  // namespace
}  // namespace verdane::test
