#include "screens/24-production/FrameMonthlyReports.h"

#include "farm/Farm.h"
#include "farm/Plan.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "screens/24-production/FrameMonthlyReport.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameMonthlyReports::Class() {
    return DeclareFrameDisplayClass<TFrameMonthlyReports>(
        "TFrameMonthlyReports", TFrameList::Class(), {"Monthly Management Report", "monthly", 306});
}

const TFrameDisplayClass& TFrameMonthlyReports1::Class() {
    return DeclareFrameDisplayClass<TFrameMonthlyReports1>(
        "TFrameMonthlyReports1", TFrameMonthlyReports::Class(),
        {"Monthly Management Report", "monthly", 307});
}

namespace {

constexpr int MonthlyReportsImage = 17;
constexpr TColor MonthlyReportsNewColor = 0x00FFFFFF;

}  // namespace

TFrameMonthlyReports::TFrameMonthlyReports() {
    FSubFrameClass = &TFrameMonthlyReport::Class();
    FSubCaption = "Report";
    FImageIndex = MonthlyReportsImage;
    HideTabs = true;
}

TFrameMonthlyReports::~TFrameMonthlyReports() = default;

TFrameMonthlyReports1::TFrameMonthlyReports1() {
    FSubFrameClass = &TFrameMonthlyReport1::Class();
}

TStoreList* TFrameMonthlyReports::GetList() {
    m_data = nullptr;
    TUndoObject* const selected = SelObject();
    if (selected == nullptr) return nullptr;
    TPlan* plan = nullptr;
    if (selected->Code() == 'F') {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) plan = farm->Plan();
    } else if (selected->Code() == 'P') {
        plan = dynamic_cast<TPlan*>(selected);
    }
    if (plan == nullptr) return nullptr;
    m_data = &plan->MonthlyReports();
    return &m_data->Reports();
}

void TFrameMonthlyReports::FillMenu() {
    FMenu.clear();
    if (m_data != nullptr && FList != nullptr) {
        TListMenuEntry current;
        current.Caption = "Create New Report";
        current.Item = &m_data->Current();
        current.ImageIndex = FImageIndex;
        current.Color = MonthlyReportsNewColor;
        current.Bold = true;
        current.Selected = true;
        FMenu.push_back(current);

        TListMenuEntry heading;
        heading.Caption = "Archived Reports";
        heading.Style = TMenuItemStyle::isFlushHeader;
        FMenu.push_back(heading);

        for (int i = 0; i < FList->Count(); ++i) {
            TListMenuEntry entry = MenuEntryFor(*FList->GetStoreItem(i));
            entry.ImageIndex = FImageIndex + 1;
            entry.Selected = false;
            entry.Bold = false;
            FMenu.push_back(std::move(entry));
        }
    }
    MenuFilled();
    // Selecting the first entry shows the current report at every fill.
    if (!FMenu.empty()) SelectItem(FMenu.front());
}

void TFrameMonthlyReports::SelectItem(const TListMenuEntry& Item) {
    TFrameList::SelectItem(Item);
    for (TListMenuEntry& entry : FMenu)
        if (entry.Style == TMenuItemStyle::isNormal) entry.Selected = entry.Item == FSubObject;
    if (auto* report = dynamic_cast<TFrameMonthlyReport*>(SubFrame())) report->ShowPage();
}

}  // namespace verdane
