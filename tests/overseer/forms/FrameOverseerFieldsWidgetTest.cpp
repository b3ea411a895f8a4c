// The Overseer pages' widgets offscreen: the block page shows its fifteen captioned fields and
// the two labels, and a field's validation reaches the block.
#include "overseer/forms/FrameOverseerFieldsWidget.h"

#include "../OverseerTestFarm.h"
#include "Common/OptionalValues.h"
#include "controls/EditPanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "farm/OverseerBlockFields.h"
#include "overseer/pages/FrameOverseerBlockFields.h"
#include "overseer/pages/FrameOverseerPlanFields.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The settings object is a fixture member, so it is created before a test's widgets and outlives
// them.
class OverseerPageWidgets : public OverseerFarm {
protected:
    ScratchSettings settings;
};

TEST_F(OverseerPageWidgets, TheBlockPageShowsItsFifteenCaptionsAndWritesTheBlock) {
    TPastoralBlock& block = *blocks().GetBlock(0);
    block.Overseer().Rainfall().SetValue(950.0f);
    auto view = std::make_unique<TFrameOverseerBlockFields>();
    // The reference is taken before the view is moved into the widget. Afterwards `view` can no
    // longer be used, while `page` still reaches the object for as long as the widget keeps it.
    TFrameOverseerBlockFields& page = *view;
    page.SetSelObject(&block);
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    // The factory returns the base type, so this cast shows that the page was given the fields
    // widget.
    auto* fields = dynamic_cast<FrameOverseerFieldsWidget*>(widget.get());
    ASSERT_NE(fields, nullptr);
    widget->resize(400, 560);
    widget->show();
    // The rainfall set above reaches its control through the refresh, and the pending events are
    // handled before visibility and positions are checked.
    page.Refresh();
    QApplication::processEvents();

    const std::vector<std::string> captions = {"Region",        "Topography",  "Distance Fom Coast",
                                               "Rainfall",      "Temperature", "Irrigation",
                                               "From start of", "To end of",   "Soil Order",
                                               "Olsen P",       "QT K",        "QT Ca",
                                               "QT Mg",         "QT Na",       "Organic S"};
    // The loop indexes both lists together, so unequal lengths must stop the test here. Captions
    // are compared by position and letter for letter.
    ASSERT_EQ(fields->Controls().size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(fields->Controls()[i]->Caption(), captions[i]);
        EXPECT_TRUE(fields->Controls()[i]->isVisible());
    }
    EXPECT_EQ(fields->Label2->text().toStdString(),
              "These fields exist to facilitate the Export to Overseer function.");
    EXPECT_EQ(fields->Label1->text().toStdString(),
              "Fields left blank will use properties from the template file.");
    // Control 6, "From start of", has to begin further right than control 5, "Irrigation", which
    // it belongs to.
    EXPECT_GT(fields->Controls()[6]->x(), fields->Controls()[5]->x()) << "indented";
    // A cast to a reference throws when the type is wrong, so this also requires control 3 to be a
    // number panel.
    auto& rainfall = dynamic_cast<TNumPanel&>(*fields->Controls()[3]);
    EXPECT_EQ(rainfall.Value(), 950.0f);
    EXPECT_FALSE(rainfall.IsMissing());
    EXPECT_FALSE(widget->grab().toImage().isNull());

    rainfall.SetIsMissing(true);
    // The test calls the handler directly in place of user input. A missing value must remove the
    // stored 950 from the block, not store a zero in its place.
    rainfall.OnValidate(rainfall);
    EXPECT_FALSE(block.Overseer().Rainfall().Exists());
}

TEST_F(OverseerPageWidgets, ThePlanPageHasItsOwnWidget) {
    auto view = std::make_unique<TFrameOverseerPlanFields>();
    // This page is given the whole farm as its selection, where the block page is given one block.
    view->SetSelObject(&farm);
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
    auto* fields = dynamic_cast<FrameOverseerFieldsWidget*>(widget.get());
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->Controls()[2]->Caption(), "Distance from Coast");
    // Two blocks of different topography: the typed list shows "(multiple)".
    addBlock("Runoff", 20.0f);
    blocks().GetBlock(0)->Overseer().Topography().SetValue(1);
    blocks().GetBlock(1)->Overseer().Topography().SetValue(2);
    // The second block and both values were added after the widget was built, so its view has to
    // be refreshed before the text is read.
    widget->View().Refresh();
    EXPECT_EQ(fields->Controls()[1]->GetText(), "(multiple)");
    // The pointer cast gives null for any other kind of control, so this requires the region to be
    // picked from a list.
    EXPECT_NE(dynamic_cast<TListPanel*>(fields->Controls()[0]), nullptr) << "choose only";
}

}  // namespace
}  // namespace verdane::test
