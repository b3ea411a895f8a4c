// An edit, the run it causes and its undo leave the farm as it was read: a save then writes the
// bytes it would have written before the edit, whatever pages were shown meanwhile.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "shell/DisplayFrameController.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace verdane::test {
namespace {

std::string taggedBody(TFarm& farm) {
    MemoryStream s;
    farm.WriteStream2(s);
    return s.AsString();
}

TEST(EditUndoLeavesNoTrace, AnEditARunAndItsUndoSaveTheBytesTheFarmWasReadWith) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    verdane::testing::ScratchFolder folder;
    const std::string file = folder / "System 2.vdnd";
    {
        TFarm made(nullptr);
        TFarmGenerator().FillStandardFarm(made, 2, false, 2020);
        made.SaveToZipFile2(file);
    }
    TFarmData root(nullptr);
    TFarm& farm = OpenFarmFile(root, file);
    const TDisplayFrameController controller;
    std::ostringstream shown;
    const auto show = [&](const char* page) {
        controller.DataDumpPage(&farm, -1, "", page, false, false, shown);
    };
    // The farm as it opens: a page shown, and the run it causes, whose figures are handed over
    // before the farm is saved.
    show("farm summary");
    const std::string read = taggedBody(farm);

    // An edit while the price schedules are shown, the run it causes on other pages, and its undo,
    // after which the shown pages refresh.
    UndoLog().Clear();
    UndoLog().Add("", "Schedules", "");
    const double began = UndoLog().GetItem(0).Began();
    farm.SaveSnapshot();
    show("schedules");
    farm.Plan()->Blocks().PastoralList().GetPastoralBlock(0)->SetInitialControl(0.5f);
    for (const char* page : {"farm summary", "cover", "physical summary"}) show(page);
    ASSERT_FALSE(taggedBody(farm) == read) << "the edit should change the farm";
    root.Undo(began);
    UndoLog().Undo(began);
    for (const char* page : {"schedules", "farm summary"}) show(page);
    EXPECT_TRUE(taggedBody(farm) == read) << "edit, run and undo left a trace in the saved farm";
    UndoLog().Clear();
}

}  // namespace
}  // namespace verdane::test
