#pragma once

#include "controls/model/MenuPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class TFarmData;
class TPastureLibrary;
class TPastureSite;
class TPGRegion;
class TPlotFrame;
class TReportCell;

// The pasture growth library window, plain half: the root's library regions and the cloud farms'
// histories on the left, the picked region's sites in the middle and the picked site as a
// twelve-month table and plot on the right. In library mode ("Pasture Growth Library") the user
// applies one site; in report mode ("Pasture Growth History") copies of the picked sites go into
// the current farm's pasture curves. The window keeps no data of its own: selections, marks and
// loaded regions live in the library, so they last to the next opening. The library is not
// owned.
class TfrmPastureGrowthLibrary {
public:
    using TNotifyEvent = std::function<void(TfrmPastureGrowthLibrary& sender)>;

    static constexpr std::string_view LibraryCaption = "Pasture Growth Library";
    static constexpr std::string_view ReportCaption = "Pasture Growth History";
    static constexpr std::string_view HelpText =
        "Use Ctrl + Click to select multiple files at once";
    static constexpr std::string_view ClickToLoad = "Click to Load";
    static constexpr TColor MenuColor = RGB(213, 224, 224);
    static constexpr TColor LineColor = RGB(84, 176, 79);

    // The library of the root of open farms, whose current farm receives added curves.
    explicit TfrmPastureGrowthLibrary(TFarmData& root);
    ~TfrmPastureGrowthLibrary();
    TfrmPastureGrowthLibrary(const TfrmPastureGrowthLibrary&) = delete;
    TfrmPastureGrowthLibrary& operator=(const TfrmPastureGrowthLibrary&) = delete;

    bool IsReport = false;
    // 0 New Zealand, 1 Australia, 2 United Kingdom.
    int Country = 0;
    // After "Apply".
    TNotifyEvent OnApply;
    // After "Add to Report" and "Remove All".
    TNotifyEvent OnRefresh;

    TColor ListColor() const { return m_listColor; }
    TColor HeaderColor() const { return m_headerColor; }
    TPastureLibrary& Library() const { return *FLibrary; }

    // Loads the regions of the mode, lists them and sets the buttons for the mode.
    void FormShow();
    void ShowModal();

    const std::string& Caption() const { return m_caption; }
    TMenuPanel& MenuPanel1() { return m_regions; }
    TMenuPanel& MenuPanel2() { return m_sites; }
    void MenuPanel1Select(TMenuPanelItem& item);
    void MenuPanel2Select();

    // The site header, note line, plot and table show only with a picked site.
    bool SiteVisible() const { return m_siteVisible; }
    const std::string& SiteHeader() const { return m_siteHeader; }
    const std::string& lblNote() const { return m_note; }
    const std::string& lblTDM() const { return m_tdm; }
    bool HelpVisible() const { return IsReport; }

    bool AddVisible() const { return IsReport; }
    bool AddEnabled() const { return m_addEnabled; }
    const std::string& AddCaption() const { return m_addCaption; }
    bool ApplyVisible() const { return !IsReport; }
    bool ApplyEnabled() const { return m_applyEnabled; }
    bool RemoveAllEnabled() const { return m_removeAllEnabled; }

    void btnAddClick();
    void btnApplyClick();
    void btnRemoveAllClick();
    void btnCancelClick();

    RAdudIvaruv& FairReport1() const { return *m_table; }
    void SetUpPlot(TPlotFrame& plot) const;
    // The frame is painted by its panel; this draws the site on it.
    void PlotPanel1Paint(TPlotFrame& plot, Canvas& canvas);

    // The lists, labels, buttons, table and plot are to be shown again.
    std::function<void()> OnChange;
    // The window is to close.
    std::function<void()> OnClose;

private:
    void buildRegionList();
    void buildSiteList(TPGRegion& region);
    void UpdateButtons();
    void GetColHeader(TReportCell& cell) const;
    void GetData(TReportCell& cell) const;
    TPastureSite* selectedSite() const;
    void changed();
    void close();

    TFarmData& m_root;
    TPastureLibrary* FLibrary;
    TColor m_listColor;
    TColor m_headerColor;
    TMenuPanel m_regions;
    TMenuPanel m_sites;
    TMenuPanelItem* m_clickToLoad = nullptr;
    std::string m_caption{LibraryCaption};
    bool m_siteVisible = false;
    std::string m_siteHeader;
    std::string m_note;
    std::string m_tdm;
    bool m_addEnabled = false;
    std::string m_addCaption = "Add to Report";
    bool m_applyEnabled = false;
    bool m_removeAllEnabled = false;
    std::unique_ptr<RAdudIvaruv> m_table;
};

}  // namespace verdane
