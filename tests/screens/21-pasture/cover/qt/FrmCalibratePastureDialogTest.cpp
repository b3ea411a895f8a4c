#include "screens/21-pasture/cover/qt/FrmCalibratePastureDialog.h"

#include "../../../../farm/FarmTestSupport.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "controls/DragPanel.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "pasture/PastureSettings.h"
#include "plot/DragHandle.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/FramePastureCalibration.h"
#include "shell/MainModifyCommands.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class CalibrationDialog : public ::testing::Test {
protected:
    CalibrationDialog() : m_farm(*m_root.AddFarm()) {
        UndoLog().Clear();
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    ~CalibrationDialog() override { UndoLog().Clear(); }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(CalibrationDialog, TheWindowRegistersItsMakerAndRendersHandlesOnTheCoverLine) {
    ASSERT_TRUE(static_cast<bool>(MainDialogs().CalibratePasture));
    std::unique_ptr<TCalibratePastureDialog> made = MainDialogs().CalibratePasture();
    auto* dialog = dynamic_cast<TfrmCalibratePasture*>(made.get());
    ASSERT_NE(dialog, nullptr);
    dialog->SetPlan(m_farm.Plan());
    EXPECT_EQ(dialog->Plan(), m_farm.Plan());
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Calibrate Pasture");
    EXPECT_EQ(dialog->width(), 940);
    EXPECT_EQ(dialog->height(), 560);
    EXPECT_FALSE(dialog->OKButton()->isEnabled());
    EXPECT_TRUE(dialog->Hint()->isHidden());
    for (int i = 0; i < TFramePastureCalibration::BoxCount; ++i) dialog->Box(i)->setChecked(true);
    EXPECT_TRUE(dialog->OKButton()->isEnabled());
    EXPECT_FALSE(dialog->Hint()->isHidden());
    const std::string status = dialog->Status()->text().toStdString();
    EXPECT_TRUE(status == "Feasible" || status == "Not Feasible") << status;

    TDragPanel& plot = *dialog->PlotPanel();
    const QImage image = plot.grab().toImage();
    ASSERT_GT(plot.Handles().Count(), 0);
    const TDragHandle& first = plot.Handles().GetHandle(0);
    const QColor green(GetRValue(CoverLineColor), GetGValue(CoverLineColor),
                       GetBValue(CoverLineColor));
    bool found = false;
    for (int dx = -14; dx <= 14 && !found; ++dx)
        for (int dy = -14; dy <= 14 && !found; ++dy) {
            const QPoint at(first.X + dx, first.Y + dy);
            if (image.rect().contains(at) && image.pixelColor(at) == green) found = true;
        }
    EXPECT_TRUE(found);
    dialog->OKButton()->click();
    EXPECT_TRUE(dialog->Frame().OK());
}

TEST_F(CalibrationDialog, TheModifyMenuOffersTheCalibrationWithoutAHint) {
    const TModifyMenuState state = ModifyMenuState(m_farm.Plan(), &m_farm);
    EXPECT_TRUE(state.CalibratePasture.Enabled);
    EXPECT_FALSE(state.CalibratePasture.Hint.has_value());
}

}  // namespace
}  // namespace verdane::test
