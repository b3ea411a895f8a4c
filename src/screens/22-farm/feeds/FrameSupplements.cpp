/*
 * Declares the supplements page as a container and gives it four tabs, each named by the class
 * descriptor of its frame.
 */
#include "screens/22-farm/feeds/FrameSupplements.h"

#include "screens/22-farm/feeds/FrameSuppFeeding.h"
#include "screens/22-farm/feeds/FrameSuppFinancial.h"
#include "screens/22-farm/feeds/FrameSuppInventories.h"
#include "screens/22-farm/feeds/FrameSuppRec.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

// No activity code of its own: each tab counts its page's.
const TFrameDisplayClass& TFrameSupplements::Class() {
    return DeclareFrameDisplayClass<TFrameSupplements>(
        "TFrameSupplements", TFrameContainer::Class(), {"Supplements", "supplements", 0});
}

TFrameSupplements::TFrameSupplements() {
    // Inventory is added first and Financial last, the order in which the tabs are meant to stand.
    AddFrame(TFrameSuppInventories::Class(), "Inventory");
    AddFrame(TFrameSuppFeeding::Class(), "Feeding");
    AddFrame(TFrameSuppRec::Class(), "Summary");
    AddFrame(TFrameSuppFinancial::Class(), "Financial");
}

}  // namespace verdane
