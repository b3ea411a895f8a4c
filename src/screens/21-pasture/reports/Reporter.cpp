/*
 * Keeps a report's grid, plot, title and buttons together without a window. The two buttons hold
 * the choice of group: GoToTab sets them and SubButtonClick turns their state into the grid's
 * selected group. Selecting an object runs the virtual Refresh, so a derived report brings its own
 * content up to date at the same time.
 */
#include "screens/21-pasture/reports/Reporter.h"

#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "plot/PlotFrame.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <ostream>

namespace verdane {

TReporter::TReporter()
    : m_fairReport(std::make_unique<RAdudIvaruv>()),
      FPlot(std::make_unique<TPlotFrame>()),
      FTitle(std::make_unique<TFrameTitle>()),
      m_btnTable(std::make_unique<TPanelButton>()),
      m_btnPlot(std::make_unique<TPanelButton>()),
      FPalette(std::make_unique<TVerdanePalette>()) {
    m_fairReport->ReadOnly = true;
    m_btnPlot->SetCaption("Plot");
    m_btnTable->SetCaption("Table");
    m_btnPlot->SetDown(true);
    FPlot->SetAspectRatio(FAspectRatio);
}

TReporter::~TReporter() = default;

TStoreObject* TReporter::StoreObject() const {
    // Gives null both when nothing is selected and when the object is of another type; Refresh
    // then shows an empty name.
    return dynamic_cast<TStoreObject*>(FSelObject);
}

void TReporter::SetSelObject(TUndoObject* value) {
    // Only the pointer is kept, so the object must stay alive while it is selected.
    FSelObject = value;
    Refresh();
}

int TReporter::GroupCount() const {
    return m_fairReport->GroupCount();
}

std::string TReporter::GroupCaption(int group) const {
    if (group < 0 || group >= GroupCount()) return {};
    return m_fairReport->GetGroups(group).Caption;
}

void TReporter::GoToTab(int group) {
    if (GroupCount() == 0) return;
    // Out-of-range groups move to the nearest one: with 2 groups, -1 becomes 0 and 5 becomes 1.
    group = std::clamp(group, 0, GroupCount() - 1);
    m_btnPlot->SetDown(group == 0);
    m_btnTable->SetDown(group != 0);
    SubButtonClick();
}

void TReporter::SubButtonClick() {
    if (GroupCount() == 0) return;
    // With a single group the minimum is 0, so a pressed table button still selects an existing
    // group.
    m_fairReport->SetSelGroup(m_btnTable->Down() ? std::min(1, GroupCount() - 1) : 0);
}

void TReporter::GetCSV1(std::vector<std::string>& ACSV) {
    m_fairReport->GetCSV1(ACSV);
}

void TReporter::ExportToFile(std::ostream& F, bool DataOnly) {
    m_fairReport->ExportToFile(F, FTitle->DisplayCaption(), DataOnly,
                               DataOnly ? std::string() : "Page 1 of 1");
}

void TReporter::Refresh() {
    FTitle->SetObjectName(StoreObject() ? StoreObject()->Name() : std::string());
    RefreshColor();
    m_fairReport->Invalidate();
}

void TReporter::RefreshColor() {
    Color = FPalette->Background.Face();
}

void TReporter::RefreshScale() {
    m_fairReport->Invalidate();
}

}  // namespace verdane
