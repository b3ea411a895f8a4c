/*
 * Builds and stores a milk price season made of fixed bands. The constructor fills the four lists
 * with empty bands, and LabelBands then derives each band's bound and caption from its index
 * alone. Since only prices are stored, every read path ends by calling LabelBands again. Both
 * stream methods must visit the lists in the same order.
 */
#include "finance/BrazilMilkPriceYear.h"

#include "Common/ClassRegistry.h"
#include "finance/BrazilAdjustment.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TBrazilMilkPriceYear::Info =
    RegisterClass<TBrazilMilkPriceYear>("TBrazilMilkPriceYear", '~');

namespace {

// The lower bound of volume band i, in litres a day.
float volumeBound(int i) {
    // The bounds rise with i throughout: 79 and 80, then steps of 50 from 100 (i = 2) to 1000 (i =
    // 20), steps of 1000 from 2000 (i = 21) to 10000 (i = 29), and 10250 for the last band.
    if (i == 0) return 79.0f;
    if (i == 1) return 80.0f;
    if (i <= 20) return static_cast<float>(i * 50);
    if (i <= 29) return static_cast<float>(i * 1000 - 19000);
    return 10250.0f;
}

}  // namespace

TBrazilMilkPriceYear::TBrazilMilkPriceYear(TUndoObject* parent)
    : TMilkPriceYear(parent),
      FBasePriceNotUsed(this),
      FMonths(std::make_unique<TBrazilAdjustmentList>(this)),
      FProtein(std::make_unique<TBrazilAdjustmentList>(this)),
      FFat(std::make_unique<TBrazilAdjustmentList>(this)),
      FVolume(std::make_unique<TBrazilAdjustmentList>(this)) {
    // The bands must exist before LabelBands runs, because it labels existing items and adds none.
    for (int i = 0; i < MonthBands; ++i) FMonths->AddItem();
    for (TBrazilAdjustmentList* list : {FProtein.get(), FFat.get(), FVolume.get()})
        for (int i = 0; i < Bands; ++i) list->AddItem();
    LabelBands();
}

// Defined here, where TBrazilAdjustmentList is complete; the header only forward declares it, and
// unique_ptr needs the full type to delete it.
TBrazilMilkPriceYear::~TBrazilMilkPriceYear() = default;

const ChildTable& TBrazilMilkPriceYear::Children() {
    using S = TBrazilMilkPriceYear;
    static const ChildTable table(TMilkPriceYear::Children(),
                                  {{"BasePriceNotUsed", 4, &ChildOf<&S::FBasePriceNotUsed>, false},
                                   {"Months", 5, &ChildOf<&S::FMonths>},
                                   {"Protein", 6, &ChildOf<&S::FProtein>},
                                   {"Fat", 7, &ChildOf<&S::FFat>},
                                   {"Volume", 8, &ChildOf<&S::FVolume>}});
    return table;
}

void TBrazilMilkPriceYear::LabelBands() {
    // A read may leave a list shorter or longer than the fixed band count, so the smaller of the
    // two limits the loop.
    for (int i = 0; i < std::min(FMonths->Count(), MonthBands); ++i) {
        TBrazilAdjustment* month = FMonths->GetAdjustment(i);
        month->SetMinimum(static_cast<float>(i + 1));
        // Only the month name of this date is shown, so the year and day merely have to be valid.
        month->SetCaption(FormatDateTime("mmm", EncodeDate(2000, i + 1, 1)));
    }
    for (TBrazilAdjustmentList* list : {FProtein.get(), FFat.get()})
        for (int i = 0; i < std::min(list->Count(), Bands); ++i) {
            TBrazilAdjustment* band = list->GetAdjustment(i);
            // Band 0 starts at 2.00 and is captioned "2.00 - 2.09"; band 30 starts at 5.00.
            const auto minimum = static_cast<float>(i * 0.1 + 2);
            band->SetMinimum(minimum);
            band->SetCaption(FormatFloat("0.00", minimum) + " - " +
                             FormatFloat("0.00", minimum + 0.09));
        }
    for (int i = 0; i < std::min(FVolume->Count(), Bands); ++i) {
        TBrazilAdjustment* band = FVolume->GetAdjustment(i);
        band->SetMinimum(volumeBound(i));
        band->SetCaption(FormatFloat("0", band->Minimum()));
    }
}

void TBrazilMilkPriceYear::ReadStream2(MemoryStream& s) {
    TMilkPriceYear::ReadStream2(s);
    LabelBands();
}

char TBrazilMilkPriceYear::ReadJSON(MemoryStream& s) {
    // The character the base reader ends on is kept for the caller while the bands are relabelled.
    const char end = TMilkPriceYear::ReadJSON(s);
    LabelBands();
    return end;
}

void TBrazilMilkPriceYear::WriteStream(MemoryStream& s) {
    TMilkPriceYear::WriteStream(s);
    FBasePriceNotUsed.WriteStream(s);
    for (TBrazilAdjustmentList* list : {FMonths.get(), FProtein.get(), FFat.get(), FVolume.get()})
        list->WriteStream(s);
}

void TBrazilMilkPriceYear::ReadStream(MemoryStream& s) {
    TMilkPriceYear::ReadStream(s);
    FBasePriceNotUsed.ReadStream(s);
    for (TBrazilAdjustmentList* list : {FMonths.get(), FProtein.get(), FFat.get(), FVolume.get()})
        list->ReadStream(s);
    LabelBands();
}

}  // namespace verdane
