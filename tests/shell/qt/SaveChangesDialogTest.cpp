/*
 * Shows the save prompt, checks its wording and layout, and follows an answer from a button or the
 * window's close to the action the caller gets. Two tests show the prompt directly and read its
 * widgets or its Action; the last goes through Ask, which blocks, so its answers are queued on a
 * timer beforehand. The action values come from TSaveChangesPrompt.
 */
#include "shell/qt/SaveChangesDialog.h"

#include "../../controls/ControlsTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing_support::click;

// The texts of the labels a button carries.
std::vector<std::string> promptLinesOn(QWidget& button) {
    // An empty result means the button carries no label children, as with a caption that is
    // painted by the button itself.
    std::vector<std::string> lines;
    for (QLabel* label : button.findChildren<QLabel*>())
        lines.push_back(label->text().toStdString());
    return lines;
}

TEST(SaveChangesDialog, AsksAboutTheFarmWithItsThreeButtons) {
    TfrmSaveChanges prompt;
    prompt.SetFarmName("North");
    prompt.show();
    EXPECT_EQ(prompt.windowTitle().toStdString(), "Close");
    // Fixed sizes in pixels: a change in the prompt's layout has to be matched here and in the
    // button sizes below.
    EXPECT_EQ(prompt.size(), QSize(386, 77));
    EXPECT_EQ(prompt.lblQuestion().text().toStdString(), "Save North first?");
    EXPECT_EQ(prompt.btnYes().size(), QSize(153, 40));
    EXPECT_EQ(prompt.btnNo().size(), QSize(100, 40));
    EXPECT_EQ(prompt.btnCancel().size(), QSize(100, 40));
    EXPECT_TRUE(prompt.btnYes().Button().ExtraShadow());
    EXPECT_EQ(promptLinesOn(prompt.btnYes()),
              (std::vector<std::string>{"Yes!", "Keep my changes"}));
    EXPECT_EQ(promptLinesOn(prompt.btnNo()), (std::vector<std::string>{"No", "Discard changes"}));
    EXPECT_EQ(prompt.btnCancel().Button().Caption(), "Cancel");
    // Right to left: keep, discard, cancel.
    EXPECT_GT(prompt.btnYes().x(), prompt.btnNo().x());
    EXPECT_GT(prompt.btnNo().x(), prompt.btnCancel().x());
    // isVisibleTo tests the check box's own hidden state relative to the prompt, so the result
    // doesn't depend on whether the prompt is on screen.
    EXPECT_FALSE(prompt.cbxRetainLock().isVisibleTo(&prompt));
}

TEST(SaveChangesDialog, EachButtonSetsItsActionAndClosesThePrompt) {
    const struct {
        const char* name;
        // A pointer to the accessor rather than to a widget, because each case builds its own
        // prompt and the button doesn't exist until then.
        PanelButtonWidget& (TfrmSaveChanges::*button)() const;
        int action;
    } cases[] = {
        {"yes", &TfrmSaveChanges::btnYes, TSaveChangesPrompt::KeepChanges},
        {"no", &TfrmSaveChanges::btnNo, TSaveChangesPrompt::DiscardChanges},
        {"cancel", &TfrmSaveChanges::btnCancel, TSaveChangesPrompt::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh prompt per case keeps the action of one button from satisfying the check for the
        // next.
        TfrmSaveChanges prompt;
        prompt.show();
        PanelButtonWidget& button = (prompt.*c.button)();
        click(button, {button.width() / 2, button.height() / 2});
        EXPECT_EQ(prompt.Action(), c.action);
        EXPECT_FALSE(prompt.isVisible());
    }
}

// The title bar's close button after an earlier "Discard changes": Cancel.
TEST(SaveChangesDialog, ClosingThePromptIsCancelAfterAnEarlierAnswer) {
    // One prompt serves both questions, so the second Ask starts with DiscardChanges left from the
    // first and must not return it.
    TfrmSaveChanges prompt;
    // Queued before Ask, since Ask doesn't return until the prompt closes. With the prompt as
    // context object, the timer is dropped if the prompt goes first.
    QTimer::singleShot(0, &prompt, [&prompt] {
        PanelButtonWidget& no = prompt.btnNo();
        click(no, {no.width() / 2, no.height() / 2});
    });
    EXPECT_EQ(prompt.Ask("North"), TSaveChangesPrompt::DiscardChanges);
    QTimer::singleShot(0, &prompt, [&prompt] {
        // Shows that the second Ask replaced the name from the first; the text is used as given,
        // file extension included.
        EXPECT_EQ(prompt.lblQuestion().text().toStdString(), "Save South.vdnd first?");
        prompt.close();
    });
    EXPECT_EQ(prompt.Ask("South.vdnd"), TSaveChangesPrompt::Cancel);
}

}  // namespace
}  // namespace verdane::test
