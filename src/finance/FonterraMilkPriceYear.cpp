/*
 * Builds, stores and labels a season that has value-add records beside its monthly prices. The
 * constructor and ReadStream both end in the same layout step, so the records carry their fixed
 * months however they came about. Reading also brings older files up to date by version.
 */
#include "finance/FonterraMilkPriceYear.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"

namespace verdane {

const ClassInfo& TFonterraMilkPriceYear::Info =
    RegisterClass<TFonterraMilkPriceYear>("TFonterraMilkPriceYear", '~');

TFonterraMilkPriceYear::TFonterraMilkPriceYear(TUndoObject* parent)
    : TMonthlyMilkPriceYear(parent, std::make_unique<TFonterraMilkPriceMonthList>(this)),
      FValueAdd(std::make_unique<TFonterraMilkPriceMonthList>(this)),
      FUseDividend(this) {
    // The records must exist before StampLayout, which stamps only those it finds.
    createRecords();
    FValueAdd->AddItem();
    FValueAdd->AddItem();
    StampLayout();
}

TFonterraMilkPriceYear::~TFonterraMilkPriceYear() = default;

const ChildTable& TFonterraMilkPriceYear::Children() {
    using S = TFonterraMilkPriceYear;
    static const ChildTable table(TMilkPriceYear::Children(),
                                  {{"Months", 4, &ChildOf<&S::FMonths>},
                                   {"ValueAdd", 5, &ChildOf<&S::FValueAdd>},
                                   {"LitreCharge", 6, &ChildOf<&S::FLitreCharge>},
                                   {"VCR", 7, &ChildOf<&S::FVCR>},
                                   {"UseDividend", 8, &ChildOf<&S::FUseDividend>}});
    return table;
}

// A last month at 8.30 and a last value-add record at 0.45 give "$8.75".
std::string TFonterraMilkPriceYear::QAString() const {
    // An emptied season has no records until a read refills it; its missing prices count as 0.
    const TMilkPriceMonth* month = Months().Last();
    const TMilkPriceMonth* valueAdd = FValueAdd->Last();
    return moneyText((month ? month->Solids() : 0.0f) + (valueAdd ? valueAdd->Solids() : 0.0f));
}

std::string TFonterraMilkPriceYear::ValueAddLabel() const {
    return UseDividend() ? "Dividend" : "Value Add";
}

void TFonterraMilkPriceYear::Clear() {
    TMonthlyMilkPriceYear::Clear();
    FValueAdd->Clear();
}

// The counts are checked because a cleared season has no value-add records. Months 3 and 9 are
// marked as falling in the next year.
void TFonterraMilkPriceYear::StampLayout() {
    TMonthlyMilkPriceYear::StampLayout();
    if (FValueAdd->Count() > 0) {
        FValueAdd->GetMonth(0)->SetMonth(3);
        FValueAdd->GetMonth(0)->SetNextYear(true);
    }
    if (FValueAdd->Count() > 1) {
        FValueAdd->GetMonth(1)->SetMonth(9);
        FValueAdd->GetMonth(1)->SetNextYear(true);
    }
}

// Touches only a 2008 season whose old name contains "Fonterra". The count check protects the
// writes up to index 15.
void TFonterraMilkPriceYear::Repair2008() {
    if (Year() != 2008 || OldName().find("Fonterra") == std::string::npos) return;
    if (Months().Count() < MonthCount) return;
    Months().GetMonth(3)->SetSolids(4.05f);
    const float later[] = {4.3f, 4.4f, 4.5f, 4.75f};
    for (int k = 0; k < 4; ++k) Months().GetMonth(12 + k)->SetSolids(later[k]);
}

// ReadStream must take the fields in this same order. The months are written here so that the
// value-add records follow them directly.
void TFonterraMilkPriceYear::WriteStream(MemoryStream& s) {
    TMilkPriceYear::WriteStream(s);
    FMonths->WriteStream(s);
    FValueAdd->WriteStream(s);
    writeChargeLevyRatioYear(s);
    FUseDividend.WriteStream(s);
}

void TFonterraMilkPriceYear::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    TMilkPriceYear::ReadStream(s);
    FMonths->ReadStream(s);
    FValueAdd->ReadStream(s);
    readChargeLevyRatioYear(s, true);
    // Files before 6383 hold no dividend flag; reading one would shift everything after it.
    if (v < 6383)
        SetUseDividend(false);
    else
        FUseDividend.ReadStream(s);
    StampLayout();
    if (v < 6357) Repair2008();
}

}  // namespace verdane
