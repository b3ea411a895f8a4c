#pragma once

#include "controls/model/MenuPanel.h"
#include "screens/26-monitoring/MonitorSubPage.h"
#include "shell/FrameDisplay.h"

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TFarm;
class TMob;
class TPlan;

// The page "harrowby" of a farm: three menu panels across its top choose a sub-page of the
// working plan (land, calving numbers, calf tally, farm production) or a kind of mob, one of its
// mobs and a page of that mob; the chosen sub-page fills the area below (pnlPlot). Owns its menu
// panels and the sub-page it shows; the farm, plan and mobs are the model's. The sub-page
// classes are found by name in the view-class registry, so a sub-page whose screen is not linked
// leaves the area empty. Headless: the widget half shows the menus and the sub-page's widget.
class TFrameMonitorDairy : public TFrameDisplay {
public:
    TFrameMonitorDairy();
    ~TFrameMonitorDairy() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The class names of the sub-pages, by the caption that chooses them.
    static std::string SubPageClassName(const std::string& caption);
    // The text of a caption before its first " (".
    static std::string ChosenCaption(const std::string& caption);
    // 0 lactating cows, 1 grazed off, 2 any other mob.
    static int MobKind(const TMob& mob);

    TMenuPanel& MenuPanel1() { return m_menuPanel1; }
    TMenuPanel& MenuPanel2() { return m_menuPanel2; }
    TMenuPanel& MenuPanel3() { return m_menuPanel3; }

    TFarm* Farm() const { return FFarm; }
    TPlan* Plan() const { return FPlan; }
    TMob* SelMob() const { return FSelMob; }
    // The sub-page shown; null when none is.
    TFrameDisplay* FrameDisplay() const { return FFrameDisplay.get(); }
    const std::string& LastView() const { return FLastView; }
    const std::string& LastMob() const { return FLastMob; }
    const std::string& LastMilkersPage() const { return FLastMilkersPage; }
    const std::string& LastNonMilkersPage() const { return FLastNonMilkersPage; }

    void MenuPanel1Select(TMenuPanelItem* Sender);
    void MenuPanel2Select(TMenuPanelItem* Sender);
    void MenuPanel3Select(TMenuPanelItem* Sender);

    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override;
    // The shown sub-page's help page while one is shown.
    std::string HelpPage() const override;

    // ---- pnlPlot ----
    // Aligned to the top with the height when it is below the room under pnlTop, else filling
    // the rest of the page.
    void SetPanelHeight(int AHeight);
    bool PlotFills() const { return m_isPlotFilling; }
    int PlotHeight() const { return m_plotHeight; }
    // The client height of pnlDisplayBack, which the widget half reports.
    void SetBackHeight(int height) { m_backHeight = height; }
    static constexpr int TopHeight = 150;

    // The menus or the sub-page changed (the widget shows them again).
    std::function<void()> OnPagesChanged;
    // The sub-page is about to be freed (the widget frees its widget first).
    std::function<void(TFrameDisplay& subPage)> OnSubPageFreeing;
    // pnlPlot's alignment or height changed.
    std::function<void()> OnPlotChanged;

private:
    void showSubPage(const std::string& className, TUndoObject* object);
    void fillMobs(int kind);
    void fillPages(bool isMilker);
    void freeSubPage();
    void pagesChanged();

    TMenuPanel m_menuPanel1;
    TMenuPanel m_menuPanel2;
    TMenuPanel m_menuPanel3;
    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    TMob* FSelMob = nullptr;
    std::unique_ptr<TFrameDisplay> FFrameDisplay;
    std::string FLastView;
    std::string FLastMob;
    std::string FLastMilkersPage;
    std::string FLastNonMilkersPage;
    bool m_isPlotFilling = true;
    int m_plotHeight = 0;
    int m_backHeight = 0;
};

}  // namespace verdane
