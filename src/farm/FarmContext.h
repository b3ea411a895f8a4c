#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// Where a farm is (region, district), its GST number and whether it is a real farm, and the
// words and signs that depend on the region. Owned by the farm as its child "Context"; the root
// of open farms owns one more, without a parent, for when no farm is current. The region and
// district bytes show their names as labels.
class TFarmContext : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TFarmContext(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The built-in region and district tables.
    static constexpr int RegionCount = 13;
    // Empty for region 0 and for codes outside 0 to 12.
    static std::string RegionNameByIndex(int region);
    // Entries of the region's district list, the empty entry 0 included; 0 for regions without.
    static int DistrictCount(int region);
    // A name ending in "*" is answered with " City" in its place; empty outside the list.
    static std::string DistrictNameByIndex(int region, int district);
    // Whether region lists offer the region: never region 9, region 11 (the UK) only when allowed.
    static bool IncludeRegion(int region, bool allowUK);

    std::uint8_t Region() const { return FRegion.Value(); }
    // Another region resets the district to 0.
    void SetRegion(std::uint8_t region);
    std::uint8_t District() const { return FDistrict.Value(); }
    void SetDistrict(std::uint8_t district) { FDistrict.SetValue(district); }
    std::string GSTNumber() const { return FGSTNumber.Value(); }
    void SetGSTNumber(std::string_view number) { FGSTNumber.SetValue(number); }
    bool IsReal() const { return FIsReal.Value(); }
    void SetIsReal(bool isReal) { FIsReal.SetValue(isReal); }

    std::string RegionName() const { return RegionNameByIndex(Region()); }
    std::string DistrictName() const { return DistrictNameByIndex(Region(), District()); }

    bool NZ() const { return Region() >= 1 && Region() <= 8; }
    bool NorthIsland() const { return Region() >= 1 && Region() <= 5; }
    bool SouthIsland() const { return Region() >= 6 && Region() <= 8; }
    bool Aus() const { return Region() == 10; }
    bool UK() const { return Region() == 11; }
    bool IncludeDeer() const { return true; }

    std::string DollarSign() const;
    std::string CentSign() const;
    std::string LabelWorks() const;
    std::string LabelTailing() const;
    std::string GetLabelSupplement(bool plural) const;
    std::string GetLabelSchedule(bool plural) const;
    // January in the UK, else July.
    int MidWinterMonth() const { return UK() ? 1 : 7; }

    // Legacy body: region, district, GST number, real flag; the country is not part of it.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoByte FCountry;
    TUndoByte FRegion;
    TUndoByte FDistrict;
    TUndoString FGSTNumber;
    TUndoBoolean FIsReal;
};

}  // namespace verdane
