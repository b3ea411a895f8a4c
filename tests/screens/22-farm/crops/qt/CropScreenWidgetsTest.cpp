// The crop and nitrogen editors and the tree editors offscreen, as their hosts show them.
#include "../CropScreensTestSupport.h"
#include "controls/FieldEditBox.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/StringPanel.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/qt/PaddockSelectWidget.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/FrameCrops2.h"
#include "screens/22-farm/crops/FrameNitrogen2.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "screens/22-farm/crops/qt/EventFieldWidgets.h"
#include "screens/22-farm/crops/qt/FrameCropPropertiesWidget.h"
#include "screens/22-farm/crops/qt/FrameCrops2Widget.h"
#include "screens/22-farm/crops/qt/FrameNitrogen2Widget.h"
#include "screens/22-farm/crops/qt/FrameNitrogenPropertiesWidget.h"
#include "shell/DisplayFrameController.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Shows the crop and nitrogen screens as real widgets and checks that the fields follow the plan
// and that typed values reach it. A test builds a view, hands it to a widget made by the registry,
// then binds the object and shows the widget. Typed text is committed with Validate(), and a
// change that shows or hides controls is followed by processEvents() before visibility is checked.
// Field captions are read from a recording canvas, while the tree's rows are checked in the pixels
// of a grabbed image.
bool paintsText(TEditPanel& panel, const std::string& text) {
    RecordingCanvas canvas;
    panel.PaintField(canvas);
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            call.text == text)
            return true;
    return false;
}

class CropScreenWidgets : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the fonts are in place before a widget
    // measures or paints text.
    static void SetUpTestSuite() { installFonts(); }
    // The caller's holder owns the widget, and the returned pointer is only a typed view of it,
    // valid as long as the holder is. It is null when the registry makes a different widget class
    // for the view, which is why callers assert on it first.
    template <class Widget>
    Widget* shown(std::unique_ptr<FrameDisplayWidget>& holder, std::unique_ptr<TFrameDisplay> view,
                  TUndoObject& object, int width, int height) {
        // Taken before the view is moved away. Moving a unique_ptr does not move the object, so
        // the reference can still be used to bind the plan or crop once the widget exists.
        TFrameDisplay& screen = *view;
        holder.reset(MakeFrameWidget(std::move(view)));
        holder->resize(width, height);
        screen.SetSelObject(&object);
        holder->show();
        QApplication::processEvents();
        return dynamic_cast<Widget*>(holder.get());
    }

    CropScreensFixture fixture;
};

TEST_F(CropScreenWidgets, TheCropEditorRendersItsFieldsAndTakesATypedLength) {
    std::unique_ptr<FrameDisplayWidget> holder;
    auto* widget = shown<FrameCropPropertiesWidget>(
        holder, std::make_unique<TFrameCropProperties>(), fixture.turnipCrop(), 480, 380);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->grab().toImage().isNull());
    // The view's own header gives way to the event header.
    EXPECT_FALSE(widget->pnlHeader().isVisible());
    EXPECT_TRUE(widget->pnlEventHeader->isVisible());
    for (TEditPanel* field :
         std::initializer_list<TEditPanel*>{widget->cbxFeedType, widget->cbxFollowedBy}) {
        SCOPED_TRACE(field->Caption());
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(paintsText(*field, field->Caption()));
    }
    EXPECT_EQ(widget->cbxFeedType->Caption(), "Feed Type");
    EXPECT_EQ(widget->cbxFollowedBy->Caption(), "Followed by");
    EXPECT_EQ(widget->cbxFeedType->GetText(), "Turnips");
    EXPECT_EQ(widget->cbxFollowedBy->GetText(), "New Pasture");
    EXPECT_TRUE(widget->edtArea->ReadOnly());
    EXPECT_TRUE(widget->edtCropCost->isVisible());
    EXPECT_FALSE(widget->PaddockSelect1->isVisible());

    // Setting the text only fills the box, as typing does; Validate() is the step that carries the
    // value into the crop, whose length must then read 30 days.
    widget->edtDays->Edit().setText("30");
    widget->edtDays->Validate();
    EXPECT_EQ(fixture.turnipCrop().Days(), 30);
    EXPECT_EQ(widget->edtDays->GetText(), "30");

    // In paddock mode the paddock list shows where the costs were.
    widget->Editor().SetPaddockMode(true);
    QApplication::processEvents();
    EXPECT_TRUE(widget->PaddockSelect1->isVisible());
    EXPECT_FALSE(widget->edtCropCost->isVisible());
    EXPECT_FALSE(widget->lblActual->isVisible());

    // A conserved crop shows no "Followed by".
    TCrop& silage =
        fixture.crop(*fixture.north, *fixture.silage, fixture.day(100), fixture.day(150), 5.0f);
    // Rebinds the open editor to another crop, so the field that was visible for the turnips has
    // to be hidden again and not merely left out when the widget is built.
    widget->Editor().SetSelObject(&silage);
    QApplication::processEvents();
    EXPECT_FALSE(widget->cbxFollowedBy->isVisible());
}

TEST_F(CropScreenWidgets, ThePropertiesPageOfAnApplicationOpensTheNitrogenEditorsWidget) {
    TNitrogen& nitrogen = fixture.nitrogenN2();
    // Looks the page up by object and name, as a host would, and creates the view from the class
    // it finds. The test therefore also covers the link from an application to its editor.
    const TFrameDisplayClass* page =
        TDisplayFrameController().FrameByName(&nitrogen, -1, "properties");
    ASSERT_NE(page, nullptr);
    std::unique_ptr<FrameDisplayWidget> holder;
    auto* widget = shown<FrameNitrogenPropertiesWidget>(holder, page->Create(), nitrogen, 480, 340);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->cbxFertType->Caption(), "Fertiliser ");
    EXPECT_EQ(widget->edtRate->GetText(), "40.0");
    EXPECT_TRUE(widget->cbxCostApplies->isChecked());
    EXPECT_FALSE(widget->cbxCostApplies->isEnabled());
    EXPECT_TRUE(paintsText(*widget->edtAmount, "Total Amount"));
    widget->edtRate->Edit().setText("24");
    widget->edtRate->Validate();
    EXPECT_FLOAT_EQ(nitrogen.Rate(), 24.0f);
    // The total is not typed but follows the rate: 24 gives 60, a factor of 2.5.
    EXPECT_EQ(widget->edtAmount->GetText(), "60");
}

TEST_F(CropScreenWidgets, TheNitrogenTreePaintsItsRowsAndHostsTheEditor) {
    fixture.nitrogen(*fixture.south, fixture.date(2019, 9, 1), 3.0f, "Back paddocks");
    auto view = std::make_unique<TFrameNitrogen2>();
    TFrameNitrogen2& screen = *view;
    screen.SetMiniature(true);
    screen.SetShowPopout(false);
    screen.SetMonthCode(201909);
    std::unique_ptr<FrameDisplayWidget> holder;
    auto* widget = shown<FrameNitrogen2Widget>(holder, std::move(view), fixture.plan(), 700, 400);
    ASSERT_NE(widget, nullptr);
    // The fixture's own application is in June, so the September filter leaves only the one added
    // here.
    ASSERT_EQ(screen.TreeView1().Count(), 1);
    EXPECT_EQ(screen.TreeView1().GetNode(0).Text, "[Sep 19]   Back paddocks");
    EXPECT_EQ(widget->btnNew->Button().Caption(), "New Nitrogen");
    auto* detail = dynamic_cast<FrameNitrogenPropertiesWidget*>(widget->DetailWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->edtName->GetText(), "Back paddocks");
    EXPECT_TRUE(widget->pnlPlot->isVisible());

    // The first row's date and name are painted in black on the list.
    const QImage image = widget->TreeView1->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Looks for at least one dark pixel in the first row between two x positions. Lightness runs
    // from 0 to 255, so a limit of 100 accepts the soft edges of black text but not a light
    // background.
    const auto darkIn = [&](int left, int right) {
        for (int x = left; x < right && x < image.width(); ++x)
            for (int y = 0; y < TEventTreeView::RowHeight; ++y)
                if (image.pixelColor(x, y).lightness() < 100) return true;
        return false;
    };
    // The two ranges leave a gap of 20 pixels, so the date and the name each have to supply their
    // own dark pixels.
    EXPECT_TRUE(darkIn(TEventTreeView::TextLeft, TEventTreeView::TextLeft + 40));
    EXPECT_TRUE(darkIn(TEventTreeView::TextLeft + 60, TEventTreeView::TextLeft + 120));

    // Deleting the only application drops the editor's widget.
    screen.DeleteNitrogen();
    // The widget reacts to the view's change through the event loop, so events are processed
    // before the editor's widget is expected to be gone.
    QApplication::processEvents();
    EXPECT_EQ(widget->DetailWidget(), nullptr);
    EXPECT_FALSE(widget->pnlPlot->isVisible());
    EXPECT_EQ(screen.TreeView1().Count(), 0);
}

TEST_F(CropScreenWidgets, TheCropTreeShowsTheCropsEditorBesideItsList) {
    auto view = std::make_unique<TFrameCrops2>();
    TFrameCrops2& screen = *view;
    screen.SetMiniature(true);
    screen.SetShowPopout(false);
    // Both the plan and the screen are locked before the widget is built, so the read-only name
    // field and the disabled buttons must be right from the first showing, with no later refresh.
    fixture.plan().SetLocked(true);
    screen.SetLocked(true);
    std::unique_ptr<FrameDisplayWidget> holder;
    auto* widget = shown<FrameCrops2Widget>(holder, std::move(view), fixture.plan(), 700, 400);
    ASSERT_NE(widget, nullptr);
    auto* detail = dynamic_cast<FrameCropPropertiesWidget*>(widget->DetailWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->cbxFeedType->GetText(), "Turnips");
    EXPECT_TRUE(detail->edtName->ReadOnly());
    EXPECT_FALSE(widget->btnNew->Button().Enabled());
    EXPECT_FALSE(widget->btnDelete1->Button().Enabled());
    EXPECT_EQ(widget->btnNew->width(), TFrameCrops2::NewButtonWidth);
}

}  // namespace
}  // namespace verdane::test
