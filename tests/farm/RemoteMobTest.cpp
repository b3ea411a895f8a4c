/*
 * Exercises a link from a mob to a counterpart elsewhere, through its caption, its lookups and its
 * stored forms. SetName splits one caption into the names of farm, enterprise and mob, and Status,
 * SaleStatus, StatusAsString and Resolve draw on four lookups whose answers are kept until Touch.
 * The fixture replaces the lookups by callbacks that count their calls and hand out prepared
 * answers. A test therefore sets the caption, then the answers, and reads the results last.
 */
#include "farm/RemoteMob.h"

#include "../Common/TestTree.h"
#include "FarmTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace verdane::test {
namespace {

// A mob of the farm "Home" holding a link whose lookups the test answers; each lookup counts
// its calls.
class RemoteMobTest : public ::testing::Test {
protected:
    RemoteMobTest() {
        m_home.SetName("Home");
        auto* enterprise = static_cast<TEnterprise*>(m_home.Plan()->Enterprises().AddItem());
        m_mob = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_link = std::make_unique<TRemoteMob>(m_mob);
        // The position in this array is the index into m_calls and m_answers: 0 farm, 1
        // enterprise, 2 mob, 3 event.
        TResolveObject* links[] = {&m_link->Farm(), &m_link->Enterprise(), &m_link->Mob(),
                                   &m_link->Event()};
        // The index is captured by value because the loop variable is gone when a lookup runs. The
        // fixture is captured by pointer, so answers changed later reach the next lookup.
        for (int i = 0; i < 4; ++i)
            links[i]->SetOnGetTarget([this, i](TResolveObject&, TUndoObject*& target) {
                ++m_calls[static_cast<std::size_t>(i)];
                target = m_answers[static_cast<std::size_t>(i)];
            });
    }
    // Each lookup finds something (the own mob stands in for every target) up to `found`
    // links, in the order farm, enterprise, mob, event.
    void answerUpTo(int found) {
        // With found = 2 the farm and enterprise lookups give the mob, and the mob and event
        // lookups give null.
        for (int i = 0; i < 4; ++i)
            m_answers[static_cast<std::size_t>(i)] = i < found ? m_mob : nullptr;
        // Without the touch the link would go on using what it kept from the earlier answers.
        m_link->Touch();
    }

    // Members are destroyed in reverse order, so the link goes before the farm data that its mob
    // belongs to.
    TFarmData m_root{nullptr};
    TFarm& m_home = *m_root.AddFarm();
    TMob* m_mob = nullptr;
    std::unique_ptr<TRemoteMob> m_link;
    // Counts start at zero and answers at null, so until answerUpTo runs every lookup finds
    // nothing.
    std::array<int, 4> m_calls{};
    std::array<TUndoObject*, 4> m_answers{};
};

// The caption reads "[farm] enterprise: mob". An empty farm or enterprise drops out together with
// its brackets or colon, an empty mob leaves the trailing space, and three empty names read as
// "Off-Farm".
TEST_F(RemoteMobTest, TheCaptionJoinsAndSplitsTheThreeNames) {
    EXPECT_EQ(m_link->ParentMob(), m_mob);
    EXPECT_EQ(m_link->Name(), "Off-Farm");
    EXPECT_TRUE(m_link->OffFarm());
    const struct {
        const char* caption;
        const char* farm;
        const char* enterprise;
        const char* mob;
        const char* shown;
    } cases[] = {
        {"[Hill] Dairy: Heifers", "Hill", "Dairy", "Heifers", "[Hill] Dairy: Heifers"},
        {"Dairy: Heifers", "", "Dairy", "Heifers", "Dairy: Heifers"},
        {"Heifers", "", "", "Heifers", "Heifers"},
        {"[Hill] Heifers", "Hill", "", "Heifers", "[Hill] Heifers"},
        {"Off-Farm", "", "", "", "Off-Farm"},
        // Parts that end early are empty, never read past the text.
        {"[Hill]", "Hill", "", "", "[Hill] "},
        {"]", "", "", "", "Off-Farm"},
        {"[Hill] Dairy:", "Hill", "Dairy", "", "[Hill] Dairy: "},
    };
    // One link takes the captions in turn, so each must also clear the parts it lacks: "Dairy:
    // Heifers" has to empty the farm "Hill" left by the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        m_link->SetName(c.caption);
        EXPECT_EQ(m_link->Farm().Name(), c.farm);
        EXPECT_EQ(m_link->Enterprise().Name(), c.enterprise);
        EXPECT_EQ(m_link->Mob().Name(), c.mob);
        EXPECT_EQ(m_link->Name(), c.shown);
    }
}

// The event has no place in the caption, so its link can be dropped only as a side effect of
// SetName. An equal caption must not do that; a new mob name must.
TEST_F(RemoteMobTest, TheSameCaptionLeavesTheEventLinkAlone) {
    m_link->SetName("Dairy: Heifers");
    answerUpTo(4);
    m_link->Resolve();
    EXPECT_TRUE(m_link->Event().Resolved());
    m_link->SetName("Dairy: Heifers");
    EXPECT_TRUE(m_link->Event().Resolved());
    m_link->SetName("Dairy: Cows");
    EXPECT_FALSE(m_link->Event().Resolved());
}

// The status names the first lookup that fails: with two found, farm and enterprise are there and
// the mob is missing. An "Off-Farm" caption outranks the lookups, even when all four answer. A
// caption with a farm is an external sale whether or not anything is found, while an internal sale
// shows up only once the counterpart is found.
TEST_F(RemoteMobTest, StatusSaleStatusAndText) {
    m_link->SetPrefix("Target");
    const struct {
        const char* name;
        const char* caption;
        int found;
        TResolveStatus status;
        TResolveSaleStatus sale;
        const char* text;
    } cases[] = {
        {"off the farms", "Off-Farm", 4, TResolveStatus::rsOffFarm, TResolveSaleStatus::rssNone,
         ""},
        {"another farm that is not open", "[Hill] Dairy: Heifers", 0, TResolveStatus::rsNoFarm,
         TResolveSaleStatus::rssExternal, "Target Farm not loaded"},
        {"an enterprise not found", "Beef: Steers", 1, TResolveStatus::rsNoEnterprise,
         TResolveSaleStatus::rssNone, "Target Enterprise not found"},
        {"another enterprise without the mob", "Beef: Steers", 2, TResolveStatus::rsNoMob,
         TResolveSaleStatus::rssNone, "Target Mob not found"},
        {"no counterpart event", "Heifers", 3, TResolveStatus::rsNoEvent,
         TResolveSaleStatus::rssNone, "Target Event not found"},
        {"another farm found", "[Hill] Dairy: Heifers", 4, TResolveStatus::rsFound,
         TResolveSaleStatus::rssExternal, ""},
        {"another enterprise found", "Beef: Steers", 4, TResolveStatus::rsFound,
         TResolveSaleStatus::rssInternal, ""},
        {"the same enterprise found", "Heifers", 4, TResolveStatus::rsFound,
         TResolveSaleStatus::rssNone, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_link->SetName(c.caption);
        // Comes after SetName and touches the link, so nothing found for the previous row is left.
        answerUpTo(c.found);
        EXPECT_EQ(m_link->Status(), c.status);
        EXPECT_EQ(m_link->SaleStatus(), c.sale);
        EXPECT_EQ(m_link->Valued(), c.sale != TResolveSaleStatus::rssNone);
        EXPECT_EQ(m_link->StatusAsString(), c.text);
        // An orphan has at least its farm but not the whole chain, so one to three found count.
        // None found does not: that farm is merely not loaded.
        EXPECT_EQ(m_link->Orphan1(), c.found >= 1 && c.found < 4 && !m_link->OffFarm());
    }
}

// Both farms are called "Home" and m_home is the one activated, which leaves the copy inactive. A
// caption naming another farm is then not looked up, yet it still counts as an external sale.
TEST_F(RemoteMobTest, ALinkInAnInactiveCopyIsNotResolved) {
    TFarm& copy = *m_root.AddFarm();
    copy.SetName("Home");
    m_home.Activate();
    auto* enterprise = static_cast<TEnterprise*>(copy.Plan()->Enterprises().AddItem());
    TRemoteMob link(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    link.SetPrefix("Source");
    link.SetName("[Hill] Dairy: Heifers");
    EXPECT_EQ(link.Status(), TResolveStatus::rsInactive);
    EXPECT_EQ(link.StatusAsString(), "Not resolved (inactive)");
    EXPECT_EQ(link.SaleStatus(), TResolveSaleStatus::rssExternal);
    // Within the farm the copy still resolves (and the lookups answer nothing here).
    link.SetName("Heifers");
    EXPECT_EQ(link.Status(), TResolveStatus::rsNoFarm);
}

TEST_F(RemoteMobTest, EachLookupRunsOncePerTouch) {
    m_link->SetName("[Hill] Dairy: Heifers");
    answerUpTo(4);
    for (int k = 0; k < 3; ++k) {
        m_link->Status();
        m_link->SaleStatus();
        m_link->StatusAsString();
        m_link->Resolve();
    }
    // Three rounds of four calls ask the link twelve times, but each lookup has run once.
    EXPECT_EQ(m_calls, (std::array<int, 4>{1, 1, 1, 1}));
    m_link->Touch();
    m_link->Status();
    // Status alone is enough to run all four lookups again, since each of them finds something.
    EXPECT_EQ(m_calls, (std::array<int, 4>{2, 2, 2, 2}));
    // A lookup that finds nothing is kept too.
    answerUpTo(0);
    m_link->Status();
    m_link->Status();
    // The count was 2; the first Status after the touch makes it 3 and the second adds nothing.
    // "Looked up" must thus be remembered apart from the target, which is null here.
    EXPECT_EQ(m_calls[0], 3);
    // Without a lookup a link keeps its target and stays unresolved.
    TResolveObject bare(nullptr);
    bare.SetTarget(m_mob);
    EXPECT_EQ(bare.Target(), m_mob);
    // With no callback to ask again, the touch simply drops the target that was set by hand.
    bare.Touch();
    EXPECT_EQ(bare.Target(), nullptr);
    EXPECT_FALSE(bare.Resolved());
}

TEST_F(RemoteMobTest, StoredFormsKeepTheNamesAndForgetTheTargets) {
    m_link->SetName("[H\xC3\xBCgel] Dairy: Heifers");
    answerUpTo(4);
    m_link->Resolve();
    MemoryStream legacy;
    m_link->WriteStream(legacy);
    // The legacy form holds the caption in Windows-1252, where the two UTF-8 bytes C3 BC become
    // the single byte FC. The hex escape ends at "g", which is no hex digit; a letter from a to f
    // there would be read as part of it.
    EXPECT_EQ(legacy.Bytes(), Bytes().text("[H\xFCgel] Dairy: Heifers").s.Bytes());
    MemoryStream tagged;
    m_link->WriteStream2(tagged);
    const std::string json = m_link->ToJSON();
    // Form 0 is the legacy stream, 1 the tagged stream and 2 the JSON text. The two streams are
    // rewound before reading because they have just been written.
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        TRemoteMob copy(m_mob);
        // Gives the copy an event target in advance, so that reading has something to forget.
        copy.Event().SetTarget(m_mob);
        if (form == 0) {
            legacy.Seek(0);
            copy.ReadStream(legacy);
        } else if (form == 1) {
            tagged.Seek(0);
            copy.ReadStream2(tagged);
        } else {
            MemoryStream s(json);
            copy.ReadJSON(s);
        }
        EXPECT_EQ(copy.Farm().Name(), "H\xC3\xBCgel");
        EXPECT_EQ(copy.Mob().Name(), "Heifers");
        EXPECT_FALSE(copy.Event().Resolved());
    }
    EXPECT_NE(json.find("\"enterprise\""), std::string::npos);
    // A character without a Windows-1252 code is stored as "?".
    m_link->SetName("M\xC4\x81ori");
    MemoryStream macron;
    m_link->WriteStream(macron);
    // The two bytes of the unmappable letter give one question mark, not two. The name is
    // therefore changed for good in the legacy form.
    EXPECT_EQ(macron.Bytes(), Bytes().text("M?ori").s.Bytes());
}

}  // namespace
}  // namespace verdane::test
