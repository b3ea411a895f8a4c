/*
 * Puts the widget of a list frame over a farm's milk contracts and checks its layout, its menu
 * rows and the detail view it hosts. A small list view defined here hands out the contract list of
 * the current farm, and the fixture fills that list with three known contracts. The test selects
 * the farm, drives the view, and reads the outcome back through the widgets, from a full list down
 * to an empty one.
 */
#include "shell/qt/FrameListWidget.h"

#include "../ShellTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/ControlWidget.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "platform/qt/Fonts.h"
#include "shell/FrameList.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class ShownContractList : public TFrameList {
public:
    ShownContractList() {
        FSubFrameClass = &CountingView::Class();
        FSubCaption = "Contract";
    }
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass viewClass =
            MakeFrameDisplayClass<ShownContractList>("TShownContractList", TFrameList::Class());
        return viewClass;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    // Null while no farm is selected, which is the state the widget is built and shown in before
    // the test calls SetSelObject.
    TStoreList* GetList() override { return Farm() ? &Farm()->MilkContracts() : nullptr; }
};

class FrameListWidgetTest : public ShellTest {
protected:
    FrameListWidgetTest() {
        installFonts();
        // Emptied first so that rows 0 to 2 are exactly the three contracts added below.
        TMilkContractList& list = farm.MilkContracts();
        while (list.Count() > 0) list.DeleteItem(0);
        for (const char* name : {"Contract 1", "Contract 2", "Contract 3"})
            list.AddSimpleContract()->SetName(name);
    }
    TFarm farm{nullptr};
};

TEST_F(FrameListWidgetTest, ShowsTheItemsTheButtonsAndTheDetailView) {
    std::unique_ptr<FrameDisplayWidget> made(
        MakeFrameWidget(std::make_unique<ShownContractList>()));
    auto* widget = dynamic_cast<FrameListWidget*>(made.get());
    ASSERT_NE(widget, nullptr);
    widget->resize(600, 400);
    widget->show();
    widget->View().SetSelObject(&farm);
    QCoreApplication::processEvents();

    EXPECT_FALSE(widget->btnPrint11().isVisible());
    // The buttons are 100 wide and start at x 1, so the next two begin at 1 + 100 = 101 and 201.
    EXPECT_EQ(widget->btnNew11().geometry(), QRect(1, 1, 100, 28));
    EXPECT_EQ(widget->btnDuplicate11().x(), 101);
    EXPECT_EQ(widget->btnDelete11().x(), 201);
    EXPECT_EQ(widget->MenuPanel1().x(), 0);
    EXPECT_EQ(widget->Splitter2().x(), widget->MenuPanel1().width());
    EXPECT_EQ(widget->Splitter2().width(), 4);
    EXPECT_FALSE(widget->PageControl1().isVisible());

    TMenuPanel& menu = widget->MenuPanel1().Panel();
    ASSERT_EQ(menu.Count(), 3);
    EXPECT_EQ(menu.GetItem(1).Caption(), "Contract 2");
    EXPECT_TRUE(menu.GetItem(0).Selected());
    ASSERT_NE(widget->SubFrameWidget(), nullptr);
    EXPECT_EQ(widget->SubFrameWidget()->parentWidget(), &widget->pnlClient());
    // Compares addresses: the hosted widget must show the very sub-frame the view holds, not a
    // second one.
    EXPECT_EQ(&widget->SubFrameWidget()->View(), widget->View().SubFrame());

    // Selecting a row shows its item.
    menu.GetItem(2).SetSelected(true);
    EXPECT_EQ(widget->View().SubObject(), farm.MilkContracts().GetContract(2));
    EXPECT_EQ(widget->View().SubFrame()->SelObject(), farm.MilkContracts().GetContract(2));

    // Deleting everything hides the detail area.
    for (int i = 0; i < 3; ++i) {
        // Three passes for three contracts, so the last refresh runs on an empty list.
        widget->View().DeleteItem();
        widget->View().Refresh();
    }
    EXPECT_EQ(widget->SubFrameWidget(), nullptr);
    EXPECT_FALSE(widget->pnlClient().isVisible());
    EXPECT_EQ(menu.Count(), 0);
    // Done while the widget is alive; `made` is destroyed after this, and the fixture's farm later
    // still.
    widget->View().TidyUp();
}

}  // namespace
}  // namespace verdane::test
