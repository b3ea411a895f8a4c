/*
 * Tests the settings window over the process-wide farm data: its layout, its page buttons, the
 * boxes it stores and the way the main window's command opens it. Controls are found by their
 * names, and the pages are switched with the page buttons as a user would. Tests that run the
 * window modally queue their input first, because the call that shows it blocks until OK is
 * pressed. What was typed is then checked outside the window, in the settings or in the farm.
 */
#include "screens/17-dialogs/qt/FrmSettingsWidget.h"

#include "../../../shell/MainCommandTestSupport.h"
#include "console/UGenerator.h"
#include "farm/OpenFarms.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/Rounding.h"
#include "shell/MainSettingsCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The window half over the process root, with the settings in a scratch folder.
class SettingsWindow : public MainCommandTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The farm data has to exist before processRoot is used, which dereferences the pointer
    // without a check. The destructor resets the open farms, so a farm added by one test doesn't
    // stay open for the next.
    SettingsWindow() { InitialiseFarmData(); }
    ~SettingsWindow() override { ResetOpenFarms(); }
    TFarmData& processRoot() { return *FarmData(); }
};

// On the Dairy page the lines that continue two check boxes' captions sit right under each
// box's own text.
TEST_F(SettingsWindow, TheDairyPagesCaptionsContinueUnderTheirBoxes) {
    FrmSettingsWidget window(processRoot());
    window.Model().Load();
    window.show();
    // The page must be on show before the search below, because labels on a hidden page don't
    // count as visible.
    window.PageButtons()[2]->click();
    QApplication::processEvents();
    ASSERT_EQ(window.Pages()->currentIndex(), 2);
    // Finds a label by its exact text among the visible ones. It gives nullptr when there is none,
    // which the caller checks before using it.
    const auto label = [&window](const char* text) -> QLabel* {
        for (QLabel* found : window.findChildren<QLabel*>())
            if (found->text() == QString::fromUtf8(text) && found->isVisible()) return found;
        return nullptr;
    };
    // Labels and boxes may have different parents, so their own positions can't be compared. This
    // puts them all in the window's coordinates.
    const auto onDialog = [&window](const QWidget& widget) {
        return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    };
    struct Case {
        const char* box;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"edtShowAllFeedRows", {"performance screen even when", "viewing Milkers or Dries"}},
        {"cbxShowYearRound", {"in Mob Properties"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.box);
        QCheckBox* box = window.CheckBox(row.box);
        ASSERT_NE(box, nullptr);
        QRect above = onDialog(*box);
        // The style decides how wide the tick box and its gap are, so the left edge of the caption
        // is asked from it instead of being assumed. The answer is relative to the box, hence the
        // box's own left edge is added.
        QStyleOptionButton option;
        option.initFrom(box);
        const int textLeft =
            above.left() +
            box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
        for (const char* line : row.lines) {
            SCOPED_TRACE(line);
            QLabel* shown = label(line);
            ASSERT_NE(shown, nullptr);
            const QRect rect = onDialog(*shown);
            // QRect's bottom is the last row inside the rectangle. For a box with top 100 and
            // height 20 it is 119, so a label that starts right below at 120 has a distance of 1.
            // Up to 12 is accepted.
            EXPECT_GE(rect.top(), above.bottom()) << "below the line before";
            EXPECT_LE(rect.top() - above.bottom(), 12) << "and close under it";
            // A label's text starts after its left margin, so the margin is added before the
            // comparison. Three pixels either way are allowed.
            EXPECT_NEAR(rect.left() + shown->contentsMargins().left(), textLeft, 3)
                << "under the caption's text";
            // The next line is measured from this one, while textLeft stays that of the box, so
            // all the lines share one left edge.
            above = rect;
        }
    }
}

TEST_F(SettingsWindow, RendersTheSevenPageButtonsAndTheGeneralPage) {
    FrmSettingsWidget window(processRoot());
    window.Model().Load();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Verdane Settings");
    std::vector<std::string> captions;
    for (const QToolButton* button : window.PageButtons()) {
        EXPECT_TRUE(button->isVisible());
        captions.push_back(button->text().toStdString());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"General", "Pasture", "Dairy", "Reports",
                                                  "Network", "Test", "Features"}));
    EXPECT_TRUE(window.PageButtons()[0]->isChecked());
    EXPECT_EQ(window.Pages()->currentIndex(), 0);
    QCheckBox* backup = window.CheckBox("edtAutoBackup");
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->isVisible());
    EXPECT_EQ(backup->text().toStdString(), "Automatically backup for crash recovery");
    // Hidden, but still there: these controls can be found by name, and the next test relies on
    // the value that the first one carries.
    EXPECT_FALSE(window.CheckBox("edtMultiHilight")->isVisible());
    EXPECT_FALSE(window.List("edtColorTheme")->isVisible());
    const QImage image = window.grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(window.btnOK->text().toStdString(), "OK");
    EXPECT_EQ(window.btnCancel->text().toStdString(), "Cancel");

    // Choosing one page button has to release the other, so exactly one page is shown as current.
    window.PageButtons()[4]->click();
    EXPECT_EQ(window.Pages()->currentIndex(), 4);
    EXPECT_FALSE(window.PageButtons()[0]->isChecked());
    EXPECT_FALSE(window.Field("edtProxyServer")->isEnabled());
    // Ticking the box opens the server field but not the password field, which needs more than the
    // proxy being switched on.
    window.CheckBox("edtUseProxy")->click();
    EXPECT_TRUE(window.Field("edtProxyServer")->isEnabled());
    EXPECT_FALSE(window.Field("edtProxyPassword")->isEnabled());
    EXPECT_EQ(window.Field("edtProxyPassword")->echoMode(), QLineEdit::Password);
}

TEST_F(SettingsWindow, OKInTheWindowStoresTheTickedBoxes) {
    FrmSettingsWidget window(processRoot());
    // The boxes are ticked inside the modal loop, after Execute has loaded the window. Ticked
    // before it, they could be overwritten by the stored values.
    QTimer::singleShot(0, [&] {
        window.CheckBox("edtScience")->setChecked(true);
        window.CheckBox("edtShowPGR")->setChecked(true);
        window.btnOK->click();
    });
    EXPECT_TRUE(window.Execute());
    EXPECT_TRUE(ScienceMode());
    EXPECT_TRUE(settings().GetAsBool("AlwaysShowPGR"));
    // OK writes hidden boxes back as well, so a box that had not been loaded would overwrite its
    // setting.
    EXPECT_TRUE(settings().GetAsBool("MultiHighlight")) << "the hidden box kept its loaded value";
}

TEST_F(SettingsWindow, TheSettingsCommandReachesTheRegisteredDialogAndGivesTheFarmItsMaxConc) {
    const TMainFormItemStates states = MainFormItemStates(false, false);
    EXPECT_TRUE(states.Settings.Enabled);
    EXPECT_FALSE(states.Settings.Hint.has_value());

    TFarm& farm = *processRoot().AddFarm();
    farm.SetName("System 2");
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    // The field shows a whole number, so the farm's value is rounded in the same way before the
    // texts are compared.
    const std::string shown = std::to_string(Round(farm.MaxConc()));
    RecordingCommandSite window(processRoot());
    TMainSettingsCommands commands(window);
    std::string seen;
    bool enabled = false;
    // The command makes its own dialog, so the callback has to find it as the active modal widget.
    // The old text and enabled state are copied out before the new value is typed, because the
    // dialog can't be relied on after the command returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<FrmSettingsWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = dialog->Field("edtMaxConc")->text().toStdString();
        enabled = dialog->Field("edtMaxConc")->isEnabled();
        dialog->Field("edtMaxConc")->setText(QStringLiteral("37"));
        dialog->btnOK->click();
    });
    commands.itmSettingsClick();
    EXPECT_EQ(seen, shown);
    EXPECT_TRUE(enabled);
    // 37 is held exactly in a float, so a plain comparison will do.
    EXPECT_EQ(farm.MaxConc(), 37.0f);
}

}  // namespace
}  // namespace verdane::test
