#pragma once

#include "Common/FarmObject.h"
#include "stock/StockTypes.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TBullPrices;
class TCalendar;
class TDairyPrices;
class TDeerPrices;
class TOldSchedules;
class TOldStorePrices;
class TPrimePrices;
class TSheepPrices;
class TStockPriceClass;

// The stock prices of a price set: five price groups built complete with their NZD data. Only the
// dairy group prices stock, and only it is written to JSON. Children: Name 0, Bull 1, Dairy 2,
// Deer 3, Prime 4, Sheep 5.
class TStockPrices : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TStockPrices(TUndoObject* parent);
    ~TStockPrices() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBullPrices& Bull() const { return *FBull; }
    TDairyPrices& Dairy() const { return *FDairy; }
    TDeerPrices& Deer() const { return *FDeer; }
    TPrimePrices& Prime() const { return *FPrime; }
    TSheepPrices& Sheep() const { return *FSheep; }
    TCalendar* PriceCal() const;

    // Dairy stock under 6 months is the bobby calf; other dairy stock by the dairy group; beef,
    // sheep and deer stock have no class.
    TStockPriceClass* FindClass(TSexType sx, float age, int ac, bool Works) const;
    // Scales the dairy and prime groups.
    void Scale(float Proportion);

    // The old works schedules and store prices of a file before 6208 become the prime group's
    // indicator, relativities and increments; the other groups keep their built-in data.
    void ConvertFromOldPrices(const TOldSchedules& AOldWorks, const TOldStorePrices& AOldStore);

    // Legacy body: bull, deer, prime, sheep, dairy. Before 6354 the file holds no dairy group:
    // it is made long-term only from the prime group and converted to the seasonal format;
    // before 6508 its indicators are stabilised. After a read the dairy indicator class's
    // relativities are reset and the other four groups' classes cleared.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TBullPrices> FBull;
    std::unique_ptr<TDairyPrices> FDairy;
    std::unique_ptr<TDeerPrices> FDeer;
    std::unique_ptr<TPrimePrices> FPrime;
    std::unique_ptr<TSheepPrices> FSheep;
};

}  // namespace verdane
