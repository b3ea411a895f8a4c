#pragma once

#include "Common/FarmObject.h"
#include "finance/MilkPriceType.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TMilkContract;
class TMilkPriceYear;

// The price seasons of a milk contract; owns them. Its item class is fixed when it is made: the
// season class of the contract's pricing at that moment. A season's own PriceType tells its
// kind, since a list keeps its class when the contract's pricing changes and old files may hold
// seasons of any kind.
class TMilkPriceYearList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMilkPriceYearList(TUndoObject* parent, const ClassInfo* seasonClass = nullptr);

    // The season class of a pricing kind; nullptr above mpAutoFonterra.
    static const ClassInfo* SeasonClass(TMilkPriceType pricing);

    // nullptr for a list outside a contract.
    TMilkContract* Contract() const;
    TMilkPriceYear* GetSeason(int i) const;

    // A season of the contract's kind, of the first year from the clock's on that no season has,
    // levy 0.036. Raises Error for a list outside a contract of a known kind.
    TMilkPriceYear* AddYear();
    // A season by its PriceType code (0 and 4 Fonterra-style), levy 0.036. Raises FileError for a
    // code above 4.
    TMilkPriceYear* AddYearOfType(std::uint8_t type);
    // The built-in seasons of a kind, stored in NZD (BRL for mpBrazil); nothing unless the
    // owning contract makes seasons of that kind.
    void AddDefault(TMilkPriceType pricing);

    // The greatest Year, the first of equals; nullptr for an empty list.
    TMilkPriceYear* MostRecent1() const;
    // The season whose year is nearest to the June-to-May season of the month code (the first of
    // equals); marks it in use and sets its Year1. nullptr for an empty list.
    TMilkPriceYear* GetPrimarySeason(std::int32_t monthCode) const;
    void ClearInUseFlags();
    // The first season of the year, else a new one (AddYear) given that year.
    TMilkPriceYear* FindOrCreateByYear(std::int32_t year);
    // Ascending by Year; seasons of one year keep their order.
    void SortByYear();

    // A 32-bit count, then each season's type byte (files from 6345) and body.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TMilkPriceYear* append(const ClassInfo& seasonClass);
    void addDefaultFonterra();
    void addDefaultBrazil();
};

}  // namespace verdane
