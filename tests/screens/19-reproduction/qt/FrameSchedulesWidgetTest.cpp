// The schedules page offscreen on the standard farm System 2: the list with the disclaimer below
// it, the selected set's view with the dairy editor's widget, its tool bars, grids and check box.
#include "screens/19-reproduction/qt/FrameSchedulesWidget.h"

#include "../ScheduleScreenTestSupport.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/Fonts.h"
#include "screens/19-reproduction/qt/FrameScheduleGroupWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Builds the whole page in the constructor, so a test starts with it shown and laid out. The base
// constructor has by then filled the farm and reset the editor's shared state, which the page
// needs before it opens.
class SchedulesPageWidget : public StandardScheduleFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    SchedulesPageWidget() {
        auto model = std::make_unique<TFrameSchedules>();
        screen = model.get();
        widget.reset(MakeFrameWidget(std::move(model)));
        widget->resize(1000, 700);
        screen->SetSelObject(&m_farm);
        widget->show();
        QApplication::processEvents();
    }
    // The constructor sets screen, so no null check is needed; the model must be tidied up before
    // the widget that owns it goes.
    ~SchedulesPageWidget() override {
        screen->TidyUp();
        widget.reset();
    }
    // The three lookups form a chain from list to set to dairy editor, worked out afresh at each
    // call. Each gives null when the level above is null or of another type, so a test asserts
    // them in that order.
    FrameSchedulesWidget* list() const { return dynamic_cast<FrameSchedulesWidget*>(widget.get()); }
    FrameScheduleWidget* detail() const {
        return list() ? dynamic_cast<FrameScheduleWidget*>(list()->SubFrameWidget()) : nullptr;
    }
    FrameScheduleGroupWidget* editor() const {
        return detail() ? dynamic_cast<FrameScheduleGroupWidget*>(&detail()->DairyWidget())
                        : nullptr;
    }

    TFrameSchedules* screen = nullptr;
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(SchedulesPageWidget, ShowsTheListTheDisclaimerAndTheSelectedSetsEditor) {
    ASSERT_NE(list(), nullptr);
    ReportGridWidget& disclaimer = list()->FairReport();
    EXPECT_TRUE(disclaimer.isVisible());
    EXPECT_EQ(disclaimer.height(), screen->DisclaimerHeight());

    ASSERT_NE(detail(), nullptr);
    // The page opens on the set that the base fixture gave to the plan's enterprises, which is why
    // it is marked as in use.
    EXPECT_EQ(detail()->edtName().text().toStdString(), userSet().Name());
    EXPECT_FALSE(detail()->edtName().isReadOnly());
    EXPECT_TRUE(detail()->lblInUse().isVisible());
    EXPECT_EQ(detail()->lblInUse().text().toStdString(), "(in use)");

    ASSERT_NE(editor(), nullptr);
    FrameScheduleGroupWidget& group = *editor();
    EXPECT_TRUE(group.isVisible());
    EXPECT_TRUE(group.grdIndicator().isVisible());
    EXPECT_GT(group.grdIndicator().height(), 0);
    EXPECT_EQ(group.btnPage(0).Button().Caption(), "Prices / kg");
    EXPECT_TRUE(group.btnPage(0).isVisible());
    EXPECT_FALSE(group.chkLongTermOnly().isVisible()) << "the current schedule";
    EXPECT_TRUE(group.pnlDate().isVisible());

    auto header = askScheduleCell(group.Group().grdIndicator().GetGroups(0).ColHeader(), 0, 0, 0);
    EXPECT_EQ(header->Text(), "Indicator Price -- 295 kg M Bull");
    // The indicator grid paints something besides its background.
    const QImage image = group.grdIndicator().grab().toImage();
    ASSERT_FALSE(image.isNull());
    // A grey value below 64 on the scale from 0 for black to 255 for white counts as dark, so a
    // pale background alone doesn't pass. Both loops stop at the first such pixel.
    bool isDark = false;
    for (int y = 0; y < image.height() && !isDark; ++y)
        for (int x = 0; x < image.width() && !isDark; ++x) isDark = qGray(image.pixel(x, y)) < 64;
    EXPECT_TRUE(isDark);

    // "Long Term" shows the check box; ticking it is the model's.
    group.Group().btnLongTerm().Click();
    QApplication::processEvents();
    // The check box and the date panel swap places: before the click the date panel was visible
    // and the check box hidden.
    EXPECT_TRUE(group.chkLongTermOnly().isVisible());
    EXPECT_FALSE(group.pnlDate().isVisible());
    // The click goes through the real check box, so the first check proves that it reaches the
    // prices of the set, and the second that the box still agrees with them.
    group.chkLongTermOnly().click();
    EXPECT_TRUE(dairyOf(userSet()).LongTermOnly());
    EXPECT_TRUE(group.chkLongTermOnly().isChecked());
}

}  // namespace
}  // namespace verdane::test
