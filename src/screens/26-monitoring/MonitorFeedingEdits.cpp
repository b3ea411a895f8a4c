// The edits and clicks of TFrameMonitorFeeding, and the pasture substitution of a supplement
// rise.

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/rtl/Rounding.h"
#include "screens/26-monitoring/MonitorFeeding.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"

#include <algorithm>
#include <string>

namespace verdane {

using monitor_feeding::TDairyIntakeRow;
using monitor_feeding::TIntakeRowType;

namespace monitor_feeding {

namespace {

// c and k of the dam breed; 0 for a breed outside the seven.
void feedingBreedTerms(TBreedType breed, double& c, double& k) {
    c = 0;
    k = 0;
    // Each k is negative, so a higher milk breeding value lowers the rate: with brFriesian1, a
    // value of 500 takes 0.1305 off.
    switch (breed) {
        case TBreedType::brFriesian1:
            k = -0.000261;
            break;
        case TBreedType::brJersey1:
            c = -0.01;
            k = -0.000243;
            break;
        case TBreedType::brKiwiX:
            c = -0.02;
            k = -0.000252;
            break;
        case TBreedType::brFriesianX:
            c = -0.01;
            k = -0.000256;
            break;
        case TBreedType::brJerseyX:
            c = -0.01;
            k = -0.000248;
            break;
        // These two share one pair of terms and are the only breeds whose c raises the rate.
        case TBreedType::brAyrshire:
        case TBreedType::brOtherDairy:
            c = 0.05;
            k = -0.000295;
            break;
        default:
            break;
    }
}

}  // namespace

// Adds up the terms in double and narrows the sum once. With brFriesian1, DMI 15, LW 500, D 100, S
// 4, MD 12 and BV 0, P is 3, a is 0.279 and e is 0, so SR is -0.5 + 0.837 + 0.12 = 0.457.
float MonitorSubstitutionRate(const TMonitorSubstitution& inputs) {
    // Pasture eaten per 100 kg of live weight. A weight of zero, which the caller leaves when it
    // finds no animals, gives 0 instead of a division by zero.
    const float P = inputs.LW > 0 ? static_cast<float>(static_cast<double>(inputs.DMI) /
                                                       (static_cast<double>(inputs.LW) / 100.0))
                                  : 0.0f;
    const double D = inputs.D;
    float a = 0;
    float e = 0;
    // Below day 40 the slope is fixed and e carries the effect of the day: day 10 gives -45.965 /
    // -823.49, about 0.056. From day 40 on e stays 0 and the slope itself grows with the day.
    if (inputs.D < 40) {
        a = 0.235f;
        e = static_cast<float>((D - 55.965) / (-228.71 - 59.478 * D));
    } else {
        a = static_cast<float>(0.314 + 0.0007 * (D - 150.0));
    }
    double c = 0;
    double k = 0;
    feedingBreedTerms(inputs.DamBreed, c, k);
    const auto SR = static_cast<float>(
        -0.5 + static_cast<double>(a) * P + e + 0.03 * static_cast<double>(inputs.S) +
        k * static_cast<double>(inputs.BV) + c + 0.1 * (static_cast<double>(inputs.MD) - 12.0));
    // The sum can fall below zero: no pasture, D 100, S 4, MD 12 and no breed effect give -0.38,
    // held at 0. Without the lower bound a supplement rise would add pasture; without the upper
    // one it would remove more than the rise.
    return std::clamp(SR, 0.0f, 1.0f);
}

}  // namespace monitor_feeding

namespace {

// Columns below this one hold no period, so column 4 is sub-month 0 and column 6 is sub-month 2.
// Column 2 takes the opening stock and column 3 the delete click.
constexpr int FeedingEditFirstPeriodCol = 4;

// Compares whole tenths, so 4.24 entered over 4.2 counts as unchanged (42 against 42) and 4.3 does
// not.
bool feedingSameToOneDecimal(double entered, float shown) {
    return Round(entered * 10) == Round(static_cast<double>(shown) * 10);
}

// Flags the pasture line for substitution for a feed-intake edit and clears it however the edit
// ends.
class FeedingSubstitutionFlag {
public:
    // Keeps the pointer only when the flag is wanted, so the destructor clears nothing it did not
    // set; a null pasture line is accepted.
    FeedingSubstitutionFlag(TDairyFeed* pasture, bool on) : m_pasture(on ? pasture : nullptr) {
        if (m_pasture != nullptr) m_pasture->SetSubstitution(true);
    }
    ~FeedingSubstitutionFlag() {
        if (m_pasture != nullptr) m_pasture->SetSubstitution(false);
    }
    // A copy would clear the flag when it died, while the edit was still running.
    FeedingSubstitutionFlag(const FeedingSubstitutionFlag&) = delete;
    FeedingSubstitutionFlag& operator=(const FeedingSubstitutionFlag&) = delete;

private:
    TDairyFeed* m_pasture;
};

}  // namespace

// Picks the topmost object to snapshot: the TFarmData above the farm, else the farm, else the mob.
// It needs FMob to be set when there is no farm. The edits call it before changing anything, so
// the snapshot holds the old values.
void TFrameMonitorFeeding::takeRootSnapshot() {
    TUndoObject* root = FFarm != nullptr ? FFarm->GetAncestor<TFarmData>() : nullptr;
    if (root == nullptr) root = FFarm != nullptr ? static_cast<TUndoObject*>(FFarm) : FMob;
    root->SaveSnapshot();
}

// Run by the pasture, feed and total edits before they write an intake; purchases, opening stock
// and weight gain leave the period's solve setting alone.
void TFrameMonitorFeeding::solveReset(std::int32_t code, std::int32_t subCode) {
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfME);
    FMob->Intake().SetHasBeenEdited(true);
}

// Fills a scratch cell through GetDataCell and reads its state, so an edit is accepted by the same
// rule that displays the cell. A change to the display rule therefore changes what can be edited.
bool TFrameMonitorFeeding::isEditable(int col, int row) {
    RAdudIvaruv& grid = FairReport();
    TReportCell cell(&grid);
    cell.Reset();
    cell.Col = col;
    cell.Row = row;
    GetDataCell(grid, cell);
    return cell.State() == TCellState::csEditable;
}

// Filters an entry in stages, then hands it to one edit method by row type. The feed choice and
// the opening stock are dealt with first because their columns belong to no month.
void TFrameMonitorFeeding::DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    if (FMob == nullptr || FCal == nullptr || Locked()) return;
    const TDairyIntakeRow* found = FRows.GetRow(Cell.Row);
    if (found == nullptr) return;
    // The rows are rebuilt by the edits' refreshes: work from a copy.
    const TDairyIntakeRow row = *found;
    if (row.FRowType == TIntakeRowType::irtHeader && Cell.Col == 0) {
        const std::vector<std::string> choices = FeedChoices();
        const auto chosen = std::find(choices.begin(), choices.end(), Cell.Text());
        // The first choice is the prompt and not a feed, so picking it does nothing, as does text
        // that is not in the list.
        if (chosen == choices.end() || chosen == choices.begin()) return;
        addFeed(*chosen);
        // A new feed needs its own row, so the rows are rebuilt here, while the number edits below
        // only repaint.
        Refresh();
        return;
    }
    if (!isEditable(Cell.Col, Cell.Row)) return;
    double entered = 0;
    // Text that is not a number is dropped before any undo entry is made.
    if (!Cell.TryAsFloat(entered)) return;
    const auto value = static_cast<float>(entered);
    // This must come before the month lookup, which gives null for column 2 and would end the
    // edit.
    if (row.FRowType == TIntakeRowType::irtInventory && Cell.Col == 2) {
        editOpening(row, value);
        FairReport().Invalidate();
        return;
    }
    TMonth* month =
        Cell.Col >= FeedingEditFirstPeriodCol
            ? FCal->Display()->SubMonths().GetMonth(Cell.Col - FeedingEditFirstPeriodCol)
            : nullptr;
    if (month == nullptr) return;
    const std::int32_t c = month->Code();
    const std::int32_t s = month->SubCode();
    switch (row.FRowType) {
        case TIntakeRowType::irtPasture:
            editPasture(row, c, s, value);
            break;
        case TIntakeRowType::irtFeed:
            // An unchanged figure returns before the undo entry, and keeps a stored value with
            // more decimals from being overwritten by its rounded form.
            if (row.FFeed == nullptr ||
                feedingSameToOneDecimal(entered, shownFeed(*row.FFeed, row.FState, c, s)))
                return;
            editFeed(Cell.Row, row, c, s, value);
            break;
        case TIntakeRowType::irtTotal:
            editTotal(row, c, s, value);
            break;
        case TIntakeRowType::irtPurchase:
            editPurchase(row, c, s, value);
            break;
        case TIntakeRowType::irtLwg:
            editWeightGain(c, s, value);
            break;
        default:
            return;
    }
    FairReport().Invalidate();
}

void TFrameMonitorFeeding::addFeed(const std::string& name) {
    UndoLog().Add("Add", "Feed", FMob->Name());
    takeRootSnapshot();
    TFeed* feed = FFarm != nullptr ? FFarm->Feeds().FindByName(name) : nullptr;
    if (feed == nullptr) return;
    // A feed the mob already has a line for gets that line back, not a second one.
    TDairyFeed* line = FMob->Intake().Feeds().FindOrCreateByType(feed);
    line->SetNewlyAdded(true);
    line->Touch();
}

// Sets the stock at the first month of the display range, in sub-period 1. The supplement list is
// updated before the search, so the lookup runs on the refreshed list; a feed without a supplement
// changes nothing.
void TFrameMonitorFeeding::editOpening(const TDairyIntakeRow& row, float value) {
    TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
    if (feed == nullptr || FPlan == nullptr) return;
    UndoLog().Add("", "Initial " + feed->Name(), FMob->Name());
    takeRootSnapshot();
    TSupplementList& supps = FPlan->Supps();
    supps.UpdateDairyFeeding();
    if (TSupplement* supp = supps.FindByFeed(*feed))
        supp->SetOpen(FCal->Display()->Start1Code(), 1, value);
}

// The figure is written as pasture removed, whereas editTotal and substitute write pasture eaten.
void TFrameMonitorFeeding::editPasture(const TDairyIntakeRow& row, std::int32_t code,
                                       std::int32_t subCode, float value) {
    UndoLog().Add("", "Pasture Intake", FMob->Name());
    takeRootSnapshot();
    solveReset(code, subCode);
    FMob->Intake().Past().SetDMRemoved(row.FState, code, subCode, value);
}

// Writes one feed's intake, lowers pasture for a rise if the setting asks for it, then brings the
// plan's supplements up to date. The caller has checked that row.FFeed is not null.
void TFrameMonitorFeeding::editFeed(int gridRow, const TDairyIntakeRow& row, std::int32_t code,
                                    std::int32_t subCode, float value) {
    TDairyFeed& line = *row.FFeed;
    TDietSubItem* item = line.GetByState(row.FState);
    if (item == nullptr) return;
    TDairyIntake& intake = FMob->Intake();
    const TFeed* feed = line.Feed();
    const std::string name = feed != nullptr ? feed->Name() : std::string();
    UndoLog().Add("", name + " Intake", FMob->Name());
    takeRootSnapshot();
    const bool useSubstitution = ZevareSettings().UseFeedSubstitution;
    TDairyFeed* pasture = intake.Past().Count() > 0 ? intake.Past().GetFeed(0) : nullptr;
    // Lives to the end of the method, so the pasture line stays flagged through the supplement
    // update and is cleared on the early return too.
    const FeedingSubstitutionFlag flag(pasture, useSubstitution);
    solveReset(code, subCode);
    // Must be read before the new intake is written, since substitute works from the difference
    // between the two.
    const float before = item->GetDMEaten(code, subCode);
    // A milk feed's entry is in units, other feeds' in dry matter.
    const TIntakeView view = row.IsMilk() ? TIntakeView::ivUnits : TIntakeView::ivDMTot;
    line.SetIntakeByView(row.FState, code, subCode, view, value);
    // A pasture line is left out, as a rise in pasture must not displace pasture.
    if (useSubstitution && !line.IsPasture()) substitute(line, row.FState, code, subCode, before);
    if (FMob->GetColostrumCountry(code)) intake.LastFedName().SetByCode(code, name);
    intake.SetLastSupp(gridRow - 2);
    // Without a plan the mob's intake is still changed; only the supplement and period updates are
    // skipped.
    if (FPlan == nullptr) return;
    TSupplementList& supps = FPlan->Supps();
    supps.TouchAll();
    FPlan->LandPeriods().AllUnits().ForceRun(false);
    FPlan->StockPeriods().AllUnits().ForceRun(false);
    supps.UpdateDairyFeeding();
}

// Both figures are dry matter eaten, so a milk entry made in units is compared on the same
// footing. A missing item makes the rise 0 and ends the method.
void TFrameMonitorFeeding::substitute(TDairyFeed& line, TDairyState state, std::int32_t code,
                                      std::int32_t subCode, float before) {
    TDietSubItem* item = line.GetByState(state);
    const float after = item != nullptr ? item->GetDMEaten(code, subCode) : before;
    const float rise = after - before;
    // A fall or no change leaves pasture as it is, so cutting a supplement does not give pasture
    // back. Written this way, the test also stops on a NaN.
    if (!(rise > 0)) return;
    TDairyIntake& intake = FMob->Intake();
    TDairyFeedGroup& pasture = intake.Past();
    monitor_feeding::TMonitorSubstitution inputs;
    inputs.DamBreed = FMob->MobClass().DamBreed().Breed();
    inputs.DMI = pasture.GetDMEaten(state, code, subCode);
    // Weight and lactation day may come from different periods of the set. When the set is not a
    // dairy one both stay 0, which makes P 0 and e about 0.245 in the rate.
    if (auto* set = dynamic_cast<TDairyPeriodSet*>(
            FMob->MobPeriods().AllUnits().GetMonthByCode(code, subCode))) {
        if (TDairyPeriod* first = set->GetFirstWithAny(state))
            inputs.LW = first->GetByState(state).StartLwt();
        if (auto* firstPeriod = dynamic_cast<TDairyPeriod*>(set->First()))
            inputs.D = firstPeriod->HighestLactDay();
    }
    inputs.S = intake.Supp().GetDMEaten(state, code, subCode);
    inputs.MD = pasture.GetMD(state, code, subCode);
    inputs.BV = FMob->BV().MilkVol().Base();
    const float SR = monitor_feeding::MonitorSubstitutionRate(inputs);
    // With 15 kg of pasture, a rise of 2 and a rate of 0.457, pasture becomes 15 - 0.914 = 14.086.
    pasture.SetDMEaten(
        state, code, subCode,
        static_cast<float>(static_cast<double>(inputs.DMI) - static_cast<double>(rise) * SR));
}

// Keeps the supplements and lets pasture take the rest: a total of 18 with 4 of supplement sets
// pasture to 14.
void TFrameMonitorFeeding::editTotal(const TDairyIntakeRow& row, std::int32_t code,
                                     std::int32_t subCode, float value) {
    UndoLog().Add("", "Total Intake", FMob->Name());
    takeRootSnapshot();
    solveReset(code, subCode);
    TDairyIntake& intake = FMob->Intake();
    float supplement = 0;
    if (FMob->GetZevareCountry(code, false)) {
        supplement = intake.Supp().GetDMEaten(row.FState, code, subCode);
    } else if (TStockPeriodSet* set = FMob->StockPeriods().AllUnits().GetMonthByCode(code, 0)) {
        supplement =
            set->Data().InclOffFarm().All().Demand().Supplement().Eaten().DM().DailyPerHead();
    }
    const float pasture = value - supplement;
    // A total below the supplements cannot be met by pasture alone: 3 against 4 sets pasture to 0
    // and cuts the supplements to 3.
    if (pasture < 0) {
        intake.Past().SetDMEaten(row.FState, code, subCode, 0);
        intake.Supp().SetDMEaten(row.FState, code, subCode, value);
    } else {
        intake.Past().SetDMEaten(row.FState, code, subCode, pasture);
    }
    if (FPlan != nullptr) FPlan->Supps().TouchAll();
}

// The purchase cell shows the whole month's purchases, over a month's three thirds too, so an
// entry sets the whole month.
void TFrameMonitorFeeding::editPurchase(const TDairyIntakeRow& row, std::int32_t code, std::int32_t,
                                        float value) {
    TFeed* feed = row.FFeed != nullptr ? row.FFeed->Feed() : nullptr;
    if (feed == nullptr || FPlan == nullptr) return;
    UndoLog().Add("", feed->Name() + " Purchase", FMob->Name());
    takeRootSnapshot();
    TSupplementList& supps = FPlan->Supps();
    // Sub-code 0 addresses the month as a whole, which is why the sub-code passed in is ignored.
    if (TSupplement* supp = supps.FindByFeed(*feed)) supp->SetBought(code, 0, value);
    supps.TouchAll();
}

void TFrameMonitorFeeding::editWeightGain(std::int32_t code, std::int32_t subCode, float value) {
    UndoLog().Add("", "Weight Gain", FMob->Name());
    takeRootSnapshot();
    FMob->SetBwg1(code, subCode, value);
}

// Handles two clicks: column 3 of a feed row clears that feed, and a month heading opens or closes
// the month. Only the first is refused when the page is locked, since the second changes just the
// view.
void TFrameMonitorFeeding::DataClick(RAdudIvaruv& Sender, TReportCellID& Cell) {
    if (FMob == nullptr || FCal == nullptr) return;
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    if (row->FRowType == TIntakeRowType::irtFeed && Cell.Col == 3) {
        if (Locked() || row->FFeed == nullptr) return;
        TDairyFeed& line = *row->FFeed;
        const TFeed* feed = line.Feed();
        UndoLog().Add("Delete", feed != nullptr ? feed->Name() : std::string(), FMob->Name());
        takeRootSnapshot();
        // Clears the feed for this row's milking state only, so a line shown for both milkers and
        // dries keeps the other's figures.
        line.ClearAllFeeding(row->FState);
        line.SetNewlyAdded(false);
        // The rebuild destroys the row that `row` points to, so nothing may use it after this
        // call.
        Refresh();
        return;
    }
    if (row->FRowType != TIntakeRowType::irtHeader || Cell.Col < FeedingEditFirstPeriodCol) return;
    TMonth* part = FCal->Display()->SubMonths().GetMonth(Cell.Col - FeedingEditFirstPeriodCol);
    if (part == nullptr) return;
    Sender.FinishEditing();
    // The thirds of a split month share its code, so a click on any of them finds the same month
    // and toggles it.
    TMonth* month = FCal->Run()->GetMonthByCode(part->Code());
    if (month == nullptr) return;
    month->SetExpanded(!month->Expanded());
    Refresh();
}

}  // namespace verdane
