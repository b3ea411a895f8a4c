/*
 * Compares the registry of process-wide variables with a fixed list of names, then shows on a
 * selection of those variables that a reset really restores them. The first test catches a
 * variable missing from either side. The second dirties one piece of state at a time, resets
 * everything through the same call the test listener makes around each test, and looks at the
 * state again. Both depend on the registrations linked into this program.
 */
#include "Common/CurrencyExchange.h"
#include "farm/FarmFile.h"
#include "herd/MobEvent.h"
#include "land/FeedWedge.h"
#include "land/OldCoverData.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace verdane {
namespace {

// The process-wide state of the plain libraries below the screens, each with its reset. A variable
// added without one, or a reset dropped, shows here. Guards that restore what they found (handlers,
// overrides) and change counters are not state a test can leave behind, so they have none.
TEST(ProcessStateResets, EveryProcessWideVariableOfThePlainLibrariesHasOne) {
    std::vector<std::string> expected = {
        "AutoBackup",
        "Dairy.OverseerMilkingHerds",
        "DashPhase",
        "DisplayCurrency",
        "FarmFile.ReadFlags",
        "FeedWedge.View",
        "FileVersion",
        "FormatSettings",
        "General.LongTermSwitched",
        "InterfaceThreadDispatch",
        "MenuPanelDrag",
        "MobEvent.NextUID",
        "MobRun.CalvingsPosted",
        "MobState.WedgeNumbersUpdating",
        "OldCoverData.ReverseSort",
        "OpenFarms",
        "PastureSettings",
        "PrintQueue",
        "ProgramSwitches.Held",
        "ProgramSwitches.Training",
        "RandSeed",
        "SupplementConversions.FarmPurge",
        "UndoClock",
        "UndoLog",
        "WorkerOwnsModel",
        "ZevareState",
    };
    std::vector<std::string> registered = ProcessStateResetNames();
    // Sorting both sides keeps the order of registration out of the comparison. Vectors are
    // compared element by element, so a name registered twice fails as well as a missing or extra
    // one.
    std::sort(expected.begin(), expected.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(registered, expected);
}

// A row pairs a change with a check that holds only for the fresh value; a new row needs a change
// that makes its own check fail.
TEST(ProcessStateResets, ResettingAllPutsChangedStateBack) {
    struct Row {
        const char* name;
        std::function<void()> change;
        std::function<bool()> isFresh;
    };
    const Row rows[] = {
        {"format settings", [] { CurrentFormat().DecimalSeparator = ','; },
         [] { return CurrentFormat().DecimalSeparator == '.'; }},
        {"random seed", [] { RandSeed() = 12345; }, [] { return RandSeed() == 0; }},
        {"display currency", [] { SetDisplayCurrency(TCurrency::cUSD); },
         [] { return DisplayCurrency() == TCurrency::cNZD; }},
        {"event identities",
         [] {
             // The check takes an identity itself: with 1 and 2 used up here it gets 3 and fails,
             // and after the reset it gets 1.
             NextEventUID();
             NextEventUID();
         },
         [] { return NextEventUID() == 1; }},
        {"feed-wedge view", [] { WedgeView().ShowNames = false; },
         [] { return WedgeView().ShowNames; }},
        {"pasture settings' last run", [] { pastureSettings().LastRunIterations = 3; },
         [] { return pastureSettings().LastRunIterations == 0; }},
        {"cover sort", [] { TMasterPaddockList::SetReverseSort(true); },
         [] { return !TMasterPaddockList::ReverseSort(); }},
        {"file-read flag", [] { SetFileBeforeOfferedBasis(true); },
         [] { return !FileBeforeOfferedBasis(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        // Shows that the change took hold; otherwise a reset that does nothing could pass the
        // check below.
        EXPECT_FALSE(row.isFresh());
        ResetAllProcessState();
        EXPECT_TRUE(row.isFresh());
    }
}

}  // namespace
}  // namespace verdane
