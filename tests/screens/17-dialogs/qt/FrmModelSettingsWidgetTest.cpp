// The model settings tool window offscreen, on its own and as the main window's model settings
// command reaches it with the standard farm of system 2 open.

#include "screens/17-dialogs/qt/FrmModelSettingsWidget.h"

#include "../../../shell/FVerdaneMainTestSupport.h"
#include "Common/VerdanePersist.h"
#include "console/UGenerator.h"
#include "controls/FieldEditBox.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "farm/Plan.h"
#include "model/PeriodList.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The window's bounds as the layout store reads them back.
class ReadModelSettingsLayout : public PersistedWindow {
public:
    WindowBounds bounds() const override { return read; }
    bool isMaximised() const override { return false; }
    // LoadForm hands the stored bounds to this method, and the test then compares them in `read`.
    // The maximised state plays no part: it always reads false, and setting it is ignored.
    void SetBounds(const WindowBounds& bounds) override { read = bounds; }
    void setMaximised(bool) override {}
    WindowBounds read;
};

class ModelSettingsToolWindow : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The standard farm of system 2, whose model periods read intact until it is touched.
    TPeriodList& openSystemTwo() {
        TFarm& farm = addFarm("System 2");
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        // The fill handler is replaced by an empty one before ForceRun, so the periods can be
        // marked as run without the handler filling them. The tests need only the intact mark, not
        // the figures.
        farm.Plan()->ModelPeriods().SetOnFill([](TPeriodList&) {});
        TPeriodList& periods = farm.Plan()->ModelPeriods().AllUnits();
        periods.ForceRun(false);
        return periods;
    }
    // The command makes the window itself and hands the test no pointer, so it is looked up by
    // type among the application's top-level widgets. The result is null when no such window was
    // made.
    static FrmModelSettingsWidget* shownToolWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<FrmModelSettingsWidget*>(widget)) return window;
        return nullptr;
    }
};

TEST_F(ModelSettingsToolWindow, RendersItsNineFieldsWithTheDefaultsAndTheModelsFieldsDisabled) {
    // Built directly on the root, with neither a main form nor an open farm, so what it shows
    // comes from the stored settings and their defaults.
    FrmModelSettingsWidget window(root());
    window.Show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Model Settings");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.size(), QSize(337, 181));
    EXPECT_FALSE(window.grab().toImage().isNull());

    EXPECT_EQ(window.edtAusModel->text().toStdString(), "Use Australian Sheep Model");
    EXPECT_TRUE(window.edtAusModel->isVisible());
    EXPECT_FALSE(window.edtAusModel->isChecked());
    EXPECT_EQ(window.edtSteepness->Caption(), "Steepness");
    EXPECT_EQ(window.edtSteepness->GetText(), "Flat");
    EXPECT_EQ(window.edtMilkProd->Caption(), "Milk Production");
    EXPECT_EQ(window.edtMilkProd->GetText(), "Romney");
    EXPECT_FALSE(window.edtSteepness->Enabled());
    EXPECT_FALSE(window.edtMilkProd->Enabled());
    // The expected values are texts, so the number of decimals is checked too: "0.60" passes where
    // "0.6" would not, and "70" has none.
    const std::pair<const char*, const char*> numbers[] = {
        {"edtKm", "0.73"}, {"edtKl", "0.63"},     {"edtMatWt", "70"},
        {"edtkg", "0.49"}, {"edtKgLact", "0.60"}, {"edtKgMilk", "0.70"},
    };
    for (const auto& [control, text] : numbers) {
        SCOPED_TRACE(control);
        TNumPanel* number = window.Number(control);
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(number->isVisible());
        EXPECT_EQ(number->GetText(), text);
        EXPECT_FALSE(number->Enabled());
        // The window is 181 pixels high, so a field whose bottom lies beyond that would be cut
        // off.
        EXPECT_LE(number->geometry().bottom(), 181);
    }
    EXPECT_EQ(window.Number("edtkg")->Caption(), "kGain");
    EXPECT_EQ(window.Number("edtKgLact")->Caption(), "kGain (lactating)");

    // Ticking the box enables every other control at once.
    window.edtAusModel->click();
    // The box was unticked above, so one click turns it on, and the setting is stored at once
    // without an OK button.
    EXPECT_TRUE(VerdanePersist().GetAsBool("AusModel"));
    EXPECT_TRUE(window.edtSteepness->Enabled());
    EXPECT_TRUE(window.Number("edtKgMilk")->Enabled());
}

TEST_F(ModelSettingsToolWindow, TheCommandShowsTheWindowAndClosingTheMainWindowClosesIt) {
    makeForm();
    // Set before FormClose is called below, so that any backup goes to a folder under the test's
    // own path.
    form().useBackupFolder(path("backups"));
    TPeriodList& periods = openSystemTwo();
    form().itmModelSettingsClick();
    QApplication::processEvents();
    FrmModelSettingsWidget* window = shownToolWindow();
    ASSERT_NE(window, nullptr) << "the registered form was made";
    EXPECT_TRUE(window->isVisible());

    // 0.5 in kGain is stored under "Kg" and the farm's results are stale at once.
    window->edtAusModel->click();
    // Ticking the box may itself have made the periods stale. They are made intact again here, so
    // that the check after the edit answers for the gain field alone.
    periods.ForceRun(false);
    TNumPanel& gain = *window->Number("edtkg");
    gain.Edit().setText(QStringLiteral("0.5"));
    // Setting the text does not enter the value; Validate does, and only then are the setting and
    // the farm's periods checked. 0.5 has an exact binary form, so the stored float can be
    // compared with EXPECT_EQ.
    gain.Validate();
    EXPECT_EQ(VerdanePersist().GetAsFloat("Kg"), 0.5f);
    EXPECT_FALSE(periods.Intact());

    // The position is set by hand so that the stored bounds cannot pass by being the window's
    // initial place. FormClose must both hide the window and store its bounds.
    window->setGeometry(150, 90, 337, 181);
    form().FormClose();
    EXPECT_FALSE(window->isVisible());
    // A separate window object does the reading, so the bounds compared come from the store and
    // not from the tool window itself.
    ReadModelSettingsLayout layout;
    VerdanePersist().LoadForm(layout, "ModelSettings");
    EXPECT_EQ(layout.read, (WindowBounds{150, 90, 337, 181}));
}

// Mended: the permanent window kept the farm it was shown with.
TEST_F(ModelSettingsToolWindow, AnEditAfterTheFarmClosedTouchesNothing) {
    makeForm();
    openSystemTwo();
    form().itmModelSettingsClick();
    FrmModelSettingsWidget* window = shownToolWindow();
    ASSERT_NE(window, nullptr);
    // The tool window outlives the farm it was opened with. From here on, an edit must still store
    // its setting but must not reach for the periods of the closed farm.
    root().CloseAll();
    ASSERT_TRUE(root().None());
    window->edtAusModel->click();
    TNumPanel& weight = *window->Number("edtMatWt");
    weight.Edit().setText(QStringLiteral("64"));
    weight.Validate();
    EXPECT_EQ(VerdanePersist().GetAsFloat("MatWt"), 64.0f);
}

}  // namespace
}  // namespace verdane::test
