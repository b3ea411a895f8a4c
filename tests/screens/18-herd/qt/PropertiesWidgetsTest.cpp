/*
 * Opens the properties pages of a mob and of a farm unit and compares their cards with the models
 * behind them. A page is found by name, built by the registry, given its object, refreshed and
 * shown before a test looks at it. The tests then check headings, card geometry, embedded screens
 * and number fields, and one clicks a box to follow an edit into the mob and back to the screen.
 */
#include "../../../farm/FarmTestSupport.h"
#include "../../qt/WidgetBoxes.h"
#include "console/UGenerator.h"
#include "controls/NumPanel.h"
#include "controls/model/NumberField.h"
#include "dairy/Dairy.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Purchase.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/18-herd/FrameMobProperties.h"
#include "screens/18-herd/FrameUnitProperties.h"
#include "screens/18-herd/events/qt/ArrivalDetailWidgets.h"
#include "screens/18-herd/qt/FrameMobPropertiesWidget.h"
#include "screens/18-herd/qt/FrameUnitPropertiesWidget.h"
#include "shell/DisplayFrameController.h"
#include "shell/PropertyCard.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRect>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The standard farm System 2 of 2020, its pages opened as the page registry makes them.
class PropertiesWidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The farm comes out of m_root, so m_root has to be constructed first; the order of the
    // members below sees to that.
    PropertiesWidgetsTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
    }
    TDairy& cows() {
        // The cast is unchecked and the pointer is followed at once. Both rely on the standard
        // farm having a dairy mob of this name.
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName("Cows"));
    }
    std::unique_ptr<FrameDisplayWidget> openPage(TStoreObject& object) {
        const TFrameDisplayClass* pageClass =
            TDisplayFrameController().FrameByName(&object, -1, "Properties");
        // Gives null when no page is registered under the name or it cannot be created. The
        // caller's dynamic_cast then gives null too, and its assertion ends the test.
        if (!pageClass || !pageClass->Create) return nullptr;
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(pageClass->Create()));
        widget->resize(1100, 800);
        // The object must be set before the refresh, which fills the page from it; events are
        // processed last, so that layout and visibility are settled for the caller.
        widget->View().SetSelObject(&object);
        widget->View().Refresh();
        widget->show();
        QApplication::processEvents();
        return widget;
    }
    // The texts of the visible labels and captions of a card.
    static std::vector<std::string> headings(const std::vector<PropertyCardWidget*>& cards) {
        // Collected card by card and field by field, so the expected lists in the tests fix the
        // order as well as the texts.
        std::vector<std::string> texts;
        for (PropertyCardWidget* card : cards)
            for (const PropertyField* field : card->Card().Fields())
                if (field->Kind == PropertyFieldKind::Heading && card->isVisible() &&
                    card->labelOf(*field)->isVisible())
                    texts.push_back(card->labelOf(*field)->text().toStdString());
        return texts;
    }

    // Members are built from top to bottom and destroyed in reverse: the settings and the pasture
    // guard are in place before the farm data exists and outlast it.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(PropertiesWidgetsTest, TheCowsPageShowsItsSevenCardsAndTheInitialState) {
    const std::unique_ptr<FrameDisplayWidget> page = openPage(cows());
    auto* widget = dynamic_cast<FrameMobPropertiesWidget*>(page.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(
        headings(widget->CardWidgets()),
        (std::vector<std::string>{"Sex and Age", "Breed", "Contracts", "Initial State", "Lactation",
                                  "Automatically Dry Off Cows", "Genetic Merit"}));
    // Each card where the card list put it, inside the back panel.
    TFrameMobProperties& model = widget->Page();
    for (PropertyCardWidget* card : widget->CardWidgets()) {
        const TRect bounds = card->Card().bounds();
        // The model gives edges and QRect wants a size. A card from 10 to 110 is 100 wide, yet its
        // QRect ends at 109, so comparing right edges would be off by one.
        EXPECT_EQ(card->geometry(),
                  QRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()));
    }
    EXPECT_EQ(widget->PanelBack().width(), model.PanelBack().Width());

    // The embedded initial state shows the opening purchase's number.
    auto* initial = dynamic_cast<RunStateWidget*>(&widget->InitialWidget());
    ASSERT_NE(initial, nullptr);
    EXPECT_TRUE(initial->isVisible());
    // The expected number comes from the herd's initial event, not from a constant, so it follows
    // the generated farm.
    EXPECT_EQ(initial->edtNumber->GetText(), std::to_string(cows().Events().Initial().Number()));

    // A click on a box goes to the mob and comes back as shown.
    PropertyCardWidget& sexAge = *widget->CardWidgets()[0];
    // The box is looked up by the model's field and not by its position in the card.
    QCheckBox* mixedAge = sexAge.checkBoxOf(model.edtMixedAge());
    ASSERT_NE(mixedAge, nullptr);
    // The click toggles, so the box has to start checked for the mob to end up with false.
    ASSERT_TRUE(mixedAge->isChecked());
    mixedAge->click();
    EXPECT_FALSE(cows().MixedAge());
    EXPECT_FALSE(mixedAge->isChecked());
    // With mixed age switched off, the start age can be entered.
    EXPECT_TRUE(sexAge.numberOf(model.edtStartAge())->Enabled());
}

// The initial state (date, number, weight, condition, mating history and its plot) shows whole
// inside its card: the card is as tall as what the embedded screen needs.
TEST_F(PropertiesWidgetsTest, TheInitialStateShowsWholeInItsCard) {
    const std::unique_ptr<FrameDisplayWidget> page = openPage(cows());
    auto* widget = dynamic_cast<FrameMobPropertiesWidget*>(page.get());
    ASSERT_NE(widget, nullptr);
    QWidget& initial = widget->InitialWidget();
    ASSERT_TRUE(initial.isVisible());
    // Below the minimum size hint the layout would have to squeeze or cut its contents.
    EXPECT_GE(initial.height(), initial.minimumSizeHint().height()) << "nothing cut";
    // Enough height overall does not prove that the parts fit, so the visible leaf widgets are
    // tested one by one; a failure names the box and its position.
    for (const ShownBox& shown : shownLeaves(initial))
        EXPECT_TRUE(initial.rect().contains(shown.Rect))
            << boxName(*shown.Widget) << " at " << shown.Rect.top() << " to " << shown.Rect.bottom()
            << " of " << initial.height();
    // The fourth card, in step with "Initial State" as the fourth heading of this page.
    PropertyCardWidget& card = *widget->CardWidgets()[3];
    // mapTo gives the position relative to the card, however many widgets lie between; geometry()
    // would be relative to the direct parent only.
    const QRect inCard(initial.mapTo(&card, QPoint(0, 0)), initial.size());
    EXPECT_TRUE(card.rect().contains(inCard)) << "inside the Initial State card";
    for (PropertyCardWidget* other : widget->CardWidgets()) {
        // A card always intersects itself, and a hidden one takes no room on the page, so both are
        // passed over.
        if (other != &card && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(card.geometry()));
        }
    }
}

TEST_F(PropertiesWidgetsTest, TheUnitPageShowsItsFourAreas) {
    const std::unique_ptr<FrameDisplayWidget> page = openPage(*m_farm.Plan());
    auto* widget = dynamic_cast<FrameUnitPropertiesWidget*>(page.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(headings(widget->CardWidgets()),
              (std::vector<std::string>{"Name", "Display Colour", "Area"}));
    TFrameUnitProperties& model = widget->Page();
    // Index 1, although "Area" is the third heading: a card can carry more than one heading, so
    // heading positions are not card indexes.
    PropertyCardWidget& area = *widget->CardWidgets()[1];
    std::vector<std::string> captions;
    for (const PropertyField* field : {&model.edtTotalArea(), &model.edtFarmArea(),
                                       &model.edtEffectiveArea(), &model.edtGrazingArea()}) {
        TNumPanel* number = area.numberOf(*field);
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(number->isVisible());
        // The areas are shown here but cannot be typed over.
        EXPECT_TRUE(number->ReadOnly());
        captions.push_back(number->Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Total Area", "Farm Area", "Effective Area",
                                                  "Grazing Area"}));
    // The expected text goes through the formatter with the current settings, so the test does not
    // depend on the decimal separator.
    EXPECT_EQ(area.numberOf(model.edtTotalArea())->GetText(),
              FormatNumberFieldValue(model.edtTotalArea().Value, 1, true, CurrentFormat()));
}

}  // namespace
}  // namespace verdane::test
