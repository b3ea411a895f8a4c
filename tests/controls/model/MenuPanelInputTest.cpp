/*
 * Drives a menu panel through its inner surface with presses, moves, releases and keys, and checks
 * the selection, the events and their order. A press does most of the work: it fires clicks,
 * expands, ticks and selects, while the release can still clear other rows or finish a drag. Drag
 * state is shared between panels, so each test or table case uses its own fixture, which resets
 * it. Results are mostly gathered as text, because one string then shows both what happened and in
 * which order.
 */
#include "MenuPanelFixture.h"
#include "controls/model/MenuPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::MenuPanelFixture;

TEST(MenuPanelInput, ALeftClickOnACheckBoxRowRunsInThePartsOrder) {
    MenuPanelFixture menu;
    std::vector<std::string> log;
    const auto note = [&](const std::string& entry) { log.push_back(entry); };
    TMenuPanelItem& other = menu.panel.Add("Other");
    TMenuPanelItem& box = menu.panel.Add("Box");
    box.SetCheckBox(true);
    // Selected before OnSelect is attached, so this call leaves no entry in the log.
    other.SetSelected(true);
    box.OnClick = [&](TMenuPanelItem& sender) { note("item click " + sender.Caption()); };
    menu.panel.OnClick = [&](TMenuPanelItem& sender) { note("panel click " + sender.Caption()); };
    // The focus request goes into the same log as the panel's events, which fixes its place after
    // the clicks and before the tick.
    menu.surfaceHost.log = note;
    menu.panel.OnCheck = [&](TMenuPanelItem& sender) {
        // Records the state seen from inside the handler: the tick has already changed and the
        // other row has already lost its selection.
        note("check " + sender.Caption() + (sender.Checked() ? " ticked" : " clear") +
             (other.Selected() ? ", other selected" : ", other deselected"));
    };
    menu.panel.OnSelect = [&](TMenuPanelItem& sender) { note("select " + sender.Caption()); };
    menu.panel.OnSelChanged = [&](TControl& sender) {
        note(std::string("selchanged ") + (&sender == &menu.panel.Inner() ? "surface" : "?") +
             (other.Selected() ? ", other selected" : ""));
    };
    const int y = menu.rowY(1);
    menu.press(50, y);
    note("release");
    // Selecting a row from code fires OnSelect but leaves the pressed row selected. The release
    // then has a second row to clear, and it reports the change after clearing, as the last log
    // entry has no mention of Other being selected.
    other.SetSelected(true);
    menu.release(50, y);
    EXPECT_EQ(log, (std::vector<std::string>{"item click Box", "panel click Box", "focus",
                                             "check Box ticked, other deselected", "select Box",
                                             "selchanged surface", "release", "select Other",
                                             "selchanged surface"}));
    EXPECT_FALSE(other.Selected());
    EXPECT_TRUE(box.Selected());
    // The release passed an empty shift state, so the value kept is the one from the press.
    EXPECT_EQ(menu.panel.ShiftState(), (TShiftState{ShiftKey::ssLeft}));
}

struct EdgeCase {
    const char* name;
    // Sets up its own rows on a fresh fixture and returns a string whose layout differs from case
    // to case.
    std::function<std::string(MenuPanelFixture&)> run;
    std::string expected;
};

// Each case lays out rows R0.. and reports the selection and what fired.
const EdgeCase EdgeCases[] = {
    {"a press below the rows",
     [](MenuPanelFixture& m) {
         m.addRows(2);
         m.panel.GetItem(0).SetSelected(true);
         int changes = 0;
         m.panel.OnSelChanged = [&](TControl&) { ++changes; };
         // Two rows of 17 pixels starting at 1 end at 35, so 200 hits none. The press changes
         // nothing, and the release clears the selection and reports it once.
         m.press(50, 200);
         const std::string afterPress = m.selection() + " " + std::to_string(changes);
         m.release(50, 200);
         return afterPress + " / " + m.selection() + " " + std::to_string(changes);
     },
     "10 0 / 00 1"},
    {"a right press keeps the others",
     [](MenuPanelFixture& m) {
         m.addRows(3);
         m.panel.GetItem(0).SetSelected(true);
         const int y = m.rowY(2);
         // Row 2 joins row 0 in the selection, and the release of the right button does not clear
         // row 0 as a left one would.
         m.press(50, y, {ShiftKey::ssRight}, TMouseButton::mbRight);
         m.release(50, y, {}, TMouseButton::mbRight);
         return m.selection();
     },
     "101"},
    {"up on the first and down on the last",
     [](MenuPanelFixture& m) {
         m.addRows(2);
         int changes = 0;
         m.panel.OnSelChanged = [&](TControl&) { ++changes; };
         m.panel.GetItem(0).SetSelected(true);
         m.key(VK_UP);
         const std::string first = m.selection();
         m.panel.GetItem(1).SetSelected(true);
         // Selecting row 1 from code does not clear row 0, so row 0 has to be deselected here.
         // Otherwise the down key would not start from the last row alone.
         m.panel.Master().DeselectAllBut(&m.panel.GetItem(1));
         m.key(VK_DOWN);
         return first + " " + m.selection() + " " + std::to_string(changes);
     },
     "10 01 0"},
    {"arrows skip dividers, headers and invisible rows",
     [](MenuPanelFixture& m) {
         m.addRows(1);
         m.panel.AddDivider("", clWhite);
         m.panel.AddHeader("H", clWhite, clBlack);
         m.panel.Add("Hidden").SetVisible(false);
         m.panel.Add("R4");
         m.panel.GetItem(0).SetSelected(true);
         std::string senders;
         m.panel.OnSelChanged = [&](TControl& sender) {
             // Changes made by key are sent by the panel itself, whereas those made by mouse are
             // sent by its surface.
             senders += &sender == &m.panel ? "panel" : "?";
         };
         m.key(VK_DOWN);
         const std::string down = m.selection();
         m.key(VK_UP);
         const std::string up = m.selection();
         // With invisible rows allowed, the down key stops at row 3, the hidden one, where it went
         // on to row 4 before. The divider and header at 1 and 2 are still passed over.
         m.panel.SetCanSelectInvisible(true);
         m.key(VK_DOWN);
         return down + " " + up + " " + m.selection() + " " + senders;
     },
     "00001 10000 00010 panelpanelpanel"},
    {"a second press on a selected check-box row ticks again",
     [](MenuPanelFixture& m) {
         m.addRows(1);
         m.panel.GetItem(0).SetCheckBox(true);
         int checks = 0;
         m.panel.OnCheck = [&](TMenuPanelItem&) { ++checks; };
         m.click(0);
         const bool first = m.panel.GetItem(0).Checked();
         // The row is already selected, yet the press still toggles the box. Its state goes from 1
         // to 0, OnCheck has run twice, and the row stays selected.
         m.click(0);
         return std::to_string(first) + std::to_string(m.panel.GetItem(0).Checked()) + " " +
                std::to_string(checks) + " " + m.selection();
     },
     "10 2 1"},
    {"ctrl-press with a handler",
     [](MenuPanelFixture& m) {
         m.addRows(3);
         m.panel.GetItem(0).SetSelected(true);
         std::string fired;
         m.panel.GetItem(2).OnCtrlClick = [&](TMenuPanelItem& s) { fired = s.Caption(); };
         const int y = m.rowY(2);
         // The handler takes the place of the selection: row 2 is not selected, and row 0 has lost
         // its selection by the time the button is up.
         m.press(50, y, {ShiftKey::ssLeft, ShiftKey::ssCtrl});
         m.release(50, y, {ShiftKey::ssCtrl});
         return fired + " " + m.selection();
     },
     "R2 000"},
    {"ctrl-press without a handler",
     [](MenuPanelFixture& m) {
         m.addRows(3);
         m.panel.GetItem(0).SetSelected(true);
         const int y = m.rowY(2);
         // With no handler and no multi-select, the held key makes no difference and row 2 becomes
         // the single selection, as after a plain click.
         m.press(50, y, {ShiftKey::ssLeft, ShiftKey::ssCtrl});
         m.release(50, y, {ShiftKey::ssCtrl});
         return m.selection();
     },
     "001"},
    {"the expand zone and the release after it",
     [](MenuPanelFixture& m) {
         m.addRows(3);
         m.panel.GetItem(1).SetExpandable(true);
         m.panel.GetItem(0).SetSelected(true);
         std::string expanded;
         m.panel.OnExpand = [&](TMenuPanelItem& s) {
             expanded += s.Caption() + (s.Expanded() ? "+" : "-");
         };
         const int y = m.rowY(1);
         m.press(21, y);  // outside the 20-pixel zone
         m.release(21, y);
         // Selects row 0 again, so that the press in the expand zone has something to clear; the
         // 010 read afterwards shows that it did.
         m.panel.GetItem(0).SetSelected(true);
         m.press(20, y);
         const std::string afterPress = m.selection();
         m.panel.GetItem(2).SetSelected(true);
         // The release that follows an expanding press leaves the selection alone, so row 2 stays
         // selected beside row 1. It also resets the JustExpanded flag, which gives the final 0.
         m.release(20, y);
         return expanded + " " + afterPress + " " + m.selection() + " " +
                std::to_string(m.panel.JustExpanded());
     },
     "R1+ 010 011 0"},
    {"a shift range in a multi-select panel",
     [](MenuPanelFixture& m) {
         m.addRows(6);
         m.panel.SetMultiSelect(true);
         m.click(1);
         // A plain click on row 1 followed by a shift click on row 4 selects rows 1 to 4.
         m.click(4, {ShiftKey::ssShift});
         const std::string forward = m.selection();
         // Going back to row 0 adds it without dropping rows 1 to 4.
         m.click(0, {ShiftKey::ssShift});
         const std::string back = m.selection();
         // With multi-select on, the ctrl key toggles single rows: row 5 is added here, and the
         // next click takes row 1 out.
         m.click(5, {ShiftKey::ssCtrl});
         m.click(1, {ShiftKey::ssCtrl});
         return forward + " " + back + " " + m.selection();
     },
     "011110 111110 101111"},
    {"a drag of 2 pixels is a drag click",
     [](MenuPanelFixture& m) {
         m.addRows(2);
         m.panel.GetItem(0).CanDrag = true;
         std::string fired;
         m.panel.OnDragStart = [&](TMenuPanel&) { fired += "start "; };
         m.panel.OnDragClick = [&](TMenuPanel& s) { fired += &s == &m.panel ? "click" : "?"; };
         const int y = m.rowY(0);
         m.press(50, y);
         m.move(52, y + 2);
         // Read before the release, which sets the status back to dsNone. Two pixels are too few
         // to begin dragging, so the release fires OnDragClick and OnDragStart never runs.
         const bool isPreDrag = MenuPanelDrag().FStatus == TDragStatus::dsPreDrag;
         m.release(52, y + 2);
         return fired + " " + std::to_string(isPreDrag) + " " +
                std::to_string(MenuPanelDrag().FStatus == TDragStatus::dsNone);
     },
     "click 1 1"},
    {"a drag of 3 pixels drags",
     [](MenuPanelFixture& m) {
         m.addRows(3);
         m.panel.GetItem(0).CanDrag = true;
         std::string fired;
         m.panel.OnDragStart = [&](TMenuPanel&) { fired += "start "; };
         m.panel.OnDragMove = [&](TMenuPanel&) {
             // The destination is already set when the handler runs, so it can be read here
             // without a check.
             fired += "move " + MenuPanelDrag().FDest->Caption() + " ";
         };
         m.panel.OnDragEnd = [&](TMenuPanel&) { fired += "end"; };
         const int y = m.rowY(0);
         m.press(50, y);
         // Three pixels are enough to start the drag. This move fires the start event alone, and
         // the move event follows once the pointer reaches row 2.
         m.move(50, y + 3);
         // Asking for the row's middle rebuilds the panel, so the drag also has to survive a
         // rebuild while it is under way.
         m.move(50, m.rowY(2));
         m.release(50, m.rowY(2));
         // Two cursor changes are expected, to the drag cursor at the start and back to the
         // default at the end. The selection stays on row 0 and does not follow the drop target.
         const auto& cursors = m.surfaceHost.cursors;
         return fired + " " +
                std::to_string(cursors.size() == 2 && cursors[0] == TCursor::crDrag &&
                               cursors[1] == TCursor::crDefault) +
                " " + m.selection();
     },
     "start move R2 end 1 100"},
};

TEST(MenuPanelInput, EdgeCasesOfSelectionKeysExpandAndDrag) {
    for (const EdgeCase& edge : EdgeCases) {
        SCOPED_TRACE(edge.name);
        // A new fixture for each case keeps rows, handlers and the shared drag state from leaking
        // into the next one.
        MenuPanelFixture menu;
        EXPECT_EQ(edge.run(menu), edge.expected);
    }
}

TEST(MenuPanelInput, EventsCarryTheSendersOfTheTable) {
    MenuPanelFixture menu;
    TMenuPanelItem& row = menu.panel.Add("Row");
    TMenuPanelItem& cell = row.Add();
    cell.SetCheckBox(true);
    cell.SetExpandable(true);
    std::vector<std::string> seen;
    // Senders have different types, so they are compared by address to tell which object an event
    // came from.
    const auto who = [&](const void* sender) {
        return sender == &cell                 ? "cell"
               : sender == &row                ? "row"
               : sender == &menu.panel         ? "panel"
               : sender == &menu.panel.Inner() ? "surface"
                                               : "?";
    };
    cell.OnClick = [&](TMenuPanelItem& s) { seen.push_back(std::string("click ") + who(&s)); };
    // The panel's handler is passed the cell that was pressed, not the row that contains it.
    menu.panel.OnClick = [&](TMenuPanelItem& s) {
        seen.push_back(std::string("panel click ") + who(&s));
    };
    // The row's handlers serve its cell; the panel's serve the rest.
    row.OnExpand = [&](TMenuPanelItem& s) { seen.push_back(std::string("expand ") + who(&s)); };
    row.OnCheck = [&](TMenuPanelItem& s) { seen.push_back(std::string("check ") + who(&s)); };
    menu.panel.OnSelect = [&](TMenuPanelItem& s) {
        seen.push_back(std::string("select ") + who(&s));
    };
    menu.panel.OnSelChanged = [&](TControl& s) {
        seen.push_back(std::string("selchanged ") + who(&s));
    };
    // This handler is reached through the KeyDown call below; the 13 in the expected text is the
    // code of VK_RETURN.
    menu.panel.OnKeyUp = [&](TMenuPanel& s, std::uint16_t& key, TShiftState) {
        seen.push_back(std::string("key ") + who(&s) + " " + std::to_string(key));
    };
    menu.panel.OnDblClick = [&](TMenuPanel& s) { seen.push_back(std::string("dbl ") + who(&s)); };
    const int y = menu.rowY(0);
    // An x of 10 lies inside the 20-pixel expand zone, and the cell is both expandable and a check
    // box. One press therefore clicks, expands, ticks and selects it, in that order, and the
    // release adds no event.
    menu.press(10, y);
    menu.release(10, y);
    menu.panel.Inner().KeyDown({VK_RETURN, {}, {}});
    menu.panel.Inner().DblClick();
    EXPECT_EQ(seen, (std::vector<std::string>{"click cell", "panel click cell", "expand cell",
                                              "check cell", "select cell", "selchanged surface",
                                              "key panel 13", "dbl panel"}));
    // An item's OnDblClick is kept and never called; LastClicked stays empty.
    bool isCalled = false;
    cell.OnDblClick = [&](TMenuPanelItem&) { isCalled = true; };
    menu.panel.Inner().DblClick();
    EXPECT_FALSE(isCalled);
    EXPECT_EQ(menu.panel.LastClicked(), nullptr);
}

TEST(MenuPanelInput, FocusChangesRepaintTheSurface) {
    MenuPanelFixture menu;
    // The fixture has already sized the panel with its hosts attached, so the counter is cleared
    // first. Entering and leaving then account for one repaint each.
    menu.surfaceHost.repaints = 0;
    menu.panel.Inner().Enter();
    menu.panel.Inner().Exit();
    EXPECT_EQ(menu.surfaceHost.repaints, 2);
}

TEST(MenuPanelInput, AnExpandHandlerThatRebuildsTheRowsTouchesNoFreedItem) {
    MenuPanelFixture menu;
    int rebuilds = 0;
    std::function<void(bool)> build = [&](bool isExpanded) {
        // Destroys the rows, including the one whose press is still being handled when a handler
        // calls this. References to rows taken earlier must not be used from here on.
        menu.panel.Clear();
        menu.panel.Add("Herd");
        TMenuPanelItem& group = menu.panel.Add("Pasture");
        group.SetExpandable(true);
        group.SetExpanded(isExpanded);
        group.CanDrag = true;
        // An empty handler still matters: the pressed row then has a click handler of its own,
        // which goes away with the row during the rebuild.
        group.OnClick = [&](TMenuPanelItem&) {};
        if (isExpanded) menu.panel.Add("Covers").SetMargin(10);
        menu.panel.Add("Feed");
    };
    build(false);
    menu.panel.GetItem(0).SetSelected(true);
    menu.panel.OnExpand = [&](TMenuPanelItem& sender) {
        ++rebuilds;
        // The flag is read and passed by value before the rows are cleared. The sender is gone
        // once build returns, so nothing may read it afterwards.
        build(sender.Expanded());
    };
    // Rebuilds the rows on the click too, before the expand step, so one press replaces them
    // twice. Reading the present flag first carries the expanded state over into the new rows.
    menu.panel.OnClick = [&](TMenuPanelItem&) { build(menu.panel.GetItem(1).Expanded()); };
    const int y = menu.rowY(1);
    menu.press(5, y);
    EXPECT_EQ(rebuilds, 1);
    // Herd, Pasture, Covers and Feed. The selection checked next is on the new Pasture row, since
    // the old rows and their selection are gone.
    ASSERT_EQ(menu.panel.Count(), 4);
    EXPECT_EQ(menu.selection(), "0100");
    EXPECT_TRUE(menu.panel.GetItem(1).Expanded());
    // The drag is not started from an item found before the rebuild, but from the new row.
    EXPECT_EQ(MenuPanelDrag().FCurrent, &menu.panel.GetItem(1));
    menu.release(5, y);
    EXPECT_EQ(menu.selection(), "0100");
}

TEST(MenuPanelInput, AShiftRangeFromACellSkipsIndicesPastTheRows) {
    MenuPanelFixture menu;
    menu.panel.SetMultiSelect(true);
    menu.addRows(2);
    TMenuPanelItem& row = menu.panel.GetItem(1);
    // Five cells share the 200-pixel width, 40 each, which gives cell indices up to 4 in a panel
    // that has just two rows.
    for (int i = 0; i < 5; ++i) row.Add();
    const int y = menu.rowY(1);
    // The last cell of row 1 spans 160..200: index 4 among its siblings.
    menu.press(170, y, {ShiftKey::ssLeft, ShiftKey::ssShift});
    menu.release(170, y, {ShiftKey::ssShift});
    // Cell index 4 matches no row of the panel, so no row is selected.
    EXPECT_EQ(menu.selection(), "00");
    EXPECT_TRUE(menu.panel.AnySelectable());
    // With row 0 among the selected cells' siblings nothing past the rows is touched either.
    row.GetItem(0).SetSelected(true);
    // The range now runs from index 0 to 4. Rows 0 and 1 exist and are selected; indices 2 to 4
    // are skipped.
    menu.press(170, y, {ShiftKey::ssLeft, ShiftKey::ssShift});
    EXPECT_EQ(menu.selection(), "11");
}

}  // namespace
}  // namespace verdane
