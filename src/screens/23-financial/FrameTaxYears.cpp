/*
 * Shows a farm's tax years as a list and numbers each new one from those already there. GetList()
 * finds the list from the selection, AddItem() lets the base create the year and then names it,
 * and Refresh() adds a currency warning after the base has refreshed.
 */
#include "screens/23-financial/FrameTaxYears.h"

#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "screens/23-financial/FrameTaxYear.h"
#include "shell/FrameClassRegistry.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameTaxYears::Class() {
    return DeclareFrameDisplayClass<TFrameTaxYears>("TFrameTaxYears", TFrameList::Class(),
                                                    {"Tax Values", {}, 368});
}

namespace {

constexpr int TaxYearImage = 8;

}  // namespace

TFrameTaxYears::TFrameTaxYears() {
    FSubFrameClass = &TFrameTaxYear::Class();
    FSubCaption = "Tax Year";
    FImageIndex = TaxYearImage;
    FFinancial = true;
    HideTabs = true;
}

TFrameTaxYears::~TFrameTaxYears() = default;

TStoreList* TFrameTaxYears::GetList() {
    // With no selection, or no TFarm found from it, the result is null, and AddItem() stops on
    // that null.
    TFarm* farm = SelObject() ? SelObject()->GetAncestor<TFarm>() : nullptr;
    return farm ? &farm->TaxYears() : nullptr;
}

void TFrameTaxYears::AddItem() {
    auto* list = dynamic_cast<TTaxYearList*>(GetList());
    if (!list || Locked()) return;
    TFrameList::AddItem();
    auto* added = dynamic_cast<TTaxYear*>(FSubObject);
    if (!added) return;
    const TTaxYear* recent = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        const TTaxYear* year = list->GetYear(i);
        // The added year is left out of the search so that its own number cannot count. With 2021
        // and 2023 present, recent ends as 2023 and the new year is named 2024.
        if (year != added && (!recent || year->Year() > recent->Year())) recent = year;
    }
    std::int32_t number = 0;
    if (recent) {
        number = recent->Year() + 1;
    } else {
        int year = 0, month = 0, day = 0;
        DecodeDate(Now(), year, month, day);
        number = year;
    }
    added->SetName(std::to_string(number));
    EnableButtons();
}

void TFrameTaxYears::Refresh() {
    TFrameList::Refresh();
    if (Farm()) Warn(Farm()->Exchange().Warning());
}

}  // namespace verdane
