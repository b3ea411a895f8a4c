/*
 * Opens herd and calving table pages offscreen and checks both the text their grids draw and the
 * way edits and button clicks reach the models. Farm pages are looked up by name through the
 * display frame controller, while the calving tables are made from their own classes and given a
 * mob. Either way the widget takes over the model, gets its object, is shown and has its events
 * processed before a test looks at it. List pages process events once more before their detail
 * widget is fetched.
 */
#include "../MatingTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "finance/DairyShare.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/Fonts.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/19-reproduction/FrameBreeding.h"
#include "screens/19-reproduction/FrameCalvingIn.h"
#include "screens/19-reproduction/FrameCalvingOut.h"
#include "screens/19-reproduction/FrameDairyShares.h"
#include "screens/19-reproduction/qt/FrameCalvingNumbersWidgets.h"
#include "screens/19-reproduction/qt/FrameHerdTableWidgets.h"
#include "shell/DisplayFrameController.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Paints the model's grid into a recording canvas and asks for a text call equal to the whole
// string, so no fonts or pixels are compared. Part of a longer caption doesn't count.
bool gridDrawsText(ReportGridWidget& grid, const std::string& text) {
    RecordingCanvas canvas;
    grid.grid().Paint(canvas);
    return std::any_of(canvas.calls().begin(), canvas.calls().end(), [&](const auto& call) {
        return (call.kind == RecordingCanvas::Kind::Text ||
                call.kind == RecordingCanvas::Kind::TextRect) &&
               call.text == text;
    });
}

// Both calving pages remember the last time resolution beyond one instance, so the constructor
// resets it and each test starts from the same columns and buttons.
class HerdTableWidgets : public CowsMatingTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    HerdTableWidgets() {
        TFrameCalvingOut::ResetLastTimeRes();
        TFrameCalvingIn::ResetLastTimeRes();
    }
    // The view is moved into the widget, so it is reached through View from then on. The caller
    // owns the result, and as a local of the test it goes before the fixture's farm does.
    std::unique_ptr<FrameDisplayWidget> shown(std::unique_ptr<TFrameDisplay> view,
                                              TUndoObject& object) {
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(view)));
        widget->resize(1000, 700);
        widget->View().SetSelObject(&object);
        widget->show();
        QApplication::processEvents();
        return widget;
    }
    // The lookup result is used without a check, so the name must be one the controller finds for
    // the farm.
    std::unique_ptr<FrameDisplayWidget> page(const char* name) {
        return shown(TDisplayFrameController().FrameByName(&m_farm, -1, name)->Create(), m_farm);
    }
};

TEST_F(HerdTableWidgets, TheFarmsTablesDrawTheirCaptions) {
    const struct {
        const char* page;
        const char* text;
    } cases[] = {{"Dressing Out", "650 + kg"},
                 {"Breeding Methods", "Sexed Semen"},
                 {"Herd Costs", "Farm Dairy"}};
    for (const auto& c : cases) {
        // Each page lives for one turn of the loop. A page of the wrong kind ends the test there,
        // and the page name in the message tells which case it was.
        auto widget = page(c.page);
        auto* report = dynamic_cast<FrameReportWidget*>(widget.get());
        ASSERT_NE(report, nullptr) << c.page;
        EXPECT_TRUE(gridDrawsText(report->FairReport(), c.text)) << c.page;
    }
}

TEST_F(HerdTableWidgets, TheSharingDetailDrawsItsLinesAndShowsTheName) {
    auto sharing = page("Sharing");
    auto* list = dynamic_cast<FrameListWidget*>(sharing.get());
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    auto* detail = dynamic_cast<FrameDairyShareWidget*>(list->SubFrameWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(gridDrawsText(detail->FairReport(), "Milk Proceeds"));
    EXPECT_TRUE(gridDrawsText(detail->FairReport(), "Farm Share (%)"));
    // Has the name field filled from the scheme before the two are compared; the later edit is
    // checked on the scheme itself, so the test covers both directions.
    detail->ShowName();
    EXPECT_EQ(detail->edtName->GetText(), detail->Share().Share()->Name());
    detail->edtName->SetText("Half shares");
    detail->edtName->Validate();
    EXPECT_EQ(detail->Share().Share()->Name(), "Half shares");
}

TEST_F(HerdTableWidgets, ABreedingValueYearShowsItsYearAndName) {
    auto economic = page("BVs Economic");
    auto* list = dynamic_cast<FrameListWidget*>(economic.get());
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    auto* detail = dynamic_cast<FrameBreedingValueWidget*>(list->SubFrameWidget());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(gridDrawsText(detail->FairReport(), "MilkVol"));
    // The fields are brought up to date before they are read, and the year is compared as text
    // because the field holds a string.
    detail->showFields();
    ASSERT_NE(detail->Year().Year(), nullptr);
    EXPECT_EQ(detail->edtYear->GetText(), std::to_string(detail->Year().edtYear()));
    detail->edtYear->SetText("2031");
    detail->edtYear->Validate();
    // The new year is read back from the model, so a field that merely kept the typed text
    // wouldn't pass.
    EXPECT_EQ(detail->Year().edtYear(), 2031);
}

TEST_F(HerdTableWidgets, TheCalvingTablesDrawTheirHeadersAndFollowTheirButtons) {
    auto out = shown(TFrameCalvingOut::Class().Create(), cows());
    auto& calvingOut = dynamic_cast<FrameCalvingOutWidget&>(*out);
    // The header must be absent at first; otherwise finding it after the click would not prove
    // that the button brought it in.
    EXPECT_FALSE(gridDrawsText(calvingOut.FairReport(), "Heifer Calves"));
    calvingOut.btnMF->click();
    QApplication::processEvents();
    EXPECT_TRUE(calvingOut.CalvingOut().MFDown());
    EXPECT_TRUE(gridDrawsText(calvingOut.FairReport(), "Heifer Calves"));
    EXPECT_FALSE(calvingOut.pnlYears->Buttons().empty());
    // The count is asserted because the next step indexes the buttons: with fewer than two, index
    // 1 would lie outside the list. Index 1 is the weekly choice, as the model's resolution then
    // confirms.
    ASSERT_EQ(calvingOut.ResolutionButtons.size(), 4u);
    calvingOut.ResolutionButtons[1]->click();
    QApplication::processEvents();
    EXPECT_EQ(calvingOut.CalvingOut().TimeRes(), TTimeRes::trWeekly);
    EXPECT_TRUE(gridDrawsText(calvingOut.FairReport(), "Week"));

    // The table of calves coming in is given the calves' mob, where the table before it took the
    // cows. The mob found is dereferenced at once, so the farm must have one of this name.
    auto in = shown(TFrameCalvingIn::Class().Create(),
                    *m_farm.Plan()->Enterprises().FindMobByName("Heifer Calves"));
    auto& calvingIn = dynamic_cast<FrameCalvingInWidget&>(*in);
    EXPECT_EQ(calvingIn.ResolutionButtons.size(), 3u);
    EXPECT_TRUE(gridDrawsText(calvingIn.FairReport(), "Wt (kg)"));
}

}  // namespace
}  // namespace verdane::test
