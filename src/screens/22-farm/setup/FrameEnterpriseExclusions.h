#pragma once

#include "Common/ValueLists.h"
#include "shell/FrameProperties.h"

#include <cstdint>
#include <memory>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TEnterprise;
class TReportCell;
class TReportCellEdit;
enum class TExclusionType : std::uint8_t;

// An enterprise's report exclusions: a grid of check boxes, one column per July-to-June season
// of the display range, that exclude a season's conception, birth, weaning or financial figures
// of the enterprise from the reports, with a note that the financial one applies only to the
// enterprise reports. Each tick goes to the enterprise's TEntExclusions by type and season year.
// The enterprise is selected, not owned; the grid is the screen's.
class TFrameEnterpriseExclusions : public TFrameProperties {
public:
    TFrameEnterpriseExclusions();
    ~TFrameEnterpriseExclusions() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TEnterprise* Enterprise() const { return FEnterprise; }
    TCalendar* Cal() const { return FCal; }
    const TIntegerList& Years() const { return FYears; }
    RAdudIvaruv& rptExclusions() const { return *FExclusions; }
    bool IsLocked() const;
    // The exclusion type of a grid row; false for the note row and beyond.
    static bool RowType(int row, TExclusionType& type);

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void DataAfterEdit(TReportCellEdit& cell);

private:
    TEnterprise* FEnterprise = nullptr;
    TCalendar* FCal = nullptr;
    TIntegerList FYears;
    std::unique_ptr<RAdudIvaruv> FExclusions;
};

}  // namespace verdane
