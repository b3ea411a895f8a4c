#pragma once

#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TCapValData;
class TFarmContext;

// The page "capital value" of an enterprise or species group: per mob the number, live weight
// and value per head, per kilogram and in total at the start and end of the display range, and
// the change, with a total line. Owns its rows; the context is the farm's. Edits nothing.
class TFrameCapValue1 : public TFrameReport {
public:
    TFrameCapValue1();
    ~TFrameCapValue1() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The cell callbacks of the column-header, data and total bands.
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);

    TCapValData& Data() const { return *FData; }
    const std::string& WideStr() const { return FWideStr; }
    std::int32_t MaxRow() const { return FMaxRow; }

private:
    std::string currencySign() const;
    void groupLines(TReportCell& Cell) const;

    std::string FWideStr;
    std::int32_t FMaxRow = 0;
    std::int32_t FMaxCol = 11;
    std::unique_ptr<TCapValData> FData;
    TFarmContext* FContext = nullptr;
};

}  // namespace verdane
