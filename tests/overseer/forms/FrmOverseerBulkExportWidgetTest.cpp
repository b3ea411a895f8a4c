// The bulk export wizard's window offscreen: its first page, then the folder page after a
// template is chosen.
#include "overseer/forms/FrmOverseerBulkExportWidget.h"

#include "../OverseerTestFarm.h"
#include "overseer/OverseerBulkExport.h"
#include "overseer/forms/FrameOverseerGridWidget.h"
#include "shell/MainDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

class OverseerBulkWindow : public OverseerFarm {
protected:
    // Both tests of the window and the registration test hold a settings scratch object for their
    // whole run; here it belongs to the fixture, so it exists before the test body builds the
    // window.
    ScratchSettings settings;
};

TEST_F(OverseerBulkWindow, TheFirstPageOffersTheTemplateAndTheSecondTheFolders) {
    FrmOverseerBulkExportWidget window;
    window.show();
    // Showing a window only queues its events, so they are run here before the visibility checks
    // and the grab.
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Bulk Export to Overseer");
    EXPECT_EQ(window.btnLoad->text().toStdString(), "Load OVP Template File...");
    EXPECT_TRUE(window.btnLoad->isEnabled());
    EXPECT_EQ(window.btnBack->text().toStdString(), "Back");
    EXPECT_FALSE(window.btnBack->isEnabled());
    EXPECT_EQ(window.btnNext->text().toStdString(), "Next");
    EXPECT_FALSE(window.btnNext->isEnabled());
    EXPECT_FALSE(window.ProgressBar1->isVisible());
    EXPECT_FALSE(window.pnlSelect->isVisible());
    EXPECT_FALSE(window.FGrid->isVisible());
    const QImage first = window.grab().toImage();
    EXPECT_FALSE(first.isNull());

    // Both dialogs are replaced by functions that answer at once, so a click goes straight through
    // with no user. The folder answer names scratch/src, which is not created until just before
    // the last step.
    window.SetOpenDialog(
        [] { return std::string(VERDANE_TEST_DATA) + "/overseer/template-small.ovp"; });
    window.SetFolderDialog([this](const std::string&) { return scratch / "src"; });
    window.btnLoad->click();
    QApplication::processEvents();
    EXPECT_TRUE(window.pnlSelect->isVisible());
    EXPECT_EQ(window.Label2->text().toStdString(), "Verdane File Directory");
    EXPECT_EQ(window.Label1->text().toStdString(), "Output File Directory");
    EXPECT_EQ(window.edtShowDialogs->text().toStdString(), "Pause for each farm");
    EXPECT_TRUE(window.edtShowDialogs->isChecked());
    // The same button is captioned "Next" on the first page and "Next >>" here, so the caption
    // tells the pages apart.
    EXPECT_EQ(window.btnNext->text().toStdString(), "Next >>");
    EXPECT_TRUE(window.btnNext->isEnabled());
    EXPECT_FALSE(window.btnLoad->isEnabled());
    window.btnVdnDir->click();
    // One click must reach both the edit box and the model's folder, since the export works from
    // the model.
    EXPECT_EQ(window.edtVdnDir->text().toStdString(), scratch / "src");
    EXPECT_EQ(window.Model().Overseer().VdnDir(), scratch / "src");
    window.edtShowDialogs->click();
    // The box started checked, so a single click clears it, and the model's flag has to follow.
    EXPECT_FALSE(window.Model().Overseer().FPauseForEachFarm);

    // An empty source folder: the next Next closes with the message.
    scratch.makeFolder("src");
    window.btnNext->click();
    // The whole list is compared, so a message raised by an earlier step would fail here too.
    EXPECT_EQ(messages, std::vector<std::string>{"No source files found."});
    EXPECT_FALSE(window.isVisible());
}

TEST(OverseerBulkRegistration, TheWizardRegistersAsTheMainWindowsBulkForm) {
    ScratchSettings settings;
    ASSERT_TRUE(MainDialogs().OverseerBulkExport);
    const std::unique_ptr<TOverseerBulkExportForm> form = MainDialogs().OverseerBulkExport();
    // The cast gives null for a form of another class, so this checks which window the registered
    // function builds and not only that it builds one.
    EXPECT_NE(dynamic_cast<FrmOverseerBulkExportWidget*>(form.get()), nullptr);
}

}  // namespace
}  // namespace verdane::test
