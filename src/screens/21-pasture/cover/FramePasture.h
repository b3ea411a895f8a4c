#pragma once

#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/FrameDisplay.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace verdane {

class TFarm;
class TFrameCover2b;
class TFrameCoverEvents;
class TPlan;

// The pasture covers page of a pastoral block or a farm: the cover screen in the upper part and,
// below a splitter, the cover measurements or the potential growth editor at the user's choice
// ("Cover Measurements", "Growth Rate"). With "AlwaysShowPGR" the growth editor takes the top
// half of the upper part and the lower part always shows the measurements. Owns the three
// screens (created with the page, freed by it) and hosts the growth editor. Headless: the widget
// tells it the upper part's height and lays the panels out from the flags here.
class TFramePasture : public TFrameDisplay, public TPastureGrowthHost {
public:
    static constexpr int InitialEventsHeight = 264;

    TFramePasture();
    // Frees the measurement list, the growth editor and the cover screen, in that order.
    ~TFramePasture() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFrameCover2b& FrameCover() const { return *FFrameCover; }
    TFramePastureGrowth2& FrameGrowth() const { return *FFrameGrowth; }
    TFrameCoverEvents& FrameMeasure() const { return *FFrameMeasure; }
    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    bool ShowGrowthRate() const { return FShowGrowthRate; }

    // The setting, written through; a change shows or hides the buttons, returns the lower part
    // to the measurements when switched on, lays out and refreshes.
    bool AlwaysShowPGR() const override { return FAlwaysShowPGR; }
    void SetAlwaysShowPGR(bool value) override;
    void RefreshHost() override { Refresh(); }
    void LayoutHost() override { FrameResize(); }
    void RefreshCoverFrame() override;

    void Refresh() override;
    void RefreshColor() override;
    // Moves the growth editor into pnlGrowth (half of pnlTop) while it is always shown, else
    // back into pnlEvents.
    void FrameResize() override;

    // ---- Panels, as the widget shows them ----
    bool HeaderPanelVisible() const { return m_isHeaderPanelVisible; }
    bool ToolBarVisible() const { return m_isToolBarVisible; }
    bool MeasurementsDown() const { return !FShowGrowthRate; }
    bool GrowthRateDown() const { return FShowGrowthRate; }
    bool MeasureVisible() const { return m_isMeasureVisible; }
    bool GrowthVisible() const { return m_isGrowthVisible; }
    bool EventsVisible() const { return m_isEventsVisible; }
    // The growth editor sits in pnlGrowth (true) or in pnlEvents.
    bool GrowthInTop() const { return m_isGrowthInTop; }
    bool GrowthPanelVisible() const { return m_isGrowthInTop; }
    int GrowthPanelHeight() const { return m_growthPanelHeight; }
    int EventsHeight() const { return m_eventsHeight; }
    // pnlTop's height, as the widget has it.
    void SetTopHeight(int height) { m_topHeight = height; }
    int TopHeight() const { return m_topHeight; }
    TColor ToolBarColor() const;
    // The widget places the panels and screens after each layout.
    std::function<void()> OnLayout;

    // ---- Commands ----
    void btnMeasurementsClick();
    void btnGrowthRateClick();
    // The new height of pnlEvents, saved under "Pasture".
    void Splitter1Moved(int eventsHeight);
    // The cover screen and then the growth editor as new print items while the queue is ready,
    // then the preview.
    void btnPrintClick() override;
    // The cover export, then the growth export, into the same stream.
    void ExportToFile(std::ostream& F, bool DataOnly) override;
    // Both exports into a file written whole or not at all; a failure passes on.
    void ExportPage(const std::string& path);
    // Asks for the file ("Export As...", the caption made safe + ".csv") and exports there.
    void itmExportClick() override;
    // The cover text, a carriage return and the growth text.
    void itmCopyTextClick() override;

private:
    void refreshParts();

    std::unique_ptr<TFrameCover2b> FFrameCover;
    std::unique_ptr<TFramePastureGrowth2> FFrameGrowth;
    std::unique_ptr<TFrameCoverEvents> FFrameMeasure;
    bool FShowGrowthRate = false;
    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    bool FAlwaysShowPGR = false;

    bool m_isHeaderPanelVisible = true;
    bool m_isToolBarVisible = true;
    bool m_isMeasureVisible = true;
    bool m_isGrowthVisible = false;
    bool m_isEventsVisible = true;
    bool m_isGrowthInTop = false;
    int m_growthPanelHeight = 0;
    int m_eventsHeight = InitialEventsHeight;
    int m_topHeight = 0;
};

}  // namespace verdane
