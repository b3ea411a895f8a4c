/*
 * Checks the switches that change how the program runs: which are stored, which last only for the
 * process, and what overrides them. A test opens a store over a scratch folder and makes it
 * current with VerdanePersistOverride; the free functions then work on that store. Reading
 * settings.ini afterwards shows whether anything was written. The store must outlive the override
 * that refers to it, so it is declared first.
 */
#include "Common/ProgramSwitches.h"

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"

#include <gtest/gtest.h>

#include <memory>

namespace verdane {
namespace {

using testing::EnvironmentGuard;
using testing::readFile;
using testing::ScratchFolder;

class ProgramSwitchesTest : public ::testing::Test {
protected:
    // The body runs after the members are constructed, so folder is ready although it is declared
    // further down.
    ProgramSwitchesTest() { folder.makeFolder("app"); }
    std::unique_ptr<TVerdanePersist> open() const {
        return std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
    }
    ScratchFolder folder;
    // Keeps a value set in the developer's shell from switching diagnostic mode on during the
    // tests.
    EnvironmentGuard environment{"VERDANE_DIAGNOSTIC", std::nullopt};
};

TEST_F(ProgramSwitchesTest, EachSwitchIsOffAtFirstAndKeptUnderItsOwnKey) {
    struct Row {
        TProgramSwitch which;
        const char* key;
        bool (*reader)();
    };
    for (const Row row : {Row{TProgramSwitch::Diagnostic, "diagnostic", DiagnosticMode},
                          Row{TProgramSwitch::DgnReports, "dgnreports", DiagnosticReports},
                          Row{TProgramSwitch::Science, "science", ScienceMode}}) {
        SCOPED_TRACE(row.key);
        // A fresh folder for each switch keeps one set in an earlier pass from showing up in the
        // check of the others.
        ScratchFolder own;
        own.makeFolder("app");
        {
            auto store = std::make_unique<TVerdanePersist>(
                own / "app", own / "exe", std::make_unique<UserFileSecretStore>(own / "app/s"));
            const VerdanePersistOverride scope(*store);
            EXPECT_FALSE(row.reader());
            SetProgramSwitch(row.which, true);
            EXPECT_TRUE(row.reader());
            EXPECT_TRUE(ProgramSwitch(row.which));
        }
        // The first store is gone by now, so the file itself must hold the switch. A missing file
        // counts as empty text and fails the check.
        EXPECT_NE(readFile(own / "app/settings.ini").value_or("").find(std::string(row.key) + "=1"),
                  std::string::npos);
        // A second store over the same folder shows that the value comes back from disk, not from
        // memory.
        auto reopened = std::make_unique<TVerdanePersist>(
            own / "app", own / "exe", std::make_unique<UserFileSecretStore>(own / "app/s"));
        const VerdanePersistOverride scope(*reopened);
        EXPECT_TRUE(row.reader());
        for (const TProgramSwitch other :
             {TProgramSwitch::Diagnostic, TProgramSwitch::DgnReports, TProgramSwitch::Science}) {
            if (other != row.which) {
                EXPECT_FALSE(ProgramSwitch(other));
            }
        }
    }
}

TEST_F(ProgramSwitchesTest, AGuardHoldsTheStateAndSettingUnderItStoresNothing) {
    const auto store = open();
    const VerdanePersistOverride scope(*store);
    {
        const ProgramSwitchGuard held(TProgramSwitch::DgnReports, true);
        EXPECT_TRUE(DiagnosticReports());
        // Under the guard this changes only the held state: the reader follows it, while no
        // settings file appears.
        SetProgramSwitch(TProgramSwitch::DgnReports, false);
        EXPECT_FALSE(DiagnosticReports());
        EXPECT_FALSE(StoredProgramSwitch(TProgramSwitch::DgnReports));
    }
    EXPECT_FALSE(DiagnosticReports());
    EXPECT_FALSE(readFile(folder / "app/settings.ini").has_value());
}

TEST_F(ProgramSwitchesTest, TheEnvironmentSwitchesDiagnosticModeOnWithoutStoringIt) {
    const auto store = open();
    const VerdanePersistOverride scope(*store);
    struct Row {
        const char* value;
        bool on;
    };
    // Only "1" switches the mode on; a variable that is set but empty, or says "yes", leaves it
    // off.
    for (const Row row : {Row{"1", true}, Row{"0", false}, Row{"", false}, Row{"yes", false}}) {
        SCOPED_TRACE(row.value);
        const EnvironmentGuard set("VERDANE_DIAGNOSTIC", row.value);
        EXPECT_EQ(DiagnosticMode(), row.on);
        EXPECT_FALSE(StoredProgramSwitch(TProgramSwitch::Diagnostic));
        EXPECT_FALSE(DiagnosticReports());
        EXPECT_FALSE(ScienceMode());
    }
    EXPECT_FALSE(readFile(folder / "app/settings.ini").has_value());
}

TEST_F(ProgramSwitchesTest, TrainingModeIsOffAtStartHeldByItsGuardAndNeverStored) {
    const auto store = open();
    const VerdanePersistOverride scope(*store);
    EXPECT_FALSE(TrainingMode());
    {
        const TrainingModeGuard held(true);
        EXPECT_TRUE(TrainingMode());
        SetTrainingMode(false);
        EXPECT_FALSE(TrainingMode());
    }
    EXPECT_FALSE(TrainingMode());
    // Without a guard the mode stays on until it is set again, yet it still does not reach the
    // settings file.
    SetTrainingMode(true);
    EXPECT_TRUE(TrainingMode());
    EXPECT_FALSE(DiagnosticMode());
    EXPECT_FALSE(readFile(folder / "app/settings.ini").has_value());
    // The mode belongs to the process and not to the store, so it is put back for tests that run
    // later.
    SetTrainingMode(false);
}

// The stored switch "Training": on, off, or (anything else) left to whether a token is stored.
TEST_F(ProgramSwitchesTest, TheStoredTrainingSwitchOverridesWhatTheCredentialsSay) {
    const auto store = open();
    const VerdanePersistOverride scope(*store);
    struct Row {
        const char* stored;
        std::optional<bool> switchState;
    };
    // Case and surrounding spaces do not matter, as " On " and "TRUE" show. Numbers other than 0
    // and 1 decide nothing.
    const Row rows[] = {{"", std::nullopt},      {"1", true},        {" On ", true},
                        {"yes", true},           {"TRUE", true},     {"0", false},
                        {"off", false},          {"No", false},      {"false", false},
                        {"maybe", std::nullopt}, {"2", std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        store->SetAsString("Training", row.stored);
        EXPECT_EQ(StoredTrainingSwitch(), row.switchState);
        // With "maybe" the token decides: none gives training mode, a stored one gives normal
        // mode. With "off" both passes expect false.
        for (const bool hasToken : {false, true})
            EXPECT_EQ(TrainingModeFor(hasToken), row.switchState.value_or(!hasToken));
    }
}

}  // namespace
}  // namespace verdane
