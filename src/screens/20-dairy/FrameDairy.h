#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "shell/FrameDisplay.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace verdane {

class TDairy;
class TFrameCover2;
class TFrameDairyIntake;
class TFrameDairyProd;
class TPlan;

// The performance page of a dairy mob: its feeding, its production and its plan's pasture cover
// stacked from top to bottom over one month axis, with one milking-state filter, one fade, one
// print and one export. Owns the three parts (created with the page, freed by it) and hooks
// itself into them as their host: their "Show" switches lay the page out again, a state picked
// on a part's bar becomes the page's, and a month header click on one part refreshes the other
// two. Headless: the widget tells it the size of its display area and places the part widgets
// at the rectangles the layout gives.
class TFrameDairy : public TFrameDisplay {
public:
    TFrameDairy();
    // Writes the state back as the last one chosen, then frees cover, production and feeding.
    ~TFrameDairy() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFrameDairyIntake& FrameIntake() const { return *FFrameIntake1; }
    TFrameDairyProd& FrameProd() const { return *FFrameProd1; }
    TFrameCover2& FrameCover() const { return *FFrameCover1; }
    TDairy* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }

    TDairyState LactState() const { return FLactState; }
    // A new state goes to the feeding and production parts and the page refreshes; the same
    // state again does nothing.
    void SetLactState(TDairyState value);

    void Refresh() override;
    void RefreshColor() override;
    void RefreshScale() override;
    void SetFaded(bool value) override;

    // ---- Layout ----
    // The client size of the page's display area, as the widget has it.
    void SetDisplaySize(int width, int height);
    // Places the parts one under the other: the room left by the tables and headers is shared
    // equally by the shown plots (integer division), and the cover part takes what remains.
    // Where the tables and headers need more than the display area, the plots get nothing and
    // the page is taller than the area (PageHeight), to be scrolled.
    void FrameResize() override;
    // The height the parts take: the display area's, or more where their tables need it.
    int PageHeight() const { return m_pageHeight; }
    // The tables' and headers' heights have changed since the last FrameResize (the grids
    // measure their tables as they paint).
    bool LayoutStale() const;
    const TRect& IntakeBounds() const { return m_intakeBounds; }
    const TRect& ProdBounds() const { return m_prodBounds; }
    const TRect& CoverBounds() const { return m_coverBounds; }
    // The production part sits in the display area from the first refresh on.
    bool ProdPlaced() const { return m_isProdPlaced; }
    // The page's own header shows until the first refresh; then the parts show theirs.
    bool HeaderPanelVisible() const { return m_isHeaderPanelVisible; }
    // The header and table heights of the cover part as the layout counts them: its header,
    // tool bars, warnings and the gap above its grid, as the report widget stacks them.
    int CoverHeaderHeight() const;
    int CoverTableHeight() const;

    // ---- Outputs ----
    // Feeding, production and cover, in that order.
    void AddToPrintQueue(bool ANewItem) override;
    // Feeding, production and cover, each through its own export, into the same stream.
    void ExportToFile(std::ostream& F, bool DataOnly) override;
    // The page into a file, written whole or not at all; a failure passes on.
    void ExportPage(const std::string& path);
    // Asks for the file ("Export As...", the mob's name + ".csv") and exports the page there;
    // nothing when the dialog is cancelled.
    void itmExportClick() override;
    // The sub-menus "Feed Offered", "Production", "Cover" of the print menu's "Export to CSV",
    // "Copy Text to Clipboard" and "Copy Image to Clipboard".
    PopupMenuModel& mnuExportPart() { return m_mnuExportPart; }
    PopupMenuModel& mnuCopyTextPart() { return m_mnuCopyTextPart; }
    PopupMenuModel& mnuCopyImagePart() { return m_mnuCopyImagePart; }

    // The widget places the part widgets after each layout.
    std::function<void()> OnLayout;

private:
    void hookParts();
    void refreshParts();
    // The tables' and headers' heights as the layout counts them.
    int fixedHeight() const;
    void fillPartMenu(PopupMenuModel& menu, void (TFrameDisplay::*command)());

    std::unique_ptr<TFrameDairyIntake> FFrameIntake1;
    std::unique_ptr<TFrameDairyProd> FFrameProd1;
    std::unique_ptr<TFrameCover2> FFrameCover1;
    bool FCreating = true;
    TDairyState FLactState = TDairyState::dsAll;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;

    int m_displayWidth = 0;
    int m_displayHeight = 0;
    int m_pageHeight = 0;
    int m_laidOutFixed = -1;
    TRect m_intakeBounds;
    TRect m_prodBounds;
    TRect m_coverBounds;
    bool m_isProdPlaced = false;
    bool m_isHeaderPanelVisible = true;
    PopupMenuModel m_mnuExportPart;
    PopupMenuModel m_mnuCopyTextPart;
    PopupMenuModel m_mnuCopyImagePart;
};

}  // namespace verdane
