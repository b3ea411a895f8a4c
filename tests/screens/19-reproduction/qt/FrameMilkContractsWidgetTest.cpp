// The milk prices page offscreen on the standard farm System 2: the contracts, the selected
// contract's seasons with its name in the tool bar, and the season editors' fields and grid.
#include "../MilkPriceScreenTestSupport.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "finance/MilkPriceType.h"
#include "finance/SimpleMilkPriceYear.h"
#include "platform/qt/Fonts.h"
#include "screens/19-reproduction/FrameMilkContracts.h"
#include "screens/19-reproduction/FrameMilkPriceEditors.h"
#include "screens/19-reproduction/qt/FrameMilkPriceEditorWidget.h"
#include "screens/19-reproduction/qt/FrameMilkPricesWidget.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// Keeps the page's widget together with a plain pointer to the model inside it. The model is
// handed over to the widget in show, so screen is good just as long as the widget lives.
class MilkPricesWidget : public MilkPriceFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // Runs before the base fixture's members go, so the page lets go of the farm while the farm
    // still exists. TidyUp comes first because resetting the widget takes the model with it;
    // screen is null when a test ended before calling show.
    ~MilkPricesWidget() override {
        if (screen) screen->TidyUp();
        widget.reset();
    }
    template <class View>
    View& show(std::unique_ptr<View> model, TUndoObject& object) {
        // The reference and the pointer are both taken before the move, after which model is null.
        // They keep the concrete type at hand for the test and the base type for the destructor.
        View& view = *model;
        screen = model.get();
        widget.reset(MakeFrameWidget(std::move(model)));
        widget->resize(1000, 640);
        // The object is selected before the widget is shown, so the first layout and paint already
        // have their data. Processing the events afterwards lets posted layout work finish before
        // a test reads sizes or visibility.
        view.SetSelObject(&object);
        widget->show();
        QApplication::processEvents();
        return view;
    }

    TFrameDisplay* screen = nullptr;
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(MilkPricesWidget, TheContractsPageShowsTheSeasonsAndTheirEditorBesideTheList) {
    TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
    addSeason(contract, 2020);
    auto& view = show(std::make_unique<TFrameMilkContracts>(), m_farm);
    // The entry is found by the contract it carries, not by its caption or place in the menu, so
    // other entries in the list don't matter.
    for (const TListMenuEntry& entry : view.Menu())
        if (entry.Item == &contract) view.SelectItem(entry);
    QApplication::processEvents();
    auto* list = dynamic_cast<FrameListWidget*>(widget.get());
    ASSERT_NE(list, nullptr);
    // The page nests three deep: the list holds the seasons' frame, which in turn holds the season
    // editor. Each cast gives null for a wrong or absent frame, hence the assertion before each
    // use.
    auto* seasons = dynamic_cast<FrameMilkPricesWidget*>(list->SubFrameWidget());
    ASSERT_NE(seasons, nullptr);
    ASSERT_NE(seasons->edtContractName, nullptr);
    EXPECT_EQ(seasons->edtContractName->GetText(), "Fonterra 1");
    EXPECT_EQ(seasons->edtContractName->Caption(), "Contract Name");
    EXPECT_FALSE(seasons->edtContractName->ReadOnly());
    // It lies whole on the tool bar, after the buttons, also once the bar has sized itself
    // to what it holds again, as when one of its buttons shows or hides.
    QEvent relayout(QEvent::LayoutRequest);
    QApplication::sendEvent(&seasons->pnlButtons11(), &relayout);
    // Global coordinates make the two rectangles comparable whatever parents the widgets have.
    const auto onScreen = [](const QWidget& shown) {
        return QRect(shown.mapToGlobal(QPoint(0, 0)), shown.size());
    };
    EXPECT_TRUE(onScreen(seasons->pnlButtons11()).contains(onScreen(*seasons->edtContractName)));
    seasons->edtContractName->SetText("Dairy Co");
    // SetText and Validate together play a finished edit. The name is then read from the contract
    // itself, which shows that the edit went past the field.
    seasons->edtContractName->Validate();
    EXPECT_EQ(contract.Name(), "Dairy Co");

    auto* editor = dynamic_cast<FrameMilkPriceEditorWidget*>(seasons->SubFrameWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->edtPostSeason->isVisible());
    EXPECT_FALSE(widget->grab().toImage().isNull());
}

TEST_F(MilkPricesWidget, TheFonterraEditorShowsMonthlyOverPaymentAndTheMonths) {
    TMilkContract& contract = addContract(TMilkPriceType::mpFonterra);
    TMilkPriceYear& season = addSeason(contract, 2020);
    // The season is selected directly, so the editor is the outermost widget here and no list has
    // to be walked.
    auto& view = show(std::make_unique<TFrameMilkPriceFonterra>(), season);
    auto* editor = dynamic_cast<FrameMilkPriceEditorWidget*>(widget.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->FairReport().isVisible());
    RAdudIvaruvGroup& group = view.FairReport().GetGroups(0);
    // The header cells are asked by column and then row: the caption of column 0 runs over two
    // rows, and data row 0 is June, the month the 2020 season starts with.
    EXPECT_EQ(askCell(group.ColHeader(), 0, 0)->Text(), "Monthly");
    EXPECT_EQ(askCell(group.ColHeader(), 0, 1)->Text(), "Payment");
    EXPECT_EQ(askCell(group.Data(), 0, 0)->Text(), "Jun 20");
    EXPECT_EQ(editor->edtLevy->Value(), 3.6f);
    EXPECT_EQ(editor->edtLevy->Suffix(), "c/kgMS");
    EXPECT_TRUE(editor->edtVCR->isVisible());
    EXPECT_TRUE(editor->edtPremiums->isVisible());
    // The header fields sit above the grid.
    EXPECT_LE(editor->pnlHeader->geometry().bottom(), editor->FairReport().geometry().top());

    editor->edtLevy->SetValue(4.1f);
    editor->edtLevy->Validate();
    // The field works in cents and the season in dollars, so 4.1 c/kgMS is stored as 0.041. The
    // division may round, which is why this comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(season.DairyNZLevy(), 0.041f);
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
}

TEST_F(MilkPricesWidget, TheSimpleEditorCentresItsPricesAndHidesTheGrid) {
    TMilkContract& contract = addContract(TMilkPriceType::mpSimple);
    // The cast relies on the contract being a simple one, since the list hands its seasons out by
    // their base type. The price is set before the page is shown, and 6.25 has an exact binary
    // form, so the field can be compared with plain equality.
    auto& season = static_cast<TSimpleMilkPriceYear&>(addSeason(contract, 2020));
    season.SetStandard(6.25f);
    auto& view = show(std::make_unique<TFrameMilkPriceSimple>(), season);
    auto* editor = dynamic_cast<FrameMilkPriceEditorWidget*>(widget.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->FairReport().isVisible());
    ASSERT_NE(editor->pnlCentred, nullptr);
    EXPECT_EQ(editor->edtStandard->Value(), 6.25f);
    EXPECT_TRUE(editor->edtTotal->ReadOnly());
    EXPECT_FALSE(editor->edtLitreCharge->isVisible());
    // Halving whole pixels drops fractions, so one pixel of difference is allowed: a panel 301
    // wide at 169 in a frame 640 wide has its centre at 319, against 320 for the frame.
    const int centre = editor->pnlCentred->x() + editor->pnlCentred->width() / 2;
    EXPECT_NEAR(centre, editor->PanelFrame().width() / 2, 1);
    EXPECT_EQ(editor->pnlCentred->x(), view.CentredPanelLeft());
    // Narrowing the window from 1000 to 700 must move the panel again; a position worked out just
    // once at opening would fail the second check.
    widget->resize(700, 640);
    QApplication::processEvents();
    EXPECT_NEAR(editor->pnlCentred->x() + editor->pnlCentred->width() / 2,
                editor->PanelFrame().width() / 2, 1);
    EXPECT_FALSE(widget->grab().toImage().isNull());
}

}  // namespace
}  // namespace verdane::test
