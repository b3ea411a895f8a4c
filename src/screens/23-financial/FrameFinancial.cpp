/*
 * Builds a container of four pages, added as tabs when the frame is constructed; what a page shows
 * is left to that page.
 */
#include "screens/23-financial/FrameFinancial.h"

#include "screens/23-financial/FrameCapValue.h"
#include "screens/23-financial/FrameCashFlow2.h"
#include "screens/23-financial/FrameGrossMargin.h"
#include "screens/23-financial/FrameProfitLoss.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

// No activity code of its own: each tab counts its page's.
const TFrameDisplayClass& TFrameFinancial::Class() {
    return DeclareFrameDisplayClass<TFrameFinancial>("TFrameFinancial", TFrameContainer::Class(),
                                                     {"Financial", "financial", 0});
}

TFrameFinancial::TFrameFinancial() {
    // Only this tab is given its caption here; the other three calls pass a display class alone.
    AddFrame(TFrameProfitLoss::Class(), "Profit & Loss");
    AddFrame(TFrameCashFlow2::Class());
    AddFrame(TFrameCapValue::Class());
    AddFrame(TFrameGrossMargin::Class());
}

}  // namespace verdane
