#include "screens/21-pasture/cover/qt/FrameCoverDayWidget.h"

#include "../../WedgeFixture.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/PastoralBlock.h"
#include "land/CoverLog.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/cover/FrameCoverDay.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The paddock covers of North's point on the run's fortieth day, borrowed by the widget the
// cover calculator asks the registry for.
class CoverDayWidget : public ::testing::Test {
protected:
    CoverDayWidget() {
        installFonts();
        point = static_cast<TCoverPointB*>(wedge.north->Covers().FindOrCreateOn(wedge.day(40)));
        view.SetSelObject(point);
        widget.reset(MakeBorrowingFrameWidget(view));
        widget->resize(640, 360);
        widget->show();
        QApplication::processEvents();
    }
    FrameCoverDayWidget& day() { return *dynamic_cast<FrameCoverDayWidget*>(widget.get()); }

    WedgeFixture wedge;
    TCoverPointB* point = nullptr;
    TFrameCoverDay view;
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(CoverDayWidget, TheToolBarFollowsTheSelectionAndTheUnits) {
    ASSERT_NE(dynamic_cast<FrameCoverDayWidget*>(widget.get()), nullptr);
    EXPECT_TRUE(day().pnlToolBar1().isVisible());
    for (PanelButtonWidget* button :
         {&day().btnNew(), &day().btnDelete(), &day().btnCovers(), &day().btnUnits()})
        EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(day().btnNew().Button().Caption(), "New Paddock");
    EXPECT_EQ(day().btnCovers().Button().PopupMenu(), &view.CoversMenu());
    EXPECT_EQ(day().btnUnits().Button().PopupMenu(), &view.UnitsMenu());

    // Delete is enabled while a paddock row is selected.
    EXPECT_FALSE(day().btnDelete().Button().Enabled());
    const int paddocks = view.Paddocks().Count();
    ASSERT_GT(paddocks, 0);
    view.SelectRow(0);
    EXPECT_TRUE(day().btnDelete().Button().Enabled());

    EXPECT_EQ(day().btnUnits().Button().Caption(), "Mass");
    view.SetShowHeight(true);
    EXPECT_EQ(day().btnUnits().Button().Caption(), "Height");
    view.SetShowHeight(false);
    EXPECT_EQ(day().btnUnits().Button().Caption(), "Mass");

    // "New Paddock" adds a row through the button.
    day().btnNew().Button().Click();
    EXPECT_EQ(view.Paddocks().Count(), paddocks + 1);
}

}  // namespace
}  // namespace verdane::test
