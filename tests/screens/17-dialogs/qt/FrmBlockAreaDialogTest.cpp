// The block areas dialog offscreen over a farm of two blocks, and the farm tree's block-area
// check as the window program registers it.

#include "screens/17-dialogs/qt/FrmBlockAreaDialog.h"

#include "../../../farm/FarmTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "shell/TreeDialogMakers.h"
#include "shell/qt/FrameTreeDialogs.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class BlockAreaWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    BlockAreaWindow() : farm(*root.AddFarm()) {
        // The blocks add up to 8 ha, so against the farm total of 10 ha that the tests set, 2 ha
        // are missing.
        for (const auto& [name, area] : {std::pair{"North", 5.0f}, std::pair{"South", 3.0f}}) {
            auto& block = *static_cast<TPastoralBlock*>(blocks().AddItem());
            block.SetName(name);
            block.SetArea(area);
        }
    }
    // Already used in the constructor body, which works because `farm` is bound in the initialiser
    // list.
    TPastoralBlockList& blocks() { return farm.Plan()->Blocks().PastoralList(); }

    ScratchSettings settings;
    TFarmData root{nullptr};
    // Owned by root, so root has to be declared before it.
    TFarm& farm;
};

TEST_F(BlockAreaWindow, ShowsTheTotalAndTheBlueBlockNamesWithTheHintUntilTheAreasAgree) {
    TfrmBlockArea form;
    form.SetPlan(*farm.Plan(), 10.0f);
    form.SetCaption("New Block");
    FrmBlockAreaDialog dialog(form);
    dialog.show();
    // Lets the shown window finish its pending layout before its width is read.
    QApplication::processEvents();
    EXPECT_EQ(dialog.width(), 400);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.Panel1->text().toStdString(), "Total farm area should be 10 ha.");
    // The hint offers the whole shortfall: 10 - (5 + 3) = 2.0 ha.
    EXPECT_EQ(dialog.lblHint2->text().toStdString(),
              "Edit areas, or click on a block name to increase its area by 2.0 ha.");
    EXPECT_FALSE(dialog.btnOK->isEnabled());

    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    RAdudIvaruv& grid = form.FairReport1();
    grid.Paint(canvas);
    // The calls of the first paint are thrown away, so the checks see one complete repaint and no
    // text is counted twice.
    canvas.clear();
    grid.Paint(canvas);
    std::vector<std::string> blue;
    bool isTotalPainted = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Text &&
            call.kind != RecordingCanvas::Kind::TextRect)
            continue;
        if (call.text == "Total") isTotalPainted = true;
        // Blue and underlined together mark a clickable name. The names are collected in paint
        // order, which must be North and then South.
        if (call.font.Color == RGB(0, 0, 255) && call.font.Underline) blue.push_back(call.text);
    }
    EXPECT_TRUE(isTotalPainted);
    EXPECT_EQ(blue, (std::vector<std::string>{"North", "South"}));
    // The grid's widget paints them too.
    const QImage picture = dialog.FairReport1->grab().toImage();
    int bluePixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == QColor(0, 0, 255)) ++bluePixels;
    // Only pixels of pure blue count, so smoothed glyph edges drop out. The bound is low because
    // the exact number depends on how the font is rendered.
    EXPECT_GT(bluePixels, 20);

    // Gives North the missing 2 ha: 5 + 2 = 7. The sum is then 10, so OK is enabled, the panel
    // shows the caption and the hint is emptied.
    form.BlockNameClick(0);
    EXPECT_EQ(blocks().GetBlock(0)->Area(), 7.0f);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    EXPECT_EQ(dialog.Panel1->text().toStdString(), "New Block");
    EXPECT_EQ(dialog.lblHint2->text().toStdString(), "");
    dialog.btnOK->click();
    EXPECT_TRUE(form.OK());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BlockAreaWindow, TheCloseImageCancelsAndLeavesTheEditedAreas) {
    TfrmBlockArea form;
    form.SetPlan(*farm.Plan(), 10.0f);
    FrmBlockAreaDialog dialog(form);
    dialog.show();
    // South goes from 3 to 5 ha. The area is written to the block at once, and cancelling does not
    // take it back.
    form.BlockNameClick(1);
    dialog.imgClose->click();
    EXPECT_FALSE(form.OK());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(blocks().GetBlock(1)->Area(), 5.0f);
}

TEST_F(BlockAreaWindow, TheTreesCheckGoesThroughTheDialogsExecuteSilentWithoutACloudModel) {
    ASSERT_TRUE(static_cast<bool>(TreeDialogMakers().BlockArea)) << "registered by the dialog";
    bool isAnyModal = false;
    // Looks for a modal window while the check runs, and closes one if found so that the test
    // could not hang in it.
    QTimer::singleShot(0, [&] {
        isAnyModal = QApplication::activeModalWidget() != nullptr;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    QtTreeDialogs dialogs(nullptr);
    EXPECT_TRUE(dialogs.BlockArea("New Block", *blocks().GetBlock(0)));
    // If the check ran no event loop, the timer is still waiting. It has to fire here, before
    // isAnyModal is read and while it is still in scope.
    QApplication::processEvents();
    EXPECT_FALSE(isAnyModal);
    // The check returned true without showing a window, and both areas are as the fixture set
    // them.
    EXPECT_EQ(blocks().GetBlock(0)->Area(), 5.0f);
    EXPECT_EQ(blocks().GetBlock(1)->Area(), 3.0f);
}

}  // namespace
}  // namespace verdane::test
