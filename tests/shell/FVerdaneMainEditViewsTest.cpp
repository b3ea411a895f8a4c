// The main window's undo, settings and help commands through the real form with a page shown in
// the view area, over stand-ins for the screens of the pages used.
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "FVerdaneMainTestSupport.h"
#include "StandInPageClass.h"
#include "farm/ActionLog.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A view standing for the screen class of its name: editable for the mob's properties page,
// with the help page "mob" and a count of its hooks.
class EditViewsStandIn : public TFrameDisplay {
public:
    static const TFrameDisplayClass& Class(const std::string& name) {
        return StandInPageClass<EditViewsStandIn>(name);
    }
    // Editable is true just for the mob's properties page, so showing that page opens an undo
    // entry; a "TFrameDairy" view stays uneditable.
    explicit EditViewsStandIn(const TFrameDisplayClass& viewClass) : m_class(viewClass) {
        Editable = viewClass.ClassName == "TFrameMobProperties";
        Title().SetPageName(viewClass.ClassName);
        Title().SetHelpPage("mob");
    }
    const TFrameDisplayClass& ClassType() const override { return m_class; }

private:
    // Held by reference, so the class object has to outlive each view made from it.
    const TFrameDisplayClass& m_class;
};

// Keeps what the window sets in public fields, so a test can read the page and the visibility
// straight from the pane.
class EditViewsHelpPane : public THelpPane {
public:
    std::string HelpPage() const override { return page; }
    void SetHelpPage(const std::string& value) override { page = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool on) override { visible = on; }

    std::string page;
    bool visible = false;
};

// Execute answers false, which ends the dialog as cancelled. DairyK alone keeps what is written to
// it; the other setters drop their value and their getters return constants.
class CancelledSettings : public TSettingsDialog {
public:
    bool HideMinCover() const override { return false; }
    void SetHideMinCover(bool) override {}
    float MaxConc() const override { return 0; }
    void SetMaxConc(float) override {}
    std::int32_t DairyK() const override { return m_dairyK; }
    void SetDairyK(std::int32_t value) override { m_dairyK = value; }
    bool Execute() override { return false; }

private:
    std::int32_t m_dairyK = 0;
};

// The window over one farm "Hill" with a dairy mob "Heifers", whose properties page is shown.
class MainFormEditViewsTest : public MainFormTest {
protected:
    // The dialog makers go in through the initialiser list and the page classes are registered
    // next, both before makeForm(), so they are in place for any dialog or view the window asks
    // for. makers() runs before help has its initial value; the pane's lambda just captures this
    // and writes help when it is called later.
    MainFormEditViewsTest() : m_dialogs(makers()) {
        for (const char* name : {"TFrameMobProperties", "TFrameDairy"})
            registrations.push_back(
                std::make_unique<FrameDisplayClassRegistration>(EditViewsStandIn::Class(name)));
        makeForm();
        hill = &addFarm("Hill");
        auto* enterprise = static_cast<TEnterprise*>(hill->Plan()->Enterprises().AddItem());
        heifers = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        heifers->Names().SetByCode(hill->FarmCal()->Display()->Start1Code(), "Heifers");
        m_clock.advance(200);
    }
    // The form belongs to the base class, which would free it after this class's members are gone.
    // Dropping it here keeps the dialog makers and page registrations in place until the form is
    // destroyed.
    ~MainFormEditViewsTest() override { m_form.reset(); }

    TMainDialogMakers makers() {
        TMainDialogMakers made;
        made.Settings = [] { return std::make_unique<CancelledSettings>(); };
        // The pane belongs to the caller; help is a plain pointer to it and holds good as long as
        // that pane is kept.
        made.HelpPane = [this] {
            auto pane = std::make_unique<EditViewsHelpPane>();
            help = pane.get();
            return pane;
        };
        return made;
    }
    void select(TStoreObject* object) { form().Tree().Sel().SetSelObject(object); }

    MainDialogsScope m_dialogs;
    std::vector<std::unique_ptr<FrameDisplayClassRegistration>> registrations;
    EditViewsHelpPane* help = nullptr;
    TFarm* hill = nullptr;
    TMob* heifers = nullptr;
};

// Showing the editable page adds one entry, which counts as ratified once the edit is made. Undo
// puts the value back, removes that entry and adds a new one, so Count() stays 1 while
// RatifiedCount() goes from 1 to 0.
TEST_F(MainFormEditViewsTest, UndoAfterAnEditOnThePageRestoresItAndOpensAFreshEntryForThePage) {
    select(heifers);
    TFrameDisplay* view = form().frameDisplay();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Editable);
    ASSERT_EQ(UndoLog().Count(), 1);
    hill->SetMaxConc(25.0f);
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);

    ASSERT_TRUE(form().ShortCut("Ctrl+Z"));
    EXPECT_NE(hill->MaxConc(), 25.0f);
    ASSERT_EQ(UndoLog().Count(), 1) << "the page's entry went and a fresh one came";
    EXPECT_EQ(UndoLog().RatifiedCount(), 0);
    // This is a reference into the log, and the next Ctrl+Z takes the entry away, so it is read
    // before then.
    const TUndoLogItem& fresh = UndoLog().GetItem(0);
    EXPECT_FALSE(fresh.Ratified());
    EXPECT_EQ(fresh.Element(), view->Title().PageCaption());
    EXPECT_EQ(fresh.Operand(), "");

    // The fresh entry's snapshot makes the next edit undoable back to here.
    const float restored = hill->MaxConc();
    hill->SetMaxConc(40.0f);
    ASSERT_TRUE(form().ShortCut("Ctrl+Z"));
    EXPECT_EQ(hill->MaxConc(), restored);

    // Returning to the window after an edit starts another entry "Edit" for the page.
    hill->SetMaxConc(50.0f);
    // The edit to 50 ratifies entry 0, and activating the window adds entry 1 after it. The edit
    // to 60 belongs to entry 1, so one undo gives 50 and not the earlier restored value.
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);
    form().FormActivate();
    ASSERT_EQ(UndoLog().Count(), 2);
    const TUndoLogItem& activated = UndoLog().GetItem(1);
    EXPECT_FALSE(activated.Ratified());
    EXPECT_EQ(activated.Caption(), "Edit " + view->Title().PageCaption());
    hill->SetMaxConc(60.0f);
    ASSERT_TRUE(form().ShortCut("Ctrl+Z"));
    EXPECT_EQ(hill->MaxConc(), 50.0f) << "undone back to the return to the window";
}

TEST_F(MainFormEditViewsTest, SettingsCancelledStillMakesTheShownViewAgain) {
    select(heifers);
    const TFrameDisplay* before = form().frameDisplay();
    ASSERT_NE(before, nullptr);
    form().MenuPopup("mnuFile");
    TMainMenuItem& settings = item("itmSettings");
    ASSERT_TRUE(settings.CanChoose());
    // Execute returns false here, yet a page of the same class is shown afterwards. The pointer in
    // before is not used past this click, since the view it points to may be gone.
    settings.OnClick(settings);
    ASSERT_NE(form().frameDisplay(), nullptr);
    EXPECT_EQ(form().frameDisplay()->ClassType().ClassName, "TFrameMobProperties");
}

// The button and the view's OnHelp both toggle the pane: asking while it is hidden shows the page,
// and asking for the same page again hides it. The last hide also leaves the button up.
TEST_F(MainFormEditViewsTest, TheHelpButtonShowsTheViewsPageAndAViewAskingTwiceHidesIt) {
    select(heifers);
    TFrameDisplay* view = form().frameDisplay();
    ASSERT_NE(view, nullptr);
    form().btnHelp1.OnClick(form().btnHelp1);
    EXPECT_TRUE(help->visible);
    EXPECT_EQ(help->page, "mob");
    form().btnHelp1.OnClick(form().btnHelp1);
    EXPECT_FALSE(help->visible);

    ASSERT_TRUE(view->OnHelp);
    view->OnHelp(*view, "cover");
    EXPECT_TRUE(help->visible);
    EXPECT_EQ(help->page, "cover");
    view->OnHelp(*view, "cover");
    EXPECT_FALSE(help->visible);
    EXPECT_FALSE(form().btnHelp1.Down());
}

}  // namespace
}  // namespace verdane::test
