/*
 * Checks TButtonSelect and TDenomSelect, which keep one choice per page and show it as menu check
 * marks and a button caption. The fixture puts a settings store in a scratch folder; a selector
 * reads its stored choice from there when made and writes it back when destroyed. Tests therefore
 * prepare the store before making a selector, and use scopes to decide when the writing happens.
 */
#include "controls/model/ButtonSelect.h"

#include "../../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "controls/model/PanelButton.h"
#include "platform/notify/Notify.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing::ScratchFolder;

// A settings store on a scratch folder, answering VerdanePersist() for the test.
class SelectorTest : public ::testing::Test {
protected:
    // Each call makes a separate store on the same folder, so stored() sees what was written to
    // disk and not what the fixture's store holds in memory.
    std::unique_ptr<TVerdanePersist> open() {
        return std::make_unique<TVerdanePersist>(folder / "app", folder / "exe", nullptr);
    }
    // What a fresh store reads from the file.
    std::string stored(const std::string& key) { return open()->GetAsString(key); }

    // The order matters: open() needs the folder, and the override refers to the store.
    // Destruction runs backwards, so the override ends before the store it points to.
    ScratchFolder folder;
    std::unique_ptr<TVerdanePersist> store = open();
    VerdanePersistOverride persist{*store};
};

std::string text(char16_t code) {
    return CodeText(code);
}

TEST_F(SelectorTest, TheDenominatorEntriesAreTheTablesAndNothingStoredGivesTotal) {
    TDenomSelect select("Milk");
    struct Row {
        char16_t code;
        const char* menu;
        const char* button;
        bool visible;
    };
    const Row rows[] = {
        {u'T', "Total", " Total", true},
        {u'H', "per Head", "/Head", true},
        {u'M', "per Milker", "/Milker", false},
        {u'A', "per Total ha", "/Total ha", true},
        {u'F', "per Farm ha", "/Farm ha", true},
        {u'E', "per Effective ha", "/Effective ha", false},
        {u'G', "per Graze ha", "/Graze ha", true},
        {u'U', "per Graze ha (unweighted)", "/Graze ha (U)", false},
    };
    ASSERT_EQ(select.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(rows[i].menu);
        const TSelectItem& item = select.GetItem(i);
        EXPECT_EQ(item.Code, rows[i].code);
        EXPECT_EQ(item.MenuCaption, rows[i].menu);
        EXPECT_EQ(item.ButtonCaption, rows[i].button);
        EXPECT_EQ(item.Visible(), rows[i].visible);
        const PopupMenuEntry& entry = select.Menu().Item(i);
        EXPECT_EQ(entry.Caption, rows[i].menu);
        EXPECT_EQ(entry.Visible, rows[i].visible);
        // The tag is the item's index. Hidden entries stay in the menu with Visible off, so
        // positions and tags agree for all eight.
        EXPECT_EQ(entry.Tag, i);
        EXPECT_EQ(entry.Checked, i == 0);
    }
    EXPECT_EQ(select.AsString(), "T");
    EXPECT_EQ(select.SelCode(), u'T');
    EXPECT_EQ(select.Caption(), " Total");
    EXPECT_EQ(select.LactState, u'A');
    EXPECT_EQ(select.settingsKey(), "MilkDenom");
}

TEST_F(SelectorTest, TheEffectiveAreaIsOfferedAsTheSettingSaysWhenMade) {
    // Set before the selector is made, because the setting is read at construction. It affects
    // only E; U and M stay hidden.
    store->SetAsBool("ShowEffectiveArea", true);
    TDenomSelect select("Milk");
    EXPECT_TRUE(select.GetByCode(u'E')->Visible());
    EXPECT_FALSE(select.GetByCode(u'U')->Visible());
    EXPECT_FALSE(select.GetByCode(u'M')->Visible());
}

TEST_F(SelectorTest, ADefaultAppliesOnlyWhenNothingIsStored) {
    {
        TDenomSelect select("Milk");
        select.SetDefault("F");
        EXPECT_EQ(select.Caption(), "/Farm ha");
        EXPECT_EQ(select.SelCode(), u'F');
    }
    // Another page has another key, so whatever the first selector left under MilkDenom plays no
    // part here.
    store->SetAsString("FeedDenom", "G");
    TDenomSelect select("Feed");
    select.SetDefault("F");
    EXPECT_EQ(select.SelCode(), u'G');
}

TEST_F(SelectorTest, AStoredHiddenEntryIsSelectedAllTheSame) {
    store->SetAsString("MilkDenom", "U");
    TDenomSelect select("Milk");
    EXPECT_EQ(select.SelCode(), u'U');
    EXPECT_EQ(select.Caption(), "/Graze ha (U)");
}

TEST_F(SelectorTest, HidingTheSelectedEntrySelectsTheFirstVisibleWithoutAnEvent) {
    store->SetAsString("MilkDenom", "A");
    TDenomSelect select("Milk");
    int changes = 0;
    select.OnSelChange = [&](TButtonSelect&) { ++changes; };
    // Hiding an entry that is not selected leaves the selection alone. With T gone, hiding A below
    // makes H the first visible entry.
    select.GetByCode(u'T')->SetVisible(false);
    EXPECT_EQ(select.SelCode(), u'A');
    EXPECT_FALSE(select.Menu().Item(0).Visible);
    select.GetByCode(u'A')->SetVisible(false);
    EXPECT_EQ(select.SelCode(), u'H');
    EXPECT_EQ(changes, 0);
    // The menu was rebuilt: its check marks follow.
    EXPECT_TRUE(select.Menu().Item(1).Checked);
    EXPECT_FALSE(select.Menu().Item(3).Checked);
}

TEST_F(SelectorTest, PerHeadReadsAsTheLactationState) {
    store->SetAsString("MilkDenom", "H");
    TDenomSelect select("Milk");
    EXPECT_EQ(select.SelCode(), u'H');
    // LactState starts as A, which leaves the code at H; M and D replace it. The M returned here
    // means per Head in that state, not the per Milker entry, which has the same code.
    select.LactState = u'M';
    EXPECT_EQ(select.SelCode(), u'M');
    select.LactState = u'D';
    EXPECT_EQ(select.SelCode(), u'D');
    // Entries other than per Head ignore LactState, which is still D here.
    select.SetAsString("F");
    EXPECT_EQ(select.SelCode(), u'F');
}

TEST_F(SelectorTest, SelectionTextsInSingleAndMultipleSelection) {
    TDenomSelect select("Milk");
    // Single selection: the last entry whose code occurs wins; no code gives the first visible.
    select.SetAsString("FA");
    EXPECT_EQ(select.AsString(), "F");
    select.SetAsString("xyz");
    EXPECT_EQ(select.AsString(), "T");
    select.SetMultiSelect(true);
    select.SetAsString("AT");
    // The text is built in entry order, so "AT" comes back as "TA".
    EXPECT_EQ(select.AsString(), "TA");
    EXPECT_EQ(select.SelCount(), 2);
    EXPECT_EQ(select.Caption(), "Show");
    EXPECT_EQ(select.SelItem()->Code, u'T');
    // Has to come before the empty text, which may then clear the selection instead of falling
    // back to an entry.
    select.SetAllowNone(true);
    select.SetAsString("");
    EXPECT_EQ(select.SelCount(), 0);
    EXPECT_EQ(select.Caption(), "Show");
    EXPECT_EQ(select.SelCode(), char16_t(0));
}

TEST_F(SelectorTest, EachChangedEntryReportsOnceReleasedOnesFirst) {
    TButtonSelect select("Page");
    select.Add("One", "1", u'1');
    select.Add("Two", "2", u'2');
    select.Add("Three", "3", u'3');
    select.Refresh();
    std::vector<std::string> log;
    select.OnSelChange = [&](TButtonSelect& sender) {
        EXPECT_EQ(&sender, &select);
        log.push_back(sender.AsString());
    };
    // The first entry is selected after Refresh(), so this one call changes two entries and
    // reports twice. Both reports read "3", so a handler cannot tell from the text which entry it
    // is for.
    select.GetItem(2).SetSelected(true);
    // The released entry reports first, when the new one is already stored.
    EXPECT_EQ(log, (std::vector<std::string>{"3", "3"}));
    log.clear();
    select.GetItem(2).SetSelected(true);
    EXPECT_TRUE(log.empty());
    // The menu click selects by the entry's tag, inverting in multiple selection.
    select.Menu().Click(1);
    EXPECT_EQ(select.AsString(), "2");
    select.SetMultiSelect(true);
    select.SetAsString("12");
    select.Menu().Click(0);
    EXPECT_EQ(select.AsString(), "2");
    EXPECT_FALSE(select.Menu().Item(0).Checked);
    EXPECT_TRUE(select.Menu().Item(1).Checked);
}

TEST_F(SelectorTest, TheButtonBecomesADropDownThatFollowsTheSelection) {
    TPanelButton button;
    TDenomSelect select("Milk");
    select.SetButton(&button);
    EXPECT_TRUE(button.Arrow());
    EXPECT_EQ(button.ArrowDir(), TArrowDir::adDown);
    EXPECT_EQ(button.ArrowStyle(), TArrowStyle::asMini);
    EXPECT_EQ(button.ArrowPos(), TArrowPos::apRight);
    EXPECT_EQ(button.Caption(), " Total");
    ASSERT_EQ(button.PopupMenu(), &select.Menu());
    // The button shares the selector's own menu, so a click there changes the selection, which in
    // turn sets the button's caption. Position 4 is F.
    button.PopupMenu()->Click(4);
    EXPECT_EQ(button.Caption(), "/Farm ha");
    EXPECT_EQ(select.Button(), &button);
}

TEST_F(SelectorTest, AButtonAndItsSelectorLetGoOfEachOther) {
    TDenomSelect select("Milk");
    {
        // The button goes first here and the selector goes first further down. Each has to clear
        // the other's pointer to it, or the survivor would use a destroyed object.
        TPanelButton button;
        select.SetButton(&button);
    }
    EXPECT_EQ(select.Button(), nullptr);
    select.SetAsString("F");  // refreshes without a button
    TPanelButton button;
    {
        TDenomSelect second("Feed");
        second.SetButton(&button);
    }
    EXPECT_EQ(button.PopupMenu(), nullptr);
    EXPECT_EQ(button.selector(), nullptr);
}

TEST_F(SelectorTest, DestructionStoresTheChoiceForTheNextSelectorOfThePage) {
    {
        TDenomSelect select("Milk");
        select.SetAsString("G");
    }
    EXPECT_EQ(stored("MilkDenom"), "G");
    // Keys are looked up without regard to case.
    EXPECT_EQ(stored("milkdenom"), "G");
    TDenomSelect next("Milk");
    EXPECT_EQ(next.SelCode(), u'G');
    TDenomSelect other("Feed");
    EXPECT_EQ(other.SelCode(), u'T');
}

TEST_F(SelectorTest, ASettingsFileThatCannotBeWrittenGivesOneMessage) {
    // A file standing where the settings folder should be: nothing can be written there.
    std::filesystem::remove_all(folder / "app");
    std::ofstream(folder / "app") << "blocker";
    std::vector<std::string> messages;
    const NotifyHandler notify([&](const std::string& message) { messages.push_back(message); },
                               [] {});
    // Held by pointer so that the test picks the moment of destruction, while the notify handler
    // is in place.
    auto select = std::make_unique<TDenomSelect>("Milk");
    select->SetAsString("F");
    // The destructor does the writing. An exception leaving it would normally end the program, so
    // the failure has to arrive as a message instead.
    EXPECT_NO_THROW(select.reset());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages[0].empty());
}

TEST(SelectItem, CodesOutsideAsciiAreTheirUtf8Text) {
    EXPECT_EQ(text(u'T'), "T");
    // U+00EB is above 0x7F and takes two bytes in UTF-8; U+20AC is above 0x7FF and takes three.
    EXPECT_EQ(text(u'\u00EB'), "\xC3\xAB");
    EXPECT_EQ(text(u'\u20AC'), "\xE2\x82\xAC");
}

}  // namespace
}  // namespace verdane
