#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"

#include <string>

namespace verdane {

// The window program's dialogs of the feed wedge base: the new-mob dialog, the rename box, the
// C-Dax, plate-meter and feed-reader imports and the CSV cover wizard; each form fills its
// answer here and in Holds.
// Registered for the program's lifetime wherever the window libraries are linked.
class QtWedgeBaseDialogs : public WedgeBaseDialogs {
public:
    // `appRoot` roots the feed-reader folder: the product identity's unless given.
    explicit QtWedgeBaseDialogs(std::string appRoot = {});

    bool Holds(TWedgeDialog dialog) const override;
    // "New Mob" with its top-left corner at (left, top) over the active window.
    std::optional<TWedgeNewMobChoice> NewMob(TCalendar& calendar, int left, int top) override;
    // "C-Dax Pasture Meter Import" over the active window.
    TCoverPoint* CDax(TPlan& plan, std::int32_t date) override;
    // "F400 Plate Meter Import" over the active window.
    bool PlateMeter(TPlan& plan, std::int32_t date) override;
    std::unique_ptr<WedgeCSVCoversWizard> CSVCovers(TPlan& plan, std::int32_t date) override;
    // "Feed Reader Import" over the active window.
    bool FeedReader(TPlan& plan) override;
    // A small modal box over the active window: the caption as its title, the prompt above a line
    // prefilled with `value`, OK and Cancel.
    bool InputQuery(const std::string& caption, const std::string& prompt,
                    std::string& value) override;

private:
    std::string m_appRoot;
};

}  // namespace verdane
