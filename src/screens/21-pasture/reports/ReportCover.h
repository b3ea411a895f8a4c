#pragma once

#include "screens/21-pasture/reports/Reporter.h"

#include <memory>

namespace verdane {

class TFrameCoverReport;

// The pasture cover report without a window, for the console's "cover4": the cover screen's
// table, plot, legend and smoothing (the interval from "smoothmincov") on the windowless base.
// No smoothing menu, tool bar or miniature view; the foot note has no text and the column header
// no click handler. Its farm unit stays 0. The chosen group is remembered apart from the
// screen's. Owns the screen whose cells it shows.
class TReportCover : public TReporter {
public:
    TReportCover();
    ~TReportCover() override;

    static constexpr const char* PageName = "Pasture Cover";
    static constexpr const char* HelpPage = "coverrep";

    TFrameCoverReport& Cover() const { return *m_cover; }

    void Refresh() override;

private:
    std::unique_ptr<TFrameCoverReport> m_cover;
};

}  // namespace verdane
