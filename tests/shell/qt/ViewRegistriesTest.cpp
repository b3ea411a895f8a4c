/*
 * Exercises the two registries that hold floating forms and side panels: adding, showing, laying
 * out, refreshing and closing them, and opening them from a view's popout button. Both registries
 * are reached through global functions and so outlive a test; the fixture's destructor empties
 * them before the farm and the pane go. Forms and panels point at farm objects through their
 * selected object, which decides what closes when an enterprise is deleted. Closed windows are
 * freed by deferred deletion, so tests call freeClosed before checking that one is gone.
 */
#include "../ShellTestSupport.h"
#include "Common/UndoLog.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameProperties.h"
#include "shell/ViewPlacement.h"
#include "shell/qt/FormRegistry.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/RegistryPlacement.h"
#include "shell/qt/ViewForm.h"
#include "shell/qt/ViewPanel.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane::test {
namespace {

// A farm with two enterprises, the first with two mobs, the second with one.
class ViewRegistriesTest : public ShellTest {
protected:
    ViewRegistriesTest() {
        installFonts();
        for (int e = 0; e < 2; ++e)
            enterprises.push_back(static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem()));
        // Mobs 0 and 1 go to enterprise 0, mob 2 to enterprise 1. The tests rely on these indices.
        for (int m = 0; m < 3; ++m)
            mobs.push_back(enterprises[m < 2 ? 0 : 1]->Mobs().AddSpeciesItem(TSpecies::spDairy));
    }
    // This body runs before the members are destroyed, so the panels are cleared while the pane
    // and the farm they refer to still exist.
    ~ViewRegistriesTest() override {
        ResetFormRegistry();
        PanelRegistry().Clear();
        ResetPanelRegistry();
    }

    static void freeClosed() {
        // Deferred deletes wait for control to return to the event loop, and processEvents in a
        // test doesn't stand in for that. Sending the events by type frees the closed windows now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A pane of the main window, `height` pixels high, set as the side pane. It goes after the
    // registry is cleared.
    PanelWidget* makePane(int height) {
        m_pane = std::make_unique<PanelWidget>();
        m_pane->Panel().SetBevelOuter(TPanelBevel::bvNone);
        // An arbitrary colour that a later test expects to find on the panels placed in this pane.
        m_pane->Panel().SetColor(0x00336699);
        m_pane->resize(250, height);
        m_pane->show();
        PanelRegistry().SetParentPanel(m_pane.get());
        // The registry gets plain pointers to the pane and the splitter; both stay owned by the
        // fixture.
        PanelRegistry().SetParentSplitter(&paneSplitter);
        return m_pane.get();
    }

    TViewPanel& addPanel(TUndoObject* object) {
        TViewPanel* panel = PanelRegistry().AddPanel(CountingView::Class());
        // EXPECT doesn't stop the helper, and the lines below use the panel, so call makePane
        // first: without a pane AddPanel gives null.
        EXPECT_NE(panel, nullptr);
        // The object is selected before the panel is shown, so the view never appears without one.
        panel->View().SetSelObject(object);
        panel->Show();
        return *panel;
    }

    TFarm farm{nullptr};
    std::vector<TEnterprise*> enterprises;
    std::vector<TMob*> mobs;
    QWidget paneSplitter;
    // Owns the pane. A second makePane in one test would destroy the first pane, along with any
    // panels that are its children.
    std::unique_ptr<PanelWidget> m_pane;
};

TEST_F(ViewRegistriesTest, AddFormMakesAFloatingStayOnTopFormSizedToTheView) {
    TViewForm& form = FormRegistry().AddForm(TFrameProperties::Class());
    ASSERT_EQ(FormRegistry().Count(), 1);
    EXPECT_EQ(&FormRegistry().GetForm(0), &form);
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.parentWidget(), nullptr);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.View().IsFloating());
    EXPECT_EQ(&form.View().ClassType(), &TFrameProperties::Class());
    // The size comes from the view's defaults, so it is compared with them and not with fixed
    // numbers.
    EXPECT_EQ(form.size(), QSize(form.View().DefaultWidth(), form.View().DefaultHeight()));
    EXPECT_EQ(form.Frame()->parentWidget(), &form.Panel());
    form.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Frame()->geometry(), form.Panel().rect());
    EXPECT_FALSE(form.Frame()->pnlHeader().isVisible());
    // The caption comes with its "&" marks doubled; the title reads as the page is named.
    form.SetCaption("Mating && Calving for Cows");
    EXPECT_EQ(form.windowTitle().toStdString(), "Mating & Calving for Cows");
}

TEST_F(ViewRegistriesTest, ActivatingAFormAddsAnUndoEntryUnderItsCaption) {
    TViewForm& form = FormRegistry().AddForm(CountingView::Class());
    form.SetCaption("Cover for Home Farm");
    form.Show();
    // The log may already hold entries, so the test compares with the count before and reads the
    // last item.
    const int before = UndoLog().Count();
    // Sent directly, so the test doesn't depend on a window manager giving the form focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    ASSERT_EQ(UndoLog().Count(), before + 1);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Element(), "Cover for Home Farm");
    EXPECT_EQ(entry.Operand(), "");
    EXPECT_EQ(entry.Action(), "Edit");  // no action given
}

TEST_F(ViewRegistriesTest, DeletingAnEnterpriseClosesTheFormsAndPanelsShowingItOrItsMobs) {
    makePane(600);
    std::vector<QPointer<TViewForm>> forms;
    // The order matters: indices 0 and 1 belong to enterprise 0 and must close, 2 and 3 belong to
    // enterprise 1, and 4 shows the farm itself.
    for (TUndoObject* shown :
         std::vector<TUndoObject*>{enterprises[0], mobs[1], enterprises[1], mobs[2], &farm}) {
        TViewForm& form = FormRegistry().AddForm(CountingView::Class());
        form.View().SetSelObject(shown);
        form.Show();
        forms.emplace_back(&form);
        addPanel(shown);
    }
    // A QPointer turns null when its widget is deleted, so it can be tested afterwards where a
    // plain pointer would dangle. Panels are collected once all five exist.
    std::vector<QPointer<TViewPanel>> panels;
    for (int i = 0; i < 5; ++i) panels.emplace_back(&PanelRegistry().GetPanel(i));

    // Only the enterprise is passed in; the view on mob 1 has to be found through the enterprise
    // that mob belongs to.
    FormRegistry().CloseFormsFor(enterprises[0]);
    PanelRegistry().ClosePanelsFor(enterprises[0]);
    freeClosed();

    ASSERT_EQ(FormRegistry().Count(), 3);
    ASSERT_EQ(PanelRegistry().Count(), 3);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const bool isGone = i < 2;
        EXPECT_EQ(forms[i].isNull(), isGone);
        EXPECT_EQ(panels[i].isNull(), isGone);
    }
    EXPECT_EQ(FormRegistry().GetForm(0).View().SelObject(), enterprises[1]);
    // The survivors 2, 3 and 4 move up to 0, 1 and 2, so the farm's panel is now at index 2.
    EXPECT_EQ(PanelRegistry().GetPanel(2).View().SelObject(), &farm);

    // A form closed by the user leaves the list too and is freed once closed.
    forms[3]->close();
    // The form leaves the list on closing, before freeClosed runs; the object itself lasts until
    // then.
    EXPECT_EQ(FormRegistry().Count(), 2);
    freeClosed();
    EXPECT_TRUE(forms[3].isNull());

    FormRegistry().Clear();
    EXPECT_EQ(FormRegistry().Count(), 0);
    // Clear deletes the forms at once, so no freeClosed is needed here, unlike after a close.
    EXPECT_TRUE(forms[2].isNull());
}

TEST_F(ViewRegistriesTest, RefreshReachesEveryFormAndPanel) {
    makePane(400);
    TViewForm& form = FormRegistry().AddForm(CountingView::Class());
    TViewPanel& panel = addPanel(&farm);
    auto& formView = static_cast<CountingView&>(form.View());
    auto& panelView = static_cast<CountingView&>(panel.View());
    // Adding and showing have already been recorded as calls. Emptying both lists makes front the
    // first call that Refresh causes.
    formView.calls.clear();
    panelView.calls.clear();
    FormRegistry().Refresh();
    PanelRegistry().Refresh();
    EXPECT_EQ(formView.calls.front(), "Refresh");
    EXPECT_EQ(panelView.calls.front(), "Refresh");
}

TEST_F(ViewRegistriesTest, AddPanelWithoutAPaneMakesNothing) {
    // States the precondition: no pane is left from an earlier test, and this one doesn't call
    // makePane.
    ASSERT_EQ(PanelRegistry().ParentPanel(), nullptr);
    EXPECT_EQ(PanelRegistry().AddPanel(CountingView::Class()), nullptr);
    EXPECT_EQ(PanelRegistry().Count(), 0);
    PanelRegistry().LayoutPanels();  // nothing to lay out, no harm
}

TEST_F(ViewRegistriesTest, SidePanelsShareThePaneAndCloseFromTheirCloseBox) {
    const auto pane = makePane(600);
    // With no panels to hold, the layout hides both the pane and its splitter.
    PanelRegistry().LayoutPanels();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(paneSplitter.isVisible());

    // The layout above hid the pane, so it is shown again before panels are added and measured.
    pane->show();
    for (int i = 0; i < 3; ++i) addPanel(mobs[i]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(paneSplitter.isVisible());
    ASSERT_EQ(PanelRegistry().Count(), 3);

    TViewPanel& first = PanelRegistry().GetPanel(0);
    EXPECT_TRUE(first.View().IsShelved());
    EXPECT_FALSE(first.View().ShowPopout());
    EXPECT_TRUE(first.View().ShowCloseBox());
    EXPECT_EQ(first.Panel().Color(), 0x00336699);
    EXPECT_EQ(first.parentWidget(), pane);

    // The pane is 600 high. The first two panels take a third each, 200, and the last fills the
    // rest: 600 - 400 less two splitters of 4 gives 192.
    const struct {
        int height;
        PanelAlign align;
        bool hasSplitter;
    } expected[] = {{200, PanelAlign::Top, false},
                    {200, PanelAlign::Top, true},
                    {600 - 400 - 2 * 4, PanelAlign::Client, true}};
    // Running top edge. The panels start at 0, 204 and 408 and the splitters at 200 and 404, and
    // 408 + 192 reaches the pane's bottom at 600.
    int y = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TViewPanel& panel = PanelRegistry().GetPanel(i);
        SplitterWidget& splitter = panel.Splitter();
        // The first panel has nothing above it to be resized against, so its splitter exists but
        // stays without a parent.
        EXPECT_EQ(splitter.parentWidget(), expected[i].hasSplitter ? pane : nullptr);
        if (expected[i].hasSplitter) {
            EXPECT_EQ(splitter.y(), y);  // just above its panel
            y += splitter.height();
        }
        EXPECT_EQ(panel.Panel().Align(), expected[i].align);
        EXPECT_EQ(panel.y(), y);
        EXPECT_EQ(panel.height(), expected[i].height);
        y += panel.height();
    }

    // The middle panel's close box: the other two share the pane.
    QPointer<TViewPanel> middle(&PanelRegistry().GetPanel(1));
    middle->View().imgCloseClick();
    QCoreApplication::processEvents();
    // Closing from the view's own handler can't delete the panel on the spot, so the pointer is
    // checked only after the deferred delete is sent.
    freeClosed();
    EXPECT_TRUE(middle.isNull());
    ASSERT_EQ(PanelRegistry().Count(), 2);
    EXPECT_EQ(PanelRegistry().GetPanel(0).View().SelObject(), mobs[0]);
    // Two panels now share the 600 pixels, so the first gets half, and the second starts below it
    // and the 4-pixel splitter.
    EXPECT_EQ(PanelRegistry().GetPanel(0).height(), 300);
    EXPECT_EQ(PanelRegistry().GetPanel(1).View().SelObject(), mobs[2]);
    EXPECT_EQ(PanelRegistry().GetPanel(1).y(), 300 + 4);

    // Removing the last panels hides the pane and its splitter again, as with the empty layout at
    // the start.
    PanelRegistry().Clear();
    EXPECT_EQ(PanelRegistry().Count(), 0);
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(paneSplitter.isVisible());
}

TEST_F(ViewRegistriesTest, APopOutOpensAFormOrWithCtrlASidePanelOfTheViewsClass) {
    makePane(500);
    RegistryPlacement placement;
    // Puts the placement in effect for as long as this object lives, so it needs a name: a
    // temporary would end on this line, before the first popout.
    const ViewPlacementScope scope(placement);
    std::unique_ptr<FrameDisplayWidget> shown(MakeFrameWidget(std::make_unique<CountingView>()));
    TFrameDisplay& view = shown->View();
    view.SetSelObject(mobs[1]);
    view.SetSelUnit(2);

    view.imgPopoutMouseUp(TShiftState{ShiftKey::ssCtrl});
    ASSERT_EQ(PanelRegistry().Count(), 1);
    EXPECT_EQ(FormRegistry().Count(), 0);
    TFrameDisplay& inPanel = PanelRegistry().GetPanel(0).View();
    // The popout makes a new view of the same class and carries over the selected object and unit;
    // the original stays where it is.
    EXPECT_EQ(&inPanel.ClassType(), &CountingView::Class());
    EXPECT_EQ(inPanel.SelObject(), mobs[1]);
    EXPECT_EQ(inPanel.SelUnit(), 2);
    EXPECT_TRUE(PanelRegistry().GetPanel(0).isVisible());

    view.imgPopoutMouseUp(TShiftState{});
    ASSERT_EQ(FormRegistry().Count(), 1);
    TFrameDisplay& inForm = FormRegistry().GetForm(0).View();
    EXPECT_EQ(inForm.SelObject(), mobs[1]);
    EXPECT_EQ(inForm.SelUnit(), 2);
    EXPECT_TRUE(inForm.IsFloating());
    EXPECT_TRUE(FormRegistry().GetForm(0).isVisible());

    // Without a side pane, Ctrl opens nothing.
    PanelRegistry().Clear();
    PanelRegistry().SetParentPanel(nullptr);
    view.imgPopoutMouseUp(TShiftState{ShiftKey::ssCtrl});
    EXPECT_EQ(PanelRegistry().Count(), 0);
    view.TidyUp();
}

}  // namespace
}  // namespace verdane::test
