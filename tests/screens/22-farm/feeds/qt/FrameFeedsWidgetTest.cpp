// The feeds page offscreen on the standard farm System 2: the list's groups in the menu panel with
// the classes' pictures, the selected feed's cards beside it, and the colour panel's click.
#include "screens/22-farm/feeds/qt/FrameFeedsWidget.h"

#include "../FeedScreenTestSupport.h"
#include "controls/ListPanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/MenuPanelItem.h"
#include "platform/qt/Fonts.h"
#include "screens/22-farm/feeds/FrameFeed.h"
#include "screens/22-farm/feeds/FrameFeeds.h"
#include "screens/22-farm/feeds/qt/FrameFeedWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The widget owns the screen's model, and the fixture keeps a plain pointer to it so that tests
// can act on the model and look at the widget. list() and detail() give null when the widget is of
// another type, which is why tests assert on them before use.
class FeedsPageWidget : public StandardFeedsFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    FeedsPageWidget() {
        auto model = std::make_unique<TFrameFeeds>();
        // The pointer is taken before the move, since the unique_ptr is empty afterwards.
        screen = model.get();
        widget.reset(MakeFrameWidget(std::move(model)));
        widget->resize(900, 640);
        screen->SetSelObject(&m_farm);
        // isVisible() is true only once the top widget is shown, so the page is shown and its
        // pending events handled before a test looks at it.
        widget->show();
        QApplication::processEvents();
    }
    ~FeedsPageWidget() override {
        // The model has to be tidied up first, because resetting the widget destroys it and leaves
        // screen dangling. Both happen before the base fixture's farm goes away.
        screen->TidyUp();
        widget.reset();
    }
    FrameFeedsWidget* list() const { return dynamic_cast<FrameFeedsWidget*>(widget.get()); }
    FrameFeedWidget* detail() const {
        return list() ? dynamic_cast<FrameFeedWidget*>(list()->SubFrameWidget()) : nullptr;
    }

    TFrameFeeds* screen = nullptr;
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(FeedsPageWidget, ShowsTheGroupsOfTheListAndTheCardsOfTheSelectedFeed) {
    ASSERT_NE(list(), nullptr);
    TMenuPanel& menu = list()->MenuPanel1().Panel();
    EXPECT_EQ(menu.Images(), &TFrameFeeds::ImageListDairy());
    // Seven items are the five feeds and the two dividers, which the loop counts apart.
    ASSERT_EQ(menu.Count(), 7);
    std::vector<std::string> captions;
    int dividers = 0;
    for (int i = 0; i < menu.Count(); ++i) {
        const TMenuPanelItem& item = menu.GetItem(i);
        if (item.Style() == TMenuItemStyle::isDivider) {
            ++dividers;
            continue;
        }
        captions.push_back(item.Caption());
        EXPECT_GE(item.ImageIndex(), 12);
    }
    EXPECT_EQ(dividers, 2);
    EXPECT_EQ(captions, (std::vector<std::string>{"Pasture Silage", "Maize bought", "Calf Meal",
                                                  "Colostrum/Milk", "Milk Replacer"}));

    FrameFeedWidget* card = detail();
    ASSERT_NE(card, nullptr);
    // The widget must stand on the screen's own sub frame and not on a second model, or edits made
    // in the cards would miss the page.
    EXPECT_EQ(&card->Feed(), screen->SubFrame());
    EXPECT_TRUE(card->edtFeedType->isVisible());
    EXPECT_EQ(card->edtFeedType->Caption(), "Category");
    EXPECT_EQ(card->edtFeedType->GetText(), card->Feed().edtFeedType().Text);
    EXPECT_EQ(card->edtName->GetText(), screen->SubObject()->Name());
    // The back panel holds the arranged cards.
    const TCardList& cards = card->Feed().Cards();
    EXPECT_GT(cards.Count(), 1);
    // The panel is two pixels larger than the arrangement in both directions: cards that need 300
    // by 200 give a panel of 302 by 202.
    EXPECT_EQ(card->PanelBack().width(), cards.RequiredWidth() + 2);
    EXPECT_EQ(card->PanelBack().height(), cards.RequiredHeight() + 2);
    for (int i = 0; i < FrameFeedWidget::CardCount; ++i) {
        const PanelWidget& panel = card->Card(i);
        // A hidden card takes no part in the check, so its geometry may lie anywhere.
        if (!panel.isVisible()) continue;
        EXPECT_TRUE(card->PanelFrame1().rect().contains(panel.geometry())) << i;
    }
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
}

TEST_F(FeedsPageWidget, AFieldValidatedInTheWidgetGoesToTheFeedAndSelectingAnotherFeedShowsIt) {
    FrameFeedWidget* card = detail();
    ASSERT_NE(card, nullptr);
    TFeed& meal = feed("Calf Meal");
    for (const TListMenuEntry& entry : screen->Menu())
        if (entry.Item == &meal) screen->SelectItem(entry);
    QApplication::processEvents();
    // The assertion also guards the lines below: card was fetched before the selection changed and
    // may be used further only if the same widget is still there.
    ASSERT_EQ(detail(), card) << "the feed screen is kept for the next feed";
    EXPECT_EQ(card->edtName->GetText(), "Calf Meal");
    EXPECT_TRUE(card->edtName->ReadOnly());
    EXPECT_FALSE(card->edtCashPrice->isHidden());
    EXPECT_FALSE(card->edtAutoBuy->isHidden());

    card->edtUnits->SetText("bags");
    card->edtUnits->Validate();
    EXPECT_EQ(meal.UnitName(), "bags");
    // The suffix uses the singular of the unit: "bags" is stored as typed, and the size reads
    // "kg/bag".
    EXPECT_EQ(card->edtUnitSize->Suffix(), "kg/bag");
}

TEST_F(FeedsPageWidget, TheColourPanelOpensTheDialogOnlyWhileUnlocked) {
    FrameFeedWidget* card = detail();
    ASSERT_NE(card, nullptr);
    std::vector<TColor> asked;
    // The replaced dialog answers at once with a fixed colour and notes each request, so the test
    // runs without a modal window and can count the openings.
    card->ColorDialog = [&asked](TColor color) -> std::optional<TColor> {
        asked.push_back(color);
        return RGB(1, 2, 3);
    };
    // Only the release of the left button is sent, at the panel's centre, so the panel has to
    // react to the release without having seen a press.
    const auto clickColour = [card] {
        const QPointF at(card->pnlColor->width() / 2.0, card->pnlColor->height() / 2.0);
        QMouseEvent release(QEvent::MouseButtonRelease, at, card->pnlColor->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(card->pnlColor, &release);
    };
    auto* shown = dynamic_cast<TFeed*>(screen->SubObject());
    ASSERT_NE(shown, nullptr);
    clickColour();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(shown->Color(), RGB(1, 2, 3));
    EXPECT_EQ(card->pnlColor->text().toStdString(), "Click here to edit...");

    screen->SetLocked(true);
    clickColour();
    // The count stays at the one opening from before the lock, and the invitation to click
    // disappears with it.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(card->pnlColor->text().toStdString(), "");
}

}  // namespace
}  // namespace verdane::test
