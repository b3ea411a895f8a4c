#pragma once

#include "Common/FarmObject.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoValues.h"
#include "Common/ValueLists.h"

#include <array>
#include <cstdint>

namespace verdane {

struct ClassInfo;

// The kinds of report exclusion an enterprise marks per July-to-June year; etAll excludes the
// whole year and implies every other kind.
enum class TExclusionType : std::uint8_t {
    etAll = 0,
    etFinancial = 1,
    etScan = 2,
    etBirth = 3,
    etWean = 4
};

// Flags by month of one species: pregnancy (scanning of sheep, conception of beef and deer),
// tailing (marking), weaning and the species' financial result. Years are July-to-June years
// named by the calendar year in which they end. Owned by the farm's TExclusions.
class TStockExclusions : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TStockExclusions(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool GetPreg(std::int32_t monthCode) const { return FPreg.GetByCode(monthCode); }
    bool GetTail(std::int32_t monthCode) const { return FTail.GetByCode(monthCode); }
    bool GetWean(std::int32_t monthCode) const { return FWean.GetByCode(monthCode); }
    bool GetFinancial(std::int32_t monthCode) const { return FFinancial.GetByCode(monthCode); }
    void SetPreg(std::int32_t monthCode, bool value) { FPreg.SetByCode(monthCode, value); }
    void SetTail(std::int32_t monthCode, bool value) { FTail.SetByCode(monthCode, value); }
    void SetWean(std::int32_t monthCode, bool value) { FWean.SetByCode(monthCode, value); }
    void SetFinancial(std::int32_t monthCode, bool value) {
        FFinancial.SetByCode(monthCode, value);
    }

    // True when any month of the July-to-June year is flagged; the setters set all twelve.
    bool GetPregByYear(std::int32_t year) const;
    bool GetTailByYear(std::int32_t year) const;
    bool GetWeanByYear(std::int32_t year) const;
    bool GetFinancialByYear(std::int32_t year) const;
    void SetPregByYear(std::int32_t year, bool value);
    void SetTailByYear(std::int32_t year, bool value);
    void SetWeanByYear(std::int32_t year, bool value);
    void SetFinancialByYear(std::int32_t year, bool value);

    // The series in the order of the exclusion index: pregnancy, tailing, weaning, financial.
    TMonthlyBoolean& Series(int i);

    void Clear();

    // Legacy body: Preg, Tail, Wean, Financial (no name).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TMonthlyBoolean FPreg;
    TMonthlyBoolean FTail;
    TMonthlyBoolean FWean;
    TMonthlyBoolean FFinancial;
};

// The farm's report exclusions: flags by month for the farm's feed supply, feed demand and
// financial result, and the flags of sheep, beef and deer. Inputs only: the exclusion screens
// read and write them, no model calculation does. Owned by the farm (child "Exclusions").
class TExclusions : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TExclusions(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TStockExclusions& Sheep() { return FSheep; }
    TStockExclusions& Beef() { return FBeef; }
    TStockExclusions& Deer() { return FDeer; }

    bool GetSupply(std::int32_t monthCode) const { return FSupply.GetByCode(monthCode); }
    bool GetDemand(std::int32_t monthCode) const { return FDemand.GetByCode(monthCode); }
    bool GetFinancial(std::int32_t monthCode) const { return FFinancial.GetByCode(monthCode); }
    void SetSupply(std::int32_t monthCode, bool value) { FSupply.SetByCode(monthCode, value); }
    void SetDemand(std::int32_t monthCode, bool value) { FDemand.SetByCode(monthCode, value); }
    void SetFinancial(std::int32_t monthCode, bool value) {
        FFinancial.SetByCode(monthCode, value);
    }
    bool GetSupplyByYear(std::int32_t year) const;
    bool GetDemandByYear(std::int32_t year) const;
    bool GetFinancialByYear(std::int32_t year) const;
    void SetSupplyByYear(std::int32_t year, bool value);
    void SetDemandByYear(std::int32_t year, bool value);
    void SetFinancialByYear(std::int32_t year, bool value);

    // The series of an exclusion index: 0 supply, 1 demand, 2 financial, 3 to 6 sheep pregnancy,
    // tailing, weaning and financial, 7 to 10 the same of beef, 11 to 14 of deer. Other indexes
    // read false and set nothing.
    bool GetByIndex(int index, std::int32_t monthCode);
    void SetByIndex(int index, std::int32_t monthCode, bool value);
    bool GetByIndexAndYear(int index, std::int32_t year);
    void SetByIndexAndYear(int index, std::int32_t year, bool value);

    void Clear();

    // Legacy body: Supply, Demand, Financial, then the sheep, beef and deer bodies.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TMonthlyBoolean* seriesByIndex(int index);

    TMonthlyBoolean FSupply;
    TMonthlyBoolean FDemand;
    TMonthlyBoolean FFinancial;
    TStockExclusions FSheep;
    TStockExclusions FBeef;
    TStockExclusions FDeer;
};

// An enterprise's report exclusions: one byte of flag bits for each of the first four
// July-to-June years of the run (etAll 1, etFinancial 2, etScan 4, etBirth 8, etWean 16).
// Years from the fifth on have no byte. Owned by an enterprise (child "Exclusions").
class TEntExclusions : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TEntExclusions(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    static constexpr int YearCount = 4;
    std::uint8_t Year(int i) const { return FYears[static_cast<std::size_t>(i)].Value(); }

    bool GetExclusion(TExclusionType type, std::int32_t year);
    void SetExclusion(TExclusionType type, std::int32_t year, bool value);
    // After the run grew by a year: the new last year starts with the flags of the year before.
    void Extend(std::int32_t months);
    // After the first year of the run was dropped: every year moves one place forward.
    void Drop(std::int32_t months);
    // The July-to-June years of the run range, each once, in run order.
    void FillYearList();
    const TIntegerList& YearList() const { return FYearList; }

    // Legacy body: the four year bytes.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::array<TUndoByte, YearCount> FYears;
    TIntegerList FYearList;
};

}  // namespace verdane
