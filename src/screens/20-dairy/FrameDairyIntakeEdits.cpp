// The edits of TFrameDairyIntake: the table's cell edits, the delete and month icons, the key
// hint, "Lock Milk Production" and the "Feeding Out..." editor.

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/FeedList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSettings.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/GridHost.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandPeriodListSet.h"
#include "land/WedgeMob.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "platform/input/InputEvents.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Rounding.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/20-dairy/FrameIntakeMonth.h"
#include "screens/20-dairy/SubstitutedPastureIntake.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

namespace {

// Columns 0 to 3 stand before the months: captions in 0, opening stock in 2, the delete icon in 3.
// Column 4 is therefore sub-month index 0, and column 6 is index 2.
constexpr int IntakeEditFirstMonthCol = 4;
// Serves both as the first entry FeedChoices returns and as the text TableAfterEdit ignores, so
// the two must keep sharing one constant.
constexpr const char* SelectAFeed = "Select a Feed";
constexpr const char* KeyHint =
    "To edit intakes, first select either \"Milkers\" or \"Dries\" on the toolbar.";

// A key that would start typing into a cell.
bool isHintKey(std::uint16_t key) {
    if (key == VK_BACK || key == VK_SPACE || key == VK_DELETE) return true;
    // Virtual-key codes of the digit and letter keys equal their ASCII digits and capitals, so
    // plain character ranges work here, whatever the Shift state.
    if (key >= '0' && key <= '9') return true;
    if (key >= 'A' && key <= 'Z') return true;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) return true;
    // The keypad's multiply, add, separator, subtract, decimal and divide keys.
    if (key >= VK_MULTIPLY && key <= VK_DIVIDE) return true;
    return key == VK_OEM_MINUS || key == VK_OEM_PERIOD;
}

// Ignores case, so "hay" and "Hay" compare as equal and the stable sort leaves them in the farm's
// order. The characters pass through unsigned char because std::tolower is undefined for negative
// values.
bool lessChoiceName(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](char x, char y) { return lower(static_cast<unsigned char>(x)) < lower(y); });
}

// Values entered into pasture and feed cells count as the shown value when they agree to one
// decimal, halves to even.
bool sameToOneDecimal(float entered, float old) {
    // With 12.2 shown, an entry of 12.25 gives 122.5, which rounds to 122 and counts as unchanged;
    // an entry of 12.3 gives 123 and counts as a new value.
    return Round(static_cast<double>(entered) * 10) == Round(static_cast<double>(old) * 10);
}

// The states a total edit writes: "All" writes the milkers, then the dries.
std::vector<TDairyState> statesOf(TDairyState state) {
    if (state == TDairyState::dsAll) return {TDairyState::dsLact, TDairyState::dsDry};
    return {state};
}

// Fades the host page for the editor's life and shows it again however the editor ends; the
// suspensions, taken later, are lifted after it: the farm's first, then the mob's.
class FeedingOutScope {
public:
    // Keeps a reference to the hook, not a copy, so the function object passed in must outlive the
    // scope. An empty hook is allowed and skips the fading.
    explicit FeedingOutScope(const std::function<void(bool)>& fade) : m_fade(fade) {
        if (m_fade) m_fade(true);
    }
    ~FeedingOutScope() {
        if (m_fade) m_fade(false);
        // Resetting an empty pointer does nothing, so a scope that ends before suspend was called
        // is fine.
        m_farm.reset();
        m_mob.reset();
    }
    // A copy would call the hook a second time on destruction, so copying is ruled out.
    FeedingOutScope(const FeedingOutScope&) = delete;
    FeedingOutScope& operator=(const FeedingOutScope&) = delete;

    // Guards from an earlier call are released before new ones are taken, so repeated calls do not
    // stack suspensions. The mob is suspended before the farm, the reverse of the order of
    // release.
    void suspend(TUndoObject& mob, TUndoObject& farm) {
        m_farm.reset();
        m_mob.reset();
        m_mob = std::make_unique<SuspendGuard>(mob);
        m_farm = std::make_unique<SuspendGuard>(farm);
    }

private:
    const std::function<void(bool)>& m_fade;
    // Held by pointer: GCC at -O1 warns falsely that an empty optional of a guard is uninitialised.
    std::unique_ptr<SuspendGuard> m_mob;
    std::unique_ptr<SuspendGuard> m_farm;
};

}  // namespace

// ---- "Select a Feed" ----

std::vector<std::string> TFrameDairyIntake::FeedChoices() {
    // The caption is put in before the checks, so the list has an entry even without a mob or
    // farm.
    std::vector<std::string> choices{SelectAFeed};
    if (FMob == nullptr || FFarm == nullptr) return choices;
    const TDairyState state = LactState();
    TDairyFeedList& lines = FMob->Intake().Feeds();
    TFeedList& feeds = FFarm->Feeds();
    std::vector<std::string> names;
    for (int i = 0; i < feeds.Count(); ++i) {
        TFeed* feed = feeds.GetFeed(i);
        if (feed == nullptr || feed->FeedClass() == TFeedClass::fcCashCrop) continue;
        TDairyFeed* line = lines.GetFeedByType(feed);
        if (line != nullptr) {
            TDietSubItem* item = line->GetByState(state);
            // A line just added counts as having a row even while nothing in it is visible for the
            // state; otherwise the feed could be picked again straight after being added. A line
            // with nothing visible for this state stays on offer, although it may have a row under
            // another state.
            const bool hasRow = line->NewlyAdded() || (item != nullptr && item->AnyVisible());
            if (hasRow) continue;
        }
        names.push_back(feed->Name());
    }
    // The names are sorted apart from the caption, which therefore stays at the top whatever the
    // feeds are called.
    std::stable_sort(names.begin(), names.end(), lessChoiceName);
    choices.insert(choices.end(), names.begin(), names.end());
    return choices;
}

// Expects a mob, which TableAfterEdit has checked. An existing line of the feed is reused, and the
// newly-added mark is what makes FeedChoices treat it as having a row before any intake is
// entered.
void TFrameDairyIntake::addFeed(const std::string& name) {
    UndoLog().Add("Add", "Feed", FMob->Name());
    takeRootSnapshot();
    TFeed* feed = FFarm != nullptr ? FFarm->Feeds().FindByName(name) : nullptr;
    if (feed == nullptr) return;
    TDairyFeed* line = FMob->Intake().Feeds().FindOrCreateByType(feed);
    line->SetNewlyAdded(true);
    line->Touch();
}

// ---- Helpers ----

void TFrameDairyIntake::takeRootSnapshot() {
    // Picks the widest object that can be reached: the farm data above the farm, else the farm,
    // else the mob, which must then not be null. The edits call this after adding their log entry
    // and before their first change, so that the snapshot holds the state to go back to.
    TUndoObject* root = FFarm != nullptr ? FFarm->GetAncestor<TFarmData>() : nullptr;
    if (root == nullptr) root = FFarm != nullptr ? static_cast<TUndoObject*>(FFarm) : FMob;
    root->SaveSnapshot();
}

// Fills a probe cell through GetTableCell and reads its state, so the rule for what may be edited
// stays in one place and the edits cannot drift from what the table shows.
bool TFrameDairyIntake::isEditableCell(int col, int row) {
    RAdudIvaruv& grid = FairReport();
    TReportCell cell(&grid);
    cell.Reset();
    cell.Col = col;
    cell.Row = row;
    GetTableCell(grid, cell);
    return cell.State() == TCellState::csEditable;
}

// With values 10, 12 and 14 over thirds of 10, 10 and 11 days the result is (100 + 120 + 154) /
// 31, about 12.06. If the first third has no animals it is 274 / 21, about 13.05.
float TFrameDairyIntake::meanOverThirds(std::int32_t code,
                                        const std::function<float(std::int32_t)>& ofThird) {
    const TDairyState state = LactState();
    TMobPeriodList& periods = FMob->MobPeriods().AllUnits();
    float sum = 0;
    float days = 0;
    for (std::int32_t third = 1; third <= 3; ++third) {
        auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(code, third));
        // The cast also gives null for a missing period. A third without animals is left out of
        // both the sum and the days, so it does not pull the mean towards zero.
        if (set == nullptr || !set->GetAnyByState(state)) continue;
        const auto thirdDays = static_cast<float>(SubMonthDays(code, third));
        sum += ofThird(third) * thirdDays;
        days += thirdDays;
    }
    // A month with no animals in the state has no days to divide by and gives 0.
    return days > 0 ? sum / days : 0.0f;
}

float TFrameDairyIntake::PastureOldValue(std::int32_t code, std::int32_t subCode) {
    if (FMob == nullptr) return 0;
    const TDairyState state = LactState();
    TDairyIntake& intake = FMob->Intake();
    // Here the value comes from the diet entered for the state. Sub-code 0 stands for the whole
    // month, which is averaged from its thirds.
    if (isCowModelMonth(code) || FAlwaysEditIntakes) {
        if (subCode != 0) return intake.Past().GetDMRemoved(state, code, subCode);
        return meanOverThirds(code, [&](std::int32_t third) {
            return intake.Past().GetDMRemoved(state, code, third);
        });
    }
    // The pasture the cell shows: comparing with the mob's demand per head instead would drop an
    // entry equal to the demand but not one equal to what is shown.
    TStockPeriodSet* set = FMob->StockPeriods().AllUnits().GetMonthByCode(code, subCode);
    if (set == nullptr) return 0;
    return set->Data().InclOffFarm().All().Demand().Pasture().Removed().DM().DailyPerHead();
}

// The view must match the one editFeed writes with: units for milk, the dry-matter view for other
// feeds. Otherwise the comparison with the entry would mix two measures.
float TFrameDairyIntake::FeedOldValue(TDairyFeed& line, std::int32_t code, std::int32_t subCode) {
    const TDairyState state = LactState();
    const TFeed* feed = line.Feed();
    const TIntakeView view =
        feed != nullptr && feed->IsMilk() ? TIntakeView::ivUnits : TIntakeView::ivDMTot;
    if (subCode != 0) return line.GetIntakeByView(state, code, subCode, view);
    return meanOverThirds(
        code, [&](std::int32_t third) { return line.GetIntakeByView(state, code, third, view); });
}

// ---- Cell edits ----

void TFrameDairyIntake::TableAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) {
    // Handles an accepted entry in stages: a feed chosen in the header, then opening stock, then
    // the month cells by row type. The edit methods called from here rely on these checks and use
    // the mob and calendar without testing them again.
    if (FMob == nullptr || FCal == nullptr || Locked()) return;
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    if (row->RowType == TIntakeRowType::irtHeader && Cell.Col == 0) {
        const std::string chosen = Cell.Text();
        // Leaving the caption selected adds nothing and makes no undo entry.
        if (chosen.empty() || chosen == SelectAFeed || !isEditableCell(Cell.Col, Cell.Row)) return;
        addFeed(chosen);
        Refresh();
        return;
    }
    // Text that is not a number was reported by the grid; it writes nothing.
    double entered = 0;
    if (!Cell.TryAsFloat(entered)) return;
    // Asked again at the moment of writing, before any log entry is made, so an entry into a cell
    // that is not editable leaves no trace.
    if (!isEditableCell(Cell.Col, Cell.Row)) return;
    const auto value = static_cast<float>(entered);
    const bool isStockRow = row->RowType == TIntakeRowType::irtInventory ||
                            row->RowType == TIntakeRowType::irtInventory2;
    // Must come before the month lookup: column 2 lies left of the first month column, so it would
    // find no month and the entry would be dropped.
    if (isStockRow && Cell.Col == 2) {
        editOpeningStock(*row, value);
        FairReport().Invalidate();
        return;
    }
    TMonth* month = Cell.Col >= IntakeEditFirstMonthCol
                        ? FCal->Display()->SubMonths().GetMonth(Cell.Col - IntakeEditFirstMonthCol)
                        : nullptr;
    if (month == nullptr) return;
    const std::int32_t c = month->Code();
    const std::int32_t s = month->SubCode();
    switch (row->RowType) {
        case TIntakeRowType::irtPasture:
            editPasture(c, s, value);
            break;
        case TIntakeRowType::irtFeed:
            editFeed(*row, c, s, value);
            break;
        case TIntakeRowType::irtTotal:
            editTotal(c, s, value);
            break;
        case TIntakeRowType::irtPurchase:
            editPurchase(*row, c, value);
            break;
        case TIntakeRowType::irtNumberAll:
        case TIntakeRowType::irtNumberLact:
        case TIntakeRowType::irtNumberDry:
            editNumber(c, s, Cell.AsInteger());
            break;
        // Row types without an edit leave at once, so the grid is not redrawn for them.
        default:
            return;
    }
    FairReport().Invalidate();
}

void TFrameDairyIntake::editOpeningStock(const TDairyIntakeRow& row, float value) {
    TFeed* feed = row.Feed != nullptr ? row.Feed->Feed() : nullptr;
    if (feed == nullptr || FPlan == nullptr) return;
    UndoLog().Add("", "Initial " + feed->Name(), FMob->Name());
    takeRootSnapshot();
    TSupplementList& supps = FPlan->Supps();
    // The dairy feeding is brought up to date before the feed is looked up in the list. The
    // opening amount then goes to the first third of the month at which the display range starts.
    supps.UpdateDairyFeeding();
    if (TSupplement* supp = supps.FindByFeed(*feed))
        supp->SetOpen(FCal->Display()->Start1Code(), 1, value);
}

void TFrameDairyIntake::editPasture(std::int32_t code, std::int32_t subCode, float value) {
    // Compared before anything is logged, so retyping the shown value creates neither an undo
    // entry nor a snapshot and does not mark the intake as edited.
    if (sameToOneDecimal(value, PastureOldValue(code, subCode))) return;
    const TDairyState state = LactState();
    TDairyIntake& intake = FMob->Intake();
    UndoLog().Add("", "Pasture Intake", FMob->Name());
    takeRootSnapshot();
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfME);
    intake.SetHasBeenEdited(true);
    intake.Past().SetDMRemoved(state, code, subCode, value);
    // Must follow the pasture write, because the diet total read here has to include the new
    // value.
    if (!isCowModelMonth(code))
        FMob->SetBWGFromIntake(intake.Diet().GetDMRemoved(TDairyState::dsDry, code, subCode), code,
                               subCode);
}

void TFrameDairyIntake::editFeed(const TDairyIntakeRow& row, std::int32_t code,
                                 std::int32_t subCode, float value) {
    TDairyFeed* line = row.Feed;
    if (line == nullptr) return;
    if (sameToOneDecimal(value, FeedOldValue(*line, code, subCode))) return;
    const TDairyState state = LactState();
    TDietSubItem* item = line->GetByState(state);
    // The last of the early exits; from here on the edit is logged and carried through.
    if (item == nullptr) return;
    TDairyIntake& intake = FMob->Intake();
    const TFeed* feed = line->Feed();
    const std::string name = feed != nullptr ? feed->Name() : std::string();
    UndoLog().Add("", name + " Intake", FMob->Name());
    takeRootSnapshot();
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfME);
    intake.SetHasBeenEdited(true);

    // The herd results the substitution needs are read before the change: they are those of
    // the periods' starts and calvings, which the change does not move, and reading them after
    // it would run the herd once more.
    const bool substitute =
        ZevareSettings().UseFeedSubstitution && state == TDairyState::dsLact && !line->IsPasture();
    TSubstitutionInputs inputs;
    if (substitute) {
        inputs.Breed = FMob->MobClass().DamBreed().Breed();
        inputs.BV = FMob->BV().MilkVol().Base();
        auto* set = dynamic_cast<TDairyPeriodSet*>(
            FMob->MobPeriods().AllUnits().GetMonthByCode(code, subCode));
        // Without a period holding milkers, LW and L keep the defaults of TSubstitutionInputs.
        if (TDairyPeriod* first = set != nullptr ? set->GetFirstWithAny(state) : nullptr) {
            inputs.LW = first->GetByState(state).StartLwt();
            inputs.L = first->HighestLactDay();
        }
    }

    // The change is measured as dry matter eaten before and after the write, not from the entered
    // number, which for milk is in units.
    const float before = item->GetDMEaten(code, subCode);
    const TIntakeView view = row.IsMilk() ? TIntakeView::ivUnits : TIntakeView::ivDMTot;
    line->SetIntakeByView(state, code, subCode, view, value);
    const float after = item->GetDMEaten(code, subCode);
    // Only a rise displaces pasture. Going from 2.0 to 3.5 eaten gives I = 1.5; lowering the feed
    // again does not give the pasture back.
    if (substitute && after > before) {
        TDairyFeedGroup& pasture = intake.Past();
        inputs.P = pasture.GetDMEaten(TDairyState::dsLact, code, subCode);
        inputs.I = after - before;
        // Read after the feed was written, so S reflects the new feeding, while P above is still
        // the pasture intake before substitution.
        inputs.S = intake.Supp().GetDMEaten(TDairyState::dsLact, code, subCode);
        inputs.MD = pasture.GetMD(TDairyState::dsLact, code, subCode);
        pasture.SetDMEaten(TDairyState::dsLact, code, subCode, SubstitutedPastureIntake(inputs));
    }
    if (FMob->GetColostrumCountry(code)) intake.LastFedName().SetByCode(code, name);
    intake.SetLastSupp(row.FeedIndex);
    if (FPlan == nullptr) return;
    TSupplementList& supps = FPlan->Supps();
    // The order matters: the supplements are marked as changed, the land periods and then the
    // stock periods are run, and the dairy feeding is updated last so that it follows those runs.
    supps.TouchAll();
    FPlan->LandPeriods().AllUnits().ForceRun(false);
    FPlan->StockPeriods().AllUnits().ForceRun(false);
    supps.UpdateDairyFeeding();
}

// Splits the entered total: supplements stay as they are and pasture takes the rest. With
// supplements of 5, a total of 18 sets pasture to 13; a total of 4 sets pasture to 0 and
// supplements to 4. Unlike pasture and feed entries, the value is not compared with the old one
// first.
void TFrameDairyIntake::editTotal(std::int32_t code, std::int32_t subCode, float value) {
    const TDairyState state = LactState();
    TDairyIntake& intake = FMob->Intake();
    UndoLog().Add("", "Total Intake", FMob->Name());
    takeRootSnapshot();
    FMob->SetSolveFor(code, subCode, TZevareSolveFor::sfME);
    intake.SetHasBeenEdited(true);
    float supplements = 0;
    if (isCowModelMonth(code) || FAlwaysEditIntakes) {
        // Uses the same condition as PastureOldValue to choose between the entered diet and the
        // stock periods' demand. If no stock period is found, supplements count as 0 and the whole
        // total goes to pasture.
        supplements = intake.Supp().GetDMEaten(state, code, subCode);
    } else if (TStockPeriodSet* set = FMob->StockPeriods().AllUnits().GetMonthByCode(code, 0)) {
        supplements =
            set->Data().InclOffFarm().All().Demand().Supplement().Eaten().DM().DailyPerHead();
    }
    float pasture = value - supplements;
    const bool belowSupplements = pasture < 0;
    if (belowSupplements) pasture = 0;
    const std::vector<TDairyState> states = statesOf(state);
    // With "All" selected, milkers and dries both get the full figure; it is not shared out
    // between them.
    for (const TDairyState each : states) intake.Past().SetDMEaten(each, code, subCode, pasture);
    if (belowSupplements)
        for (const TDairyState each : states) intake.Supp().SetDMEaten(each, code, subCode, value);
    if (FPlan != nullptr) FPlan->Supps().TouchAll();
}

// A purchase cell shows the whole month's purchases, expanded or not, so an entry sets the
// whole month: with the first third's sub-code the later days' purchases would stay.
void TFrameDairyIntake::editPurchase(const TDairyIntakeRow& row, std::int32_t code, float value) {
    // A row without a feed, or a view without a plan, is refused before the log entry is made.
    TFeed* feed = row.Feed != nullptr ? row.Feed->Feed() : nullptr;
    if (feed == nullptr || FPlan == nullptr) return;
    UndoLog().Add("", feed->Name() + " Purchase", FMob->Name());
    takeRootSnapshot();
    TSupplementList& supps = FPlan->Supps();
    if (TSupplement* supp = supps.FindByFeed(*feed)) supp->SetBought(code, 0, value);
    supps.TouchAll();
}

// Turns the sub-code into a day range. Sub-code 1 covers days 1 to 10 of the month, 2 covers days
// 11 to 20, and 3 runs from day 21 to the month's end, so 8 days in a 28-day month and 11 in a
// 31-day one. Other codes cover the whole month.
void TFrameDairyIntake::editNumber(std::int32_t code, std::int32_t subCode, std::int32_t number) {
    const TDairyState state = LactState();
    const char* element = state == TDairyState::dsLact  ? "Number Milkers"
                          : state == TDairyState::dsDry ? "Number Dries"
                                                        : "Number";
    UndoLog().Add("", element, FMob->Name());
    takeRootSnapshot();
    TMonth* month = FCal->Run()->GetMonthByCode(code);
    if (month == nullptr) return;
    const std::int32_t first = month->StartDateInt();
    const std::int32_t last = month->EndDateInt();
    std::int32_t day1 = first;
    std::int32_t day2 = last;
    switch (subCode) {
        case 1:
            day2 = first + 9;
            break;
        case 2:
            day1 = first + 10;
            day2 = first + 19;
            break;
        case 3:
            // The last day keeps the month's end set above, since the length of this third varies.
            day1 = first + 20;
            break;
        default:
            break;
    }
    FMob->Wedge().SetNumber(day1, day2, static_cast<float>(number), state, isCowModelMob());
}

// ---- Clicks and icons ----

void TFrameDairyIntake::TableClick(RAdudIvaruv& Sender, TReportCellID& Cell) {
    if (FMob == nullptr || FCal == nullptr) return;
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr) return;
    if (row->RowType == TIntakeRowType::irtFeed && Cell.Col == 3) {
        // The lock blocks deleting only; a click on a month header still works in a locked view.
        if (!Locked()) deleteLine(*row);
        return;
    }
    if (row->RowType != TIntakeRowType::irtHeader || Cell.Col < IntakeEditFirstMonthCol) return;
    TMonth* part = FCal->Display()->SubMonths().GetMonth(Cell.Col - IntakeEditFirstMonthCol);
    if (part == nullptr) return;
    // Expanding or collapsing changes which sub-month a column stands for, so an open cell edit
    // has to be finished while its column still means the same month.
    Sender.FinishEditing();
    // The click finds a displayed part, but the expanded flag belongs to the whole month in the
    // run calendar, so clicking any third of a month toggles the same flag.
    TMonth* month = FCal->Run()->GetMonthByCode(part->Code());
    if (month == nullptr) return;
    month->SetExpanded(!month->Expanded());
    Refresh();
    if (OnOwnerMonthExpanded) OnOwnerMonthExpanded(*this);
}

void TFrameDairyIntake::deleteLine(const TDairyIntakeRow& row) {
    TDairyFeed* line = row.Feed;
    if (line == nullptr || row.FeedIndex < 0) return;
    const TFeed* feed = line->Feed();
    UndoLog().Add("Delete", feed != nullptr ? feed->Name() : std::string(), FMob->Name());
    takeRootSnapshot();
    // Cleared before the deletion, since FeedChoices would otherwise go on treating a line with
    // this mark as having a row and not offer the feed.
    line->SetNewlyAdded(false);
    FMob->Intake().DeleteFeed(row.FeedIndex);
    Refresh();
}

void TFrameDairyIntake::TableDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    // The cell is drawn first because the icons go on top of it.
    Cell.Draw();
    const TDairyIntakeRow* row = FRows.GetRow(Cell.Row);
    if (row == nullptr || !Cell.Preview || Faded() || ImageListExpand == nullptr ||
        Cell.Canvas == nullptr)
        return;
    if (row->RowType == TIntakeRowType::irtHeader && Cell.Col >= IntakeEditFirstMonthCol) {
        // A header that spans several columns belongs to an expanded month and gets a different
        // image from a single-column one.
        const int index = Cell.ColSpan > 1 ? 5 : 4;
        // Keeps the icon from starting left of a narrow cell: with Left 100 and Right 110 it
        // starts at 100, not 94.
        const int x = std::max(Cell.Right - 16, Cell.Left);
        const int y = Cell.Top + (Cell.Height() - 16) / 2 + 1;
        Cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
    } else if (row->RowType == TIntakeRowType::irtFeed && Cell.Col == 3) {
        const int y = Cell.Top + (Cell.Height() - 16) / 2;
        Cell.Canvas->drawTransparent(Cell.Right - 15, y, ImageListExpand->GetBitmap(3));
    } else {
        return;
    }
    // The frame is drawn again because an icon can paint over the cell's lines; cells without an
    // icon have returned before this.
    Cell.DrawFrame();
}

// ---- Keys and tool bar ----

void TFrameDairyIntake::GridKeyDown(RAdudIvaruv& Sender, const KeyEvent& Key) {
    if (LactState() != TDairyState::dsAll || !isCowModelMob()) return;
    // Combinations with Alt or Ctrl are commands rather than typing, so they bring up no hint.
    if (Key.Shift.contains(ShiftKey::ssAlt) || Key.Shift.contains(ShiftKey::ssCtrl)) return;
    if (isHintKey(Key.Key)) NotifyHandler::Message(KeyHint);
}

void TFrameDairyIntake::chkLockMilkProdClick(bool Checked) {
    // Besides the lock, this check guarantees the mob used below.
    if (!LockMilkProdEnabled()) return;
    m_isLockMilkProdChecked = Checked;
    FMob->SetLockMilkProd(Checked);
}

void TFrameDairyIntake::btnFeedingOutClick() {
    if (FMob == nullptr || FFarm == nullptr || FCal == nullptr) return;
    UndoLog().Add("Edit", "Feeding", FMob->Name());
    FFarm->SaveSnapshot();
    // Declared before the editor, so it is destroyed after it: the editor is gone by the time the
    // page shows again and the suspensions are lifted.
    FeedingOutScope scope(OnOwnerFade);

    TFrameIntakeMonth editor;
    TMonthList& parts = FCal->Display()->SubMonths();
    int index = FairReport().SelCol() - IntakeEditFirstMonthCol;
    // A selection in the caption columns or past the last month falls back to the first sub-month.
    // Selected column 6 gives index 2; column 1 would give -3 and becomes 0.
    if (index < 0 || index >= parts.Count()) index = 0;
    if (TMonth* part = parts.GetMonth(index)) {
        editor.Month().SetCode(part->Code());
        editor.Month().SetSubCode(part->SubCode());
    } else {
        editor.Month().SetCode(FCal->Display()->Start1Code());
        editor.Month().SetSubCode(0);
    }
    // The editor is opened for one state, so "All" opens it on the milkers.
    editor.SetLactState(LactState() == TDairyState::dsDry ? TDairyState::dsDry
                                                          : TDairyState::dsLact);
    editor.SetIsFloating(true);
    editor.SetLocked(Locked());
    editor.SetSelObject(FMob);
    editor.OnShowHelpPage = [this](const std::string& page, bool) {
        if (OnHelp) OnHelp(*this, page);
    };

    const ReportGridHost* gridHost = FairReport().Host();
    // Without a host the origin is 0, 0, which puts the dialog at 15, 15.
    const TPoint origin = gridHost != nullptr ? gridHost->PaintPanelOrigin() : TPoint{};
    const TPoint at{origin.X + 15, origin.Y + 15};

    // Taken just before the editor's first refresh, so mob and farm stay suspended from there
    // until the dialog has closed.
    scope.suspend(*FMob, *FFarm);
    editor.Refresh();
    // With no dialog registered nothing is shown, and the scope simply restores the page and lifts
    // the suspensions.
    if (FeedingOutDialog* dialog = RegisteredFeedingOutDialog())
        dialog->ShowModal(editor, Palette(), "Feeding Out", "FeedOut", at);
}

}  // namespace verdane
