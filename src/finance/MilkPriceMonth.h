#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;
class TMilkPriceYear;

// One payment month of a monthly-priced season: the milk-solids price and the composition that
// splits it into fat and protein prices, or a value-add payment. Owned by a month list of the
// season. Month and NextYear are not stored: the season sets them from the record's position.
// The two kinds' records are identical; this is their shared body.
class TMilkPriceMonth : public TFarmObject {
public:
    explicit TMilkPriceMonth(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Solids() const { return FSolids.Value(); }
    void SetSolids(float price) { FSolids.SetValue(price); }
    // Kg of milk solids per 100 litres of standard milk.
    float SolidsPct() const { return FSolidsPct.Value(); }
    void SetSolidsPct(float pct) { FSolidsPct.SetValue(pct); }
    // Kg protein per kg fat.
    float CCR() const { return FCCR.Value(); }
    void SetCCR(float ratio) { FCCR.SetValue(ratio); }
    // Dollars per share.
    float Dividend() const { return FDividend.Value(); }
    void SetDividend(float dividend) { FDividend.SetValue(dividend); }
    float FatNotUsed() const { return FFatNotUsed.Value(); }
    float ProteinNotUsed() const { return FProteinNotUsed.Value(); }

    std::int32_t Month() const { return FMonth; }
    void SetMonth(std::int32_t month) { FMonth = month; }
    bool NextYear() const { return FNextYear; }
    void SetNextYear(bool nextYear) { FNextYear = nextYear; }

    // The season that owns the record's list; nullptr outside one.
    TMilkPriceYear* Season() const;
    // The season's year (or Year1), plus 1 in the next year; 0 outside a season.
    std::int32_t Year() const;
    std::int32_t Year1() const;
    std::int32_t MonthCode1() const { return Year1() * 100 + FMonth; }
    // "Jun 14"; "Jun" for a year of 0 or less; empty for a record whose month is not set.
    std::string Caption() const override;
    // Fat and protein prices that pay Solids per kg of fat plus protein at this CCR, the fat
    // price being the season's VCR (0 read as 0.36) times the protein price. Single precision.
    float Fat() const;
    float Pro() const;
    // Standard litres of that much milk solids; 0 while SolidsPct is not above 0.
    float ExpectedVolume(float solids) const;
    // The farm's dairy company shares times Dividend; 0 outside a farm.
    float DividendTot() const;
    void Clear();

    // The retired values are written as 0 in every form.
    void WriteStream2(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;
    // No name: the two retired values, Solids, then SolidsPct (from 6327), CCR (from 6328) and
    // Dividend (from 6383).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    float vcr() const;
    void zeroRetired();

    TUndoSingle FFatNotUsed;
    TUndoSingle FProteinNotUsed;
    TFarmCashSingle FSolids;
    TUndoSingle FSolidsPct;
    TUndoSingle FCCR;
    TFarmCashSingle FDividend;
    std::int32_t FMonth = 0;
    bool FNextYear = false;
};

// A month record of a Fonterra-style season.
class TFonterraMilkPriceMonth : public TMilkPriceMonth {
public:
    static const ClassInfo& Info;
    using TMilkPriceMonth::TMilkPriceMonth;
};

// A month record of an Open Country season.
class TOpenCountryMilkPriceMonth : public TMilkPriceMonth {
public:
    static const ClassInfo& Info;
    using TMilkPriceMonth::TMilkPriceMonth;
};

}  // namespace verdane
