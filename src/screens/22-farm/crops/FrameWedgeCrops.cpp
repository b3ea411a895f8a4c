/*
 * Registers a wedge page under its display class and sets up its title, sub-frame class, captions
 * and starting block. Each refresh lets the base class refresh first and then fills the block list
 * again.
 */
#include "screens/22-farm/crops/FrameWedgeCrops.h"

#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/22-farm/crops/FrameCrops.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameWedgeCrops::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeCrops>("TFrameWedgeCrops", TFrameWedgeBase::Class(),
                                                      {"Crops", "wedgecrop", 384});
}

TFrameWedgeCrops::TFrameWedgeCrops() {
    // Class() gives the same page name, help page and number, so a change here has to be made
    // there too.
    Title().SetPageName("Crops");
    Title().SetHelpPage("wedgecrop");
    Title().UID = 384;
    FSubFrameClass = &TFrameCrops1::Class();
    FSubCaption = "Crop";
    FImageIndex = 13;
    MenuPanel1().SetPopupMenu(nullptr);
    setHeaderCaption1("Blocks");
    SetSubObject(WedgeLastSelected().Block);
}

void TFrameWedgeCrops::Refresh() {
    TFrameWedgeBase::Refresh();
    FillBlockList();
}

}  // namespace verdane
