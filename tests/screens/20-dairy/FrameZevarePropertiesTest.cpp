/*
 * Drives the two property pages that edit the shared model settings, calling their validate and
 * click handlers directly as if a user had made an entry. An accepted entry is scaled or limited
 * and stored, makes the mob results of the open farms out of date and fires the root's change
 * callback once. A refused entry leaves the setting alone and shows one message. The settings are
 * shared by all pages and farms, so the tests read them back directly as well as through the
 * fields.
 */
#include "screens/20-dairy/FrameZevareProperties.h"

#include "DairyIntakeTestSupport.h"
#include "dairy/ZevareSettings.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/notify/Notify.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Fixture that records the two visible effects of an edit: the messages shown, in m_shown, and the
// root's change notices, counted in m_changes.
class ZevareSettingsPages : public DairyIntakeTest {
protected:
    ZevareSettingsPages()
        : m_messages([this](const std::string& text) { m_shown.push_back(text); }, [] {}) {
        m_root.SetOnChange([this](TFarmData&) { ++m_changes; });
    }
    // The callback captures this fixture, and m_root is not one of its own members. Taking the
    // callback off here keeps the root from calling into a fixture that is already being
    // destroyed.
    ~ZevareSettingsPages() override { m_root.SetOnChange(nullptr); }

    // A second open farm with its own mob "Cows".
    TDairy& secondFarmCows() {
        // The farm is made on the first call only; later calls return the same mob. The cast below
        // is unchecked and relies on the generated farm having a dairy mob of that name.
        if (m_second == nullptr) {
            m_second = m_root.AddFarm();
            TFarmGenerator().FillStandardFarm(*m_second, 2, false, 2020);
        }
        return static_cast<TDairy&>(*m_second->Plan()->Enterprises().FindMobByName("Cows"));
    }
    // Reads the mob's results so that they are current.
    static bool resultsRead(TDairy& mob) {
        TMobPeriodList& list = mob.MobPeriods().AllUnits();
        // Called for its effect and not its result: asking for a month brings the list up to date,
        // after which Intact() can report true.
        list.GetMonthByCode(mob.Cal()->Display()->Start1Code(), 0);
        return list.Intact();
    }

    ZevareSettingsGuard m_zevare;
    // Declared before m_messages, whose handler appends to it. Members are destroyed in reverse
    // order, so the vector outlives the handler.
    std::vector<std::string> m_shown;
    NotifyHandler m_messages;
    // Building farms may add to this count, so tests set it to 0 just before the edit they
    // measure.
    int m_changes = 0;
    TFarm* m_second = nullptr;
};

// Looks both pages up by class name and creates them through the registry, so this also covers
// their registration.
TEST_F(ZevareSettingsPages, AreEditablePropertyPagesWithoutOutputs) {
    struct Case {
        const char* className;
        const char* title;
        std::uint32_t uid;
    };
    for (const Case& c : {Case{"TFrameZevareProperties", "Properties", 316},
                          Case{"TFrameOADProperties", "OAD Properties", 330}}) {
        SCOPED_TRACE(c.className);
        const TFrameDisplayClass* found = FindFrameDisplayClass(c.className);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->InheritsFrom(TFrameProperties::Class()));
        std::unique_ptr<TFrameDisplay> page = found->Create();
        page->SetSelObject(&cows());
        EXPECT_EQ(page->Title().PageName(), c.title);
        EXPECT_EQ(page->Title().UID, c.uid);
        EXPECT_TRUE(page->Editable);
        EXPECT_FALSE(page->ImageOutputsEnabled());
        EXPECT_FALSE(page->TextOutputsEnabled());
    }
    TFrameZevareProperties page;
    EXPECT_EQ(page.HelpPage(), "zevareproperties");
}

TEST_F(ZevareSettingsPages, FieldsShowTheSettingsWithTheirScalings) {
    TFrameZevareProperties page;
    page.SetSelObject(&cows());
    // A count of 0 is shown as an empty field, as is a lactation day override of 0. The end of the
    // test sets both to real values and expects the numbers.
    ZevareSettings().ZevareRuns = 0;
    page.Refresh();
    struct Case {
        const char* name;
        // A reference, so the table can be set up once and each text is read from the page at the
        // time of the check.
        const PropertyField& field;
        const char* caption;
        const char* text;
        const char* suffix;
    };
    // Some texts are scaled from the stored value: the colostrum factor 0.7 shows as 70.0 percent,
    // and an A0 of 2e10 shows as 2.00. The two autumn yield fields show one setting with different
    // decimals.
    const Case cases[] = {
        {"precision", page.edtPrecision(), "Solver Precision", "1.000", "MJ"},
        {"min allowance", page.edtMinAllow(), "Min. Allowance", "0.100", "kgDM"},
        {"max allowance", page.edtMaxAllow(), "Max. Allowance", "1000", "kgDM"},
        {"runs", page.edtRuns(), "Zevare Runs", "", ""},
        {"min BWG", page.edtMinBWG(), "Minimum BWG", "-0.50", "kg/d"},
        {"min BCS", page.edtMinBCS(), "Minimum BCS", "3.50", ""},
        {"autumn BCS", page.edtAutBCS(), "Autumn Calving BCS Adj.", "0.50", ""},
        {"autumn yield adj", page.edtAutYld(), "Autumn Calving Yield Adj.", "-20.00", ""},
        {"autumn yield factor", page.edtAutYield(), "Autumn Yield Factor", "-20", ""},
        {"timestep", page.edtDays(), "Timestep (days)", "4", ""},
        {"bins", page.edtBinCount(), "Target Bin Count", "30", ""},
        {"slope", page.edtPastureSlope(), "Pasture Slope", "0.000250", ""},
        {"intercept", page.edtPastureIntercept(), "Pasture Intercept", "1.50", ""},
        {"colostrum", page.edtColostrum(), "Colostrum Prod. Factor", "70.0", "%"},
        {"BCS min lwt", page.edtBCSMinLwt(), "Min Lwt for BCS equation", "350", "kg"},
        {"A0", page.edtA0(), "A0 Coeff (x 10\u00b9\u00ba)", "2.00", ""},
        {"A", page.edtGrowthA(), "A", "1.200", ""},
        {"B", page.edtGrowthB(), "B", "-1.300", ""},
        {"C", page.edtGrowthC(), "C", "0.969", ""},
        {"lact day", page.edtLactDayOverride(), "Lact Day Override", "", ""},
        {"tolerance", page.edtTolerance(), "Tolerance", "100", "kgDM/ha"},
        {"max", page.edtMaxIterations(), "Max", "3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field.Caption, c.caption);
        EXPECT_EQ(c.field.Text, c.text);
        EXPECT_EQ(c.field.Suffix, c.suffix);
    }
    EXPECT_EQ(page.edtOptimiser().Text, "False Position");
    EXPECT_EQ(page.edtResidual().Text, "Adjust BCS");
    EXPECT_TRUE(page.edtRuns().ReadOnly);
    EXPECT_TRUE(page.edtSubstitution().Checked);
    EXPECT_TRUE(page.edtExcludeNetZero().Checked);
    EXPECT_TRUE(page.edtNewKgMethod().Checked);
    EXPECT_TRUE(page.cbxAdjustNovember().Checked);
    for (const PropertyField& field : page.Coefficients()) EXPECT_FALSE(field.Visible);

    ZevareSettings().ZevareRuns = 42;
    ZevareSettings().LactDayOverride = 120;
    page.Refresh();
    EXPECT_EQ(page.edtRuns().Text, "42");
    EXPECT_EQ(page.edtLactDayOverride().Text, "120");
}

// Only a count of 1 takes the singular; 0 is worded like 3.
TEST_F(ZevareSettingsPages, LastRunLabelCountsIterations) {
    TFrameZevareProperties page;
    for (const auto& [runs, text] :
         {std::pair{1, "Last run = 1 iteration"}, std::pair{3, "Last run = 3 iterations"},
          std::pair{0, "Last run = 0 iterations"}}) {
        pastureSettings().LastRunIterations = runs;
        page.SetSelObject(&cows());
        page.Refresh();
        EXPECT_EQ(page.lblLastRun().Text, text);
    }
}

// Covers entries that are accepted, including those changed on the way in: percentages are
// divided, fractions cut off and values out of range limited.
TEST_F(ZevareSettingsPages, EditsStoreTheScaledValues) {
    TFrameZevareProperties page;
    page.SetSelObject(&cows());
    page.edtColostrumValidate(50);
    EXPECT_FLOAT_EQ(ZevareSettings().ColostrumFactor, 0.5f);
    page.edtA0Validate(3);
    EXPECT_FLOAT_EQ(ZevareSettings().A0Coeff, 3e10f);
    EXPECT_EQ(page.edtA0().Text, "3.00");
    // Too low a timestep or bin count is raised to 1 without a message, unlike the refused entries
    // of the next test.
    page.edtDaysValidate(0);
    EXPECT_EQ(ZevareSettings().TimestepDays, 1);
    page.edtBinCountValidate(-4);
    EXPECT_EQ(ZevareSettings().TargetBinCount, 1);
    // The fraction is cut off, not rounded: 412.8 becomes 412 and not 413. The tolerance below
    // behaves alike, 150.7 becoming 150.
    page.edtBCSMinLwtValidate(412.8f);
    EXPECT_FLOAT_EQ(ZevareSettings().BCSMinLwt, 412.0f);
    // One edit must update both fields that show this setting, without a Refresh() in between.
    page.edtAutYieldValidate(-12);
    EXPECT_EQ(page.edtAutYld().Text, "-12.00");
    EXPECT_EQ(page.edtAutYield().Text, "-12");
    page.edtOptimiserValidate(0);
    EXPECT_EQ(ZevareSettings().SolverMethod, 0);
    // The entry 5 lies beyond the choices and ends as 1.
    page.edtResidualValidate(5);
    EXPECT_EQ(ZevareSettings().ResidualEnergy, 1);
    page.edtToleranceValidate(150.7f);
    EXPECT_EQ(pastureSettings().SustainableTolerance, 150);
    page.cbxAdjustNovemberClick(false);
    EXPECT_FALSE(pastureSettings().AdjustNovemberGrowth);
    EXPECT_TRUE(m_shown.empty());
}

// Each refused entry must leave the old value, show exactly one message and fire no change.
TEST_F(ZevareSettingsPages, EntriesTheModelCannotWorkWithAreRefused) {
    struct Case {
        const char* name;
        std::function<void(TFrameZevareProperties&)> edit;
        std::function<bool()> kept;
    };
    // The two allowances are checked against each other: a minimum of 2000 exceeds the maximum of
    // 1000, and a maximum of 0.05 is below the minimum of 0.1. Half an iteration is refused too,
    // and not raised to 1 as a timestep of 0 is.
    const Case cases[] = {
        {"min allowance above max", [](auto& p) { p.edtMinAllowValidate(2000); },
         [] { return ZevareSettings().MinAllow == 0.1f; }},
        {"min allowance 0", [](auto& p) { p.edtMinAllowValidate(0); },
         [] { return ZevareSettings().MinAllow == 0.1f; }},
        {"max allowance below min", [](auto& p) { p.edtMaxAllowValidate(0.05f); },
         [] { return ZevareSettings().MaxAllow == 1000.0f; }},
        {"precision 0", [](auto& p) { p.edtPrecisionValidate(0); },
         [] { return ZevareSettings().SolverPrecision == 1.0f; }},
        {"max iterations 0", [](auto& p) { p.edtMaxIterationsValidate(0.5f); },
         [] { return pastureSettings().MaxIterations == 3; }},
        {"negative lact day", [](auto& p) { p.edtLactDayOverrideValidate(-1); },
         [] { return ZevareSettings().LactDayOverride == 0; }},
        {"negative tolerance", [](auto& p) { p.edtToleranceValidate(-1); },
         [] { return pastureSettings().SustainableTolerance == 100; }},
    };
    TFrameZevareProperties page;
    page.SetSelObject(&cows());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the counts below belong to this edit alone.
        m_shown.clear();
        m_changes = 0;
        c.edit(page);
        EXPECT_TRUE(c.kept());
        ASSERT_EQ(m_shown.size(), 1u);
        EXPECT_EQ(m_changes, 0);
    }
    // After the refusals the field shows the stored minimum again and not the last entry.
    EXPECT_EQ(page.edtMinAllow().Text, "0.100");
}

// Edits one setting at a time from either page and expects the results of both farms to be out of
// date, although the pages show a mob of the first farm only.
TEST_F(ZevareSettingsPages, AChangeRecomputesEveryOpenFarmAndFiresTheRootsChange) {
    TDairy& other = secondFarmCows();
    struct Case {
        const char* name;
        std::function<void(TFrameZevareProperties&, TFrameOADProperties&)> edit;
    };
    const Case cases[] = {
        {"solver precision", [](auto& p, auto&) { p.edtPrecisionValidate(0.5f); }},
        {"pasture slope", [](auto& p, auto&) { p.edtPastureSlopeValidate(0.0003f); }},
        {"colostrum", [](auto& p, auto&) { p.edtColostrumValidate(60); }},
        {"once-a-day scaler", [](auto&, auto& o) { o.cbxOADScaleClick(false); }},
        {"once-a-day intake", [](auto&, auto& o) { o.edtOADIntakeValidate(95); }},
    };
    TFrameZevareProperties page;
    TFrameOADProperties oad;
    page.SetSelObject(&cows());
    oad.SetSelObject(&cows());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists must be current before each edit, or finding them out of date afterwards
        // would prove nothing. The previous case has left them stale, so they are read again every
        // time round.
        ASSERT_TRUE(resultsRead(cows()));
        ASSERT_TRUE(resultsRead(other));
        m_changes = 0;
        c.edit(page, oad);
        EXPECT_FALSE(cows().MobPeriods().AllUnits().Intact());
        EXPECT_FALSE(other.MobPeriods().AllUnits().Intact());
        // One notice for the edit, not one for each farm.
        EXPECT_EQ(m_changes, 1);
    }
}

// Moves settings on both pages away from their defaults, then checks the values after the reset,
// including several that were not edited.
TEST_F(ZevareSettingsPages, SettingsReturnToTheirDefaultsAtTheReset) {
    TFrameZevareProperties page;
    TFrameOADProperties oad;
    page.SetSelObject(&cows());
    oad.SetSelObject(&cows());
    page.edtPrecisionValidate(0.25f);
    page.edtGrowthAValidate(2);
    page.edtExcludeNetZeroClick(false);
    page.edtToleranceValidate(50);
    oad.cbxTADAllowanceClick(false);
    oad.edtOADEfficValidate(10);
    // Two calls are needed because the settings live in two places: the tolerance edited above
    // belongs to the pasture settings, the others to the first set.
    ResetZevareState();
    resetPastureSettings();
    const TZevareSettings& zevare = ZevareSettings();
    EXPECT_EQ(zevare.SolverPrecision, 1.0f);
    EXPECT_EQ(zevare.GrowthA, 1.2f);
    EXPECT_EQ(zevare.GrowthB, -1.3f);
    EXPECT_EQ(zevare.GrowthC, 0.969f);
    EXPECT_TRUE(zevare.ExcludeNetZero);
    const float fat[] = {-0.2f, 0.0f, -0.8f, -0.95f};
    const float protein[] = {0.3f, 0.5f, 0.1f, -0.2f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(zevare.FatCoefficients[i], fat[i]);
        EXPECT_EQ(zevare.ProteinCoefficients[i], protein[i]);
    }
    EXPECT_TRUE(zevare.UseTADAllowance);
    EXPECT_TRUE(zevare.UseOADRelIntake);
    EXPECT_EQ(zevare.OADRelIntake, 98.0f);
    EXPECT_TRUE(zevare.UseOADMilkScaler);
    EXPECT_EQ(zevare.OADMilkScaleEarly, 88.0f);
    EXPECT_EQ(zevare.OADMilkScaleLate, 112.0f);
    EXPECT_TRUE(zevare.UsePriorEffectScaler);
    EXPECT_EQ(zevare.PriorEffectScale, 78.0f);
    EXPECT_TRUE(zevare.UseSpareEnergyEffic);
    EXPECT_EQ(zevare.SpareEnergyEffic, 50.0f);
    EXPECT_EQ(pastureSettings().SustainableTolerance, 100);
}

// Checks that a box switches its own percentage fields on and off without losing their values.
TEST_F(ZevareSettingsPages, OnceADayFieldsFollowTheirBoxes) {
    TFrameOADProperties page;
    page.SetSelObject(&cows());
    EXPECT_EQ(page.Plan(), m_farm.Plan());
    EXPECT_EQ(page.cbxOADEffic().Caption, "\"Spare\" Energy Effciency");
    EXPECT_EQ(page.lblNotPersistent().Text, "(Changes to these settings are not persistent.)");
    struct Case {
        const char* name;
        const PropertyField& field;
        const char* text;
    };
    for (const Case& c :
         {Case{"intake", page.edtOADIntake(), "98.0"}, Case{"early", page.edtOADScale1(), "88.0"},
          Case{"late", page.edtOADScale2(), "112.0"},
          Case{"prior", page.edtOADPriorScale(), "78.0"},
          Case{"spare", page.edtOADEffic(), "50.0"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field.Text, c.text);
        EXPECT_EQ(c.field.Suffix, "%");
        EXPECT_TRUE(c.field.Enabled);
    }

    page.cbxOADScaleClick(false);
    page.Refresh();
    EXPECT_FALSE(ZevareSettings().UseOADMilkScaler);
    EXPECT_FALSE(page.cbxOADScale().Checked);
    // One box governs both the early and the late scale. They are disabled but keep their numbers,
    // and the intake field, which has its own box, stays enabled.
    EXPECT_FALSE(page.edtOADScale1().Enabled);
    EXPECT_FALSE(page.edtOADScale2().Enabled);
    EXPECT_EQ(page.edtOADScale1().Text, "88.0");
    EXPECT_EQ(page.edtOADScale2().Text, "112.0");
    EXPECT_TRUE(page.edtOADIntake().Enabled);

    page.cbxOADIntakeClick(false);
    // Here no Refresh() follows the click, so the click itself has to disable the field.
    EXPECT_FALSE(page.edtOADIntake().Enabled);
    // The scale's box is still off at this point, and the value is stored all the same.
    page.edtOADScale2Validate(105);
    EXPECT_EQ(ZevareSettings().OADMilkScaleLate, 105.0f);
}

}  // namespace
}  // namespace verdane::test
