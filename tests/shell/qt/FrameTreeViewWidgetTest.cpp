/*
 * Tests the farm tree at three levels: single nodes painted into an image and read pixel by pixel,
 * the real tree widget driven by clicks, keys and mouse moves, and the dialogs that the tree
 * opens. Most tests build a small farm through the fixture, load the tree and then act on it. The
 * dialogs run modal loops that block the test, so whatever should happen inside one is queued on a
 * zero timer before the loop starts.
 */
#include "shell/qt/FrameTreeViewWidget.h"

#include "../../controls/ControlsTestSupport.h"
#include "../FrameTreeTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/PastoralBlock.h"
#include "platform/notify/Notify.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "shell/TreeDialogMakers.h"
#include "shell/qt/FrameTreeDialogs.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing_support::pixel;

constexpr TColor widgetTestBackground = RGB(255, 0, 255);

// Draws one node of the frame onto a picture of the test's background, with the tree's font.
class NodePicture {
public:
    NodePicture(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(QColor(255, 0, 255));
    }
    // Draws the node at a rectangle made from its measured text, 4 wider and 2 higher, and returns
    // that rectangle so that callers can work out where to look. Pixels the frame does not paint
    // keep the fuchsia of the picture.
    TRect draw(TFrameTreeView& frame, const TTreeNode& node, int left, int top,
               bool selected = false) {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.font().Name = "Arial";
        canvas.font().Height = 11;
        canvas.brush() = Brush{VerdanePalette().TreeView.Face(), BrushStyle::Solid};
        const TRect r{left, top, left + canvas.textWidth(node.Text) + 4,
                      top + canvas.textHeight(node.Text) + 2};
        // Holds the widths of the last drawn text, character by character, with which a caller can
        // find the position of one character in it.
        textWidths.clear();
        for (char c : node.Text) textWidths.push_back(canvas.textWidth(std::string(1, c)));
        frame.DrawNode(canvas, node, r, {selected, true});
        return r;
    }
    QImage image;
    std::vector<int> textWidths;
};

class FrameTreeWidgetTest : public FrameTreeTest {
protected:
    // Runs once before the tests of the suite, since the text measurements here need the fonts in
    // place.
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(FrameTreeWidgetTest, AMobsArrowIsDrawnInGreyTextOverTheHyphenAndGreaterThan) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& mob = addMob(dairy, "Cows->Dry");
    tree.Load();
    NodePicture picture(200, 24);
    const TRect r = picture.draw(tree, *nodeOf(mob), 30, 2);
    // The text starts 2 pixels inside the rectangle; adding the widths of "C", "o", "w" and "s"
    // gives the left edge of the hyphen.
    int x = r.Left + 2;
    for (int i = 0; i < 4; ++i) x += picture.textWidths[static_cast<std::size_t>(i)];
    const int y = r.Top + 1;
    const TColor grey = ColorToRGB(clGrayText);
    const TColor face = ColorToRGB(VerdanePalette().TreeView.Face());
    // One pixel column of the arrow head: grey from row `from` up to, but not including, row `to`.
    struct Line {
        int dx, from, to;
    };
    // The columns lose a pixel at each end as they go right: 9, 7, 5, 3 and 1 high. That is a head
    // pointing right with its tip at column 10, row 8.
    for (const Line& line :
         {Line{6, 4, 13}, Line{7, 5, 12}, Line{8, 6, 11}, Line{9, 7, 10}, Line{10, 8, 9}}) {
        SCOPED_TRACE(line.dx);
        for (int dy = line.from; dy < line.to; ++dy)
            EXPECT_EQ(pixel(picture.image, x + line.dx, y + dy), grey);
        // The pixel just under each column must be background, so a head drawn too tall fails as
        // well.
        EXPECT_EQ(pixel(picture.image, x + line.dx, y + line.to), face);
    }
    // The shaft: columns 1 to 6 and rows 7 to 9, centred on the row of the tip.
    for (int dx = 1; dx < 7; ++dx)
        for (int dy = 7; dy < 10; ++dy)
            EXPECT_EQ(pixel(picture.image, x + dx, y + dy), grey) << dx << "," << dy;
    // The rest of the cell is the brush's.
    EXPECT_EQ(pixel(picture.image, x + 11, y + 3), face);
    EXPECT_EQ(pixel(picture.image, x, y + 13), face);
}

TEST_F(FrameTreeWidgetTest, TheOtherOccurrenceOfASelectedEnterpriseIsHighlighted) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    // With a mob in each of the two units, the enterprise has a node under both of them.
    addMob(dairy, "Cows", 0);
    addMob(dairy, "Heifers", 1);
    tree.Load();
    // Selects the first occurrence; the second one is drawn below.
    click(dairy, 0);
    const TColor highlight = RGB(170, 182, 202);
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        tree.SetMultiHighlight(multi);
        NodePicture picture(120, 24);
        const TRect r = picture.draw(tree, *nodeOf(dairy, 1), 20, 3);
        // Comparing the match with `multi` checks both cases in one line: highlighted when the
        // option is on, not highlighted when it is off.
        EXPECT_EQ(pixel(picture.image, r.Left, r.Top) == highlight, multi);
        EXPECT_EQ(pixel(picture.image, r.Right - 1, r.Top + 2) == highlight, multi);
    }
}

TEST_F(FrameTreeWidgetTest, BlockAreaLabelsOfOneUnitEndInOneColumn) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North", 0, 5.5f);
    TBlock& long_ = addBlock(farm, 0, "A much longer block", 0, 1500.0f);
    tree.Load();
    // Returns the leftmost and rightmost painted columns to the right of the caption, or -1 for
    // both if nothing is painted there.
    const auto labelEdges = [&](const TBlock& block) {
        NodePicture picture(400, 24);
        const TRect r = picture.draw(tree, *nodeOf(block), 40, 2);
        // The label's text, right of the caption, on the picture's own fuchsia.
        const TColor unpainted = RGB(255, 0, 255);
        int left = -1;
        int right = -1;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Right + 2; x < picture.image.width(); ++x)
                if (pixel(picture.image, x, y) != unpainted) {
                    if (left < 0 || x < left) left = x;
                    right = std::max(right, x);
                }
        return std::make_pair(left, right);
    };
    const auto [northLeft, northRight] = labelEdges(north);
    const auto [longLeft, longRight] = labelEdges(long_);
    // Rules out the -1 of a missing label before the edges are compared.
    ASSERT_GT(northLeft, 0);
    EXPECT_NEAR(northRight, longRight, 1)
        << "the text is placed to the pixel, its antialiased edge may differ";
    // With equal right edges, the shorter number has to start further right.
    EXPECT_GT(northLeft, longLeft);
}

TEST_F(FrameTreeWidgetTest, TheWidgetShowsTheFarmAndRenamesAUnitInPlace) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    // This widget brings its own frame, so the fixture's tree is not used here.
    FrameTreeViewWidget widget;
    widget.resize(240, 300);
    widget.show();
    TFrameTreeView& frame = widget.Frame();
    frame.Load();
    TreeView1Widget& view = widget.TreeView1();
    ASSERT_EQ(view.topLevelItemCount(), 1);
    QTreeWidgetItem& farmItem = *view.topLevelItem(0);
    EXPECT_EQ(farmItem.text(0).toStdString(), "Home");
    EXPECT_TRUE(farmItem.isExpanded());
    ASSERT_EQ(farmItem.childCount(), 2);
    EXPECT_EQ(farmItem.child(1)->data(0, FrameTreeViewWidget::UnitRole).toInt(), 1);
    EXPECT_EQ(view.indentation(), 19);
    // The caption is drawn: dark pixels in the farm's row.
    const QImage shot = widget.grab().toImage();
    // The row's rectangle is moved into the widget's coordinates, because the grab shows the whole
    // widget.
    const QRect row = view.visualItemRect(&farmItem).translated(view.mapTo(&widget, QPoint(0, 0)));
    int dark = 0;
    for (int x = row.left(); x < row.right(); ++x)
        for (int y = row.top(); y < row.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 10);

    QTreeWidgetItem& runoff = *farmItem.child(1);
    // Calls the frame's click handler directly to select the unit, which the rename then acts on.
    frame.TreeView1Click(view.nodeOf(&runoff));
    ASSERT_EQ(frame.Sel().SelUnit(), 1);
    frame.RenameObject();
    // The in-place editor is a line edit created under the tree view; finding one proves that
    // editing has started.
    auto* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Hill block");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    // The delegate commits the edit from the event queue.
    QApplication::processEvents();
    // The new name must reach both the farm's unit and the tree item that was edited.
    EXPECT_EQ(farm.Plan()->Farmlets().GetUnit(1)->Name(), "Hill block");
    EXPECT_EQ(runoff.text(0).toStdString(), "Hill block");
}

TEST_F(FrameTreeWidgetTest, MenusBecomeQMenusWithTheirStates) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows");
    tree.Load();
    // The menu depends on the selection, so the mob is clicked before the menu is asked for.
    click(cows);
    TreeMenu& generic = *tree.MenuForSelection();
    std::unique_ptr<QMenu> menu = FrameTreeViewWidget::MakeMenu(generic);
    // Actions are found by object name, which must equal the name of the generic menu item.
    auto* scale = menu->findChild<QAction*>("itmScale1");
    ASSERT_NE(scale, nullptr);
    // An item that does not apply stays visible and is only disabled.
    EXPECT_TRUE(scale->isVisible());
    EXPECT_FALSE(scale->isEnabled());
    EXPECT_EQ(menu->findChild<QAction*>("itmRename1")->toolTip().toStdString(),
              RenameMobUnavailable);
    EXPECT_NE(dynamic_cast<QWidgetAction*>(menu->findChild<QAction*>("itmTouch")), nullptr);
    // Choosing Duplicate runs the frame's command.
    menu->findChild<QAction*>("itmDuplicate1")->trigger();
    EXPECT_EQ(dairy.Mobs().Count(), 2);
}

TEST(FrameTreeDiagnosticItem, IsMagentaWhenEnabledAndPaleWhenNot) {
    installFonts();
    for (bool enabled : {true, false}) {
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.font().Height = 11;
        canvas.brush() = Brush{clWhite, BrushStyle::Solid};
        TFrameTreeView::DiagnosticDrawItem(canvas, {0, 0, 100, 20}, "&Touch", enabled);
        // Ends the painting before the image's pixels are read.
        painter.end();
        // The text is antialiased: its darkest pixel carries the colour.
        TColor darkest = clWhite;
        int leftmost = 100;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x) {
                const TColor c = pixel(image, x, y);
                if (c == clWhite) continue;
                leftmost = std::min(leftmost, x);
                // Darkness is the sum of the three channels. Blended pixels lie between the text
                // colour and white, so the lowest sum is the closest to the text colour.
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) <
                    GetRValue(darkest) + GetGValue(darkest) + GetBValue(darkest))
                    darkest = c;
            }
        const TColor expected = enabled ? RGB(255, 0, 255) : RGB(128, 128, 192);
        EXPECT_NEAR(GetRValue(darkest), GetRValue(expected), 8) << enabled;
        EXPECT_NEAR(GetGValue(darkest), GetGValue(expected), 8) << enabled;
        EXPECT_NEAR(GetBValue(darkest), GetBValue(expected), 8) << enabled;
        // No text may begin in the first 30 pixels of the item.
        EXPECT_GE(leftmost, 30);
    }
}

// Runs `act` once the dialog's modal loop runs, and then rejects a dialog still open; `isShown`
// tells whether the loop ran.
template <class Dialog, class Act>
void whileModal(Dialog& dialog, Act act, bool* isShown = nullptr) {
    // Queued with the dialog as its context, so the call is dropped if the dialog is destroyed
    // first. Must be called before ShowModal, which blocks until the dialog closes.
    QTimer::singleShot(0, &dialog, [&dialog, act, isShown] {
        // A dialog that answered without being shown leaves `act` unrun and the flag untouched, so
        // the caller has to start the flag at false.
        if (!dialog.isVisible()) return;
        if (isShown) *isShown = true;
        act();
        // Closes a dialog that `act` left open; otherwise ShowModal would not return and the test
        // would hang.
        if (dialog.isVisible()) dialog.reject();
    });
}

TEST_F(FrameTreeWidgetTest, ChangeFarmletAsksAboutTheUnitAndAnswersByItsKeys) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Runoff"});
    TMob& cows = addMob(addEnterprise(farm, TSpecies::spDairy, "Dairy"), "Cows");
    struct Case {
        const char* name;
        int key;
        bool ok;
    };
    for (const Case& c :
         {Case{"enter", Qt::Key_Return, true}, Case{"escape", Qt::Key_Escape, false}}) {
        SCOPED_TRACE(c.name);
        TfrmConfirmUnitMove dialog;
        dialog.SetDragObj(&cows);
        dialog.SetDropObj(farm.Plan()->Farmlets().GetUnit(0));
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Change Farmlet");
        // Not confirmed until answered, so the result after the loop comes from the key.
        EXPECT_FALSE(dialog.OK());
        // Queued before ShowModal so that the key press arrives while the modal loop runs.
        QTimer::singleShot(0, &dialog, [&] {
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &press);
        });
        dialog.ShowModal();
        EXPECT_EQ(dialog.Label1->text().toStdString(), "Move Cows into Runoff?");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.OK(), c.ok);
    }
}

TEST_F(FrameTreeWidgetTest, ChangeFarmletIsAtLeast220WideWithItsButtonsCentred) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Runoff", "The hill block beyond the river and the old wool shed"});
    TMob& cows = addMob(addEnterprise(farm, TSpecies::spDairy, "Dairy"), "Cows");
    struct Case {
        const char* name;
        int unit;
    };
    for (const Case& c : {Case{"short", 0}, Case{"long", 1}}) {
        SCOPED_TRACE(c.name);
        TfrmConfirmUnitMove dialog;
        dialog.SetDragObj(&cows);
        dialog.SetDropObj(farm.Plan()->Farmlets().GetUnit(c.unit));
        int width = 0;
        int labelWidth = 0;
        QRect ok;
        QRect cancel;
        // The geometry is sampled inside the modal loop, while the dialog is shown with its
        // question in place, and is checked after it has closed.
        QTimer::singleShot(0, &dialog, [&] {
            width = dialog.width();
            labelWidth = dialog.Label1->fontMetrics().horizontalAdvance(dialog.Label1->text());
            ok = dialog.btnOK->geometry();
            cancel = dialog.btnCancel->geometry();
            dialog.reject();
        });
        dialog.ShowModal();
        // The label gets 20 pixels of margin in all: a label of 150 would need 170 and is raised
        // to 220, one of 300 gives 320.
        EXPECT_EQ(width, std::max(220, labelWidth + 20));
        // The short question is narrower than the least width, the long one wider.
        EXPECT_EQ(labelWidth + 20 > 220, c.unit == 1);
        // For a width of 220, OK starts at 25 and Cancel at 115.
        EXPECT_EQ(ok.left(), width / 2 - 85);
        EXPECT_EQ(cancel.left(), width / 2 + 5);
        // QRect's right edge is the last pixel inside, hence the 1; the 10 is the space between
        // the buttons. OK is therefore 80 wide.
        EXPECT_EQ(ok.right() + 1 + 10, cancel.left());
        EXPECT_TRUE(dialog.btnOK->Button().ExtraShadow());
        // Of the two buttons, OK alone is bold.
        EXPECT_TRUE(dialog.btnOK->Button().Font().Bold);
        EXPECT_TRUE(dialog.btnCancel->Button().ExtraShadow());
        EXPECT_FALSE(dialog.btnCancel->Button().Font().Bold);
    }
}

TEST_F(FrameTreeWidgetTest, EnterpriseDragAndDropIsCaptionedByBothAndAnswersByItsButtons) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TEnterprise& heifers = addEnterprise(farm, TSpecies::spDairy, "Heifers");
    struct Case {
        const char* caption;
        int action;
    };
    for (const Case& c : {Case{"Merge them (into one enterprise)", 0},
                          Case{"Just rearrange them", 1}, Case{"Cancel", 2}}) {
        SCOPED_TRACE(c.caption);
        TfrmEntMerge dialog;
        // Until a button is pressed the answer is 2, the same as Cancel.
        EXPECT_EQ(dialog.Action(), 2);
        dialog.SetDragEnt(&heifers);
        dialog.SetDropEnt(&dairy);
        std::string title;
        bool isShown = false;
        whileModal(
            dialog,
            [&] {
                // The title is read while the dialog is open; the button is then picked by its
                // text, so caption and action are checked as a pair.
                title = dialog.windowTitle().toStdString();
                for (QPushButton* button : dialog.findChildren<QPushButton*>())
                    if (button->text().toStdString() == c.caption) button->click();
            },
            &isShown);
        EXPECT_EQ(dialog.ShowModal(), c.action);
        // Confirms that the answer came from the shown dialog and not from a shortcut past it.
        EXPECT_TRUE(isShown);
        EXPECT_EQ(title, "Heifers dragged onto Dairy");
        EXPECT_EQ(dialog.Label1->text().toStdString(),
                  "Do you want to merge these enterprises, or rearrange them? ");
    }
    // Enter takes the default button, Escape cancels.
    struct Key {
        int key;
        int action;
    };
    // Enter gives 1, the answer of "Just rearrange them", and Escape gives 2, the answer of
    // "Cancel".
    for (const Key& k : {Key{Qt::Key_Return, 1}, Key{Qt::Key_Escape, 2}}) {
        SCOPED_TRACE(k.key);
        TfrmEntMerge dialog;
        dialog.SetDragEnt(&heifers);
        dialog.SetDropEnt(&dairy);
        whileModal(dialog, [&] {
            QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &press);
        });
        EXPECT_EQ(dialog.ShowModal(), k.action);
    }
}

TEST_F(FrameTreeWidgetTest, ASheepEnterpriseDroppedOnADairyOneIsRearrangedUnshown) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TEnterprise& sheep = addEnterprise(farm, TSpecies::spSheep, "Sheep");
    TfrmEntMerge dialog;
    dialog.SetDragEnt(&sheep);
    dialog.SetDropEnt(&dairy);
    bool isShown = false;
    whileModal(
        dialog, [] {}, &isShown);
    // The species differ, so the dialog answers 1, rearrange, without opening.
    EXPECT_EQ(dialog.ShowModal(), 1);
    // Lets the queued check run now; without this the flag would be false merely because the timer
    // had not fired.
    QApplication::processEvents();
    EXPECT_FALSE(isShown);
    EXPECT_EQ(dialog.Action(), 1);
}

TEST(FrameTreeDialogs, TheWindowsBlockAreaCheckIsTheRegisteredOneElseGoesOn) {
    TPastoralBlock block(nullptr);
    QtTreeDialogs dialogs(nullptr);
    {
        // With no makers registered there is nobody to ask, and the block area check answers true
        // so that the command goes on.
        const TreeDialogMakersScope none{TTreeDialogMakers{}};
        EXPECT_TRUE(dialogs.BlockArea("New Block", block));
    }
    std::vector<std::string> asked;
    TTreeDialogMakers makers;
    // Answers false, the opposite of the default above, to show that the registered check's answer
    // is what comes back.
    makers.BlockArea = [&](const std::string& caption, TBlock& checked) {
        asked.push_back(caption);
        EXPECT_EQ(&checked, &block);
        return false;
    };
    const TreeDialogMakersScope registered{std::move(makers)};
    EXPECT_FALSE(dialogs.BlockArea("Delete Block", block));
    EXPECT_EQ(asked, std::vector<std::string>{"Delete Block"});
}

TEST(FrameTreeDialogs, EnterprisesOfTwoSpeciesRearrangeWithoutAsking) {
    TEnterprise beef(nullptr);
    beef.SetSpecies(TSpecies::spBeef);
    TEnterprise sheep(nullptr);
    sheep.SetSpecies(TSpecies::spSheep);
    BasicTreeDialogs dialogs;
    int asked = 0;
    // Answers 0, which differs from the 1 of the unasked case, so the two paths can be told apart
    // by the result as well as by the count.
    dialogs.OnEnterpriseMerge = [&](TEnterprise&, TEnterprise&, TPoint) {
        ++asked;
        return 0;
    };
    EXPECT_EQ(dialogs.EnterpriseMerge(beef, sheep, {}), 1);
    EXPECT_EQ(asked, 0);
    // With the species now equal, the handler is asked once and its answer is passed through
    // unchanged.
    sheep.SetSpecies(TSpecies::spBeef);
    EXPECT_EQ(dialogs.EnterpriseMerge(beef, sheep, {}), 0);
    EXPECT_EQ(asked, 1);
}

// A mob-name dialog that records what the tree gives it.
class RecordingRenameMob : public TRenameMobDialog {
public:
    // Writes to a list owned by the test, because the dialog is handed over to its opener and may
    // be gone when the calls are checked.
    explicit RecordingRenameMob(std::vector<std::string>& calls) : m_calls(calls) {}
    void SetMob(TMob& mob) override { m_calls.push_back("mob " + mob.Name()); }
    void ShowModal() override { m_calls.push_back("shown"); }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(FrameTreeWidgetTest, RenamingAMobOpensTheRegisteredMobNameDialog) {
    TFarm& farm = addFarm("Home");
    TMob& cows = addMob(addEnterprise(farm, TSpecies::spDairy, "Dairy"), "Cows");
    QtTreeDialogs dialogs(nullptr);
    tree.SetDialogs(&dialogs);
    tree.Load();
    click(cows);
    {
        // An empty set of makers for this block only, so the menu is first seen with no mob name
        // dialog to open.
        const TreeDialogMakersScope none({});
        EXPECT_FALSE(dialogs.RenameMobAvailable());
        EXPECT_EQ(tree.MenuForSelection()->Find("itmRename1")->Hint, RenameMobUnavailable);
    }
    std::vector<std::string> calls;
    TTreeDialogMakers makers;
    makers.RenameMob = [&calls] { return std::make_unique<RecordingRenameMob>(calls); };
    const TreeDialogMakersScope registered(std::move(makers));
    EXPECT_TRUE(dialogs.RenameMobAvailable());
    // The menu is fetched again, since its state has to follow the newly registered maker: the
    // item is enabled and the hint is gone.
    TreeMenuItem& rename = *tree.MenuForSelection()->Find("itmRename1");
    EXPECT_TRUE(rename.Enabled);
    EXPECT_EQ(rename.Hint, "");
    std::vector<std::string> messages;
    // Collects any message the rename would show; the empty list at the end proves that the dialog
    // was opened instead.
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    tree.RenameObject();
    // The order counts: the dialog must be given its mob before it is shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"mob Cows", "shown"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FrameTreeWidgetTest, TheMouseDragsABlockOntoAnotherInTheWidget) {
    using verdane::testing_support::sendMouse;
    TFarm& farm = addFarm("Home");
    addBlock(farm, 0, "North");
    addBlock(farm, 0, "Middle");
    addBlock(farm, 0, "South");
    FrameTreeViewWidget widget;
    widget.resize(240, 300);
    widget.show();
    widget.Frame().Load();
    TreeView1Widget& view = widget.TreeView1();
    QTreeWidgetItem& farmItem = *view.topLevelItem(0);
    ASSERT_EQ(farmItem.childCount(), 3);
    // The positions are taken before the drag, while North is row 0 and South is row 2.
    const QPoint north = view.visualItemRect(farmItem.child(0)).center();
    const QPoint south = view.visualItemRect(farmItem.child(2)).center();
    QWidget& viewport = *view.viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, north);
    // The press alone already selects the block under the mouse.
    EXPECT_EQ(widget.Frame().Sel().SelObject()->Name(), "North");
    // A move of 5 pixels is still taken for a click and must not start a drag; the long move to
    // South does.
    sendMouse(viewport, QEvent::MouseMove, north + QPoint(0, 5));
    EXPECT_FALSE(widget.Frame().Dragging());
    sendMouse(viewport, QEvent::MouseMove, south);
    EXPECT_TRUE(widget.Frame().Dragging());
    sendMouse(viewport, QEvent::MouseMove, south);
    sendMouse(viewport, QEvent::MouseButtonRelease, south);
    EXPECT_FALSE(widget.Frame().Dragging());
    // Read again from the top instead of through `farmItem`, so the check does not rely on the old
    // items surviving the move.
    ASSERT_EQ(view.topLevelItem(0)->childCount(), 3);
    // The rows were North, Middle, South; after the drop South is first and North is last.
    EXPECT_EQ(view.topLevelItem(0)->child(0)->text(0).toStdString(), "South");
    EXPECT_EQ(view.topLevelItem(0)->child(2)->text(0).toStdString(), "North");
    // The newest entry is at Count() - 1; the drop must be recorded there so that it can be
    // undone.
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Move North");
}

}  // namespace
}  // namespace verdane::test
