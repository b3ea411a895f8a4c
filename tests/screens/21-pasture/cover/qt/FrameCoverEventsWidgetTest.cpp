/*
 * Puts the cover events widget over the wedge farm and checks that its list, detail and buttons
 * agree with the view behind it. The fixture writes two cover points to the farm's log before the
 * view gets the farm, so a test starts with two rows and the first selected. The tests act through
 * the widget's own items, buttons and number box, then read the result from the view, the log or a
 * grabbed image.
 */
#include "screens/21-pasture/cover/qt/FrameCoverEventsWidget.h"

#include "../../WedgeFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "controls/DatePanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/cover/FrameCoverEvent.h"
#include "screens/21-pasture/cover/FrameCoverEvents.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The events list of the wedge farm in its widget, 800 x 420, shown offscreen.
class CoverEventsWidget : public ::testing::Test {
protected:
    CoverEventsWidget() {
        installFonts();
        UndoLog().Clear();
        // The display range has to be set before StartDateInt is read, because the points and the
        // expected dates are counted from start.
        wedge.home().FarmCal()->Display()->SetStart1Code(201907);
        start = wedge.home().FarmCal()->Display()->StartDateInt();
        log().FindOrCreateOn(start + 3)->SetMass(2300.0f);
        log().FindOrCreateOn(start + 40)->SetMass(2100.0f);
        auto view = std::make_unique<TFrameCoverEvents>();
        // Taken before the move below, which leaves view null; the pointer doesn't own the view.
        events = view.get();
        widget.reset(static_cast<FrameCoverEventsWidget*>(MakeFrameWidget(std::move(view))));
        widget->resize(800, 420);
        events->SetSelObject(&wedge.home());
        widget->show();
        QApplication::processEvents();
    }
    ~CoverEventsWidget() override {
        // The view was handed over when the widget was made, so TidyUp has to come before the
        // reset. The undo log is cleared last, so that nothing recorded here reaches the next
        // test.
        events->TidyUp();
        widget.reset();
        UndoLog().Clear();
    }
    TCoverLog& log() { return wedge.plan().Covers(); }
    std::vector<std::string> menuCaptions() {
        std::vector<std::string> captions;
        TMenuPanel& menu = widget->MenuPanel1().Panel();
        for (int i = 0; i < menu.Count(); ++i) captions.push_back(menu.GetItem(i).Caption());
        return captions;
    }
    std::vector<std::string> itemCaptions() {
        std::vector<std::string> captions;
        for (const auto& item : events->Items()) captions.push_back(item.Caption);
        return captions;
    }
    int menuSelected() {
        TMenuPanel& menu = widget->MenuPanel1().Panel();
        for (int i = 0; i < menu.Count(); ++i)
            if (menu.GetItem(i).Selected()) return i;
        return -1;
    }
    // Null both when there is no detail and when it is of another type, so the tests assert on it
    // before use.
    FrameCoverEventWidget* detail() {
        return dynamic_cast<FrameCoverEventWidget*>(widget->SubFrameWidget());
    }

    WedgeFixture wedge;
    std::int32_t start = 0;
    TFrameCoverEvents* events = nullptr;
    std::unique_ptr<FrameCoverEventsWidget> widget;
};

TEST_F(CoverEventsWidget, TheListAndTheDetailFollowTheViewThroughNewSelectAndDelete) {
    // The size is checked first, since two empty lists would also compare equal.
    ASSERT_EQ(menuCaptions().size(), 2u);
    EXPECT_EQ(menuCaptions(), itemCaptions());
    EXPECT_EQ(menuSelected(), 0);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(&detail()->View(), events->SubFrame());
    EXPECT_EQ(detail()->edtCover().Caption(), "Farm Average Cover");
    EXPECT_FLOAT_EQ(detail()->edtCover().Value(), 2300.0f);
    EXPECT_EQ(detail()->edtDate().DateInt(), start + 3);
    EXPECT_TRUE(widget->btnNew().Button().Enabled());
    EXPECT_TRUE(widget->btnDelete().Button().Enabled());

    // Choosing the second row in the list selects its point and shows it in the same detail.
    FrameCoverEventWidget* shown = detail();
    TMenuPanelItem& second = widget->MenuPanel1().Panel().GetItem(1);
    second.SetSelected(true);
    second.DoOnSelect(second);
    EXPECT_EQ(events->SelectedIndex(), 1);
    EXPECT_EQ(menuSelected(), 1);
    EXPECT_EQ(detail(), shown);
    EXPECT_EQ(detail()->edtDate().DateInt(), start + 40);

    // New through the button adds a row and selects it.
    widget->btnNew().Button().Click();
    EXPECT_EQ(menuCaptions(), itemCaptions());
    ASSERT_EQ(menuCaptions().size(), 3u);
    EXPECT_EQ(menuSelected(), events->SelectedIndex());

    // Deleting down to none leaves no detail widget and Delete disabled.
    while (events->Selection() != nullptr) widget->btnDelete().Button().Click();
    EXPECT_TRUE(menuCaptions().empty());
    EXPECT_EQ(widget->SubFrameWidget(), nullptr);
    EXPECT_FALSE(widget->btnDelete().Button().Enabled());
    EXPECT_TRUE(widget->btnNew().Button().Enabled());
}

TEST_F(CoverEventsWidget, TheDetailsEditsReachThePointAndTheTableShowsAtFarmLevelOnly) {
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(detail()->FairReport1().isVisible());
    TNumPanel& cover = detail()->edtCover();
    cover.SetValue(2450.0f);
    cover.Validate();
    // The mass is read from the log through the selection's index, not from the box, which shows
    // that the edit reached the data.
    EXPECT_FLOAT_EQ(log().GetPoint(log().IndexOf(events->Selection()))->Mass(), 2450.0f);
    EXPECT_EQ(menuCaptions(), itemCaptions());

    // A block's list: the detail is captioned for the block and has no table.
    wedge.south->Covers().FindOrCreateOn(start + 5)->SetMass(1900.0f);
    events->SetSelObject(wedge.south);
    events->Refresh();
    QApplication::processEvents();
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->edtCover().Caption(), "Block Average Cover");
    EXPECT_FALSE(detail()->FairReport1().isVisible());
}

// The match is exact, so blended edge pixels don't count. QRect's bottom and right are the last
// row and column inside it, hence the <= in both loops; an empty area gives false.
bool hasPixel(const QImage& image, const QRect& area, TColor color) {
    const QColor wanted(GetRValue(color), GetGValue(color), GetBValue(color));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == wanted) return true;
    return false;
}

TEST_F(CoverEventsWidget, TheRenderShowsTheListColourAndTheDetailsBlock) {
    const QImage image = widget->grab().toImage();
    // geometry() is relative to the menu's parent, so it is shifted by the parent's offset in the
    // widget. With the parent at (10, 30) and the menu at (5, 0) in it, mapTo gives (15, 30), less
    // pos() leaves (10, 30), and the list starts at (15, 30).
    const QRect list = widget->MenuPanel1().geometry().translated(
        widget->MenuPanel1().mapTo(widget.get(), QPoint(0, 0)) - widget->MenuPanel1().pos());
    EXPECT_TRUE(hasPixel(image, list, events->ListColor()));
    ASSERT_NE(detail(), nullptr);
    PanelWidget& back = detail()->PanelBack();
    const QRect block(back.mapTo(widget.get(), QPoint(0, 0)), back.size());
    EXPECT_GT(block.width(), 100);
    EXPECT_TRUE(hasPixel(image, block, events->SubFrame()->BackColor()));
    EXPECT_TRUE(
        hasPixel(image, block.intersected(image.rect()), events->SubFrame()->HeaderColor()));
}

}  // namespace
}  // namespace verdane::test
