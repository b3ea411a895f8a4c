/*
 * Checks a container that holds several views as tabs, each with a button, and shows one of them.
 * Adding a frame makes the view and its button; Refresh then reads the chosen index from the
 * persistent settings, passes the lock and selected object on to the tabs and colours the buttons.
 * Clicking a button stores the new index under a key made from the container's page name, so a
 * later container of that page opens on the same tab. The fixture builds such containers from
 * small tab views that record their own destruction in a shared list.
 */
#include "shell/FrameContainer.h"

#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// One list for all PageTab instantiations, held in a function so that it exists before the first
// tab writes to it.
std::vector<std::string>& freedTabs() {
    static std::vector<std::string> freed;
    return freed;
}

// A tab view named after its page, which records when it goes.
template <int N>
class PageTab : public CountingView {
public:
    // N picks the name here, so it must be 0 to 2.
    static constexpr const char* Names[] = {"Cover", "Growth", "Intake"};
    // AddFrame falls back on this name when it is given no caption, and the container's help page
    // follows from it.
    PageTab() { Title().SetPageName(Names[N]); }
    ~PageTab() override { freedTabs().push_back(Names[N]); }
    static const TFrameDisplayClass& Class() {
        // Each N has a static record of its own, so two tabs can be told apart by the address of
        // their class.
        static const TFrameDisplayClass viewClass = MakeFrameDisplayClass<PageTab>(
            std::string("TPageTab") + Names[N], CountingView::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

class FrameContainerTest : public ShellTest {
protected:
    // The list outlives each test, so names left by earlier tabs would otherwise be counted here.
    FrameContainerTest() { freedTabs().clear(); }

    // A container of the page "Financial" (help page "financial") with the given tabs.
    static std::unique_ptr<TFrameContainer> financial(int tabs) {
        auto container = std::make_unique<TFrameContainer>();
        // The page name also decides the settings key, here "financialindex".
        container->Title().SetPageName("Financial");
        if (tabs > 0) container->AddFrame(PageTab<0>::Class(), "Cash");
        if (tabs > 1) container->AddFrame(PageTab<1>::Class());
        if (tabs > 2) container->AddFrame(PageTab<2>::Class());
        return container;
    }

    // The cast holds because the tabs financial() adds are all PageTab views, which derive from
    // CountingView.
    static CountingView& tab(TFrameContainer& container, int i) {
        return static_cast<CountingView&>(container.GetFrame(i));
    }
};

TEST_F(FrameContainerTest, AddFrameMakesAViewAndATabButton) {
    auto container = financial(2);
    ASSERT_EQ(container->Count(), 2);
    EXPECT_EQ(&container->GetFrame(1).ClassType(), &PageTab<1>::Class());
    // No tab is chosen until a refresh has read the stored index.
    EXPECT_EQ(container->SelIndex(), -1);

    const struct {
        int index;
        const char* caption;
    } cases[] = {{0, "Cash"}, {1, "Growth"}};  // the given caption, else the view's page name
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const TPanelButton& button = container->GetButton(c.index);
        EXPECT_EQ(button.Caption(), c.caption);
        EXPECT_EQ(button.Tag(), c.index);
        EXPECT_EQ(button.Width(), 150);
        EXPECT_EQ(button.Align(), PanelAlign::Left);
        EXPECT_EQ(button.Font().Name, "Tahoma");
        EXPECT_EQ(button.Font().Height, ScreenFont("Tahoma", 9).Height);
        EXPECT_FALSE(button.Bevelled());
        EXPECT_FALSE(button.AutoHideCaption());
        EXPECT_GT(button.Glyph().Width(), 0);
    }
}

TEST_F(FrameContainerTest, RefreshGivesEveryTabTheLockAndObjectAndMarksTheChosenOne) {
    TFarm farm{nullptr};
    VerdanePersist().SetAsInt("financialindex", 1);
    auto container = financial(3);
    container->SetLocked(true);
    // Selecting the object also refreshes the container, so the checks below need no Refresh call
    // of their own.
    container->SetSelObject(&farm);

    EXPECT_EQ(container->SelIndex(), 1);
    EXPECT_EQ(container->SelectedFrame(), &container->GetFrame(1));
    const TColorPair& menuFace = VerdanePalette().MenuPanel;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(container->GetFrame(i).Locked());
        EXPECT_EQ(container->GetFrame(i).SelObject(), &farm);
        // At least once rather than exactly, since the number of refreshes a tab gets is not part
        // of the rule.
        EXPECT_GE(std::count(tab(*container, i).calls.begin(), tab(*container, i).calls.end(),
                             std::string("Refresh")),
                  1);
        const TPanelButton& button = container->GetButton(i);
        EXPECT_EQ(button.Color(), i == 1 ? clHighlight : menuFace.Face());
        EXPECT_EQ(button.Font().Color, i == 1 ? clHighlightText : menuFace.Text());
    }
    EXPECT_EQ(container->ToolBarColor(), menuFace.Face());
    EXPECT_EQ(container->btnClose().Color(), menuFace.Face());
    // The container answers with the help page of its chosen tab, not with one of its own.
    EXPECT_EQ(container->HelpPage(), "growth");

    // A tab button chooses its tab.
    container->GetButton(2).Click();
    EXPECT_EQ(container->SelIndex(), 2);
    EXPECT_EQ(container->GetButton(2).Color(), clHighlight);
    EXPECT_EQ(container->GetButton(1).Color(), menuFace.Face());
    EXPECT_EQ(container->HelpPage(), "intake");
}

TEST_F(FrameContainerTest, AStoredIndexBeyondTheTabsShowsNoTabAndNoHelpPage) {
    VerdanePersist().SetAsInt("financialindex", 5);
    auto container = financial(2);
    // Asked before any refresh, when the index is still -1.
    EXPECT_EQ(container->HelpPage(), "");
    container->Refresh();
    // The stored index is kept as it is, not clamped to the last tab: 5 with two tabs selects no
    // frame.
    EXPECT_EQ(container->SelIndex(), 5);
    EXPECT_EQ(container->SelectedFrame(), nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_NE(container->GetButton(i).Color(), clHighlight);
}

TEST_F(FrameContainerTest, TheChosenTabOutlivesTheContainerUnderItsPage) {
    {
        auto container = financial(3);
        container->Refresh();
        EXPECT_EQ(container->SelIndex(), 0);  // nothing stored yet
        // The choice must be stored by the click or at the latest when the container goes at the
        // end of this block.
        container->GetButton(2).Click();
    }
    EXPECT_EQ(VerdanePersist().GetAsInt("financialindex"), 2);

    auto next = financial(3);
    next->Refresh();
    EXPECT_EQ(next->SelIndex(), 2);

    // Another page keeps its own.
    TFrameContainer other;
    other.Title().SetPageName("Summaries");
    other.AddFrame(PageTab<0>::Class());
    other.Refresh();
    EXPECT_EQ(other.SelIndex(), 0);
}

TEST_F(FrameContainerTest, ClearFreesTheTabsLastFirst) {
    auto container = financial(3);
    container->Clear();
    EXPECT_EQ(container->Count(), 0);
    EXPECT_EQ(freedTabs(), (std::vector<std::string>{"Intake", "Growth", "Cover"}));
    container->AddFrame(PageTab<1>::Class());
    // Numbering starts again at 0 after Clear.
    EXPECT_EQ(container->GetButton(0).Tag(), 0);
}

TEST_F(FrameContainerTest, TheCloseButtonFollowsTheHeaderIconAndFiresOnCloseBox) {
    auto container = financial(1);
    int closes = 0;
    container->OnCloseBox = [&](TViewFrame& sender) {
        EXPECT_EQ(&sender, container.get());
        ++closes;
    };
    container->Refresh();
    EXPECT_FALSE(container->btnClose().Visible());
    container->SetShowCloseBox(true);
    container->Refresh();
    EXPECT_TRUE(container->btnClose().Visible());
    container->btnClose().Click();
    EXPECT_EQ(closes, 1);
    // The button needs both the close box switched on and a view that is not faded; a refresh
    // applies the change.
    container->SetFaded(true);
    container->Refresh();
    EXPECT_FALSE(container->btnClose().Visible());
}

// The tabs split the width evenly, after 24 for a visible close button, and stop at 150. So 360 /
// 3 = 120, 500 / 2 = 250 is cut to 150, (384 - 24) / 3 = 120 and 100 - 24 = 76.
TEST_F(FrameContainerTest, TabButtonsShareTheWidthUpTo150) {
    const struct {
        int tabs;
        bool closeShown;
        int width;
        int expected;
    } cases[] = {
        {3, false, 360, 120},
        {2, false, 500, 150},
        {3, true, 384, 120},
        {1, true, 100, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto container = financial(c.tabs);
        container->SetShowCloseBox(c.closeShown);
        // Settles whether the close button shows before the width is shared out.
        container->Refresh();
        container->Resize(c.width);
        for (int i = 0; i < c.tabs; ++i) EXPECT_EQ(container->GetButton(i).Width(), c.expected);
    }
    // Showing the close button shares the last width again.
    auto shared = financial(3);
    shared->Refresh();
    shared->Resize(360);
    EXPECT_EQ(shared->GetButton(0).Width(), 120);
    shared->SetShowCloseBox(true);
    shared->Refresh();
    // (360 - 24) / 3 = 112, reached without a second Resize.
    EXPECT_EQ(shared->GetButton(0).Width(), 112);

    // Without tabs there is nothing to share.
    TFrameContainer empty;
    // A division by the number of tabs would fail here, as there are none.
    empty.Resize(300);
    EXPECT_EQ(empty.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
