// The land set-up screens' widgets offscreen: the block properties' cards, the paddocks page's
// list and total, the notes box and the pasture type editor's tabs.
#include "../SetupScreenTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/PastureTypeList.h"
#include "platform/qt/Fonts.h"
#include "screens/22-farm/setup/FrameBlockProperties.h"
#include "screens/22-farm/setup/FramePaddocks2.h"
#include "screens/22-farm/setup/FramePastureTypes.h"
#include "screens/22-farm/setup/qt/FramePaddocks2Widget.h"
#include "screens/22-farm/setup/qt/FramePastureTypeWidgets.h"
#include "screens/22-farm/setup/qt/FramePropertyCardsWidget.h"
#include "screens/22-farm/setup/qt/PropertyCardWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane::test {
namespace {

class LandSetupWidgets : public SetupFarmTest {
protected:
    // Fonts are installed once for the suite, as the wrapped help lines and their heights depend
    // on them.
    static void SetUpTestSuite() { installFonts(); }

    // Makes the registry's widget for the view and shows it with the object selected. The lock is
    // set before the object, and a refresh follows before show(), so a locked page is never on
    // screen unlocked.
    template <class View>
    std::unique_ptr<FrameDisplayWidget> showWidget(std::unique_ptr<View> model, TUndoObject& object,
                                                   bool locked = false) {
        View& view = *model;
        std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
        widget->resize(900, 700);
        view.SetLocked(locked);
        view.SetSelObject(&object);
        view.Refresh();
        widget->show();
        QApplication::processEvents();
        return widget;
    }
    // Dereferences the first pastoral block directly, so a test must have called build() or
    // buildStandard() before using it.
    TPastoralBlock& block() { return *plan().Blocks().PastoralList().GetPastoralBlock(0); }
};

TEST_F(LandSetupWidgets, ThePastoralPropertiesShowTheirCardCaptions) {
    buildStandard();
    auto model = std::make_unique<TFramePastoralProperties>();
    TFramePastoralProperties& view = *model;
    const auto widget = showWidget(std::move(model), block());
    // The pastoral page is served by the shared cards-only widget, instantiated for its view, so
    // this cast also checks which template argument the registry used.
    auto* cardsWidget = dynamic_cast<FrameCardsOnlyWidget<TFramePastoralProperties>*>(widget.get());
    ASSERT_NE(cardsWidget, nullptr);
    std::vector<std::string> shown;
    for (const TPropertyCard* card : view.PropertyCards().VisibleCards()) {
        QLabel* caption = cardsWidget->Cards().captionLabel(*card);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->isVisible());
        shown.push_back(caption->text().toStdString());
    }
    // Comparing whole lists checks the number, order and wording of the cards together: an extra
    // card fails as surely as a missing one.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Name & Area", "Pasture", "Initial Pasture Conditions"}));
    EXPECT_FALSE(widget->grab().isNull());
}

TEST_F(LandSetupWidgets, ThePaddocksPageListsTheBlocksPaddocksAndTheTotal) {
    buildStandard();
    auto model = std::make_unique<TFramePaddocks2>();
    TFramePaddocks2& view = *model;
    const auto widget = showWidget(std::move(model), block());
    auto* paddocks = dynamic_cast<FramePaddocks2Widget*>(widget.get());
    ASSERT_NE(paddocks, nullptr);
    TPaddockList& list = block().Paddocks().List();
    ASSERT_GT(list.Count(), 0);
    // Asserted before the loop, because item(i) returns null past the last row and the loop
    // dereferences it.
    ASSERT_EQ(paddocks->lvPaddocks().count(), list.Count());
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(paddocks->lvPaddocks().item(i)->text().toStdString(), list.GetPaddock(i)->Name());
    // No row has been chosen yet: the page selects the first paddock by itself and shows its
    // editor.
    EXPECT_EQ(paddocks->lvPaddocks().currentRow(), 0);
    EXPECT_TRUE(paddocks->lblTotalArea().text().startsWith("Total Area: "));
    ASSERT_NE(paddocks->PaddockWidget(), nullptr);
    EXPECT_TRUE(paddocks->PaddockWidget()->isVisible());

    // Choosing another row shows that paddock.
    paddocks->lvPaddocks().setCurrentRow(1);
    // Rows and list indexes run in step, so row 1 is paddock 1. The selection signal is delivered
    // directly, which is why no event processing is needed here.
    EXPECT_EQ(view.SelPaddock(), list.GetPaddock(1));
    // A new paddock joins the list.
    paddocks->btnNew().click();
    // Lets any update posted by the click run before the rows are counted.
    QApplication::processEvents();
    // list refers to the block's live list, so its Count() already includes the new paddock. The
    // row added for it must be the last one and be selected.
    EXPECT_EQ(paddocks->lvPaddocks().count(), list.Count());
    EXPECT_EQ(paddocks->lvPaddocks().currentRow(), list.Count() - 1);

    view.SetLocked(true);
    // The buttons are checked after this refresh, which brings the page in line with the lock.
    view.Refresh();
    EXPECT_FALSE(paddocks->btnNew().isEnabled());
    EXPECT_FALSE(paddocks->btnDuplicate().isEnabled());
    EXPECT_FALSE(paddocks->btnDelete().isEnabled());
}

TEST_F(LandSetupWidgets, TheNotesBoxWritesTypedNotesWhenLeft) {
    build();
    // The default farm is given a forestry block here so that there is one whose notes can be
    // edited.
    auto& forest = *static_cast<TForestryBlock*>(plan().Blocks().Forestry().List().AddItem());
    auto model = std::make_unique<TFrameForestryProperties>();
    TFrameForestryProperties& view = *model;
    const auto widget = showWidget(std::move(model), forest);
    auto* cardsWidget = dynamic_cast<FrameCardsOnlyWidget<TFrameForestryProperties>*>(widget.get());
    ASSERT_NE(cardsWidget, nullptr);
    auto* memo = dynamic_cast<QPlainTextEdit*>(cardsWidget->Cards().control(view.edtComment));
    ASSERT_NE(memo, nullptr);
    memo->setPlainText("thinned in May");
    // Typing only marks the comment as changed; the block's notes are not checked until the view
    // has been left.
    EXPECT_TRUE(view.CommentChanged());
    // Leaving the view is what writes the pending text. If TidyUp skipped this, notes typed just
    // before switching pages would be lost.
    view.TidyUp();
    EXPECT_EQ(forest.Notes(), "thinned in May");
}

// The notes box and the help lines below it each show whole on the card: the lines are not
// drawn over the box, and the last one ("Click here to find out more.") is not cut.
TEST_F(LandSetupWidgets, TheForestryAndOtherPropertiesShowTheirHelpLinesWhole) {
    build();
    TBlocks& blocks = plan().Blocks();
    auto& forest = *static_cast<TBlock*>(blocks.Forestry().List().AddItem());
    auto& other = *static_cast<TBlock*>(blocks.Undeveloped().List().AddItem());
    // One check serves both pages, since the undeveloped frame can be passed as a forestry frame.
    // A failed ASSERT returns from this lambda only, so the second page is still checked when the
    // first one fails.
    const auto check = [this](std::unique_ptr<TFrameForestryProperties> model, TBlock& block) {
        TFrameForestryProperties& view = *model;
        const auto widget = showWidget(std::move(model), block);
        // Cast to the common base and not to a cards-only instance, because the template argument
        // differs between the two pages.
        auto* cardsWidget = dynamic_cast<FramePropertyCardsWidget*>(widget.get());
        ASSERT_NE(cardsWidget, nullptr);
        auto* hint = dynamic_cast<QLabel*>(cardsWidget->Cards().control(view.lblHint));
        QWidget* memo = cardsWidget->Cards().control(view.edtComment);
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(memo, nullptr);
        ASSERT_TRUE(hint->isVisible());
        EXPECT_TRUE(hint->text().endsWith("Click here to find out more."));
        // heightForWidth gives the height the wrapped text needs at the label's present width. If
        // the text needs 60 pixels and the label has 48, the last line is cut and this fails.
        EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "every line shows";
        // geometry() is relative to the parent widget, so the comparison works because the label
        // and the box sit on the same card.
        EXPECT_FALSE(hint->geometry().intersects(memo->geometry()));
        // The parent's rect starts at (0, 0), the same coordinates as the child's geometry, so
        // this holds only if no edge of the label reaches past the card.
        EXPECT_TRUE(hint->parentWidget()->rect().contains(hint->geometry())) << "inside its card";
    };
    {
        SCOPED_TRACE("forestry");
        check(std::make_unique<TFrameForestryProperties>(), forest);
    }
    {
        SCOPED_TRACE("other");
        check(std::make_unique<TFrameUndevelopedProperties>(), other);
    }
}

TEST_F(LandSetupWidgets, ThePastureTypeEditorHidesAdvancedOutsideItsContext) {
    build();
    auto model = std::make_unique<TFramePastureType>();
    // The test sets neither the region nor the setting that offers Advanced, so the defaults
    // decide and its tab button is hidden.
    const auto widget = showWidget(std::move(model), *m_farm.PastureTypes().GetPastureType(0));
    auto* editor = dynamic_cast<FramePastureTypeWidget*>(widget.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->btnTab(0).isChecked());
    EXPECT_FALSE(editor->btnTab(2).isVisible());
    // isVisible() is also false when a parent is hidden. The grid being visible shows that the
    // editor is on screen, so the advanced panel below is hidden in its own right.
    EXPECT_TRUE(editor->FairReport().isVisible());
    EXPECT_FALSE(editor->pnlAdvanced().isVisible());
}

}  // namespace
}  // namespace verdane::test
