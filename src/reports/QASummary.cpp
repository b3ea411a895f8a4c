/*
 * Builds a summary table of a farm plan's main inputs and results, and reads, compares and edits
 * its cells. The summary's Build turns the selected object into a list of plans and gathers from
 * them four groups of rows: prices, feeds, land and animals. A row stores no value and no pointer
 * into a plan, just a row type, a caption and a tag that names a block, feed, enterprise or mob.
 * GetValue, GetEditable and SetValue take a plan and look that name up afresh on each call, so one
 * row serves several farms side by side. A name that a plan lacks reads as empty text. The rows
 * must be built again when the names they refer to change.
 */
#include "reports/QASummary.h"

#include "Common/AnnualSingle.h"
#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/TypeCode.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/Contract.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "stock/BreedList.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/DairyPrices.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockCatalogues.h"
#include "stock/StockPrices.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <optional>

namespace verdane {

namespace {

using R = TQARowType;

// Urea is 46 % nitrogen: the model's cost per kg N times 460 is the price of a tonne of urea.
constexpr float UreaKgNPerTonne = 460.0f;

// A linear search, which suits the short lists passed here. Unlike the range tests below, it does
// not depend on the order of the enumerators.
bool qaIsOneOf(R type, std::initializer_list<R> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool qaIsBreedRow(R type) {
    // Relies on the order of the enumeration: the sire, dam and dairy breed rows must stay in one
    // unbroken run. A row type inserted between these two ends would be treated as a breed,
    // offered a breed list and written through the mob's class.
    return type >= R::qaSSireBreed && type <= R::qaDairyBreed;
}

bool qaIsMobRow(R type) {
    // Starts at the same enumerator as the breed range, so breed rows count as mob rows too.
    // GetValue and SetValue depend on that: they leave for any type outside this range before they
    // look at the breeds.
    return type >= R::qaSSireBreed && type <= R::qaNumbers;
}

// Rows whose edit is a number.
bool qaTakesNumber(R type) {
    // SetValue parses the text just for the types listed here and uses 0 for the others. A new
    // numeric row must therefore be added to this list, or its edit would write 0 whatever the
    // user typed.
    return qaIsOneOf(
        type, {R::qaNCost, R::qaRegrassCost, R::qaInterest, R::qaArea, R::qaME, R::qaUtil, R::qaBuy,
               R::qaCostHa, R::qaCostWt, R::qaBCS1, R::qaLwt1, R::qaBW});
}

// The species whose breeds a breed row may hold. Callers test for a breed row first, so the
// default is reached by the dairy breed row alone.
TSpecies qaBreedSpecies(R type) {
    switch (type) {
        case R::qaSSireBreed:
        case R::qaSDamBreed:
            return TSpecies::spSheep;
        case R::qaBSireBreed:
        case R::qaBDamBreed:
            return TSpecies::spBeef;
        case R::qaVSireBreed:
        case R::qaVDamBreed:
            return TSpecies::spDeer;
        default:
            return TSpecies::spDairy;
    }
}

TFarm* qaFarmOf(TPlan& plan) {
    return plan.owningFarm();
}

// Empty text for a null pointer as well as for an object that is not a named store object, because
// dynamic_cast gives null in both cases. Callers can pass an optional link without testing it.
std::string qaNameOf(const TUndoObject* object) {
    const auto* named = dynamic_cast<const TStoreObject*>(object);
    return named ? named->Name() : std::string();
}

// The season of the plan's expense plan nearest to the run's first month.
TExpenseYear* qaExpenseYearOf(TPlan& plan) {
    TExpensePlan* expenses = plan.ExpensePlan();
    // Without an expense plan or a calendar there is no season to choose. Reading and writing both
    // come through here, so an edit lands in the same season whose figure was shown.
    if (!expenses || !plan.Cal()) return nullptr;
    return expenses->Years().GetNearestByCode(plan.Cal()->Run()->Start1Code());
}

// Finds the block by the row's tag. An empty tag gives null without a search, and callers treat
// that the same as a block this plan does not have.
TPastoralBlock* qaBlockOf(TPlan& plan, const std::string& tag) {
    return tag.empty() ? nullptr : plan.Blocks().PastoralList().FindByName(tag);
}

// Feeds belong to the farm, not to the plan, and are matched by caption. An edit made through the
// result therefore changes the farm's feed and not a copy held by the plan.
TFeed* qaFeedOf(TPlan& plan, const std::string& tag) {
    TFarm* farm = qaFarmOf(plan);
    return farm && !tag.empty() ? farm->Feeds().FindByCaption(tag) : nullptr;
}

TEnterprise* qaEnterpriseOf(TPlan& plan, const std::string& tag) {
    return tag.empty() ? nullptr : plan.Enterprises().FindByName(tag);
}

TMob* qaMobOf(TPlan& plan, const std::string& tag) {
    return tag.empty() ? nullptr : plan.Enterprises().FindMobByName(tag);
}

// The mob's first and last periods of the display range; null when the range holds none.
TMobPeriod* qaFirstDisplayPeriod(TMob& mob) {
    return mob.MobPeriods().AllUnits().Display().First();
}

TMobPeriod* qaLastDisplayPeriod(TMob& mob) {
    return mob.MobPeriods().AllUnits().Display().Last();
}

// Whether the figures at the start of the display are the mob's opening ones, which an edit can
// change. The display must start in the same month as the run, since a later start shows a result
// of the model. The mob must also not be aged and must open with a positive number of animals; a
// dairy mob has one further condition.
bool qaOpensInTheRun(TPlan& plan, TMob& mob) {
    TCalendar* cal = plan.Cal();
    if (!cal || cal->Run()->Start1Code() != cal->Display()->Start1Code()) return false;
    if (mob.OpenState() == TOpenState::osAged) return false;
    if (mob.Events().Initial().Number() <= 0) return false;
    return !dynamic_cast<TDairy*>(&mob) || mob.ZevareCountryAny();
}

std::string qaFormatted(const char* pattern, double value) {
    return FormatFloat(pattern, value);
}

float qaParsedNumber(std::string_view text) {
    double value = 0;
    // The text must use the decimal separator of the current format settings. Text that cannot be
    // read throws instead of becoming 0, which keeps a typing error from being stored as a real
    // zero.
    if (!TryStrToFloat(text, value, CurrentFormat().DecimalSeparator))
        throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return static_cast<float>(value);
}

template <class List>
void qaAddNamesOf(const List& list, std::vector<std::string>& names) {
    for (int i = 0; i < list.Count(); ++i) names.push_back(qaNameOf(list.GetItem(i)));
}

// Keeps the order in which names are first met, so the rows follow the order of the plans and of
// their lists. A sorted set would lose that order.
void qaAddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// TQARow --------------------------------------------------------------------------------------

std::string TQARow::UndoString() const {
    // The tag tells apart rows that share a caption. The area row of a block North gives "Edit
    // Area (ha) (North)", while an untagged row gives just "Edit " and its caption.
    return "Edit " + FCaption + (FTag.empty() ? std::string() : " (" + FTag + ")");
}

bool TQARow::DropDown() const {
    // Keep this in step with FillList: a type named here needs a case there, or the user would
    // open an empty list.
    return qaIsOneOf(FRowType, {R::qaSchedule, R::qaExpenses, R::qaMilkContract, R::qaPastType,
                                R::qaPastUtil}) ||
           qaIsBreedRow(FRowType);
}

// Returns the cell as display text, in two stages. The first switch answers the rows on the plan,
// farm, block and feed; what it leaves goes on to the mob lookup below. Headings and unknown types
// end as empty text, as does any row whose object is not found.
std::string TQARow::GetValue(TPlan& plan) const {
    TFarm* farm = qaFarmOf(plan);
    switch (FRowType) {
        case R::qaSchedule:
            return plan.ScheduleName();
        case R::qaIndDairy: {
            if (plan.Enterprises().Count() == 0) return {};
            // Just the first enterprise's schedule is read, even when the plan has several. A
            // missing schedule, or one that is not a price schedule, fails the cast and shows
            // nothing.
            auto* schedule = dynamic_cast<TPrice*>(plan.Enterprises().GetEnterprise(0)->Schedule());
            return schedule ? schedule->StockPrices().Dairy().QAString() : std::string();
        }
        case R::qaNCost:
        case R::qaRegrassCost:
        case R::qaInterest: {
            TExpenseYear* year = qaExpenseYearOf(plan);
            if (!year) return {};
            TExpenseModel& model = year->Model();
            // The model holds a cost per kg of nitrogen but the row shows a price per tonne of
            // urea. A cost of 1.50 gives 1.5 x 460 = 690, shown without decimals; SetValue divides
            // by the same constant, so 690 goes back to 1.50.
            if (FRowType == R::qaNCost)
                return qaFormatted("0",
                                   static_cast<double>(model.Nitrogen().Value()) * UreaKgNPerTonne);
            if (FRowType == R::qaRegrassCost) return qaFormatted("0", model.Regrass().Value());
            return qaFormatted("0.00", model.InterestRate());
        }
        case R::qaExpenses:
            return qaNameOf(plan.ExpensePlan());
        case R::qaContract: {
            // Contract rows carry no tag, so the caption itself is the contract's name and must
            // stay exactly that for the search to succeed.
            TContract* contract = farm ? farm->Contracts().FindByName(FCaption) : nullptr;
            return contract ? contract->QAString() : std::string();
        }
        case R::qaMilkContract: {
            TEnterprise* enterprise = qaEnterpriseOf(plan, FTag);
            return enterprise ? qaNameOf(enterprise->MilkContract()) : std::string();
        }
        case R::qaMilkPayout: {
            TEnterprise* enterprise = qaEnterpriseOf(plan, FTag);
            TMilkContract* contract = enterprise ? enterprise->MilkContract() : nullptr;
            return contract ? contract->QAString() : std::string();
        }
        case R::qaArea:
        case R::qaPastType:
        case R::qaPastUtil:
        case R::qaPGR:
        case R::qaCrop:
        case R::qaNitr: {
            TPastoralBlock* block = qaBlockOf(plan, FTag);
            if (!block) return {};
            // The block is looked up once for the whole set of rows. The default here stands for
            // nitrogen, so a new block row added to the outer cases needs its own case inside as
            // well, or it would show the nitrogen text.
            switch (FRowType) {
                case R::qaArea:
                    return qaFormatted("0.0", block->Area());
                case R::qaPastType:
                    return qaNameOf(block->PastureType());
                case R::qaPastUtil:
                    return qaNameOf(block->Utilisation());
                case R::qaPGR:
                    return qaFormatted("0", block->ModelPeriods()
                                                .Display()
                                                .Data()
                                                .Pasture()
                                                .Growth()
                                                .Pot2()
                                                .PerFarmHa());
                case R::qaCrop:
                    return block->Crops().GetQAString(FCaption);
                default:
                    return block->Nitrogen().QAString();
            }
        }
        case R::qaCover1:
            return qaFormatted(
                "0", plan.ModelPeriods().AllUnits().Display().Data().Pasture().StartCover());
        case R::qaCover2:
            return qaFormatted(
                "0", plan.ModelPeriods().AllUnits().Display().Data().Pasture().FinishCover());
        case R::qaME:
        case R::qaUtil:
        case R::qaBuy:
        case R::qaCostHa:
        case R::qaCostWt: {
            TFeed* feed = qaFeedOf(plan, FTag);
            if (!feed) return {};
            // Here the default is the cost per unit, so the same care applies when a feed row is
            // added.
            switch (FRowType) {
                case R::qaME:
                    return qaFormatted("0.0", feed->ME2().Mean());
                case R::qaUtil:
                    return qaFormatted("0.0", feed->Util2().Mean());
                case R::qaBuy:
                    return qaFormatted("0.00", feed->CashPriceAvg());
                case R::qaCostHa:
                    return qaFormatted("0.00", feed->CostHa());
                default:
                    return qaFormatted("0.00", feed->CostUnit());
            }
        }
        default:
            break;
    }
    // From here on a mob is needed. Rows outside the mob range leave before the search, since
    // their tag, if they have one, names something else.
    if (!qaIsMobRow(FRowType)) return {};
    TMob* mob = qaMobOf(plan, FTag);
    if (!mob) return {};
    switch (FRowType) {
        case R::qaSSireBreed:
        case R::qaBSireBreed:
        case R::qaVSireBreed:
            return mob->MobClass().SireBreed().Name();
        case R::qaSDamBreed:
        case R::qaBDamBreed:
        case R::qaVDamBreed:
        // A dairy mob has one breed row for both parents. It shows the dam's breed, while an edit
        // in SetValue sets dam and sire together.
        case R::qaDairyBreed:
            return mob->MobClass().DamBreed().Name();
        case R::qaBW: {
            auto* dairy = dynamic_cast<TDairy*>(mob);
            return dairy ? qaFormatted("0", dairy->BV().BW()) : std::string();
        }
        case R::qaBirthDate:
            return mob->BirthDateAsString();
        case R::qaBCS1:
        case R::qaLwt1: {
            TMobPeriod* first = qaFirstDisplayPeriod(*mob);
            // A display range with no period, or a first period with nothing in it, shows an empty
            // cell, so it cannot be mistaken for a real score or weight of 0.
            if (!first || !first->All().Any()) return {};
            return FRowType == R::qaBCS1 ? qaFormatted("0.0", first->All().StartBCS())
                                         : qaFormatted("0", first->All().StartLwt());
        }
        case R::qaBCS2:
        case R::qaLwt2: {
            TMobPeriod* last = qaLastDisplayPeriod(*mob);
            if (!last || !last->All().Any()) return {};
            return FRowType == R::qaBCS2 ? qaFormatted("0.0", last->All().EndBCS())
                                         : qaFormatted("0", last->All().EndLwt());
        }
        case R::qaNumbers: {
            TMobPeriod* first = qaFirstDisplayPeriod(*mob);
            TMobPeriod* last = qaLastDisplayPeriod(*mob);
            if (!first || !last) return {};
            // Joins the number at the start of the first displayed period to the total at the end
            // of the last one. A mob that goes from 120 to 95 reads "120 - 95".
            return qaFormatted("0", first->All().InitialNumber()) + " - " +
                   qaFormatted("0", last->All().NumberTot());
        }
        default:
            return {};
    }
}

// Whether the cell can be edited for this plan. Apart from the rows that belong to the plan or its
// expenses, the tagged object must exist in the plan, so in a summary of several farms the same
// row can be open for one farm and closed for another.
bool TQARow::GetEditable(TPlan& plan) const {
    switch (FRowType) {
        case R::qaSchedule:
        case R::qaNCost:
        case R::qaRegrassCost:
        case R::qaInterest:
        case R::qaExpenses:
            return true;
        case R::qaMilkContract:
            return qaEnterpriseOf(plan, FTag) != nullptr;
        case R::qaArea:
        case R::qaPastType:
        case R::qaPastUtil:
            return qaBlockOf(plan, FTag) != nullptr;
        case R::qaME:
        case R::qaUtil:
        case R::qaBuy:
        case R::qaCostHa:
        case R::qaCostWt:
            return qaFeedOf(plan, FTag) != nullptr;
        case R::qaBW:
            return qaMobOf(plan, FTag) != nullptr;
        case R::qaBCS1:
        // SetValue writes these two to the mob's initial event, while GetValue reads them from the
        // first displayed period. The two describe the same moment only when the mob opens at the
        // start of the display, hence the extra test.
        case R::qaLwt1: {
            TMob* mob = qaMobOf(plan, FTag);
            return mob && qaOpensInTheRun(plan, *mob);
        }
        default:
            break;
    }
    if (qaIsBreedRow(FRowType)) {
        TMob* mob = qaMobOf(plan, FTag);
        // An aged mob keeps its breeds closed to editing, just as its opening score and weight are
        // closed by qaOpensInTheRun.
        return mob && mob->OpenState() != TOpenState::osAged;
    }
    // The deer and wool rows, never built, answer true; their edits change nothing.
    return (FRowType >= R::qaVSpiker && FRowType <= R::qaVelveting) ||
           (FRowType >= R::qaWool1 && FRowType <= R::qaShear3);
}

// Fills the choices for a drop-down cell. The list is emptied first, so a row without choices, or
// a plan without a farm, leaves it empty and not holding the choices of an earlier row.
void TQARow::FillList(TPlan& plan, std::vector<std::string>& list) const {
    list.clear();
    TFarm* farm = qaFarmOf(plan);
    // Breeds come from the shared breed catalogue and not from the farm, so they are handled
    // before the test for a farm and are offered even without one.
    if (qaIsBreedRow(FRowType)) {
        BreedList().FillList(qaBreedSpecies(FRowType), false, list, TBreedType{});
        return;
    }
    if (!farm) return;
    switch (FRowType) {
        case R::qaSchedule:
            qaAddNamesOf(farm->Schedules(), list);
            break;
        case R::qaExpenses:
            qaAddNamesOf(farm->ExpensePlans(), list);
            break;
        case R::qaMilkContract:
            qaAddNamesOf(farm->MilkContracts(), list);
            break;
        case R::qaPastType:
            qaAddNamesOf(farm->PastureTypes(), list);
            break;
        case R::qaPastUtil:
            qaAddNamesOf(farm->Utilisations(), list);
            break;
        default:
            break;
    }
}

// Whether the row reads the same for the included farms. The formatted texts are compared, not the
// stored numbers: areas of 11.96 and 12.04 ha both read "12.0" and count as identical. A farm that
// lacks the tagged object reads as empty text and so differs from one that shows a figure.
bool TQARow::Identical(TFarmData& root) const {
    farms::TFarmList& farms = root.Farms();
    const int n = farms.IncludedCount();
    if (n <= 1) return true;
    // Optional, so that an empty text from the first farm still counts as a value to compare with.
    // A plain string could not tell "nothing read yet" from "read and empty".
    std::optional<std::string> first;
    for (int i = 0; i < n; ++i) {
        TFarm* farm = farms.GetIncluded(i);
        TPlan* plan = farm ? farm->Plan() : nullptr;
        // A farm without a plan has no cell to show and is left out of the comparison. If no farm
        // has a plan, the result is true.
        if (!plan) continue;
        const std::string value = GetValue(*plan);
        if (!first)
            first = value;
        else if (value != *first)
            return false;
    }
    return true;
}

// Writes an edited cell back, using the same lookups as GetValue so that the object changed is the
// one that was shown. A name or tag that finds nothing leaves the plan's values as they were,
// without an error; the exception is reserved for text that should be a number.
void TQARow::SetValue(TPlan& plan, std::string_view text) const {
    // Parsed before anything is logged: a text that is no number changes nothing.
    const float number = qaTakesNumber(FRowType) ? qaParsedNumber(text) : 0.0f;
    // The order matters: the log entry names the step, the snapshot is then taken, and only after
    // that do the setters run. A snapshot taken later would already contain the change.
    UndoLog().Add("", UndoString(), "");
    TFarm* farm = qaFarmOf(plan);
    if (farm) farm->SaveSnapshot();
    const std::string name(text);

    switch (FRowType) {
        case R::qaSchedule: {
            TUndoObject* schedule = farm ? farm->Schedules().FindByName(name) : nullptr;
            if (!schedule) return;
            // The summary has one schedule row for the whole plan, so the choice is given to each
            // enterprise and replaces any differences between them.
            for (int i = 0; i < plan.Enterprises().Count(); ++i)
                plan.Enterprises().GetEnterprise(i)->SetSchedule(schedule);
            return;
        }
        case R::qaNCost:
        case R::qaRegrassCost:
        case R::qaInterest: {
            TExpenseYear* year = qaExpenseYearOf(plan);
            if (!year) return;
            TExpenseModel& model = year->Model();
            // The exact reverse of the conversion in GetValue. Both must use the same constant, or
            // opening and confirming a cell would shift the stored cost.
            if (FRowType == R::qaNCost)
                model.Nitrogen().SetValue(number / UreaKgNPerTonne);
            else if (FRowType == R::qaRegrassCost)
                model.Regrass().SetValue(number);
            else
                model.SetInterestRate(number);
            return;
        }
        case R::qaExpenses: {
            // The search returns a general object, so the cast also guards against an unexpected
            // type. If either the search or the cast fails, the plan keeps the expense plan it
            // has.
            auto* expenses =
                farm ? dynamic_cast<TExpensePlan*>(farm->ExpensePlans().FindByName(name)) : nullptr;
            if (expenses) plan.SetExpensePlan(expenses);
            return;
        }
        case R::qaMilkContract: {
            TEnterprise* enterprise = qaEnterpriseOf(plan, FTag);
            auto* contract =
                farm ? dynamic_cast<TMilkContract*>(farm->MilkContracts().FindByName(name))
                     : nullptr;
            if (enterprise && contract) enterprise->SetMilkContract(contract);
            return;
        }
        case R::qaArea:
        case R::qaPastType:
        case R::qaPastUtil: {
            TPastoralBlock* block = qaBlockOf(plan, FTag);
            if (!block) return;
            if (FRowType == R::qaArea) {
                block->SetArea(number);
            } else if (FRowType == R::qaPastType) {
                if (TUndoObject* type = farm ? farm->PastureTypes().FindByName(name) : nullptr)
                    block->SetPastureType(type);
            } else if (TUndoObject* pattern =
                           farm ? farm->Utilisations().FindByName(name) : nullptr) {
                block->SetUtilisation(pattern);
            }
            return;
        }
        case R::qaME:
        case R::qaUtil:
        case R::qaBuy:
        case R::qaCostHa:
        case R::qaCostWt: {
            TFeed* feed = qaFeedOf(plan, FTag);
            if (!feed) return;
            if (FRowType == R::qaME)
                feed->ME2().SetMean(number);
            else if (FRowType == R::qaUtil)
                feed->Util2().SetMean(number);
            else if (FRowType == R::qaBuy)
                feed->SetCashPriceAvg(number);
            else if (FRowType == R::qaCostHa)
                feed->SetCostHa(number);
            else
                feed->SetCostUnit(number);
            return;
        }
        default:
            break;
    }
    if (!qaIsMobRow(FRowType)) return;
    TMob* mob = qaMobOf(plan, FTag);
    if (!mob) return;
    if (qaIsBreedRow(FRowType)) {
        // The search is limited to the row's species, so a breed name that occurs in two species
        // resolves to the right one.
        const TBreedObject* breed = BreedList().FindByName(name, qaBreedSpecies(FRowType));
        if (!breed) return;
        TMobClass& mobClass = mob->MobClass();
        // A sheep sire row gives sire true and dam false, and a sheep dam row the reverse. The
        // dairy row makes both true, so its single choice sets both parents.
        const bool sire = FRowType == R::qaSSireBreed || FRowType == R::qaBSireBreed ||
                          FRowType == R::qaVSireBreed || FRowType == R::qaDairyBreed;
        const bool dam = !sire || FRowType == R::qaDairyBreed;
        if (dam) mobClass.DamBreed().SetBreed(breed->Breed());
        if (sire) mobClass.SireBreed().SetBreed(breed->Breed());
        return;
    }
    switch (FRowType) {
        case R::qaBCS1:
            // The opening score and weight are inputs held by the initial event. The period
            // figures that GetValue shows are read from elsewhere, so this is the place to change
            // them.
            mob->Events().Initial().SetBCS(number);
            return;
        case R::qaLwt1:
            mob->Events().Initial().SetLiveWt(number);
            return;
        case R::qaBW:
            if (auto* dairy = dynamic_cast<TDairy*>(mob)) {
                dairy->BV().SetUseBW(true);
                dairy->BV().SetBW(number);
            }
            return;
        default:
            return;
    }
}

// TQAGroup ------------------------------------------------------------------------------------

TQARow& TQAGroup::AddRow(TQARowType rowType, std::string_view caption, std::string_view tag) {
    FList.push_back(std::make_unique<TQARow>(rowType, caption, tag));
    // The reference stays valid while more rows are added: the vector holds pointers, and when it
    // grows it moves those and not the rows.
    return *FList.back();
}

// TQASummary ----------------------------------------------------------------------------------

int TQASummary::MaxRowCount() const {
    // Starts from 0, so a summary without groups gives 0 and not an error.
    int most = 0;
    for (const auto& group : FList) most = std::max(most, group->RowCount());
    return most;
}

// Rebuilds the summary for the selected object. The root of all farms gives the plans of the
// included farms, a farm gives its own plan, and anything else gives the plan it sits under. With
// nothing selected no plan is listed, but the four groups are still made, with their fixed rows
// alone.
void TQASummary::Build(TUndoObject* selObject, const TFarmContext& context) {
    Clear();
    // These are plain pointers to plans owned elsewhere, so the old ones are dropped before new
    // ones are gathered.
    m_plans.clear();
    if (selObject) {
        if (selObject->Code() == TypeCode::AllFarms) {
            if (auto* root = dynamic_cast<TFarmData*>(selObject)) {
                farms::TFarmList& farms = root->Farms();
                for (int i = 0; i < farms.IncludedCount(); ++i)
                    if (TFarm* farm = farms.GetIncluded(i))
                        if (TPlan* plan = farm->Plan()) m_plans.push_back(plan);
            }
        } else if (selObject->Code() == TypeCode::Farm) {
            if (auto* farm = dynamic_cast<TFarm*>(selObject))
                if (TPlan* plan = farm->Plan()) m_plans.push_back(plan);
        } else if (auto* plan = selObject->GetAncestor<TPlan>()) {
            m_plans.push_back(plan);
        }
    }
    // Creates a group and hands back a reference that the row builders fill at once. The order of
    // the four calls below is the order of the groups in FList.
    const auto group = [this](const char* caption) -> TQAGroup& {
        FList.push_back(std::make_unique<TQAGroup>(caption));
        return *FList.back();
    };
    BuildPriceRows(group("Prices"), context);
    BuildFeedRows(group("Feeds"), context);
    BuildLandRows(group("Land"));
    BuildMobRows(group("Animals"));
}

void TQASummary::BuildPriceRows(TQAGroup& group, const TFarmContext& context) {
    const std::string sign = context.DollarSign();
    const std::string schedule = context.GetLabelSchedule(false);
    group.AddRow(R::qaHeader, schedule);
    group.AddRow(R::qaSchedule, schedule);
    group.AddRow(R::qaIndDairy, "Long Term (" + sign + "/kg)");

    // Names are gathered from the plans before their rows are added, so that each heading stands
    // once with the names of all the farms beneath it. Contracts found on several farms under one
    // name share a row.
    std::vector<std::string> contracts;
    std::vector<std::string> milkContracts;
    std::vector<std::string> enterprises;
    for (TPlan* plan : m_plans) {
        if (TFarm* farm = qaFarmOf(*plan)) {
            TContractLists& lists = farm->Contracts();
            for (TContractList* list : {&lists.ByAge(), &lists.ByDMAge(), &lists.ByWeightGain(),
                                        &lists.ByDMMonth(), &lists.ByMonth()}) {
                for (int i = 0; i < list->Count(); ++i) {
                    TContract* contract = list->GetContract(i);
                    // A contract that is not in use gets no row. If none is in use on any farm,
                    // the "Contracts" heading is left out too.
                    if (contract && contract->IsInUse()) qaAddOnce(contracts, contract->Name());
                }
            }
            TMilkContractList& milk = farm->MilkContracts();
            for (int i = 0; i < milk.Count(); ++i) {
                TMilkContract* contract = milk.GetContract(i);
                if (contract && contract->IsInUse()) qaAddOnce(milkContracts, contract->Name());
            }
        }
        TEnterpriseList& list = plan->Enterprises();
        for (int i = 0; i < list.Count(); ++i) enterprises.push_back(list.GetEnterprise(i)->Name());
    }
    if (!contracts.empty()) {
        group.AddRow(R::qaHeader, "Contracts");
        for (const std::string& name : contracts) group.AddRow(R::qaContract, name);
    }
    group.AddRow(R::qaHeader, "Milk Prices");
    for (const std::string& name : enterprises) {
        // The enterprise's name serves as caption and as tag here. The payout row below has the
        // same caption for each enterprise, so its tag is what leads back to the right one.
        group.AddRow(R::qaMilkContract, name, name);
        group.AddRow(R::qaMilkPayout, "Payout (" + sign + "/kg MS)", name);
    }
    for (const std::string& name : milkContracts) group.AddRow(R::qaMilkContract, name);
    group.AddRow(R::qaHeader, "Expenses");
    group.AddRow(R::qaExpenses, "Expenses");
    group.AddRow(R::qaHeader, "Miscellaneous");
    group.AddRow(R::qaNCost, "Nitrogen (" + sign + "/t Urea)");
    group.AddRow(R::qaRegrassCost, "Regrassing (" + sign + "/ha)");
    group.AddRow(R::qaInterest, "Interest Rate (%)");
}

void TQASummary::BuildFeedRows(TQAGroup& group, const TFarmContext& context) {
    const std::string sign = context.DollarSign();
    std::vector<std::pair<std::string, std::string>> feeds;  // caption, unit
    for (TPlan* plan : m_plans) {
        TFarm* farm = qaFarmOf(*plan);
        if (!farm) continue;
        // The calves' milk and meal are supplements the feeding makes once the herd has run:
        // worked out first, so that the feeds in use do not depend on what was read before.
        TPlanList& plans = farm->Plans();
        // Runs over the farm's plans as a whole and not just the one being summarised, because the
        // feed list read next belongs to the farm and is shared by them.
        for (int p = 0; p < plans.Count(); ++p) plans.GetPlan(p)->Supps().UpdateDairyFeeding();
        TFeedList& list = farm->Feeds();
        for (int i = 0; i < list.Count(); ++i) {
            TFeed* feed = list.GetFeed(i);
            if (!feed || !feed->IsInUse()) continue;
            const std::string caption = feed->Caption();
            const bool known = std::any_of(feeds.begin(), feeds.end(), [&caption](const auto& f) {
                return f.first == caption;
            });
            // The caption identifies a feed across farms, and the unit comes from the first farm
            // where it is in use. That unit appears only in the caption of the last cost row; it
            // plays no part in finding the feed.
            if (!known) feeds.emplace_back(caption, feed->UnitNameSingular());
        }
    }
    for (const auto& [caption, unit] : feeds) {
        group.AddRow(R::qaHeader, caption);
        group.AddRow(R::qaME, "Energy (MJ ME/kg DM)", caption);
        group.AddRow(R::qaUtil, "Utilisation (%)", caption);
        group.AddRow(R::qaBuy, "Buy Price (" + sign + ")", caption);
        group.AddRow(R::qaCostHa, "Cost (" + sign + "/ha)", caption);
        group.AddRow(R::qaCostWt, "Cost (" + sign + "/" + unit + ")", caption);
    }
}

// Merges the plans' pastoral blocks by name, so a block called North on two farms fills one set of
// rows. The two cover rows carry no tag because they read the plan as a whole.
void TQASummary::BuildLandRows(TQAGroup& group) {
    std::vector<std::string> blocks;
    for (TPlan* plan : m_plans) {
        TPastoralBlockList& list = plan->Blocks().PastoralList();
        for (int i = 0; i < list.Count(); ++i) qaAddOnce(blocks, list.GetBlock(i)->Name());
    }
    group.AddRow(R::qaHeader, "Cover");
    group.AddRow(R::qaCover1, "Start (kg DM/ha)");
    group.AddRow(R::qaCover2, "End (kg DM/ha)");
    // Kept from block to block, so a block also lists the crop feeds of the blocks before it.
    std::vector<std::string> cropFeeds;
    for (const std::string& name : blocks) {
        group.AddRow(R::qaHeader, name);
        group.AddRow(R::qaArea, "Area (ha)", name);
        group.AddRow(R::qaPastType, "Pasture Type", name);
        group.AddRow(R::qaPastUtil, "Utilisation", name);
        group.AddRow(R::qaPGR, "Growth (kgDM/ha)", name);
        for (TPlan* plan : m_plans) {
            TPastoralBlock* block = plan->Blocks().PastoralList().FindByName(name);
            // A plan without this block adds no crops to it. A crop row appears as soon as one of
            // the plans grows that feed, even if the others do not.
            if (!block) continue;
            TCropList& crops = block->Crops();
            for (int i = 0; i < crops.Count(); ++i)
                if (TFeed* feed = crops.GetCrop(i)->Feed()) qaAddOnce(cropFeeds, feed->Caption());
        }
        for (const std::string& feed : cropFeeds) group.AddRow(R::qaCrop, feed + " (ha)", name);
        group.AddRow(R::qaNitr, "Nitrogen (kg N/ha)", name);
    }
}

void TQASummary::BuildMobRows(TQAGroup& group) {
    // One distinct mob: its own name, the species that selects its breed rows, and the key
    // "enterprise: mob" that tells apart mobs with the same name.
    struct Gathered {
        std::string name;
        TSpecies species;
        std::string key;
    };
    std::vector<Gathered> mobs;
    for (TPlan* plan : m_plans) {
        // Mob names can change over time, so the name is asked for as at the first displayed
        // month. A plan without a calendar uses code 0.
        const std::int32_t code = plan->Cal() ? plan->Cal()->Display()->Start1Code() : 0;
        TEnterpriseList& enterprises = plan->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TEnterprise* enterprise = enterprises.GetEnterprise(e);
            const TAuxMobList& visible = enterprise->Mobs().Visible();
            for (int m = 0; m < visible.Count(); ++m) {
                const std::string name = visible.GetMob(m)->Names().GetMostRecent(code);
                const std::string key = enterprise->Name() + ": " + name;
                // Compares keys and not names: the same enterprise and mob on two farms become one
                // entry, while mobs of one name in two enterprises stay apart.
                const bool known = std::any_of(mobs.begin(), mobs.end(),
                                               [&key](const Gathered& g) { return g.key == key; });
                if (!known) mobs.push_back({name, enterprise->Species(), key});
            }
        }
    }
    for (const Gathered& mob : mobs) {
        // Needs the finished list, which is why gathering and adding rows are separate passes.
        // "Ewes" in both North and South become "North: Ewes" and "South: Ewes", while a "Hoggets"
        // found once keeps its short name. The caption is also the tag, so the mob lookup receives
        // either form.
        const bool shared = std::count_if(mobs.begin(), mobs.end(), [&mob](const Gathered& g) {
                                return g.name == mob.name;
                            }) > 1;
        const std::string caption = shared ? mob.key : mob.name;
        group.AddRow(R::qaHeader, caption);
        switch (mob.species) {
            case TSpecies::spSheep:
                group.AddRow(R::qaSSireBreed, "Sire Breed", caption);
                group.AddRow(R::qaSDamBreed, "Dam Breed", caption);
                break;
            case TSpecies::spBeef:
                group.AddRow(R::qaBSireBreed, "Sire Breed", caption);
                group.AddRow(R::qaBDamBreed, "Dam Breed", caption);
                break;
            case TSpecies::spDeer:
                group.AddRow(R::qaVSireBreed, "Sire Breed", caption);
                group.AddRow(R::qaVDamBreed, "Dam Breed", caption);
                break;
            // Any species other than sheep, beef and deer gets the single breed row, which matches
            // the default in qaBreedSpecies.
            default:
                group.AddRow(R::qaDairyBreed, "Breed", caption);
                break;
        }
        // Added for mobs of each species so that the blocks of rows line up. GetValue casts to a
        // dairy mob and leaves the cell empty for the others.
        group.AddRow(R::qaBW, "BW", caption);
        group.AddRow(R::qaBCS1, "Start BCS", caption);
        group.AddRow(R::qaBCS2, "End BCS", caption);
        group.AddRow(R::qaLwt1, "Start Lwt (kg)", caption);
        group.AddRow(R::qaLwt2, "End Lwt (kg)", caption);
        group.AddRow(R::qaBirthDate, "Calving Date", caption);
        group.AddRow(R::qaNumbers, "Start-End Number", caption);
    }
}

}  // namespace verdane
