/*
 * Combines a plan's stock, feed and expense money and derives seven values from it. A derived
 * getter recomputes its own mutable holder and returns a reference to it, so a later call of the
 * same getter, or of one that uses it, can change what an earlier reference shows: Margin and EFS
 * both rewrite the holder of Revenue. AddFrom and Clear work on the stored nodes, and as derived
 * values are formed at the read, none has to be refreshed afterwards.
 */
#include "finance/PlanFinancialData.h"

#include "finance/ExpFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/StockFinancialData.h"

#include <array>
#include <string_view>

namespace verdane {

namespace {

// The position is the child index and has to match the cases of GetChild: 4 is Margin in both.
constexpr std::array<std::string_view, TPlanFinancialData::ChildCountValue> PlanChildNames = {
    "Costs",         "ModelInterest", "Revenue", "CashRevenue", "Margin",
    "Profitability", "Stock",         "Feed",    "Expenses",    "EFS"};

// Sets both parts of holder to stock + feed(part), in double.
template <class FeedPart>
void setStockPlusFeed(TFinancialParameter& holder, const TFinancialParameter& stock,
                      FeedPart feed) {
    // Only the finished sum is narrowed to float.
    holder.SetFarmer(
        static_cast<float>(static_cast<double>(stock.Farmer()) + feed(TSharePart::shFarmer)));
    holder.SetMilker(
        static_cast<float>(static_cast<double>(stock.Milker()) + feed(TSharePart::shMilker)));
}

}  // namespace

TPlanFinancialData::TPlanFinancialData(TDataParent parent)
    : TFinancialData(parent),
      FStock(std::make_unique<TStockFinancialData>(this)),
      FFeed(std::make_unique<TFeedFinancialData>(this)),
      FExpenses(std::make_unique<TExpFinancialData>(this)),
      FRevenue(this),
      FCashRevenue(this),
      FModelInterest(this),
      FCosts(this),
      FMargin(this),
      FProfitability(this),
      FEFS(this) {}

// Defined here, where the three node classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
TPlanFinancialData::~TPlanFinancialData() = default;

const TFinancialParameter& TPlanFinancialData::Costs() const {
    setStockPlusFeed(FCosts, FStock->Costs(),
                     [this](TSharePart part) { return FFeed->GetCosts(part); });
    return FCosts;
}

const TFinancialParameter& TPlanFinancialData::ModelInterest() const {
    setStockPlusFeed(FModelInterest, FStock->ModelInterest(),
                     [this](TSharePart part) { return FFeed->GetInterest(part); });
    return FModelInterest;
}

const TFinancialParameter& TPlanFinancialData::Revenue() const {
    SetSignedSum(FRevenue, {{&FStock->Revenue(), 1}, {&FFeed->Revenue(), 1}});
    return FRevenue;
}

const TFinancialParameter& TPlanFinancialData::CashRevenue() const {
    SetSignedSum(FCashRevenue, {{&FStock->CashRevenue(), 1}, {&FFeed->CashRevenue(), 1}});
    return FCashRevenue;
}

const TFinancialParameter& TPlanFinancialData::Margin() const {
    // Revenue and ModelInterest fill two different holders, so both pointers stay good until the
    // sum is formed. Revenue 500, variable expenses 200 and interest 30 leave 270.
    SetSignedSum(FMargin,
                 {{&Revenue(), 1}, {&FExpenses->TotVariable(), -1}, {&ModelInterest(), -1}});
    return FMargin;
}

const TFinancialParameter& TPlanFinancialData::Profitability() const {
    // Each holder of the stock node is read into a term before the next is recomputed; no two
    // terms share a holder.
    SetSignedSum(FProfitability, {{&FStock->TotMilk(), 1},
                                  {&FStock->NetSales(), 1},
                                  {&FStock->CapValChange(), 1},
                                  {&FFeed->CashCrop().Income(), 1},
                                  {&FFeed->NonCashCrop().Income(), 1},
                                  {&FExpenses->Total(), -1}});
    return FProfitability;
}

const TFinancialParameter& TPlanFinancialData::EFS() const {
    SetSignedSum(FEFS, {{&Revenue(), 1}, {&FExpenses->TotOperating(), -1}});
    return FEFS;
}

float TPlanFinancialData::DM() const {
    return static_cast<float>(static_cast<double>(FStock->DM()) + FFeed->DMSold());
}

void TPlanFinancialData::Clear() {
    FStock->Clear();
    FFeed->Clear();
    FExpenses->Clear();
    // Marks the sum as out of date; the set's Data clears first, adds its periods and only then
    // sets the flag again.
    FIntact = false;
}

void TPlanFinancialData::AddFrom(const TPlanFinancialData& data, bool adjacent) {
    FFeed->AddFrom(*data.FFeed, adjacent);
    FExpenses->AddFrom(*data.FExpenses, adjacent);
    FStock->AddFrom(*data.FStock, adjacent);
}

void TPlanFinancialData::AddFrom(const TDataNode& source) {
    AddFrom(sameKind<TPlanFinancialData>(source), false);
}

// Both flags are ignored: the opening and closing capital values of joined periods are put right
// by the period set after it has added them all.
void TPlanFinancialData::AddAdjacent(const TDataNode& source, bool, bool) {
    AddFrom(sameKind<TPlanFinancialData>(source), true);
}

std::string TPlanFinancialData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCountValue) return {};
    return std::string(PlanChildNames[static_cast<std::size_t>(index)]);
}

TDataNode* TPlanFinancialData::GetChild(int index) const {
    const auto computed = [](const TFinancialParameter& value) {
        // The holders are mutable members, so taking const off the reference is allowed, though a
        // value written through the pointer lasts only until the next read of that getter.
        return const_cast<TFinancialParameter*>(&value);
    };
    switch (index) {
        case 0:
            return computed(Costs());
        case 1:
            return computed(ModelInterest());
        case 2:
            return computed(Revenue());
        case 3:
            return computed(CashRevenue());
        case 4:
            return computed(Margin());
        case 5:
            return computed(Profitability());
        case 6:
            return FStock.get();
        case 7:
            return FFeed.get();
        case 8:
            return FExpenses.get();
        case 9:
            return computed(EFS());
        default:
            return nullptr;
    }
}

}  // namespace verdane
