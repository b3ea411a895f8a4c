/*
 * Holds the rates an expense year's model works with and moves them to and from a stream. Health
 * and breeding rates sit in separate objects owned through pointers, the others in fields of the
 * model itself, and both stream methods visit them in one order. Nitrogen is stored per kilogram;
 * the urea price is derived from it on demand, so the two cannot drift apart.
 */
#include "finance/ExpenseModel.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseBreeding.h"

namespace verdane {

const ClassInfo& TExpenseModel::Info = RegisterClass<TExpenseModel>("TExpenseModel");

namespace {

constexpr double UreaNitrogenKg = 460.0;

}  // namespace

TExpenseModel::TExpenseModel(TUndoObject* parent)
    : TUndoObject(parent),
      FHealth(std::make_unique<TExpenseHealth>(this)),
      FBreeding(std::make_unique<TExpenseBreeding>(this)) {}

// Defined here because unique_ptr can delete the health and breeding objects only where their
// types are complete.
TExpenseModel::~TExpenseModel() = default;

const ChildTable& TExpenseModel::Children() {
    static const ChildTable table({{"Health", 0, &ChildOf<&TExpenseModel::FHealth>},
                                   {"Breeding", 1, &ChildOf<&TExpenseModel::FBreeding>},
                                   {"ShedCost", 2, &ChildOf<&TExpenseModel::FShedCost>},
                                   {"Nitrogen", 3, &ChildOf<&TExpenseModel::FNitrogen>},
                                   {"Regrass", 4, &ChildOf<&TExpenseModel::FRegrass>},
                                   {"InterestRate", 5, &ChildOf<&TExpenseModel::FInterestRate>}});
    return table;
}

void TExpenseModel::SetDefault() {
    // Taken first so that it also covers the health and breeding defaults.
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    FHealth->SetDefault();
    FBreeding->SetDefault();
    FShedCost.SetValue(22.0f);
    FNitrogen.SetValue(2.14f);
    FRegrass.SetValue(600.0f);
    FInterestRate.SetValue(8.8f);
}

// A stored 2.14 per kg gives 2.14 * 460 = 984.40 per tonne.
float TExpenseModel::UreaPrice() const {
    return static_cast<float>(FNitrogen.Value() * UreaNitrogenKg);
}

void TExpenseModel::SetUreaPrice(float x) {
    FNitrogen.SetValue(static_cast<float>(x / UreaNitrogenKg));
}

// A field added here needs the same place in ReadStream.
void TExpenseModel::WriteStream(MemoryStream& s) {
    FHealth->WriteStream(s);
    FBreeding->WriteStream(s);
    for (TFarmCashSingle* value : {&FShedCost, &FNitrogen, &FRegrass}) value->WriteStream(s);
    FInterestRate.WriteStream(s);
}

void TExpenseModel::ReadStream(MemoryStream& s) {
    FHealth->ReadStream(s);
    FBreeding->ReadStream(s);
    for (TFarmCashSingle* value : {&FShedCost, &FNitrogen, &FRegrass}) value->ReadStream(s);
    FInterestRate.ReadStream(s);
}

}  // namespace verdane
