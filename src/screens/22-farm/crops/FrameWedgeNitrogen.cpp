/*
 * Registers a wedge page under its display class and sets up its title, sub-frame class, captions
 * and starting block. Each refresh lets the base class refresh first and then fills the block list
 * again.
 */
#include "screens/22-farm/crops/FrameWedgeNitrogen.h"

#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/22-farm/crops/FrameNitrogen.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameWedgeNitrogen::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeNitrogen>(
        "TFrameWedgeNitrogen", TFrameWedgeBase::Class(), {"Nitrogen", "wedgenitrogen", 391});
}

TFrameWedgeNitrogen::TFrameWedgeNitrogen() {
    // Class() gives the same page name, help page and number, so a change here has to be made
    // there too.
    Title().SetPageName("Nitrogen");
    Title().SetHelpPage("wedgenitrogen");
    Title().UID = 391;
    FSubFrameClass = &TFrameNitrogen1::Class();
    FSubCaption = "Nitrogen";
    FImageIndex = 13;
    MenuPanel1().SetPopupMenu(nullptr);
    setHeaderCaption1("Blocks");
    SetSubObject(WedgeLastSelected().Block);
}

void TFrameWedgeNitrogen::Refresh() {
    TFrameWedgeBase::Refresh();
    FillBlockList();
}

}  // namespace verdane
