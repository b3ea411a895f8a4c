#pragma once

#include "platform/canvas/Color.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class TPGRLibrary;
class TPGRRegion;
class TPGRSite;
class TPlotFrame;
class TReportCell;

// The growth-rate library dialog, plain half, "Pasture Growth Library": the regions and sites of
// the library file pgr.txt, the picked site's twelve monthly rates from July as a table and a
// line, and its annual total. It only chooses: after OK the caller reads GetPGR and
// SiteNamePlusComment. Owns its library for its lifetime.
class TfrmPGRLibrary {
public:
    static constexpr std::string_view Caption = "Pasture Growth Library";
    static constexpr TColor CommentColor = RGB(255, 255, 176);
    static constexpr TColor LineColor = RGB(84, 176, 79);

    // "pgr.txt" in the installation's data folder.
    static std::string LibraryFileName();

    // The file is read when the dialog is shown.
    explicit TfrmPGRLibrary(std::string fileName = LibraryFileName());
    ~TfrmPGRLibrary();
    TfrmPGRLibrary(const TfrmPGRLibrary&) = delete;
    TfrmPGRLibrary& operator=(const TfrmPGRLibrary&) = delete;

    // True until OK.
    bool Cancelled() const { return FCancelled; }
    // The picked site's rate for month 1 to 12; 0 without a site.
    float GetPGR(int month) const;
    // "Loaded from library site <name>[ (<comment>)]."; empty without a site.
    std::string SiteNamePlusComment() const;

    TPGRLibrary& Library() const { return *FLibrary; }
    TPGRRegion* SelRegion() const { return FSelRegion; }
    TPGRSite* SelSite() const { return FSelSite; }

    // Reads the library and lists its regions, picking the first. A read error is reported
    // through the notify handler and leaves both lists empty.
    void FormShow();
    void ShowModal();

    const std::vector<std::string>& RegionItems() const { return m_regionItems; }
    int RegionIndex() const { return m_regionIndex; }
    const std::vector<std::string>& SiteItems() const { return m_siteItems; }
    int SiteIndex() const { return m_siteIndex; }
    // A click in a list with its entry selected (-1 for none).
    void edtRegionClick(int index);
    void edtSiteClick(int index);
    const std::string& CommentText() const { return m_comment; }
    const std::string& TotalText() const { return m_total; }

    RAdudIvaruv& FairReport1() const { return *m_table; }
    void SetUpPlot(TPlotFrame& plot) const;
    // The frame is painted by its panel; this draws the site's line on it.
    void PlotPanel1Paint(TPlotFrame& plot, Canvas& canvas);

    void btnUseClick();
    void btnCancelClick();

    // The lists, the comment, the total, the table and the plot are to be shown again.
    std::function<void()> OnChange;
    // The window is to close.
    std::function<void()> OnClose;

private:
    void GetColHeader(TReportCell& cell) const;
    void GetData(TReportCell& cell) const;
    void changed();

    std::string m_fileName;
    std::unique_ptr<TPGRLibrary> FLibrary;
    TPGRRegion* FSelRegion = nullptr;
    TPGRSite* FSelSite = nullptr;
    bool FCancelled = true;
    std::vector<std::string> m_regionItems;
    int m_regionIndex = -1;
    std::vector<std::string> m_siteItems;
    int m_siteIndex = -1;
    std::string m_comment;
    std::string m_total;
    std::unique_ptr<RAdudIvaruv> m_table;
};

}  // namespace verdane
