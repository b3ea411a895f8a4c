// The fixed-order form of a feed: every version gate of the reader, and the writer's current
// layout.
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

namespace {

// The mean daily price over the display year, summed in double: the float sum drifts, so a
// price read from this form and written again would not give the same bytes.
float fixedOrderCashPrice(const TDailySingle& prices, const TMonthRange& display) {
    const std::int32_t day1 = display.StartDateInt();
    const std::int32_t day2 = display.EndDateInt();
    if (day2 < day1) return 0.0f;
    double sum = 0.0;
    for (std::int32_t day = day1; day <= day2; ++day) sum += prices.GetValueAt(day);
    return static_cast<float>(sum / static_cast<double>(day2 - day1 + 1));
}

}  // namespace

void TFeed::WriteStream(MemoryStream& s) {
    s.WriteInt32(0);
    TFarmObject::WriteStream(s);
    {
        const SuppressGuard quiet(*this);
        MD.SetValue(FME2.Mean());
        FUtilisationOld.CopyFromAnnual(FUtil2);
        // The daily prices have no fixed-order form; their mean goes in the old price, which the
        // reader turns back into prices.
        if (Farm()) FCashPriceOld.SetValue(fixedOrderCashPrice(FCashPrices, *Cal()->Display()));
    }
    FUnitName.WriteStream(s);
    FUnitSize.WriteStream(s);
    FDM.WriteStream(s);
    MD.WriteStream(s);
    FCostUnit.WriteStream(s);
    FCostHa.WriteStream(s);
    FDefYield.WriteStream(s);
    FCashPriceOld.WriteStream(s);
    FFeedClass.WriteStream(s);
    FSystem.WriteStream(s);
    FOnHandAtStart.WriteStream(s);
    FSellSurplus.WriteStream(s);
    FDigestibility.WriteStream(s);
    FNDF.WriteStream(s);
    FUtilisationOld.WriteStream(s);
    FHasResidual.WriteStream(s);
    FResidual.WriteStream(s);
    FCanBuyNotUsed.WriteStream(s);
    FAutoBuy.WriteStream(s);
    FFeedDelay.WriteStream(s);
    FPostHarvest.WriteStream(s);
    FColor.WriteStream(s);
}

void TFeed::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    // The legacy form holds no identity.
    FLifetimeID.Clear();
    if (v > 6302) s.ReadInt32();
    TFarmObject::ReadStream(s);
    FUnitName.ReadStream(s);
    FUnitSize.ReadStream(s);
    FDM.ReadStream(s);
    MD.ReadStream(s);
    FCostUnit.ReadStream(s);
    FCostHa.ReadStream(s);
    FDefYield.ReadStream(s);
    FCashPriceOld.ReadStream(s);
    FFeedClass.ReadStream(s);
    FSystem.ReadStream(s);
    FSystem.SetValue(false);

    // Old cash crops were grazed crops; harvested crops became grazed ones at 6351.
    if (v < 5570 && FFeedClass.Value() == 1) FFeedClass.SetValue(2);
    if (v < 6351 && FFeedClass.Value() == 2) FFeedClass.SetValue(4);

    if (v > 5577) {
        FOnHandAtStart.ReadStream(s);
        FSellSurplus.ReadStream(s);
    }
    if (v > 6314) {
        FDigestibility.ReadStream(s);
        FNDF.ReadStream(s);
    } else {
        FDigestibility.SetValue(85.0f);
        FNDF.SetValue(40.0f);
    }
    if (v > 6395)
        FUtilisationOld.ReadStream(s);
    else if (v > 6324)
        FUtilisationOld.ReadAsSingle(s);
    else
        FUtilisationOld.SetMean(100.0f);
    if (v > 6333) {
        FHasResidual.ReadStream(s);
        FResidual.ReadStream(s);
    } else {
        FHasResidual.SetValue(false);
        FResidual.SetValue(500.0f);
    }
    if (v > 6338) {
        FCanBuyNotUsed.ReadStream(s);
        FAutoBuy.ReadStream(s);
        FFeedDelay.ReadStream(s);
    } else {
        FCanBuyNotUsed.SetValue(true);
        FAutoBuy.SetValue(true);
        FFeedDelay.SetValue(0);
    }
    if (v > 6341)
        FPostHarvest.ReadStream(s);
    else
        FPostHarvest.SetValue(FFeedClass.Value() <= 1);
    if (v > 6369) FColor.ReadStream(s);

    if (FeedClass() == TFeedClass::fcCashCrop) FUtilisationOld.SetMean(100.0f);
    FME2.SetMean(MD.Value());
    FUtilisationOld.CopyToAnnual(FUtil2);
    if (Farm() && !FCashPrices.Any()) SetCashPriceAvg(FCashPriceOld.Value());
    FImage.Touch();
}

}  // namespace verdane
