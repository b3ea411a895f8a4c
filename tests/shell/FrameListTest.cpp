#include "shell/FrameList.h"

#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"
#include "controls/model/PanelButton.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A farm that notes how many undo-log entries there were at each snapshot.
class SnapshotFarm : public TFarm {
public:
    SnapshotFarm() : TFarm(nullptr) {}
    void SaveSnapshot() override {
        entriesAtSnapshot.push_back(UndoLog().Count());
        TFarm::SaveSnapshot();
    }
    std::vector<int> entriesAtSnapshot;
};

// The farm's milk contracts, with a counting detail view.
class ContractListView : public TFrameList {
public:
    ContractListView() {
        FSubFrameClass = &CountingView::Class();
        FSubCaption = "Contract";
        FImageIndex = 4;
    }
    TStoreList* GetList() override { return Farm() ? &Farm()->MilkContracts() : nullptr; }
    void setColCount(int count) { FColCount = count; }
};

class FrameListTest : public ShellTest {
protected:
    FrameListTest() {
        TMilkContractList& list = farm.MilkContracts();
        while (list.Count() > 0) list.DeleteItem(0);
        for (const char* name : {"Contract 1", "Contract 2", "Contract 3"})
            list.AddSimpleContract()->SetName(name);
        view.setHost(&host);
    }
    ~FrameListTest() override {
        view.TidyUp();
        view.setHost(nullptr);
    }

    TMilkContract& contract(int i) { return *farm.MilkContracts().GetContract(i); }
    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (int i = 0; i < farm.MilkContracts().Count(); ++i) all.push_back(contract(i).Name());
        return all;
    }
    // Selects the item of that index through its menu entry.
    void select(int i) {
        for (const TListMenuEntry& entry : view.Menu())
            if (entry.Item == &contract(i)) view.SelectItem(entry);
        ASSERT_EQ(view.SubObject(), &contract(i));
    }

    SnapshotFarm farm;
    RecordingViewHost host;
    ContractListView view;
};

TEST_F(FrameListTest, StartsWithTheListDefaults) {
    EXPECT_TRUE(view.Editable);
    EXPECT_EQ(view.ColCount(), 1);
    EXPECT_EQ(view.MenuWidth(), 185);
    EXPECT_EQ(view.SubFrame(), nullptr);
    const char* items[] = {"New", "-", "Duplicate", "Delete", "Rename"};
    ASSERT_EQ(view.mnuList().Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.mnuList().Item(i).Caption, items[i]);
    for (TPanelButton* button : {&view.btnNew11(), &view.btnDuplicate11(), &view.btnDelete11()}) {
        EXPECT_EQ(button->Width(), 100);
        EXPECT_EQ(button->Height(), 28);
    }
}

TEST_F(FrameListTest, RefreshFindsTheFarmsListAndSelectsTheDefaultItem) {
    view.SetSelObject(&farm);
    EXPECT_EQ(view.Farm(), &farm);
    EXPECT_EQ(view.Context(), &farm.Context());
    EXPECT_EQ(view.List(), &farm.MilkContracts());
    EXPECT_EQ(view.SubObject(), &contract(0));  // none in use: the first
    EXPECT_FALSE(view.ImageOutputsEnabled());
    EXPECT_FALSE(view.TextOutputsEnabled());

    EXPECT_EQ(view.btnNew11().Caption(), "New Contract");
    EXPECT_EQ(view.btnNew11().Hint(), "New Contract");
    EXPECT_EQ(view.mnuList().Item(0).Caption, "New Contract");
    EXPECT_EQ(view.btnDelete11().Hint(), "Delete Contract");
    EXPECT_EQ(view.btnDuplicate11().Hint(), "Duplicate Contract");

    ASSERT_EQ(view.Menu().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TListMenuEntry& entry = view.Menu()[i];
        EXPECT_EQ(entry.Caption, contract(i).Name());
        EXPECT_EQ(entry.Item, &contract(i));
        EXPECT_EQ(entry.ImageIndex, 4);
        EXPECT_EQ(entry.Selected, i == 0);
        EXPECT_FALSE(entry.Bold);
    }
    ASSERT_NE(view.SubFrame(), nullptr);
    EXPECT_TRUE(view.ClientVisible());
    EXPECT_EQ(view.SubFrame()->SelObject(), &contract(0));
    EXPECT_EQ(&view.SubFrame()->ClassType(), &CountingView::Class());

    // An item in use is bold and becomes the default.
    auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    enterprise->SetMilkContract(&contract(2));
    view.NilSubObject();
    EXPECT_EQ(view.SubFrame(), nullptr);
    EXPECT_FALSE(view.ClientVisible());
    view.Refresh();
    EXPECT_EQ(view.SubObject(), &contract(2));
    EXPECT_TRUE(view.Menu()[2].Bold);
    EXPECT_TRUE(view.Menu()[2].Selected);
    EXPECT_FALSE(view.Menu()[0].Bold);
    // In use, it may not be deleted.
    EXPECT_FALSE(view.btnDelete11().Enabled());
    EXPECT_TRUE(view.btnDuplicate11().Enabled());
}

TEST_F(FrameListTest, SeveralColumnsFillTopToBottomThenLeftToRight) {
    TMilkContractList& list = farm.MilkContracts();
    for (int i = 4; i <= 7; ++i) list.AddSimpleContract()->SetName("Contract " + std::to_string(i));
    view.setColCount(3);
    view.SetSelObject(&farm);

    // Seven items in three columns: three rows; item i in row i mod 3, column i div 3.
    ASSERT_EQ(view.Menu().size(), 3u);
    for (const TListMenuEntry& row : view.Menu()) {
        EXPECT_EQ(row.Item, nullptr);
        EXPECT_EQ(row.Children.size(), 3u);
    }
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const TListMenuEntry& cell = view.Menu()[i % 3].Children[i / 3];
        EXPECT_EQ(cell.Item, &contract(i));
        EXPECT_EQ(cell.Caption, contract(i).Name());
    }
    EXPECT_EQ(view.Menu()[1].Children[1].Item, &contract(4));
    EXPECT_EQ(view.Menu()[1].Children[2].Item, nullptr);
    EXPECT_EQ(view.Menu()[2].Children[2].Item, nullptr);
    EXPECT_TRUE(view.Menu()[0].Children[0].Selected);
}

TEST_F(FrameListTest, DeletingMovesTheSelectionOrClearsIt) {
    view.SetSelObject(&farm);
    select(2);
    view.DeleteItem();
    EXPECT_EQ(view.SubObject(), &contract(1));  // the new last
    view.Refresh();
    EXPECT_EQ(names(), (std::vector<std::string>{"Contract 1", "Contract 2"}));

    select(0);
    view.DeleteItem();
    EXPECT_EQ(view.SubObject(), &contract(0));  // the one now at that index
    EXPECT_EQ(contract(0).Name(), "Contract 2");
    view.Refresh();

    view.DeleteItem();
    EXPECT_EQ(view.SubObject(), nullptr);
    view.Refresh();
    EXPECT_EQ(farm.MilkContracts().Count(), 0);
    EXPECT_EQ(view.SubFrame(), nullptr);
    EXPECT_FALSE(view.ClientVisible());
    EXPECT_TRUE(view.Menu().empty());
    EXPECT_FALSE(view.btnDelete11().Enabled());
    EXPECT_FALSE(view.btnDuplicate11().Enabled());
    EXPECT_TRUE(view.btnNew11().Enabled());
}

TEST_F(FrameListTest, DuplicatingNamesTheCopyUniquelyAndRenewsItsIdentities) {
    view.SetSelObject(&farm);
    farm.MilkContracts().DeleteItem(1);  // "Contract 2" is free
    view.Refresh();
    select(0);
    const std::string originalGuid = contract(0).LifetimeID().GUID().AsString();
    contract(0).SetPricing(TMilkPriceType::mpSimple);
    view.DuplicateItem();

    ASSERT_EQ(farm.MilkContracts().Count(), 3);
    TMilkContract& copy = contract(2);
    EXPECT_EQ(view.SubObject(), &copy);
    EXPECT_EQ(copy.Name(), "Contract 2");
    EXPECT_EQ(copy.Pricing(), TMilkPriceType::mpSimple);
    EXPECT_NE(copy.LifetimeID().GUID().AsString(), originalGuid);
    EXPECT_EQ(contract(0).LifetimeID().GUID().AsString(), originalGuid);

    // Adding names the new item from the kind.
    view.AddItem();
    EXPECT_EQ(view.SubObject()->Name(), "Contract 4");
}

TEST_F(FrameListTest, EachChangeIsOneUndoStepInThePartsOrder) {
    view.SetSelObject(&farm);
    const std::vector<std::string> before = names();
    const struct {
        const char* action;
        void (TFrameList::*command)();
        const char* element;
        bool entryFirst;
    } cases[] = {{"Add", &TFrameList::AddItem, "Contract", true},
                 {"Delete", &TFrameList::DeleteItem, "Contract 1", false},
                 {"Duplicate", &TFrameList::DuplicateItem, "Contract 1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        view.Refresh();
        select(0);
        farm.entriesAtSnapshot.clear();
        UndoLog().Clear();
        const int entries = 0;
        (view.*c.command)();
        ASSERT_EQ(UndoLog().Count(), entries + 1);
        const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
        EXPECT_EQ(entry.Action(), c.action);
        EXPECT_EQ(entry.Element(), c.element);
        ASSERT_EQ(farm.entriesAtSnapshot.size(), 1u);
        EXPECT_EQ(farm.entriesAtSnapshot[0], c.entryFirst ? entries + 1 : entries);
        EXPECT_NE(names(), before);

        farm.Undo(entry.Began());
        EXPECT_EQ(names(), before);
    }
}

TEST_F(FrameListTest, ALockedViewAddsNothingAndChangesNothing) {
    view.SetLocked(true);
    view.SetSelObject(&farm);
    ASSERT_NE(view.SubObject(), nullptr);
    EXPECT_FALSE(view.btnNew11().Enabled());
    EXPECT_FALSE(view.btnDelete11().Enabled());
    EXPECT_FALSE(view.btnDuplicate11().Enabled());
    EXPECT_FALSE(view.mnuList().Item(0).Enabled);
    EXPECT_FALSE(view.mnuList().Item(2).Enabled);
    EXPECT_FALSE(view.mnuList().Item(3).Enabled);
    EXPECT_TRUE(view.SubFrame()->Locked());

    view.SetLocked(false);
    EXPECT_TRUE(view.btnNew11().Enabled());
    EXPECT_TRUE(view.btnDelete11().Enabled());
    EXPECT_TRUE(view.mnuList().Item(3).Enabled);
    EXPECT_FALSE(view.SubFrame()->Locked());
}

TEST_F(FrameListTest, WithoutAFarmOrAListTheMenuIsEmptyAndNewDisabled) {
    TMilkContract loose(nullptr);
    view.SetSelObject(&loose);
    EXPECT_EQ(view.Farm(), nullptr);
    EXPECT_EQ(view.List(), nullptr);
    EXPECT_TRUE(view.Menu().empty());
    EXPECT_EQ(view.SubObject(), nullptr);
    EXPECT_FALSE(view.btnNew11().Enabled());
    view.AddItem();
    view.DeleteItem();
    view.DuplicateItem();
    EXPECT_EQ(farm.MilkContracts().Count(), 3);
}

TEST_F(FrameListTest, TheButtonPanelFitsTheVisibleButtons) {
    EXPECT_EQ(view.ButtonPanelWidth(), 402);  // as designed, with room for Print
    view.RefreshScale();
    EXPECT_EQ(view.ButtonPanelWidth(), 302);  // Print is hidden in list views
    view.btnDuplicate11().SetVisible(false);
    view.RefreshScale();
    EXPECT_EQ(view.ButtonPanelWidth(), 202);
}

TEST_F(FrameListTest, TheMenuWidthIsKeptPerPageName) {
    view.Title().SetPageName("Contracts");
    view.SetSelObject(&farm);
    EXPECT_EQ(view.MenuWidth(), 150);  // no width stored: the settings' default
    view.Splitter2Moved(230);
    ContractListView next;
    next.Title().SetPageName("Contracts");
    next.SetSelObject(&farm);
    EXPECT_EQ(next.MenuWidth(), 230);
    next.TidyUp();
}

}  // namespace
}  // namespace verdane::test
