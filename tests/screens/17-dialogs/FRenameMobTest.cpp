/*
 * Exercises the dialog that renames a mob month by month, reading its grid through the cell
 * handlers and committing edits through the after-edit handler. ShowModal takes a callback that
 * plays the user: it runs while the farm is suspended, and not at all when the warning about
 * unloaded farms is cancelled. The tests then check that a new name reaches what refers to the mob
 * by name, namely calf destination rules and the far ends of transfers in other open farms.
 * Questions go to a recording handler that replies with the fixture's answer.
 */
#include "screens/17-dialogs/FRenameMob.h"

#include "../../herd/MobTestSupport.h"
#include "farm/Question.h"
#include "farm/RemoteMob.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane::test {
namespace {

// The mob "Cows" of the farm "Home" with a second mob "Heifers" in its enterprise, and the
// questions the dialog asks recorded and answered as the test says.
class RenameMobTest : public MobFixture {
protected:
    // m_questions is declared last, so asked and answer exist before the handler that uses them
    // and outlive it. Names are keyed by year and month: 202006 is row 0 of the grid, shown as Jun
    // 20.
    RenameMobTest()
        : m_questions([this](const std::string& text) {
              asked.push_back(text);
              return answer;
          }) {
        m_farm.SetName("Home");
        m_mob->Names().SetByCode(202006, "Cows");
        m_heifers = m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_heifers->Names().SetByCode(202006, "Heifers");
        form.SetMob(m_mob);
    }

    // Fills a new cell on each call, so a test can hold several at once, as the grid test does
    // with age and months.
    std::unique_ptr<TReportCellDraw> cell(TBandType band, int col, int row) const {
        RAdudIvaruv& grid = form.FairReport1();
        auto asked = std::make_unique<TReportCellDraw>(&grid);
        asked->Col = col;
        asked->Row = row;
        grid.GetBand(band).GetOnGetCell()(grid, *asked);
        return asked;
    }
    std::string nameCell(int row) const { return cell(TBandType::btData, 2, row)->Text(); }
    // The user commits a name cell.
    void type(int row, const std::string& text) {
        RAdudIvaruv& grid = form.FairReport1();
        TReportCellDraw edited(&grid);
        edited.Col = 2;
        edited.Row = row;
        edited.SetText(text);
        grid.Data().GetOnAfterEdit()(grid, edited);
    }
    // ShowModal, the user typing the name into the first month.
    bool renameTo(const std::string& name) {
        // Stays false if ShowModal returns without running the callback, so a false result means
        // the dialog was cancelled before the user could type.
        bool isShown = false;
        form.ShowModal([&] {
            isShown = true;
            type(0, name);
        });
        return isShown;
    }
    // The destination is written as farm in brackets, then enterprise, colon and mob. The sets are
    // refreshed last, once the date, destination and numbers are in place.
    TTransferOut& addTransferOut(TMob& from, std::string_view dest, std::int32_t sold = 4) {
        auto& transfer =
            static_cast<TTransferOut&>(*from.Events().AddEventByType(TMobEventType::etTransferOut));
        transfer.SetEventDate(date(2020, 8, 1));
        transfer.Dest().SetName(dest);
        transfer.Sell().SetNumber(sold);
        transfer.SetSold(sold);
        from.Events().RefreshSets();
        return transfer;
    }
    static std::vector<TTransferIn*> transfersIn(TMob& mob) {
        std::vector<TTransferIn*> found;
        for (int i = 0; i < mob.Events().Count(); ++i)
            if (auto* transfer = dynamic_cast<TTransferIn*>(mob.Events().GetEvent(i)))
                found.push_back(transfer);
        return found;
    }
    // A second open farm with the enterprise "Dairy" and one mob.
    TMob& otherFarmMob(std::string_view farmName, std::string_view mobName) {
        TFarm& farm = *m_root.AddFarm();
        farm.SetName(farmName);
        // Both ranges cover June 2020 to May 2021, the same months as the grid of the mob being
        // renamed, so a transfer dated August 2020 falls inside them.
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise->SetName("Dairy");
        TMob* mob = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob->Names().SetByCode(202006, mobName);
        return *mob;
    }

    std::vector<std::string> asked;
    bool answer = true;
    TMob* m_heifers = nullptr;
    TfrmRenameMob form;

private:
    QuestionHandler m_questions;
};

TEST_F(RenameMobTest, TheGridShowsEveryRunMonthWithItsAgeAndItsOwnName) {
    EXPECT_EQ(TfrmRenameMob::Caption, "Mob Name(s)");
    RAdudIvaruv& grid = form.FairReport1();
    EXPECT_EQ(grid.Paging(), TReportPaging::rpButton);
    EXPECT_EQ(grid.GroupCount(), 1);
    EXPECT_EQ(grid.ColHeader().RowCount(), 2);
    EXPECT_EQ(grid.Data().RowCount(), 12);
    EXPECT_EQ(cell(TBandType::btColHeader, 0, 0)->Text(), "Month");
    EXPECT_EQ(cell(TBandType::btColHeader, 0, 0)->RowSpan, 2);
    // Month and Name span both header rows, while Age and (months) are two cells with the line
    // between them hidden, so that they read as one heading.
    const auto age = cell(TBandType::btColHeader, 1, 0);
    EXPECT_EQ(age->Text(), "Age");
    EXPECT_FALSE(age->Frame.Bottom.Visible);
    EXPECT_TRUE(age->Frame.Top.Visible);
    const auto months = cell(TBandType::btColHeader, 1, 1);
    EXPECT_EQ(months->Text(), "(months)");
    EXPECT_FALSE(months->Frame.Top.Visible);
    EXPECT_EQ(cell(TBandType::btColHeader, 2, 0)->Text(), "Name");
    EXPECT_EQ(cell(TBandType::btColHeader, 2, 0)->RowSpan, 2);
    for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(col);
        const auto data = cell(TBandType::btData, col, 4);
        EXPECT_DOUBLE_EQ(data->ColWidth, col == 2 ? 1.0 : 0.5);
        EXPECT_FALSE(data->GradientFill);
        EXPECT_TRUE(data->Frame.Left.Visible);
        EXPECT_EQ(data->Frame.Left.Color, clBlack);
        EXPECT_EQ(data->Shaded, col < 2);
        EXPECT_EQ(data->State() == TCellState::csEditable, col == 2);
    }
    EXPECT_EQ(cell(TBandType::btData, 0, 0)->Text(), "Jun 20");
    EXPECT_EQ(cell(TBandType::btData, 0, 11)->Text(), "May 21");
    // Mixed age replaces the number in the age column. With it off, the age rises by one a month
    // from the start age: 20 in row 0 gives 23 in row 3.
    m_mob->SetMixedAge(true);
    EXPECT_EQ(cell(TBandType::btData, 1, 3)->Text(), "MA");
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(20);
    EXPECT_EQ(cell(TBandType::btData, 1, 0)->Text(), "20");
    EXPECT_EQ(cell(TBandType::btData, 1, 3)->Text(), "23");
    // September 2020 is row 3, three months after June. Row 1 has no name of its own and shows the
    // ditto mark.
    m_mob->Names().SetByCode(202009, "Dry Cows");
    EXPECT_EQ(nameCell(0), "Cows");
    EXPECT_EQ(nameCell(1), "\"");
    EXPECT_EQ(nameCell(3), "Dry Cows");
}

TEST_F(RenameMobTest, ATypedNameIsTrimmedCapitalisedAndALoneDittoClearsTheMonth) {
    struct Case {
        const char* name;
        const char* typed;
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"lower case", "  dry cows ", "Dry cows", "Dry cows"},
                          Case{"capital", "Milkers", "Milkers", "Milkers"},
                          Case{"digit first", "2nd calvers", "2nd calvers", "2nd calvers"},
                          Case{"ditto", "\"", "", "\""}, Case{"spaced ditto", " \" ", "", "\""},
                          Case{"empty", "", "", "\""}}) {
        SCOPED_TRACE(c.name);
        // Puts a name back on each pass, so that an empty result comes from this edit and not from
        // the pass before.
        m_mob->Names().SetByCode(202009, "Dry");
        type(3, c.typed);
        EXPECT_EQ(m_mob->Names().GetByCode(202009), c.stored);
        EXPECT_EQ(nameCell(3), c.shown);
    }
    // A cleared month keeps the name in force before it.
    EXPECT_EQ(m_mob->Names().GetMostRecent1(202009), "Cows");
    // The first month shows no ditto.
    m_mob->Names().SetByCode(202006, "");
    EXPECT_EQ(nameCell(0), "");
}

TEST_F(RenameMobTest, TransfersToFarmsNotLoadedWarnFirstAndCancelChangesNothing) {
    EXPECT_EQ(TfrmRenameMob::UnloadedFarmsWarning({"Hill"}),
              "Renaming this mob may break existing transfers between it and Hill. To avoid this, "
              "click Cancel and load Hill before renaming this mob.");
    // Neither farm is open in the root. Hill is the target of two transfers but is listed once in
    // the warning, and Low Farm, which has a space in its name, appears in quotes.
    addTransferOut(*m_mob, "[Hill] Dairy: Steers");
    addTransferOut(*m_mob, "[Low Farm] Dairy: Steers");
    addTransferOut(*m_mob, "[Hill] Dairy: Bulls");
    answer = false;
    EXPECT_FALSE(renameTo("Milkers"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              "Renaming this mob may break existing transfers between it and the following "
              "unloaded farms: Hill,\"Low Farm\". To avoid this, click Cancel and load the other "
              "farms before renaming this mob.");
    EXPECT_EQ(m_mob->Names().GetByCode(202006), "Cows");
    // Suspension must not outlast the call when the user cancels.
    EXPECT_FALSE(m_farm.Suspended());
    answer = true;
    EXPECT_TRUE(renameTo("Milkers"));
    // An earlier answer is not remembered: the second opening asks again.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(m_mob->Names().GetByCode(202006), "Milkers");
}

TEST_F(RenameMobTest, RenamingAnotherMobsCalfDestinationUpdatesThatRule) {
    TDairyMating& mating = *m_mob->Events().FindOrCreateMatingByCalvingYear(2021);
    m_mob->Events().RefreshSets();
    // The rules belong to a mating of Cows, while the form is turned to Heifers below, so the
    // rename has to reach the events of a mob other than its own.
    TDestMobRule& toHeifers = *mating.CalvingMobFemale1().AddRule();
    toHeifers.SetMobName("Heifers");
    TDestMobRule& toBobbies = *mating.CalvingMobMale1().AddRule();
    toBobbies.SetMobName("Bobbies");
    form.SetMob(m_heifers);
    EXPECT_TRUE(renameTo("replacements"));
    // Only the rule that named the old mob follows the change, and it receives the capitalised
    // form of the typed name.
    EXPECT_EQ(toHeifers.MobName(), "Replacements");
    EXPECT_EQ(toBobbies.MobName(), "Bobbies");
    EXPECT_TRUE(asked.empty());
}

TEST_F(RenameMobTest, TheOtherEndOfATransferInAnotherOpenFarmNamesTheNewName) {
    struct Case {
        const char* name;
        bool isOut;
    };
    for (const Case& c : {Case{"transfer out", true}, Case{"transfer in", false}}) {
        SCOPED_TRACE(c.name);
        // The fixture lasts through both passes, so each uses its own farm name to keep the
        // transfers apart.
        TMob& away = otherFarmMob(c.isOut ? "Hill" : "Dale", "Steers");
        TRemoteMob* otherEnd = nullptr;
        TMobEvent* ownEnd = nullptr;
        if (c.isOut) {
            TTransferOut& out = addTransferOut(*m_mob, "[Hill] Dairy: Steers");
            // Resolving creates the matching transfer in on the other mob; its Source is the end
            // that names the mob being renamed.
            m_root.ResolveAllTransfers();
            ASSERT_EQ(transfersIn(away).size(), 1u);
            otherEnd = &transfersIn(away)[0]->Source();
            ownEnd = &out;
        } else {
            // Built from the mob's current name, because the first pass has already renamed it.
            TTransferOut& out = addTransferOut(away, "[Home] Enterprise: " + m_mob->Name());
            m_root.ResolveAllTransfers();
            ASSERT_EQ(transfersIn(*m_mob).size(), 1u);
            otherEnd = &out.Dest();
            ownEnd = transfersIn(*m_mob)[0];
        }
        const std::string before = m_mob->Name();
        bool isSuspended = false;
        form.ShowModal([&] {
            isSuspended = m_farm.Suspended();
            // The case name is part of the typed text so that each pass makes a real change of
            // name.
            type(0, "milkers " + std::string(c.name));
        });
        EXPECT_TRUE(isSuspended);
        EXPECT_FALSE(m_farm.Suspended());
        const std::string after = "Milkers " + std::string(c.name);
        EXPECT_NE(before, after);
        EXPECT_EQ(m_mob->Name(), after);
        EXPECT_EQ(otherEnd->Name(), "[Home] Enterprise: " + after);
        // New text alone is not enough: the far end must still resolve to the same mob and the
        // same event, and the single transfer in shows that no second one was created.
        EXPECT_EQ(otherEnd->Mob().Target(), m_mob);
        EXPECT_EQ(otherEnd->Event().Target(), ownEnd);
        EXPECT_EQ(transfersIn(c.isOut ? away : *m_mob).size(), 1u);
    }
    EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace verdane::test
