// The selected cell, the keys and the mouse, driven by input structs on a headless grid.

#include "GridScreen.h"
#include "grid/ReportCell.h"
#include "platform/notify/Notify.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane {
namespace {

using testing::FakeCellEditor;
using testing::FakeDateDropDown;
using testing::FakeListDropDown;
using testing::GridScreen;

// A data band of 4 rows by 4 columns, 100 by 20 pixels a cell from the top of the panel, whose
// cells the test describes by (column, row); editable text cells unless told otherwise.
struct SelectionScreen : GridScreen {
    // What the test wants a cell to be. The defaults give an editable text cell of equal width
    // with the others, so a test states just the cells that differ.
    struct CellPlan {
        TCellState state = TCellState::csEditable;
        TCellStyle style = TCellStyle::csText;
        double width = 1;
        int colSpan = 1;
        std::string text;
        bool ellipsis = false;
    };
    std::map<std::pair<int, int>, CellPlan> plans;
    // Texts left by edits. They win over the planned text, so an edited cell shows its new text
    // the next time the grid asks for it.
    std::map<std::pair<int, int>, std::string> texts;
    std::vector<std::string> log;
    // The grid owns the four forms; these plain pointers let the tests look at them and are valid
    // while the grid keeps the forms.
    FakeListDropDown* list = nullptr;
    FakeDateDropDown* date = nullptr;
    FakeDateDropDown* date1 = nullptr;
    FakeCellEditor* editor = nullptr;

    SelectionScreen() {
        auto listForm = std::make_unique<FakeListDropDown>(log, "list");
        auto dateForm = std::make_unique<FakeDateDropDown>(log, "date");
        auto dateForm1 = std::make_unique<FakeDateDropDown>(log, "date1");
        auto editForm = std::make_unique<FakeCellEditor>(log);
        // The pointers are taken before the moves below, because a unique_ptr that has been moved
        // from is null.
        list = listForm.get();
        date = dateForm.get();
        date1 = dateForm1.get();
        editor = editForm.get();
        grid.SetFairListForm(std::move(listForm));
        grid.SetFairDateForm(std::move(dateForm));
        grid.SetFairDateForm1(std::move(dateForm1));
        grid.SetFairReportEdit(std::move(editForm));
        GridScreen::shape(data(), 4, 4, 20);
        // Both handlers capture this, so the screen has to stay at its address after construction.
        data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { describe(cell); };
        data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
            texts[{cell.Col, cell.Row}] = cell.Text();
            log.push_back("after edit " + std::to_string(cell.Col) + "," +
                          std::to_string(cell.Row) + " " + cell.Text());
        };
        // An origin away from zero shows whether a drop-down was placed in screen coordinates or
        // merely in those of the panel.
        host.origin = {1000, 500};
    }
    // Runs whenever the grid asks for a cell, so changing plans or texts between two steps of a
    // test takes effect at the next request.
    void describe(TReportCell& cell) {
        // Looking up an undescribed cell adds a default plan, which is how cells without a plan
        // become editable text.
        const CellPlan& plan = plans[{cell.Col, cell.Row}];
        cell.SetState(plan.state);
        cell.Style = plan.style;
        cell.ColWidth = plan.width;
        cell.ColSpan = plan.colSpan;
        cell.Ellipsis = plan.ellipsis;
        const auto text = texts.find({cell.Col, cell.Row});
        cell.SetText(text != texts.end() ? text->second : plan.text);
        // The limits lie on both sides of the date 45000, so a drop-down that mixes up the three
        // values is noticed.
        if (cell.Style == TCellStyle::csDate || cell.Style == TCellStyle::csDate1) {
            cell.MinDate = 40000;
            cell.MaxDate = 50000;
            cell.SetAsDate(45000);
            cell.DateCaption = "Set";
            cell.DateChecked = true;
        }
        // The items are supplied on request: the grid sets NeedsList when it wants them, and cells
        // asked for otherwise carry none.
        if (cell.NeedsList) cell.Items = {"low", "mid", "high"};
    }
    // Four columns of 100 and one more pixel for the closing line on the right make 401, so column
    // c starts at 100 * c and row r at 20 * r.
    void laidOut() { paint(401, 200); }
    void press(int x, int y, TMouseButton button = TMouseButton::mbLeft) {
        grid.MouseDown({button, {}, x, y});
    }
    // The event is a local copy, so a test cannot see here whether the grid consumed the key;
    // tests that check this call KeyDown or KeyUp with an event of their own.
    void key(std::uint16_t code, TShiftState shift = {}, std::string text = "") {
        KeyEvent event{code, shift, std::move(text)};
        grid.KeyDown(event);
    }
    std::pair<int, int> selected() const { return {grid.SelCol(), grid.SelRow()}; }
};

TEST(GridSelection, ACoveredCellIsNeitherDrawnNorSelectedAndAPressOnItSelectsItsCoverer) {
    SelectionScreen s;
    s.plans[{0, 1}].colSpan = 2;
    s.laidOut();
    std::vector<std::pair<int, int>> drawn;
    // Replaced after the layout, so the list holds requests of the following paint alone. It still
    // calls describe, without which the cells would lose their span and state.
    s.data().OnGetCell = [&](RAdudIvaruv&, TReportCell& cell) {
        drawn.emplace_back(cell.Col, cell.Row);
        s.describe(cell);
    };
    s.grid.Paint(s.canvas);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), std::pair{1, 1}), 0);
    // The point lies in column 1, row 1, which the cell at column 0 covers with its span of 2.
    s.press(150, 30);
    EXPECT_EQ(s.selected(), (std::pair{0, 1}));
    // Moving right from the coverer steps over the covered cell.
    s.key(VK_RIGHT);
    EXPECT_EQ(s.selected(), (std::pair{2, 1}));
    s.key(VK_LEFT);
    EXPECT_EQ(s.selected(), (std::pair{0, 1}));
}

TEST(GridSelection, ArrowsSkipDisplayAndZeroWidthCellsAndStopAtTheEdge) {
    SelectionScreen s;
    s.plans[{1, 0}].state = TCellState::csDisplay;
    s.plans[{2, 0}].width = 0;
    s.laidOut();
    s.press(50, 10);
    ASSERT_EQ(s.selected(), (std::pair{0, 0}));
    s.key(VK_RIGHT);
    // Column 1 is a display cell and column 2 has no width, so one key press goes from column 0 to
    // column 3.
    EXPECT_EQ(s.selected(), (std::pair{3, 0}));
    // At the right edge the selection has nowhere to go, but the key still ends an edit that is in
    // progress.
    s.editor->active = true;
    s.log.clear();
    s.key(VK_RIGHT);
    EXPECT_EQ(s.selected(), (std::pair{3, 0}));
    EXPECT_FALSE(s.editor->active);
    EXPECT_EQ(s.grid.Cell().Col, 3);
    s.key(VK_DOWN);
    EXPECT_EQ(s.selected(), (std::pair{3, 1}));
    s.key(VK_UP);
    // The second press finds row 0 selected already and must leave it there instead of running out
    // of the band.
    s.key(VK_UP);
    EXPECT_EQ(s.selected(), (std::pair{3, 0}));
}

TEST(GridSelection, CtrlRightCopiesTheTextIntoTheNextEditableCell) {
    SelectionScreen s;
    s.plans[{0, 2}].text = "42";
    s.plans[{1, 2}].state = TCellState::csDisplay;
    s.laidOut();
    s.press(50, 50);
    s.log.clear();
    s.key(VK_RIGHT, {ShiftKey::ssCtrl});
    EXPECT_EQ(s.selected(), (std::pair{2, 2}));
    // The text arrives through OnAfterEdit, which fills texts, so a copy is reported like an edit
    // by the user.
    EXPECT_EQ(s.texts[(std::pair{2, 2})], "42");
    EXPECT_EQ(s.grid.LastText, "42");
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "after edit 2,2 42"), s.log.end());
    // Without Ctrl nothing is copied.
    s.key(VK_RIGHT);
    // Asked with count, because the index operator would itself add an empty entry.
    EXPECT_EQ(s.texts.count({3, 2}), 0u);
}

TEST(GridSelection, CtrlRightCopiesNoTextThatIsNotANumberIntoANumberCell) {
    SelectionScreen s;
    s.plans[{0, 2}].text = "12a";
    s.laidOut();
    s.data().OnGetCell = [&s](RAdudIvaruv&, TReportCell& cell) {
        s.describe(cell);
        // Set after describe, so column 1 holds the number 5 whatever text was planned; this is
        // what makes the copy subject to a number check.
        if (cell.Col == 1) cell.SetAsFloat(5);
    };
    std::vector<std::string> messages;
    // Catches the message that the refused copy raises, so that it can be compared and does not go
    // elsewhere.
    const NotifyHandler catcher([&](const std::string& text) { messages.push_back(text); }, [] {});
    s.press(50, 50);
    s.log.clear();
    s.key(VK_RIGHT, {ShiftKey::ssCtrl});
    // The refusal concerns the text alone: the selection moves on, the target keeps its value, and
    // LastText becomes the target's own 5 and not the rejected 12a.
    EXPECT_EQ(s.selected(), (std::pair{1, 2}));
    EXPECT_EQ(messages, std::vector<std::string>{"'12a' is not a valid number."});
    EXPECT_EQ(s.texts.count({1, 2}), 0u);
    EXPECT_EQ(s.grid.LastText, "5");
    // A number is copied.
    s.texts[{0, 2}] = "3,000";
    s.press(50, 50);
    s.key(VK_RIGHT, {ShiftKey::ssCtrl});
    EXPECT_EQ(s.texts[(std::pair{1, 2})], "3,000");
    EXPECT_EQ(messages.size(), 1u);
}

TEST(GridSelection, TabMovesByTabAction) {
    // The starting cell is (1, 1), so a move in either direction has a neighbour to reach. The
    // field wanted tells whether the grid claims the Tab key for itself.
    struct Case {
        TTabAction action;
        TShiftState shift;
        std::pair<int, int> selected;
        bool wanted;
    };
    const Case cases[] = {
        {TTabAction::taRight, {}, {2, 1}, true},
        {TTabAction::taRight, {ShiftKey::ssShift}, {0, 1}, true},
        {TTabAction::taDown, {}, {1, 2}, true},
        {TTabAction::taDown, {ShiftKey::ssShift}, {1, 0}, true},
        {TTabAction::taNone, {}, {1, 1}, true},
        {TTabAction::taBlur, {}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // A new screen for each case keeps the selection and TabAction of one case from reaching
        // the next.
        SelectionScreen s;
        s.grid.TabAction = c.action;
        s.laidOut();
        s.press(150, 30);
        bool keyEvent = false;
        s.grid.OnKeyDown = [&](RAdudIvaruv&, const KeyEvent&) { keyEvent = true; };
        s.key(VK_TAB, c.shift);
        EXPECT_EQ(s.selected(), c.selected);
        // Under taBlur the grid does not claim Tab, which leaves the key free to move the focus
        // elsewhere. Under taNone it claims the key and yet does nothing with it.
        EXPECT_EQ(s.grid.WantsKey(VK_TAB), c.wanted);
        EXPECT_TRUE(s.grid.WantsKey(VK_RIGHT));
        // OnKeyDown hears of Tab even when the key moves the selection; taNone is the one action
        // that keeps it from the handler.
        EXPECT_EQ(keyEvent, c.action != TTabAction::taNone);
    }
}

TEST(GridSelection, AFirstPressSelectsASecondLeftPressEditsARightPressNever) {
    SelectionScreen s;
    s.laidOut();
    std::vector<std::string> events;
    s.data().OnEnterCell = [&](RAdudIvaruv&, TReportCellID& cell) {
        events.push_back("enter " + std::to_string(cell.Col));
    };
    s.data().OnExitCell = [&](RAdudIvaruv&, TReportCellID& cell) {
        events.push_back("exit " + std::to_string(cell.Col));
    };
    s.press(150, 30);
    EXPECT_EQ(s.selected(), (std::pair{1, 1}));
    EXPECT_FALSE(s.editor->active);
    // The editor is told its band, column and row as soon as the cell is selected, before it
    // becomes active.
    EXPECT_EQ(s.editor->Band, &s.data());
    EXPECT_EQ(s.editor->Col, 1);
    EXPECT_EQ(s.editor->Row, 1);
    EXPECT_TRUE(s.editor->AcceptTabs);
    // The cell is already selected, so a left press would start the editor here; the right button
    // must not.
    s.press(150, 30, TMouseButton::mbRight);
    EXPECT_FALSE(s.editor->active);
    s.press(150, 30);
    EXPECT_TRUE(s.editor->active);
    EXPECT_EQ(s.log.back(), "editor activated by mouse");
    s.press(250, 30);
    EXPECT_FALSE(s.editor->active);
    // Pressing the selected cell again leaves and enters it once more: the right press and the
    // second left press each add an exit 1 and an enter 1, and the last press adds exit 1 and
    // enter 2.
    EXPECT_EQ(events, (std::vector<std::string>{"enter 1", "exit 1", "enter 1", "exit 1", "enter 1",
                                                "exit 1", "enter 2"}));
}

TEST(GridSelection, ReselectingRepaintsTheOldAndNewCells) {
    SelectionScreen s;
    s.laidOut();
    s.press(150, 30);
    // Drops the rectangles of the first selection, so the comparison sees those of the change
    // alone.
    s.host.rects.clear();
    s.press(250, 50);
    // The old cell (1, 1) and the new (2, 2), each with its right and bottom lines.
    EXPECT_EQ(s.host.rects, (std::vector<TRect>{{100, 20, 201, 41}, {200, 40, 301, 61}}));
    s.grid.SetRowSelect(true);
    s.host.rects.clear();
    s.press(50, 10);
    // With row select the rectangles span the full width of 401. The old row 2 comes first and
    // then the new row 0, again one pixel larger at the bottom for the line.
    EXPECT_EQ(s.host.rects, (std::vector<TRect>{{0, 40, 401, 61}, {0, 0, 401, 21}}));
}

TEST(GridSelection, ADatePressAtTheButtonOpensTheDropDownUnderTheCell) {
    SelectionScreen s;
    s.plans[{1, 1}].style = TCellStyle::csDate;
    s.plans[{2, 1}].style = TCellStyle::csDate1;
    s.laidOut();
    // The cell runs from 100 to 200 and its button is at the right end, so this press both selects
    // the cell and opens the drop-down.
    s.press(190, 30);
    EXPECT_TRUE(s.date->visible);
    EXPECT_EQ(s.date->left, 1000 + 100 + 1);
    // Row 1 ends at 40, so the drop-down hangs from the lower edge of the cell; 1000 and 500 are
    // the host's origin.
    EXPECT_EQ(s.date->top, 500 + 40);
    EXPECT_EQ(s.date->width, 100);
    EXPECT_DOUBLE_EQ(s.date->date, 45000);
    EXPECT_DOUBLE_EQ(s.date->minDate, 40000);
    EXPECT_DOUBLE_EQ(s.date->maxDate, 50000);
    EXPECT_FALSE(s.editor->active);
    // Once selected, a left press elsewhere on it starts the editor.
    s.press(130, 30);
    EXPECT_FALSE(s.date->visible);
    EXPECT_TRUE(s.editor->active);

    // A press at the button while the drop-down is open closes it for good.
    s.press(190, 30);
    ASSERT_TRUE(s.date->visible);
    // The press must not first close the drop-down and then open it again as a new press at the
    // button.
    s.press(190, 30);
    EXPECT_FALSE(s.date->visible);

    s.press(290, 30);
    EXPECT_TRUE(s.date1->visible);
    EXPECT_EQ(s.date1->caption, "Set");
    EXPECT_TRUE(s.date1->checked);

    s.date1->date = 46000;
    s.date1->checked = false;
    // The pick is reported by the form. The csDate1 form hands back its check mark together with
    // the date, and both go into the selected cell.
    s.grid.FairDateForm1Select();
    EXPECT_DOUBLE_EQ(s.grid.Cell().AsDate(), 46000);
    EXPECT_FALSE(s.grid.Cell().DateChecked);
    s.date->date = 47000;
    s.grid.FairDateFormSelect();
    // FairDateFormSelect does not take over a check mark: a date picked there leaves the cell
    // checked, although the pick before had cleared it.
    EXPECT_TRUE(s.grid.Cell().DateChecked);
}

TEST(GridSelection, AListCellOpensItsListAndThePickComesBack) {
    SelectionScreen s;
    s.plans[{0, 3}].style = TCellStyle::csList;
    s.plans[{0, 3}].text = "mid";
    s.laidOut();
    // The press is in the middle of the cell; a list cell opens on the first press without its
    // button having to be hit.
    s.press(50, 70);
    EXPECT_TRUE(s.list->visible);
    EXPECT_EQ(s.list->items, (std::vector<std::string>{"low", "mid", "high"}));
    // The planned text "mid" is looked up in the items, where it is found at index 1.
    EXPECT_EQ(s.list->itemIndex, 1);
    EXPECT_EQ(s.list->top, 500 + 80);
    EXPECT_GT(s.host.broughtToFront, 0);
    // The request for items has been answered and must not stay set on the cell.
    EXPECT_FALSE(s.grid.Cell().NeedsList);

    // Keys go to the open list.
    s.log.clear();
    s.key(VK_DOWN);
    s.key('H', {}, "h");
    EXPECT_EQ(s.log, (std::vector<std::string>{"list key 40", "list char h"}));
    // The Down key went to the list, so it must not also move the selection.
    EXPECT_EQ(s.selected(), (std::pair{0, 3}));

    s.list->itemIndex = 2;
    s.grid.FairListFormSelect();
    EXPECT_EQ(s.texts[(std::pair{0, 3})], "high");
    EXPECT_EQ(s.grid.Cell().ItemIndex, 2);
    EXPECT_EQ(s.grid.LastText, "high");

    // Space on key up toggles it.
    s.list->hide();
    KeyEvent space{VK_SPACE, {}, " "};
    s.grid.KeyUp(space);
    EXPECT_TRUE(s.list->visible);
    // A handled key is set to 0 so that nobody acts on it again; the test therefore has to restore
    // it before reusing the event.
    EXPECT_EQ(space.Key, 0);
    space.Key = VK_SPACE;
    s.grid.KeyUp(space);
    EXPECT_FALSE(s.list->visible);

    // JustRefreshed keeps the next press from opening it.
    s.grid.JustRefreshed = true;
    s.press(50, 70);
    EXPECT_FALSE(s.list->visible);
    EXPECT_FALSE(s.grid.JustRefreshed);
}

TEST(GridSelection, CheckBoxesToggleAtTheCentreAndWithEnterOrSpace) {
    SelectionScreen s;
    s.plans[{1, 0}].style = TCellStyle::csCheckBox;
    s.laidOut();
    // The cell runs from (100, 0) to (200, 20) with its box around (150, 10). This point is in the
    // cell but off the box, so it selects without toggling.
    s.press(120, 5);
    EXPECT_EQ(s.texts.count({1, 0}), 0u);
    s.press(150, 10);
    EXPECT_EQ(s.texts[(std::pair{1, 0})], "TRUE");
    // A checked box holds the text TRUE and an unchecked one an empty text, so the three toggles
    // give TRUE, empty and TRUE. Keys that would start the editor in a text cell toggle here
    // instead.
    s.key(VK_SPACE, {}, " ");
    EXPECT_EQ(s.texts[(std::pair{1, 0})], "");
    s.key(VK_RETURN);
    EXPECT_EQ(s.texts[(std::pair{1, 0})], "TRUE");
    EXPECT_FALSE(s.editor->active);
}

TEST(GridSelection, AnEllipsisPressCallsOnEllipsisWithTheCellsRectangle) {
    SelectionScreen s;
    s.plans[{2, 2}].ellipsis = true;
    s.plans[{2, 2}].colSpan = 2;
    s.laidOut();
    TRect seen{};
    s.data().OnEllipsis = [&](RAdudIvaruv&, TReportCellID& cell) {
        seen = static_cast<TReportCellDraw&>(cell).AsRect();
    };
    // With a span of 2 the cell reaches from 200 to 400 and its button sits at the far end. The
    // rectangle passed on covers the cell's own column, 200 to 300.
    s.press(390, 50);
    EXPECT_EQ(seen, (TRect{200, 40, 300, 60}));
}

TEST(GridKeys, EnterAndTypingKeysStartTheEditor) {
    // The key helper sends no text with these keys, so the expected character has to come from the
    // key code and Shift: A alone gives a lower-case letter, with Shift an upper-case one.
    struct Case {
        std::uint16_t key;
        TShiftState shift;
        const char* sent;
    };
    const Case cases[] = {
        {'A', {}, "a"},           {'A', {ShiftKey::ssShift}, "A"},
        {'7', {}, "7"},           {VK_NUMPAD0 + 5, {}, "5"},
        {VK_DECIMAL, {}, "."},    {VK_OEM_MINUS, {}, "-"},
        {VK_OEM_PERIOD, {}, "."}, {VK_MULTIPLY, {}, "*"},
        {VK_DELETE, {}, "\b"},    {VK_SPACE, {}, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SelectionScreen s;
        s.laidOut();
        s.press(50, 10);
        s.log.clear();
        s.key(c.key, c.shift);
        EXPECT_TRUE(s.editor->active);
        // The character is the last thing logged, so it reaches the editor after activation and is
        // not lost. Delete arrives as a backspace.
        EXPECT_EQ(s.log.back(), std::string("editor char ") + c.sent);
    }
    SelectionScreen s;
    s.plans[{0, 0}].style = TCellStyle::csDate;
    s.laidOut();
    s.press(50, 10);
    s.log.clear();
    s.key('5');
    // In a date cell the key starts the editor without being passed on, so the activation is the
    // last entry.
    EXPECT_EQ(s.log.back(), "editor activated");
    s.key(VK_RETURN);
    EXPECT_TRUE(s.editor->active);
    // Ctrl with a letter is no typing.
    s.editor->active = false;
    // The editor was switched off by hand just before, so a letter taken for typing would show up
    // as a new activation.
    s.key('C', {ShiftKey::ssCtrl});
    EXPECT_FALSE(s.editor->active);
}

TEST(GridKeys, OtherKeysReachOnKeyDownAndAreConsumed) {
    SelectionScreen s;
    s.laidOut();
    std::vector<std::uint16_t> seen;
    s.grid.OnKeyDown = [&](RAdudIvaruv&, const KeyEvent& key) { seen.push_back(key.Key); };
    KeyEvent f1{VK_F1, {}, ""};
    s.grid.KeyDown(f1);
    EXPECT_EQ(f1.Key, 0);
    KeyEvent ctrl{VK_CONTROL, {ShiftKey::ssCtrl}, ""};
    s.grid.KeyDown(ctrl);
    // The Ctrl key pressed by itself is not reported, which leaves F1 as the single entry.
    EXPECT_EQ(seen, std::vector<std::uint16_t>{VK_F1});
}

TEST(GridFocus, SelectingFocusesAFocusableGridAndLeavingFinishesEditing) {
    SelectionScreen s;
    s.host.canFocus = true;
    s.laidOut();
    s.press(50, 10);
    EXPECT_EQ(s.host.focusTaken, 1);
    // Selecting takes the focus just while the grid can be edited, so the count must stay at 1
    // after the next press.
    s.grid.ReadOnly = true;
    s.press(150, 10);
    EXPECT_EQ(s.host.focusTaken, 1);
    s.grid.ReadOnly = false;
    s.editor->active = true;
    s.log.clear();
    s.grid.SetFocus();
    // While an edit is in progress the focus goes on to the editor and does not stay with the
    // grid.
    EXPECT_EQ(s.log, std::vector<std::string>{"editor focused"});
    s.log.clear();
    // Cleared by hand so that the check after DoExit shows that leaving is what asks for a new
    // layout.
    s.grid.NeedsCalc = false;
    s.grid.DoExit();
    EXPECT_TRUE(s.grid.NeedsCalc);
    // Leaving the grid keeps what was typed: the editor is closed with saving and not cancelled.
    EXPECT_EQ(s.log.back(), "editor deactivated, saving");
}

TEST(GridMouse, ClicksAndDoubleClicksReportThePressedCell) {
    SelectionScreen s;
    s.plans[{1, 1}].state = TCellState::csDisplay;
    s.laidOut();
    std::vector<std::string> events;
    s.data().OnClick = [&](RAdudIvaruv&, TReportCellID& cell) {
        const TRect rect = static_cast<TReportCellDraw&>(cell).AsRect();
        events.push_back("click " + std::to_string(cell.Col) + "," + std::to_string(cell.Row) +
                         " at " + std::to_string(rect.Left) + "," + std::to_string(rect.Top));
    };
    s.data().OnDblClick = [&](RAdudIvaruv&, TReportCellID& cell) {
        events.push_back("double " + std::to_string(cell.Col) + "," + std::to_string(cell.Row));
    };
    std::vector<std::string> order;
    s.grid.OnMouseDown = [&](RAdudIvaruv& grid, const MouseEvent&) {
        order.push_back("down, selection " + std::to_string(grid.SelCol()));
    };
    s.grid.OnMouseUp = [&](RAdudIvaruv&, const MouseEvent&) { order.push_back("up"); };
    s.press(150, 30);
    // Click and DblClick are given no position and report the cell noted by the last MouseDown, so
    // the press has to come first.
    s.grid.Click();
    s.grid.DblClick();
    s.grid.MouseUp({TMouseButton::mbLeft, {}, 150, 30});
    // A display cell is not selected but is clicked.
    EXPECT_EQ(s.grid.SelRow(), -1);
    EXPECT_EQ(s.grid.ClickCol, 1);
    EXPECT_EQ(s.grid.ClickRow, 1);
    EXPECT_EQ(s.grid.ClickBandType, TBandType::btData);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1,1 at 100,20", "double 1,1"}));
    // The selection is still -1 because the pressed cell is a display cell and so cannot be
    // selected.
    EXPECT_EQ(order, (std::vector<std::string>{"down, selection -1", "up"}));
}

TEST(GridSelection, EnteringACellBelowTheViewScrollsItIn) {
    SelectionScreen s;
    // Reshaped before the first paint: 40 rows of 20 need 800 pixels on a panel of 101, which
    // brings up the scroll bar.
    GridScreen::shape(s.data(), 40, 4, 20);
    s.paint(401, 101);
    ASSERT_TRUE(s.grid.VScrollBar().Visible);
    s.press(50, 90);
    EXPECT_EQ(s.selected(), (std::pair{0, 4}));
    // Row 4 runs 80-100 on a panel 101 high: in view.
    EXPECT_EQ(s.grid.VScrollBar().Position, 0);
    s.key(VK_DOWN);
    // Row 5 runs from 100 to 120, so the view moves by the least amount that shows it whole: 120 -
    // 101 = 19. Both Position and TopRow count pixels here and not rows.
    EXPECT_EQ(s.grid.VScrollBar().Position, 19);
    EXPECT_EQ(s.grid.TopRow, 19);
    s.grid.UnSelectAll();
    EXPECT_EQ(s.grid.SelRow(), -1);
}

}  // namespace
}  // namespace verdane
