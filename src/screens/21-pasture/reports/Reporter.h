#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TFrameTitle;
class TPanelButton;
class TPlotFrame;
class TStoreObject;
class TUndoObject;
class TVerdanePalette;

// A report with a table and a plot but no window, for the console: it makes and owns its grid,
// plot, page title and the table and plot buttons before anything reads them. The reported
// object is not owned.
class TReporter {
public:
    TReporter();
    virtual ~TReporter();
    TReporter(const TReporter&) = delete;
    TReporter& operator=(const TReporter&) = delete;

    RAdudIvaruv& FairReport() const { return *m_fairReport; }
    TPlotFrame& Plot() const { return *FPlot; }
    TFrameTitle& Title() const { return *FTitle; }
    TPanelButton& btnTable() const { return *m_btnTable; }
    TPanelButton& btnPlot() const { return *m_btnPlot; }

    TUndoObject* SelObject() const { return FSelObject; }
    TStoreObject* StoreObject() const;
    // Selects the object and refreshes.
    void SetSelObject(TUndoObject* value);
    int SelUnit() const { return FSelUnit; }

    bool FHideTabs = false;
    float FAspectRatio = 1.618f;
    std::string Caption;
    bool Faded = false;
    bool FTenDaily = false;
    TColor Color = clWhite;
    bool FUnitAware = false;
    float FPrintPlotScaler = 1.0f;
    std::int32_t FMonthHeaderCol = 0;
    bool FVertical = true;

    // The grid's groups and their captions.
    int GroupCount() const;
    std::string GroupCaption(int group) const;
    // Shows the group and presses its button ("Plot" 0, "Table" 1).
    void GoToTab(int group);
    // The group of the pressed button.
    void SubButtonClick();

    // The exported groups' comma lines.
    void GetCSV1(std::vector<std::string>& ACSV);
    // The title, the exported groups and a footer of the page count, as comma lines.
    void ExportToFile(std::ostream& F, bool DataOnly);

    virtual void Refresh();
    virtual void RefreshColor();
    virtual void RefreshScale();

protected:
    // The selected object's farm unit; nothing but a derived report sets it.
    std::int32_t FSelUnit = 0;

private:
    std::unique_ptr<RAdudIvaruv> m_fairReport;
    std::unique_ptr<TPlotFrame> FPlot;
    std::unique_ptr<TFrameTitle> FTitle;
    std::unique_ptr<TPanelButton> m_btnTable;
    std::unique_ptr<TPanelButton> m_btnPlot;
    std::unique_ptr<TVerdanePalette> FPalette;
    TUndoObject* FSelObject = nullptr;
};

}  // namespace verdane
