/*
 * Checks the detail screens of sales and deaths: the lists and fields they offer, what an entry
 * stores in the event, and what the screen then shows. Most tests build a screen on an event of
 * the standard farm, call its validators as an edit would, and read both the event and the screen.
 * Where a test changes the event behind an open screen, it calls Refresh before reading the
 * screen. The last fixture builds its own mob, which can be armed to raise, to check that a failed
 * commit leaves the stored values alone.
 */
#include "screens/18-herd/events/FrameDispose.h"

#include "../../../herd/MobTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "EventDetailTestSupport.h"
#include "farm/General.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Death.h"
#include "herd/MgtEvent.h"
#include "herd/Sale.h"
#include "herd/SaleGrades.h"
#include "herd/SaleRule.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameDeath.h"
#include "screens/18-herd/events/FrameSale.h"
#include "shell/FrameClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Items = std::vector<std::string>;

// Supplies two sales: a fresh one of October 2020, added through the event frame's own New
// command, and the farm's existing one of March 2021, which the run has already worked out.
class CowsDisposals : public StandardFarmDetailsTest {
protected:
    TSale& newSale() { return added<TSale>(cows(), &TFrameEvents::NewSale, 202010); }
    // Looks the sale up on every call, so a test can change it through one call and read it
    // through the next.
    TSale& marchSale() { return first<TSale>(cows(), TMobEventType::etSale, 202103); }
};

TEST_F(CowsDisposals, TheDisposalsRegisterTheirDetailScreens) {
    // The numbers are event types: 0 opens the sale screen and 3 the death screen.
    EXPECT_EQ(EventDetailClass(0), &TFrameSale::Class());
    EXPECT_EQ(EventDetailClass(3), &TFrameDeath::Class());
    // The shared base is registered by name but without a creator, so it can be looked up and
    // inherited from but not created from the registry.
    EXPECT_EQ(FindFrameDisplayClass("TFrameDispose")->Create, nullptr);
    for (const char* name : {"TFrameSale", "TFrameDeath"})
        EXPECT_TRUE(FindFrameDisplayClass(name)->InheritsFrom(TFrameDispose::Class())) << name;
}

// The draft list offers the orders the mob's views allow and the source makes sense of.
TEST_F(CowsDisposals, TheDraftListFollowsTheSourceAndTheViews) {
    // The lists grow with the source. Dry cows have no milking order, the sources with milking
    // cows add one, and cows in calf also get the two calving orders, placed before it.
    const Items dries = {"Random", "Heaviest", "Lightest", "Best CS", "Worst CS"};
    const Items milking = {"Random",  "Heaviest", "Lightest",
                           "Best CS", "Worst CS", "Longest Milking"};
    const Items inCalf = {"Random",   "Heaviest",      "Lightest",     "Best CS",
                          "Worst CS", "Early Calvers", "Late Calvers", "Longest Milking"};
    const struct {
        const char* name;
        TSaleSource source;
        Items expected;
    } cases[] = {
        {"dries", TSaleSource::dpsDry, dries},     {"empty dries", TSaleSource::dpsEmptyDry, dries},
        {"all", TSaleSource::dpsAll, milking},     {"milkers", TSaleSource::dpsLact, milking},
        {"in calf", TSaleSource::dpsPreg, inCalf},
    };
    TSale& sale = newSale();
    auto detail = detailOf<TFrameSale>(sale);
    // These two views must be allowed, or the condition and calving orders expected above would
    // not be offered.
    EXPECT_TRUE(detail->CanShowBCS());
    EXPECT_TRUE(detail->CanShowCalving());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        detail->edtSourceValidate(static_cast<int>(c.source));
        EXPECT_EQ(sale.Source(), c.source);
        // The list index equals the enum value of the source, so the cast works in both
        // directions. A new source has to take the same place in both.
        EXPECT_EQ(detail->edtSource().ItemIndex, static_cast<int>(c.source));
        EXPECT_EQ(detail->edtDraft().Items, c.expected);
    }
    EXPECT_EQ(detail->edtSource().Items, (Items{"All", "Dries", "Milkers", "OADs", "TADs",
                                                "In calf", "Empties", "Empty Dries"}));

    // Choosing an item stores its rule type, and the list then shows it selected.
    detail->edtDraftValidate(6);
    // The last case left the source at cows in calf, so index 6 is "Late Calvers". The index has a
    // meaning only together with the source: "Longest Milking" is item 7 here but item 5 for
    // milkers.
    EXPECT_EQ(sale.RuleType(), TSaleRuleType::rtLate);
    EXPECT_EQ(detail->edtDraft().ItemIndex, 6);
    EXPECT_EQ(detail->DraftItemIndex(TSaleRuleType::rtLongLact), 7);
    EXPECT_EQ(detail->ViewOption(), 2);
}

// The rule types the list does not offer select nothing; each offered one chooses its view.
TEST_F(CowsDisposals, TheRuleTypeSelectsItsItemAndView) {
    // View 0 goes with weight, 1 with condition, 2 with calving and milking length. The order of
    // the cases matters: random does not choose a view, so it must still find the 2 set by the
    // case before.
    const struct {
        const char* name;
        TSaleRuleType type;
        int item;
        int view;
    } cases[] = {
        {"heaviest", TSaleRuleType::rtAboveWt, 1, 0},
        {"worst condition", TSaleRuleType::rtBelowCS, 4, 1},
        {"longest milking", TSaleRuleType::rtLongLact, 5, 2},
        {"shortest milking, never offered", TSaleRuleType::rtShortLact, -1, 2},
        {"random leaves the view", TSaleRuleType::rtRandom, 0, 2},
    };
    TSale& sale = newSale();
    // One screen serves all the cases, which lets the view carry over from one to the next.
    auto detail = detailOf<TFrameSale>(sale);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sale.SetRuleType(c.type);
        detail->Refresh();
        EXPECT_EQ(detail->edtDraft().ItemIndex, c.item);
        EXPECT_EQ(detail->ViewOption(), c.view);
    }
    EXPECT_EQ(detail->DraftItemIndex(TSaleRuleType::rtShortLact), -1);
    // A new sale does not start with the in-calf source, so the early calving order is not in its
    // list and has no index.
    EXPECT_EQ(detail->DraftItemIndex(TSaleRuleType::rtEarly), -1);
}

TEST_F(CowsDisposals, TheKeepRuleTurnsTheFirstItemsAndTheLayout) {
    TSale& sale = newSale();
    auto detail = detailOf<TFrameSale>(sale);
    EXPECT_EQ(detail->edtSell().Items.front(), "All");
    EXPECT_FALSE(detail->edtKeep().Visible);
    // Without a keep rule, Sell sits directly below the top list. With a SourceTop of 8 and a
    // ListHeight of 20, say, that is 2 * 8 + 20 = 36.
    EXPECT_EQ(detail->edtSell().Top, 2 * TFrameDispose::SourceTop + TFrameDispose::ListHeight);
    EXPECT_TRUE(detail->edtSellAmt().ButtonVisible);
    EXPECT_EQ(detail->edtSellAmt().ButtonCaption, "+");

    detail->keepButtonClick();
    ASSERT_TRUE(sale.Keep().Active());
    EXPECT_TRUE(detail->edtKeep().Visible);
    EXPECT_TRUE(detail->edtKeepAmt().Visible);
    EXPECT_EQ(detail->edtSell().Items.front(), "All the Rest");
    EXPECT_EQ(detail->edtKeep().Items, (Items{"None", "Number", "Percent"}));
    const int keepTop = 2 * TFrameDispose::SourceTop + TFrameDispose::ListHeight;
    EXPECT_EQ(detail->edtKeep().Top, keepTop);
    // Keep takes over the place Sell had and pushes Sell down by one list and one gap: from 36 to
    // 36 + 20 + 8 = 64 with the same sample sizes.
    EXPECT_EQ(detail->edtSell().Top,
              keepTop + TFrameDispose::ListHeight + TFrameDispose::SourceTop);
    EXPECT_EQ(detail->edtSellAmt().Top, detail->edtSell().Top);
    // The button moves with the rule: "+" on the sell amount adds a keep rule, "-" on the keep
    // amount removes it, and one of the two shows at a time.
    EXPECT_EQ(detail->edtKeepAmt().ButtonCaption, "-");
    EXPECT_TRUE(detail->edtKeepAmt().ButtonVisible);
    EXPECT_FALSE(detail->edtSellAmt().ButtonVisible);

    // The same index means different things in the two lists: item 0 is All for Sell but None for
    // Keep, where item 1 is Number.
    detail->edtRuleValidate(TRuleField::Sell, 0);
    EXPECT_EQ(sale.Sell().Verb(), TSaleVerb::svAll);
    detail->edtRuleValidate(TRuleField::Keep, 1);
    EXPECT_EQ(sale.Keep().Verb(), TSaleVerb::svNumber);
    detail->edtRuleValidate(TRuleField::Keep, 0);
    EXPECT_EQ(sale.Keep().Verb(), TSaleVerb::svNone);
    EXPECT_EQ(detail->edtKeep().ItemIndex, 0);
    // A rule of None has no amount to enter.
    EXPECT_TRUE(detail->edtKeepAmt().ReadOnly);
    // An index the list does not hold takes none.
    detail->edtRuleValidate(TRuleField::Sell, 7);
    EXPECT_EQ(sale.Sell().Verb(), TSaleVerb::svNone);

    // The same handler serves both buttons: a second click switches the keep rule off again.
    detail->keepButtonClick();
    EXPECT_FALSE(sale.Keep().Active());
    EXPECT_FALSE(detail->edtKeep().Visible);
}

TEST_F(CowsDisposals, TheAmountTakesTheRulesSuffixAndDecimals) {
    // Each case pairs a rule type with a verb. The rule decides the unit and the caption of the
    // cut-off, the verb whether an amount can be entered. Thus 5.5 under a condition cut-off shows
    // one decimal and "CS", while a weight cut-off shows whole kilograms.
    const struct {
        const char* name;
        TSaleRuleType type;
        TSaleVerb verb;
        float amount;
        int decimals;
        const char* suffix;
        bool readOnly;
        const char* cutOff;
    } cases[] = {
        {"a number", TSaleRuleType::rtRandom, TSaleVerb::svNumber, 12, 0, "", false, nullptr},
        {"a percentage", TSaleRuleType::rtRandom, TSaleVerb::svPercent, 12.5f, 1, "%", false,
         nullptr},
        {"a weight cut-off", TSaleRuleType::rtBelowWt, TSaleVerb::svCutOff, 420, 0, "kg", false,
         "Below"},
        {"a condition cut-off", TSaleRuleType::rtAboveCS, TSaleVerb::svCutOff, 5.5f, 1, "CS", false,
         "Above"},
        {"a calving cut-off", TSaleRuleType::rtEarly, TSaleVerb::svCutOff, 3, 0, "wks", false,
         "Within"},
        {"all", TSaleRuleType::rtLate, TSaleVerb::svAll, 0, 0, "", true, "After"},
    };
    TSale& sale = newSale();
    // The calving rules in the table are offered for cows in calf, so the source is set before the
    // screen is built.
    sale.SetSource(TSaleSource::dpsPreg);
    auto detail = detailOf<TFrameSale>(sale);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sale.SetRuleType(c.type);
        sale.Sell().SetVerb(c.verb);
        // Comes after the rule and the verb, so that the field has the right unit and decimals
        // before the amount is entered.
        detail->Refresh();
        detail->edtAmountValidate(TRuleField::Sell, c.amount);
        const TRuleAmount& amount = detail->edtSellAmt();
        EXPECT_EQ(amount.Decimals, c.decimals);
        EXPECT_EQ(amount.Suffix, c.suffix);
        EXPECT_EQ(amount.ReadOnly, c.readOnly);
        // A zero is shown where an amount can be typed and left blank where it cannot.
        EXPECT_EQ(amount.DisplayZero, !c.readOnly);
        EXPECT_FLOAT_EQ(amount.Value, c.amount);
        EXPECT_FLOAT_EQ(sale.Sell().Amount(), c.amount);
        // All, Number and Percent make three items. A rule with a cut-off adds a fourth, even when
        // the verb in use is another one, as in the last case; random selling has none.
        EXPECT_EQ(detail->edtSell().Items.size(), c.cutOff ? 4u : 3u);
        if (c.cutOff) {
            EXPECT_EQ(detail->edtSell().Items[3], c.cutOff);
        }
    }
}

TEST_F(CowsDisposals, ALockedDisposalIsReadOnlyThroughout) {
    TSale& sale = newSale();
    sale.Sell().SetVerb(TSaleVerb::svNumber);
    auto detail = detailOf<TFrameSale>(sale);
    // Checked before locking, so that the read-only state below can come from the lock alone.
    EXPECT_FALSE(detail->edtSellAmt().ReadOnly);
    EXPECT_EQ(detail->edtSellAmt().ReadOnlyColor, clBtnFace);
    detail->SetLocked(true);
    detail->Refresh();
    // Walks over pointers because the lists are members of the screen: the loop reads the real
    // fields and not copies.
    for (const TDetailList* list :
         {&detail->edtSource(), &detail->edtDraft(), &detail->edtSell(), &detail->edtDest()})
        EXPECT_TRUE(list->ReadOnly);
    EXPECT_TRUE(detail->edtSellAmt().ReadOnly);
    EXPECT_TRUE(detail->edtActualSellWt().ReadOnly);
    EXPECT_TRUE(detail->Prices().ActualPricePerHead.ReadOnly);
    EXPECT_EQ(detail->edtSellAmt().ReadOnlyColor, DetailReadOnlyColor);
    EXPECT_TRUE(detail->CommentReadOnly());
    EXPECT_TRUE(detail->DateReadOnly());
}

TEST_F(CowsDisposals, TheNumberRemovedShowsWhatTheRunDisposedOf) {
    TSale& sale = marchSale();
    auto detail = detailOf<TFrameSale>(sale);
    EXPECT_TRUE(detail->edtSold().Visible);
    EXPECT_EQ(detail->edtSold().Caption, "Number Removed");
    // The run sold 10. After the amount is changed to 12, the field must follow at once, without a
    // Refresh by the test.
    EXPECT_EQ(detail->edtSold().Value, 10);
    detail->edtAmountValidate(TRuleField::Sell, 12);
    EXPECT_EQ(detail->edtSold().Value, 12);
}

TEST_F(CowsDisposals, ASaleToTransferShowsZeroPricesWithTheActualOnesMissing) {
    TSale& sale = marchSale();
    // A real price is stored before the destination changes, so the zeros below come from the
    // transfer and not from an empty entry.
    sale.SetActualPricePerHead(500);
    sale.SetActualPriceExists(true);
    sale.SetSaleDest(TSaleDest::sdTransfer);
    auto detail = detailOf<TFrameSale>(sale);
    const TDetailPrices& prices = detail->Prices();
    for (const TDetailField* price :
         {&prices.PricePerKg, &prices.PricePerHead, &prices.PriceTotal, &prices.ActualPricePerKg,
          &prices.ActualPricePerHead, &prices.ActualPriceTotal})
        EXPECT_EQ(price->Value, 0);
    for (const TDetailField* actual :
         {&prices.ActualPricePerKg, &prices.ActualPricePerHead, &prices.ActualPriceTotal}) {
        EXPECT_TRUE(actual->Missing);
        EXPECT_TRUE(actual->ReadOnly);
    }
    // A transfer is not among the destinations the list offers, so no item is selected.
    EXPECT_EQ(detail->edtDest().ItemIndex, -1);
    EXPECT_FALSE(detail->btnGradesEnabled());
}

TEST_F(CowsDisposals, TheDestinationListNamesACalfSaleToWorksBobby) {
    TMob& calves = mob("Bobby Calves");
    auto& sale = first<TSale>(calves, TMobEventType::etSale);
    ASSERT_EQ(sale.SaleDest(), TSaleDest::sdWorks);
    // The caption "Bobby" needs both a calf sale to works and a country where this holds; the
    // assertions make sure of both before the list is read.
    ASSERT_TRUE(sale.BobbyCountry());
    auto detail = detailOf<TFrameSale>(sale);
    EXPECT_EQ(detail->edtDest().Items, (Items{"Store", "Bobby"}));
    EXPECT_EQ(detail->edtDest().ItemIndex, 1);
    EXPECT_EQ(detail->lblCarcass(), "Live");
    EXPECT_FALSE(detail->btnGradesEnabled());

    // The grown cows' sale to works is weighed as carcasses; to store, alive.
    auto cowsSale = detailOf<TFrameSale>(marchSale());
    EXPECT_EQ(cowsSale->edtDest().Items, (Items{"Store", "Works"}));
    EXPECT_EQ(cowsSale->lblCarcass(), "Carcass");
    // The weight shown follows the destination: the carcass weight for works here, the live weight
    // once the sale goes to store.
    EXPECT_FLOAT_EQ(cowsSale->edtSellWt().Value, marchSale().ModelSoldCarcassWt());
    cowsSale->edtDestValidate(0);
    EXPECT_EQ(marchSale().SaleDest(), TSaleDest::sdStore);
    EXPECT_EQ(cowsSale->lblCarcass(), "Live");
    EXPECT_EQ(cowsSale->edtDest().ItemIndex, 0);
    EXPECT_FLOAT_EQ(cowsSale->edtSellWt().Value, marchSale().ModelSoldLiveWt());
    // The same field writes to the live weight because the destination is now the store.
    cowsSale->edtActualSellWtValidate(510);
    EXPECT_EQ(marchSale().ActualSoldLiveWt(), 510);
    // The list has two items, so index 5 is ignored and the destination stays. This differs from
    // the sell rule, where an index outside the list stores None.
    cowsSale->edtDestValidate(5);
    EXPECT_EQ(marchSale().SaleDest(), TSaleDest::sdStore);
}

// A single-year farm decides the sales of the months that have begun: their rule stays, only
// the amount may change.
TEST_F(CowsDisposals, ASaleThatIsNotInTheFutureOfASingleYearFarmKeepsItsRule) {
    // The sale is in March 2021. A current month of March or April fixes its rule, each with its
    // own note; February leaves it in the future and editable. A long-term farm has no such limit,
    // even in the month of the sale.
    const struct {
        const char* name;
        std::int32_t current;
        bool longTerm;
        const char* note;
    } cases[] = {
        {"current month", 202103, false,
         "Rule cannot be edited because sale is in the current month."},
        {"past month", 202104, false, "Rule cannot be edited because sale is in the past."},
        {"future month", 202102, false, nullptr},
        {"long-term farm", 202103, true, nullptr},
    };
    // A farm being monitored has a current month.
    m_farm.FarmCal()->SetMonitoring(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_farm.FarmCal()->SetCurrent1Code(c.current);
        m_farm.General().SetLongTerm(c.longTerm);
        // All three verbs that take an amount are tried, because the lock must not depend on which
        // of them the sale uses.
        for (const TSaleVerb verb :
             {TSaleVerb::svNumber, TSaleVerb::svPercent, TSaleVerb::svCutOff}) {
            marchSale().SetRuleType(TSaleRuleType::rtAboveWt);
            marchSale().Sell().SetVerb(verb);
            // Built anew for each verb, after the calendar, farm and rule have been set, so it
            // needs no Refresh.
            auto detail = detailOf<TFrameSale>(marchSale());
            EXPECT_EQ(detail->lblPast1().Visible, c.note != nullptr);
            if (c.note) {
                EXPECT_EQ(detail->lblPast1().Text, c.note);
            }
            EXPECT_EQ(detail->edtSell().ReadOnly, c.note != nullptr);
            // Only the rule list is locked: the amount and the draft order stay editable in every
            // case, with or without the note.
            EXPECT_FALSE(detail->edtSellAmt().ReadOnly);
            EXPECT_FALSE(detail->edtDraft().ReadOnly);
        }
    }
}

TEST_F(CowsDisposals, ASaleWithinATreatmentsWithholdingPeriodIsWarned) {
    TSale& sale = marchSale();
    auto detail = detailOf<TFrameSale>(sale);
    EXPECT_FALSE(detail->lblWithholdingVisible());
    // Added to the same mob while the sale's screen is open, so the screen has to be refreshed to
    // notice it.
    auto& treatment = added<TMgtEvent>(cows(), &TFrameEvents::NewMgte, 202103);
    treatment.SetEventDate(EncodeDate(2021, 3, 10));
    // Ten days from 10 March reach 20 March, and the sale is warned. Five days reach 15 March, and
    // it is not. The warning thus depends on the sale's date, not just on a treatment in the same
    // month.
    treatment.SetWithholdingDays(10);
    detail->Refresh();
    EXPECT_TRUE(detail->lblWithholdingVisible());
    EXPECT_STREQ(TFrameSale::WithholdingWarning,
                 "Warning: Sale is within a treatment withholding period.");
    treatment.SetWithholdingDays(5);
    detail->Refresh();
    EXPECT_FALSE(detail->lblWithholdingVisible());
}

TEST_F(CowsDisposals, TheActualPriceEnteredIsBoldAndAnEmptyOneLeavesNoPrice) {
    TSale& sale = marchSale();
    auto detail = detailOf<TFrameSale>(sale);
    // Bound once and read after each entry, so the validators must update this same object in
    // place.
    const TDetailPrices& prices = detail->Prices();
    EXPECT_TRUE(prices.ActualPriceTotal.Missing);
    EXPECT_FALSE(prices.ActualPriceTotal.ReadOnly);

    // The second argument says whether the field was left empty. Here a total of 6000 for the 10
    // cows sold gives 600 per head, and the field that was typed is the one shown bold.
    detail->edtActualPriceTotalValidate(6000, false);
    EXPECT_TRUE(sale.ActualPriceExists());
    EXPECT_EQ(sale.UserField(), TSaleUserField::sufPriceTotal);
    EXPECT_TRUE(prices.ActualPriceTotal.Bold);
    EXPECT_FALSE(prices.ActualPricePerHead.Bold);
    EXPECT_FALSE(prices.ActualPricePerKg.Bold);
    EXPECT_FALSE(prices.ActualPriceTotal.Missing);
    EXPECT_FLOAT_EQ(prices.ActualPricePerHead.Value, 600);
    EXPECT_FLOAT_EQ(prices.ActualPriceTotal.Value, 6000);

    // An empty entry removes the price altogether instead of storing a price of 0.
    detail->edtActualPriceTotalValidate(0, true);
    EXPECT_FALSE(sale.ActualPriceExists());
    EXPECT_TRUE(prices.ActualPriceTotal.Missing);
    detail->edtActualPricePerKgValidate(2.5f, false);
    // The bold mark moves to the field entered last.
    EXPECT_TRUE(prices.ActualPricePerKg.Bold);
    EXPECT_FALSE(prices.ActualPriceTotal.Bold);
}

// The bands of the works price class, the grades of the sale and their totals, in the farm's
// currency sign.
TEST_F(CowsDisposals, GradesShowTheCarcassGradesOfAWorksSale) {
    TSale& sale = marchSale();
    auto detail = detailOf<TFrameSale>(sale);
    // The button needs a sale to works weighed as carcasses; the March sale is one.
    ASSERT_TRUE(detail->btnGradesEnabled());
    EXPECT_TRUE(detail->Panel1Visible());
    EXPECT_FALSE(detail->GradesVisible());
    // The grades take the place of the normal panel, so exactly one of the two is visible.
    detail->btnGradesClick();
    EXPECT_TRUE(detail->GradesVisible());
    EXPECT_FALSE(detail->Panel1Visible());

    RAdudIvaruv& grid = detail->FairReportGrades();
    // Asks a band for the text of one cell by calling its cell handler directly, so nothing has to
    // be drawn. The cell is reset first and then told its band, column and row, which the handler
    // reads to choose the text.
    const auto text = [&grid](RAdudIvaruvBand& band, int col, int row) {
        TReportCellDraw cell(&grid);
        cell.Reset();
        cell.SetBandType(band.BandType());
        cell.Col = col;
        cell.Row = row;
        band.GetOnGetCell()(grid, cell);
        return cell.Text();
    };
    std::vector<std::string> header;
    for (int col = 0; col < 6; ++col) header.push_back(text(grid.ColHeader(), col, 0));
    EXPECT_EQ(header, (Items{"Cwt Range", "Count", "Av.Cwt kg", "$/kg Cwt", "$/hd", "$ Total"}));
    const TSaleGrades& grades = sale.Grades();
    ASSERT_GT(grades.Count(), 0);
    EXPECT_EQ(grid.Data().RowCount(), grades.Count());
    // Every animal sold must fall into some grade, so the grades add up to the number sold.
    EXPECT_EQ(grades.TotNumber(), sale.Sold());
    // Ends at the last grade that holds animals; -1 means that none does, and the assertion below
    // stops the test before it is used as an index.
    int withAnimals = -1;
    for (int i = 0; i < grades.Count(); ++i)
        if (grades.GetGrade(i).Any()) withAnimals = i;
    ASSERT_GE(withAnimals, 0);
    const TSaleGrade& grade = grades.GetGrade(withAnimals);
    // Columns follow the header: 1 is the count, 2 the average weight with one decimal, 4 the
    // price per head with two, and 5 the total in whole units.
    EXPECT_EQ(text(grid.Data(), 1, withAnimals), std::to_string(grade.Number()));
    EXPECT_EQ(text(grid.Data(), 2, withAnimals), FormatFloat("0.0", grade.CarcassWt()));
    EXPECT_EQ(text(grid.Data(), 4, withAnimals), FormatFloat("0.00", grade.PricePerHead()));
    EXPECT_FALSE(text(grid.Data(), 0, withAnimals).empty());
    EXPECT_EQ(text(grid.Total(), 0, 0), "Total");
    EXPECT_EQ(text(grid.Total(), 1, 0), std::to_string(sale.Sold()));
    EXPECT_EQ(text(grid.Total(), 5, 0), FormatFloat("0", grades.PriceTotal()));
    // A grade without animals shows blanks.
    for (int i = 0; i < grades.Count(); ++i) {
        // Grades with animals were sampled above; this loop looks at the empty ones, where a 0 in
        // place of a blank would be an error.
        if (grades.GetGrade(i).Any()) continue;
        EXPECT_EQ(text(grid.Data(), 2, i), "");
        EXPECT_EQ(text(grid.Data(), 1, i), "");
    }

    // A sale to store has no grades: the button is released.
    detail->edtDestValidate(0);
    // Changing the destination while the grades are open must also bring the normal panel back, or
    // the user would be left with grades the sale no longer has.
    EXPECT_FALSE(detail->btnGradesEnabled());
    EXPECT_FALSE(detail->btnGradesDown());
    EXPECT_TRUE(detail->Panel1Visible());
}

TEST_F(CowsDisposals, ADeathReadsDiedAndDeaths) {
    auto& death = first<TDeath>(cows(), TMobEventType::etDeath, 202009);
    auto detail = detailOf<TFrameDeath>(death);
    // A death uses the fields of the shared base under captions of its own, so the number that
    // died is read from the same field as the number sold.
    EXPECT_EQ(detail->edtSell().Caption, "Died");
    EXPECT_EQ(detail->edtDraft().Caption, "Deaths");
    EXPECT_EQ(detail->edtSold().Value, 2);
    EXPECT_EQ(detail->lblEventHeader(), "Died 2");
}

TEST_F(CowsDisposals, ATidyUpCommitsTheAmountOrPriceBeingTypedIn) {
    TSale& sale = marchSale();
    auto detail = detailOf<TFrameSale>(sale);
    // FieldTyped stands for text typed but not yet validated. It stays pending until TidyUp, which
    // has to store it before the screen goes away.
    detail->FieldTyped(TDisposeFieldId::SellAmt, 14);
    detail->TidyUp();
    EXPECT_EQ(sale.Sell().Number(), 14);
    detail->FieldTyped(TDisposeFieldId::ActualPricePerHead, 450);
    detail->TidyUp();
    EXPECT_EQ(sale.ActualPricePerHead(), 450);
    EXPECT_TRUE(sale.ActualPriceExists());
    // A validated field leaves nothing to commit.
    detail->FieldTyped(TDisposeFieldId::SellAmt, 20);
    // Validating 16 also drops the pending 20; otherwise the tidy-up would write the older text
    // over the validated amount.
    detail->edtAmountValidate(TRuleField::Sell, 16);
    detail->TidyUp();
    EXPECT_EQ(sale.Sell().Number(), 16);

    // A death commits its sell amount only.
    auto death = detailOf<TFrameDeath>(first<TDeath>(cows(), TMobEventType::etDeath, 202009));
    // A death has no price, so this tidy-up has nothing to store and must simply pass. The sell
    // amount typed next is committed as usual.
    death->FieldTyped(TDisposeFieldId::ActualPricePerHead, 100);
    death->TidyUp();
    death->FieldTyped(TDisposeFieldId::SellAmt, 4);
    death->TidyUp();
    EXPECT_EQ(first<TDeath>(cows(), TMobEventType::etDeath, 202009).Sell().Number(), 4);
}

// Raises the next time a change passes up through it, once armed.
class FailingMob : public TDairy {
public:
    using TDairy::TDairy;
    // Disarms itself before raising, so exactly one change fails. Changes that follow, such as
    // putting the stored value back, pass through to the base class.
    void Change() override {
        if (m_isArmed) {
            m_isArmed = false;
            throw Error("The herd could not take the change.");
        }
        TDairy::Change();
    }
    void arm() { m_isArmed = true; }

private:
    bool m_isArmed = false;
};

// Builds a herd around the failing mob, with one sale of eight head on 16 October 2020. The mob is
// not armed during the setup, so these changes go through.
class FailingDisposal : public MobFixture {
protected:
    FailingDisposal() {
        auto mob = std::make_unique<FailingMob>(&m_enterprise->Mobs());
        // Ownership moves into the enterprise's mob list. The raw pointers kept by the fixture
        // only refer to the mob and its sale, and the cast is sound because this very mob was just
        // added.
        m_failing = static_cast<FailingMob*>(m_enterprise->Mobs().Add(std::move(mob)));
        m_failing->Names().SetByCode(202006, "Cows");
        m_sale = static_cast<TSale*>(m_failing->Events().AddEvent(TSale::Info));
        m_sale->SetEventDate(date(2020, 10, 16));
        m_sale->Sell().SetVerb(TSaleVerb::svNumber);
        m_sale->Sell().SetNumber(8);
    }
    ViewOptionReset m_viewOption;
    FailingMob* m_failing = nullptr;
    TSale* m_sale = nullptr;
};

// A typed value whose commit raises while the screen is being replaced: the stored value stays,
// the user is told why, and nothing escapes the tidy-up.
TEST_F(FailingDisposal, ACommitThatRaisesInATidyUpKeepsTheStoredValueAndSaysWhy) {
    TFrameSale detail;
    detail.SetSelObject(m_sale);
    detail.Refresh();
    // Has to exist before the tidy-up runs, so that it catches the message meant for the user.
    NotifiedMessages notified;
    detail.FieldTyped(TDisposeFieldId::SellAmt, 25);
    // Armed after the typing and just before the tidy-up, so the failure strikes in the commit
    // itself.
    m_failing->arm();
    EXPECT_NO_THROW(detail.TidyUp());
    EXPECT_EQ(m_sale->Sell().Number(), 8);
    EXPECT_EQ(notified.messages, (Items{"The herd could not take the change."}));

    // A price that fails keeps the price stored before.
    m_sale->SetActualPricePerHead(300);
    m_sale->SetActualPriceExists(true);
    detail.Refresh();
    detail.FieldTyped(TDisposeFieldId::ActualPriceTotal, 9000);
    m_failing->arm();
    EXPECT_NO_THROW(detail.TidyUp());
    // The failed total must not leave a trace: not just the amount of 300 but also the field it
    // was entered in stays as it was.
    EXPECT_EQ(m_sale->UserField(), TSaleUserField::sufPricePerHead);
    EXPECT_EQ(m_sale->ActualPrice(), 300);
    EXPECT_TRUE(m_sale->ActualPriceExists());
    // Each failure is reported once: the message from the amount and now one from the price.
    EXPECT_EQ(notified.messages.size(), 2u);
}

}  // namespace
}  // namespace verdane::test
