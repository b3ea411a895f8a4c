// The feed wedge base's dialogs as the window registers them, offscreen, on the wedge fixture:
// the new-mob dialog, the rename box, the feed-reader, C-Dax and plate-meter imports and the CSV
// wizard held, the other dialogs' commands disabled with their hints.

#include "screens/21-pasture/wedge/qt/QtWedgeBaseDialogs.h"

#include "../../../../platform/ScratchFolder.h"
#include "../../WedgeFixture.h"
#include "Common/ProductInfo.h"
#include "Common/UndoLog.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PopupMenu.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/CDax.h"
#include "meters/FCDAX.h"
#include "meters/FPlateMeter.h"
#include "meters/forms/FrmCDaxWidget.h"
#include "meters/forms/FrmCSVCoversWidget.h"
#include "meters/forms/FrmFeedReaderWidget.h"
#include "meters/forms/FrmPlateMeterWidget.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/17-dialogs/qt/FrmWedgeNewMobWidget.h"
#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "screens/21-pasture/wedge/qt/FrameWedgeBaseWidget.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing::EnvironmentGuard;
using verdane::testing::ScratchFolder;

// A mobs screen as the wedge pages derive one: the mob tool bar, the mob list, "New" runs NewMob.
class WedgeMobsView : public TFrameWedgeBase {
public:
    WedgeMobsView() {
        pnlToolBarMob().Visible = true;
        assignNew(&TFrameWedgeBase::NewMob);
    }
    void Refresh() override {
        TFrameWedgeBase::Refresh();
        FillMobList();
    }
};

// A covers screen: the cover tool bar and the cover list.
class WedgeCoversView : public TFrameWedgeBase {
public:
    WedgeCoversView() { pnlToolBarEvent().Visible = true; }
    void Refresh() override {
        TFrameWedgeBase::Refresh();
        FillCoverList();
    }
};

// Runs `steps` on the modal window of that kind once the modal loop runs.
template <class Window>
void whileModal(std::function<void(Window&)> steps) {
    QTimer::singleShot(0, [steps] {
        auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal window of the kind expected";
            return;
        }
        steps(*window);
        if (window->isVisible()) {
            ADD_FAILURE() << "the steps left the window open";
            window->reject();
        }
    });
}

int entryIndex(const PopupMenuModel& menu, const std::string& caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return i;
    return -1;
}

class WindowWedgeDialogs : public ::testing::Test {
protected:
    std::int32_t firstMonth() { return fixture.home().FarmCal()->Run()->Start1Code(); }
    WedgeFixture fixture;
};

TEST_F(WindowWedgeDialogs, TheWindowHoldsTheNewMobDialogTheRenameBoxTheImportsAndTheCSVWizard) {
    const WedgeBaseDialogs* registered = RegisteredWedgeBaseDialogs();
    ASSERT_NE(dynamic_cast<const QtWedgeBaseDialogs*>(registered), nullptr);
    const struct {
        TWedgeDialog dialog;
        bool held;
    } rows[] = {
        {TWedgeDialog::wdNewMob, true},     {TWedgeDialog::wdCDax, true},
        {TWedgeDialog::wdPlateMeter, true}, {TWedgeDialog::wdCSVCovers, true},
        {TWedgeDialog::wdFeedReader, true}, {TWedgeDialog::wdInputQuery, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(WedgeDialogName(row.dialog));
        EXPECT_EQ(registered->Holds(row.dialog), row.held);
    }
}

// What the window shows of a missing dialog: the menu's entry greyed with the hint as its tool
// tip; the hidden entries left out. "New Mob" has its dialog.
TEST_F(WindowWedgeDialogs, TheWindowShowsMissingDialogsDisabledWithTheirHints) {
    auto mobsModel = std::make_unique<WedgeMobsView>();
    WedgeMobsView& mobs = *mobsModel;
    FrameWedgeBaseWidget mobsWidget(std::move(mobsModel));
    mobs.SetSelObject(&fixture.home());
    mobs.Refresh();
    mobsWidget.show();
    QApplication::processEvents();
    PanelButtonWidget& newMob = *mobsWidget.toolBarButtons[0][0];
    EXPECT_TRUE(newMob.isEnabled());
    EXPECT_EQ(newMob.toolTip().toStdString(), "New Mob");

    WedgeCoversView covers;
    covers.SetSelObject(&fixture.home());
    covers.Refresh();
    const std::unique_ptr<QMenu> menu = MakeQMenu(covers.mnuNewEvent());
    ASSERT_EQ(menu->actions().size(), 5);
    EXPECT_TRUE(menu->toolTipsVisible());
    const struct {
        const char* caption;
        bool enabled;
        bool visible;
        const char* hint;
    } rows[] = {
        {"C-Dax Pasture Meter...", true, true, ""}, {"F400 Plate Meter...", true, false, ""},
        {"Feed Reader...", true, false, ""},        {"CSV File Import...", true, true, ""},
        {"Manual Entry", true, true, ""},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].caption);
        const QAction& action = *menu->actions()[i];
        EXPECT_EQ(action.text().toStdString(), rows[i].caption);
        EXPECT_EQ(action.isVisible(), rows[i].visible);
        // Qt counts a hidden action as disabled.
        if (rows[i].visible) {
            EXPECT_EQ(action.isEnabled(), rows[i].enabled);
        }
        if (*rows[i].hint != '\0') {
            EXPECT_EQ(action.toolTip().toStdString(), rows[i].hint);
        }
    }
}

// "New Mob" opens the dialog at the button, on the plan's calendar. OK makes the mob the dialog
// describes; Cancel and the close box make none.
TEST_F(WindowWedgeDialogs, NewMobAsksAtTheButtonAndOnlyOKMakesAMob) {
    WedgeMobsView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    view.NewMobButtonLeft = 40;
    view.NewMobButtonTop = 60;
    TEnterpriseList& enterprises = fixture.plan().Enterprises();
    const int before = enterprises.MobCount();
    const struct {
        const char* name;
        std::function<void(FrmWedgeNewMobWidget&)> close;
        bool made;
    } rows[] = {
        {"close box", [](FrmWedgeNewMobWidget& dialog) { dialog.close(); }, false},
        {"Escape",
         [](FrmWedgeNewMobWidget& dialog) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&dialog, &escape);
         },
         false},
        {"Cancel", [](FrmWedgeNewMobWidget& dialog) { dialog.btnCancel->click(); }, false},
        {"OK", [](FrmWedgeNewMobWidget& dialog) { dialog.btnOK->click(); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPoint at;
        std::string caption;
        bool isOK = true;
        whileModal<FrmWedgeNewMobWidget>([&](FrmWedgeNewMobWidget& dialog) {
            at = dialog.pos();
            caption = dialog.windowTitle().toStdString();
            EXPECT_EQ(dialog.Model().Cal(), fixture.home().FarmCal());
            EXPECT_TRUE(dialog.edtMixedAge->isChecked());
            EXPECT_FALSE(dialog.edtAge1->Enabled());
            // Bulls of 6 months, not mixed age.
            dialog.edtSex->SetItemIndex(1);
            dialog.edtSex->Validate();
            dialog.edtMixedAge->click();
            EXPECT_TRUE(dialog.edtAge1->Enabled());
            dialog.edtAge1->SetValue(6);
            dialog.edtAge1->Validate();
            EXPECT_EQ(dialog.edtAge2->Value(),
                      6.0f + static_cast<float>(fixture.home().FarmCal()->Run()->Count()));
            row.close(dialog);
            isOK = dialog.OK();
        });
        view.NewMob();
        EXPECT_EQ(caption, "New Mob");
        EXPECT_EQ(at, QPoint(40, 60));
        EXPECT_EQ(isOK, row.made);
        ASSERT_EQ(enterprises.MobCount(), before + (row.made ? 1 : 0));
    }
    TMob& added = *enterprises.GetMob(enterprises.MobCount() - 1);
    EXPECT_EQ(added.Names().GetMostRecent(firstMonth()), "Bull Calves");
    EXPECT_FALSE(added.MixedAge());
    EXPECT_EQ(added.StartAge(), 6);
    EXPECT_EQ(added.MobClass().Sex().Sex(), TSexType::sxDairyBull);
}

// The list menu's Rename asks in the input box; OK renames the mob for the run's first month,
// Cancel leaves it.
TEST_F(WindowWedgeDialogs, TheRenameBoxAsksForTheNameAndOKRenamesTheMobForTheFirstMonth) {
    WedgeMobsView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    ASSERT_EQ(view.SubObject(), fixture.mob);
    const int rename = entryIndex(view.mnuList(), "Rename");
    ASSERT_TRUE(view.mnuList().Item(rename).Enabled);

    const struct {
        const char* name;
        QDialogButtonBox::StandardButton button;
        const char* expected;
    } rows[] = {
        {"Cancel", QDialogButtonBox::Cancel, "Herd"},
        {"OK", QDialogButtonBox::Ok, "Milkers"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string title;
        std::string prompt;
        std::string prefilled;
        whileModal<QInputDialog>([&](QInputDialog& box) {
            title = box.windowTitle().toStdString();
            prompt = box.labelText().toStdString();
            auto* line = box.findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            prefilled = line->text().toStdString();
            line->selectAll();
            line->insert("Milkers");
            box.findChild<QDialogButtonBox*>()->button(row.button)->click();
        });
        view.mnuList().Click(rename);
        EXPECT_EQ(title, "Rename");
        EXPECT_EQ(prompt, "Enter New Name for Herd");
        EXPECT_EQ(prefilled, "Herd");
        EXPECT_EQ(fixture.mob->Names().GetByCode(firstMonth()), row.expected);
    }
}

// "Feed Reader..." opens the import for the plan over the product's feed-reader folder; Go lists
// the file, OK adds its covers on the file's date as one undo step.
TEST_F(WindowWedgeDialogs, TheFeedReaderImportAddsTheFilesCoversOnItsDate) {
    const ScratchFolder folder;
    const EnvironmentGuard home("HOME", folder / "home");
    const EnvironmentGuard config("XDG_CONFIG_HOME", folder / "home/config");
    const EnvironmentGuard data("XDG_DATA_HOME", folder / "home/data");
    // The product identity as the program forms it in that environment.
    const TProductInfo product;
    const std::int32_t day = fixture.day(40);
    const std::string name = "Riverside " + FormatDateTime("dd mmm yy", day) + ".csv";
    std::filesystem::create_directories(product.AppRoot() + "/FeedReader");
    std::ofstream(product.AppRoot() + "/FeedReader/" + name, std::ios::binary)
        << "N2,70\r\nN5,95\r\n";
    QtWedgeBaseDialogs window(product.AppRoot());
    const WedgeBaseDialogsScope scope(window);

    WedgeCoversView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    ASSERT_FALSE(fixture.plan().Covers().GetAnyOn(day));
    const int entries = UndoLog().Count();
    std::string caption;
    whileModal<meters::FrmFeedReaderWidget>([&](meters::FrmFeedReaderWidget& dialog) {
        caption = dialog.windowTitle().toStdString();
        EXPECT_EQ(dialog.Model().Plan(), &fixture.plan());
        EXPECT_EQ(dialog.Model().Date(), day);
        dialog.btnOK->click();
        ASSERT_TRUE(dialog.btnOK->isEnabled());
        dialog.btnOK->click();
    });
    view.mnuNewEvent().Click(entryIndex(view.mnuNewEvent(), "Feed Reader..."));
    EXPECT_EQ(caption, "Feed Reader Import");
    ASSERT_NE(fixture.northPaddocks[1]->Covers().GetByDate(day), nullptr);
    EXPECT_EQ(fixture.northPaddocks[1]->Covers().GetByDate(day)->Supplied(), 70.0f);
    ASSERT_NE(fixture.northPaddocks[4]->Covers().GetByDate(day), nullptr);
    EXPECT_EQ(fixture.northPaddocks[4]->Covers().GetByDate(day)->Supplied(), 95.0f);
    EXPECT_EQ(fixture.northPaddocks[0]->Covers().GetByDate(day), nullptr);
    ASSERT_TRUE(fixture.plan().Covers().GetAnyOn(day));
    EXPECT_EQ(fixture.plan().Covers().GetByDate(day)->Event()->Method(),
              TCoverMethod2::cmFeedReader);
    EXPECT_TRUE(std::filesystem::exists(product.AppRoot() + "/FeedReader/Processed Files/" + name));
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add Feed Reader Cover Event");
}

// A meter of the test's own: meter farm 1, paddocks 2 and 5.
class WedgeTestMeter : public meters::CDaxSummarySource {
public:
    std::optional<std::string> GetSummary(std::int32_t) override {
        return "1,1,2,20,80,700,186,0|1,1,5,20,95,720,200,0";
    }
};

// "C-Dax Pasture Meter..." opens the import for the plan on the proposed date; Go reads the
// meter, OK writes its records on paddocks 2 and 5 and the new point becomes the selection.
TEST_F(WindowWedgeDialogs, TheCDaxImportWritesTheMetersCoversAndSelectsTheNewPoint) {
    const meters::CDaxSummarySourceScope meter(std::make_shared<WedgeTestMeter>());
    WedgeCoversView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    const int entries = UndoLog().Count();
    std::string caption;
    std::int32_t date = 0;
    whileModal<meters::FrmCDaxWidget>([&](meters::FrmCDaxWidget& dialog) {
        caption = dialog.windowTitle().toStdString();
        EXPECT_EQ(dialog.Model().Plan(), &fixture.plan());
        date = dialog.Model().Date();
        dialog.btnOK->click();
        ASSERT_TRUE(dialog.btnOK->isEnabled());
        dialog.btnOK->click();
    });
    view.mnuNewEvent().Click(entryIndex(view.mnuNewEvent(), "C-Dax Pasture Meter..."));
    EXPECT_EQ(caption, "C-Dax Pasture Meter Import");
    ASSERT_NE(date, 0);
    ASSERT_NE(fixture.northPaddocks[1]->Covers().GetByDate(date), nullptr);
    EXPECT_EQ(fixture.northPaddocks[1]->Covers().GetByDate(date)->Supplied(), 80.0f);
    EXPECT_EQ(fixture.northPaddocks[4]->Covers().GetByDate(date)->Supplied(), 95.0f);
    TCoverPoint* made = fixture.plan().Covers().GetByDate(date);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(view.SubObject(), made);
    EXPECT_EQ(made->Event()->Method(), TCoverMethod2::cmCDAX);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add CDAX Cover Event");
}

// Cancel after the records are listed leaves the plan and the undo log as they were.
TEST_F(WindowWedgeDialogs, ACancelledCDaxImportLeavesThePlanAndTheUndoLog) {
    const meters::CDaxSummarySourceScope meter(std::make_shared<WedgeTestMeter>());
    WedgeCoversView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    const int entries = UndoLog().Count();
    const int points = fixture.plan().Covers().Count();
    TUndoObject* selected = view.SubObject();
    std::int32_t date = 0;
    whileModal<meters::FrmCDaxWidget>([&](meters::FrmCDaxWidget& dialog) {
        date = dialog.Model().Date();
        dialog.btnOK->click();
        dialog.btnCancel->click();
    });
    view.mnuNewEvent().Click(entryIndex(view.mnuNewEvent(), "C-Dax Pasture Meter..."));
    ASSERT_NE(date, 0);
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(fixture.plan().Covers().Count(), points);
    EXPECT_EQ(fixture.northPaddocks[1]->Covers().GetByDate(date), nullptr);
    EXPECT_EQ(view.SubObject(), selected);
}

// The hidden "F400 Plate Meter..." command opens the import for the plan and the proposed date;
// as it adds no covers, the command leaves the plan and the undo log as they were.
TEST_F(WindowWedgeDialogs, ThePlateMeterCommandOpensTheImportOnTheProposedDate) {
    WedgeCoversView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    const std::int32_t proposed = view.DefaultCoverDate(true);
    const int entries = UndoLog().Count();
    std::string caption;
    TPlan* opened = nullptr;
    std::int32_t date = 0;
    whileModal<meters::FrmPlateMeterWidget>([&](meters::FrmPlateMeterWidget& dialog) {
        caption = dialog.windowTitle().toStdString();
        opened = dialog.Model().Plan();
        date = dialog.Model().Date();
        dialog.btnCancel->click();
    });
    view.NewPlateMeterEvent();
    EXPECT_EQ(caption, "F400 Plate Meter Import");
    EXPECT_EQ(opened, &fixture.plan());
    EXPECT_EQ(date, proposed);
    EXPECT_EQ(UndoLog().Count(), entries);
}

// "CSV File Import..." asks for the file, then opens the wizard on the plan with the first free
// day; OK writes the covers as one undo step.
TEST_F(WindowWedgeDialogs, TheCSVWizardOpensAfterItsFileChoiceAndOKAddsOneUndoStep) {
    const ScratchFolder folder;
    const std::string path = folder / "covers.csv";
    std::ofstream(path, std::ios::binary) << "Name,Cover\r\nN3,2450\r\nS4,2300\r\n";
    WedgeCoversView view;
    view.SetSelObject(&fixture.home());
    view.Refresh();
    const std::int32_t day = view.DefaultCoverDate(true);
    const int entries = UndoLog().Count();
    std::string caption;
    whileModal<QFileDialog>([&](QFileDialog& files) {
        caption = files.windowTitle().toStdString();
        files.selectFile(QString::fromStdString(path));
        whileModal<meters::FrmCSVCoversWidget>([&](meters::FrmCSVCoversWidget& wizard) {
            EXPECT_EQ(wizard.Model().Plan(), &fixture.plan());
            EXPECT_EQ(wizard.Model().Date(), day);
            wizard.Model().SetKind(0, meters::TVerdaneField::vfPaddock);
            wizard.Model().SetKind(1, meters::TVerdaneField::vfCover);
            wizard.btnOK->click();
            wizard.btnOK->click();
        });
        static_cast<QDialog&>(files).accept();
    });
    view.mnuNewEvent().Click(entryIndex(view.mnuNewEvent(), "CSV File Import..."));
    EXPECT_EQ(caption, "Select a CSV file:");
    EXPECT_FLOAT_EQ(fixture.northPaddocks[2]->Covers().GetMassOn(day), 2450.0f);
    EXPECT_FLOAT_EQ(fixture.southPaddocks[3]->Covers().GetMassOn(day), 2300.0f);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add Cover CSV Import");
}

}  // namespace
}  // namespace verdane::test
