/*
 * Drives the new-scenario dialog through its own widgets and reads the outcome from the model
 * behind it. The fixture prepares the model from a root with two farms, then lets the dialog fill
 * its controls, so a test starts with a filled combo box and an empty name. The tests pick a base,
 * type a name, press OK or Cancel, and compare what the model then reports.
 */
#include "shell/qt/NewScenarioDialog.h"

#include "../../farm/FarmTestSupport.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "shell/FNewScenario.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class NewScenarioDialogTest : public ::testing::Test {
protected:
    NewScenarioDialogTest() {
        north = root.AddFarm();
        north->SetName("North");
        south = root.AddFarm();
        south->SetName("South");
        south->SetScenarioName("Wet");
        // The current farm is the one with a scenario, so a chosen index of 0 can't come from the
        // current farm or from the last one added.
        root.SetCurrent(south);
        model.Prepare(root);
        // Fill takes no arguments: the farms reach the dialog through the model, so Prepare has to
        // run first.
        dialog.Fill();
    }

    ScratchSettings m_settings;
    TFarmData root{nullptr};
    TFarm* north = nullptr;
    TFarm* south = nullptr;
    TfrmNewScenario model;
    // Holds a reference to the model, which is declared above it and therefore outlives it.
    NewScenarioDialog dialog{model};
};

TEST_F(NewScenarioDialogTest, OffersTheOpenFarmsWithTheFarmWithoutAScenarioChosen) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "New Scenario");
    ASSERT_EQ(dialog.cbxBase().count(), 2);
    EXPECT_EQ(dialog.cbxBase().itemText(0).toStdString(), "North");
    EXPECT_EQ(dialog.cbxBase().itemText(1).toStdString(), "South - Wet");
    EXPECT_EQ(dialog.cbxBase().currentIndex(), 0);
    EXPECT_TRUE(dialog.edtName().text().isEmpty());
}

TEST_F(NewScenarioDialogTest, OKIsEnabledByANameAndGivesItCapitalised) {
    dialog.show();
    EXPECT_FALSE(dialog.btnOK().isEnabled());
    dialog.edtName().setText("dry season");
    EXPECT_TRUE(dialog.btnOK().isEnabled());
    dialog.edtName().setText("");
    EXPECT_FALSE(dialog.btnOK().isEnabled());
    dialog.edtName().setText("dry season");
    dialog.cbxBase().setCurrentIndex(1);
    dialog.btnOK().click();
    EXPECT_TRUE(model.Confirmed());
    EXPECT_EQ(model.Base(), south);
    EXPECT_EQ(model.Name(), "Dry season");
}

TEST_F(NewScenarioDialogTest, OKWritesTheChoiceAndNameAndCancelConfirmsNothing) {
    dialog.show();
    dialog.cbxBase().setCurrentIndex(0);
    dialog.edtName().setText("Dry");
    dialog.btnOK().click();
    EXPECT_TRUE(model.Confirmed());
    EXPECT_EQ(model.Base(), north);
    EXPECT_EQ(model.Name(), "Dry");
    EXPECT_FALSE(dialog.isVisible());

    // The model still holds the confirmation from the first round, so the false after Cancel shows
    // that an old answer doesn't carry over.
    dialog.show();
    dialog.btnCancel().click();
    EXPECT_FALSE(model.Confirmed());
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace verdane::test
