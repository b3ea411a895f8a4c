#pragma once

#include "indicators/ReportModule.h"

#include <string>
#include <vector>

namespace verdane {

class TFarmData;

// The blocks of the monthly farm comparison: one report module each, month by month over the
// root calendar's display range and for every open farm one row under another. Each Build
// clears the module and lays out the whole block from the farms' current results, at origin
// (0, 0): 2 x months + 8 columns (captions spanning 5, the farm's name 3, each month 2) and a
// header row above one row per farm for each of the block's groups. With IsOffset the farms'
// years are aligned, which shifts the month look-ups by whole years.

// Grazing and crop area.
class TDSBlockLand : public TReportModule {
public:
    void Build(TFarmData& data, bool IsOffset);
};

// Cows milking, dry and calving; young stock on and off the farm.
class TDSBlockStockNumbers : public TReportModule {
public:
    void Build(TFarmData& data, bool IsOffset);
};

// Purchases, sales, transfers out, deaths and dry-offs.
class TDSBlockTransactions : public TReportModule {
public:
    void Build(TFarmData& data, bool IsOffset);
};

// Pasture cover at the month's end and net growth.
class TDSBlockPasture : public TReportModule {
public:
    void Build(TFarmData& data, bool IsOffset);
};

// Supplements fed, or on hand with OnHand: one group per supplement name, in the order the
// names first appear (months, then farms, then the plans' supplement order), compared without
// regard to case; each farm's figures are those of its supplement of exactly that name.
class TDSBlockSupp : public TReportModule {
public:
    bool OnHand = false;
    const std::vector<std::string>& Supps() const { return FSupps; }

    void Build(TFarmData& data, bool IsOffset);

private:
    std::vector<std::string> FSupps;
};

// The mean condition score of dry cows and of milkers at the month's end.
class TDSBlockBCS : public TReportModule {
public:
    void Build(TFarmData& data, bool IsOffset);
};

// Milk solids by month, accumulated, and daily per farm hectare.
class TDSBlockMilk : public TReportModule {
public:
    void Build(TFarmData& data, bool IsOffset);
};

}  // namespace verdane
