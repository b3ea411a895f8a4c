#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TExpenseField;
class TExpenseModel;
class TPlan;

// Indexes of the 35 expense lines of a year, in child order (GetInternalField).
namespace expense_line {
enum : int {
    Wages,
    MgtWage,
    Health,
    Breeding,
    ShedCost,
    Electricity,
    Conservation,
    CashCrop,
    FeedCrop,
    BoughtFeed,
    CalfFeed,
    Grazing,
    RunOff,
    RunOffAdj,
    FertExclN,
    Nitrogen,
    Irrigation,
    Regrassing,
    WeedPest,
    Vehicles,
    Fuel,
    RMLand,
    RMPlant,
    Freight,
    Misc,
    Admin,
    Insurance,
    ACC,
    Rates,
    Depreciation,
    Lease,
    Interest,
    Principal,
    Drawings,
    Taxation
};
}  // namespace expense_line

// The calendar year of the date six months before today (the clock's "now"): the season year
// that new and converted expense years start from.
std::int32_t CurrentSeasonYear();

// The budget of one June-May season of an expense plan: 35 expense lines, the model rates of the
// season and nine group totals made on first use and recomputed on every request. Owned by the
// plan's year list. Plan is set by whoever asks for amounts (the plan's financial fill, the
// expense-year screen) and must be set before any line answers one; InUse, once set, stays set.
class TExpenseYear : public TFarmObject {
public:
    static const ClassInfo& Info;
    static constexpr int InternalCount = 35;
    static constexpr int ReportCount = 44;

    explicit TExpenseYear(TUndoObject* parent);
    ~TExpenseYear() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '%'; }

    // The owning plan's name, with a blank and the year range when there is one.
    std::string Name() const override;
    // The name as stored; only older files give it a meaning.
    std::string StoredName() const { return FName.Value(); }
    bool SystemDNZ() const { return FSystemDNZ.Value(); }
    void SetSystemDNZ(bool on) { FSystemDNZ.SetValue(on); }
    std::int32_t Year() const { return FYear.Value(); }
    void SetYear(std::int32_t year) { FYear.SetValue(year); }
    TExpenseModel& Model() const { return *FModel; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }
    TPlan* Plan() const { return m_plan; }
    void SetPlan(TPlan* plan) { m_plan = plan; }
    bool InUse() const { return m_inUse; }
    void SetInUse() { m_inUse = true; }

    // Line i in the order of the children (0-based); the list-index error outside 0..34.
    TExpenseField& GetInternalField(int i) const;
    TExpenseField& Wages() const { return line(0); }
    TExpenseField& MgtWage() const { return line(1); }
    TExpenseField& Health() const { return line(2); }
    TExpenseField& Breeding() const { return line(3); }
    TExpenseField& ShedCost() const { return line(4); }
    TExpenseField& Electricity() const { return line(5); }
    TExpenseField& Conservation() const { return line(6); }
    TExpenseField& CashCrop() const { return line(7); }
    TExpenseField& FeedCrop() const { return line(8); }
    TExpenseField& BoughtFeed() const { return line(9); }
    TExpenseField& CalfFeed() const { return line(10); }
    TExpenseField& Grazing() const { return line(11); }
    TExpenseField& RunOff() const { return line(12); }
    TExpenseField& RunOffAdj() const { return line(13); }
    TExpenseField& FertExclN() const { return line(14); }
    TExpenseField& Nitrogen() const { return line(15); }
    TExpenseField& Irrigation() const { return line(16); }
    TExpenseField& Regrassing() const { return line(17); }
    TExpenseField& WeedPest() const { return line(18); }
    TExpenseField& Vehicles() const { return line(19); }
    TExpenseField& Fuel() const { return line(20); }
    TExpenseField& RMLand() const { return line(21); }
    TExpenseField& RMPlant() const { return line(22); }
    TExpenseField& Freight() const { return line(23); }
    TExpenseField& Misc() const { return line(24); }
    TExpenseField& Admin() const { return line(25); }
    TExpenseField& Insurance() const { return line(26); }
    TExpenseField& ACC() const { return line(27); }
    TExpenseField& Rates() const { return line(28); }
    TExpenseField& Depreciation() const { return line(29); }
    TExpenseField& Lease() const { return line(30); }
    TExpenseField& Interest() const { return line(31); }
    TExpenseField& Principal() const { return line(32); }
    TExpenseField& Drawings() const { return line(33); }
    TExpenseField& Taxation() const { return line(34); }

    // The group totals, freshly computed for month code c.
    TExpenseField& GetTotWages(std::int32_t c);
    TExpenseField& GetTotStock(std::int32_t c);
    TExpenseField& GetTotFeed(std::int32_t c);
    TExpenseField& GetTotGrazing(std::int32_t c);
    TExpenseField& GetTotWorking(std::int32_t c);
    TExpenseField& GetTotOverheads(std::int32_t c);
    TExpenseField& GetTotOperating(std::int32_t c);
    TExpenseField& GetTotOther(std::int32_t c);
    TExpenseField& GetTotExpenses(std::int32_t c);
    // The line or total of report row i (0-43; totals computed for c); nullptr for other rows.
    TExpenseField* GetReportField(std::int32_t c, int i);

    // "2012-13"; empty when Year is 1000 or less.
    std::string YearRangeAsString() const;
    // "(Jun 2012 - May 2013)"; empty when Year is below 1000.
    std::string DateRangeAsString() const;
    // Prices Health, Breeding, ShedCost, the five feed lines, Grazing, Nitrogen and Regrassing by
    // the model; their values stay, and each line's unit goes to its LastDenom.
    void SetModelFlags();
    bool CanDelete() const override { return !m_inUse; }
    // The usual notification; a year in use also touches the farm's financial results.
    void Change() override;

    // For the conversion of older files: the stored name without its two-year tags and
    // "_DNZF_", trimmed, the old region abbreviations replaced; the regional flag; 2000 + NN of
    // the first tag NN/MM found (06/07 to 14/15, in that order), else 0.
    std::string OldName() const;
    bool OldSystemDNZ() const { return SystemDNZ(); }
    std::int32_t OldYear() const;

    // Every form clears the lifetime identity before it reads. Legacy: the name, SystemDNZ,
    // then from 6602 Year and the model (else the current season year and the defaults), the
    // lines with the retired lines of files before 6602, and Lease to Misc only after 6602.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    template <int Index>
    static TUndoObject* lineChild(TUndoObject& owner);
    TExpenseField& line(int i) const { return *FLines[static_cast<std::size_t>(i)]; }
    TExpenseField& total(int group, std::int32_t c);

    TUndoBoolean FSystemDNZ{this};
    TUndoInteger FYear{this};
    std::unique_ptr<TExpenseModel> FModel;
    TLifetimeID FLifetimeID;
    std::array<std::unique_ptr<TExpenseField>, InternalCount> FLines;
    std::array<std::unique_ptr<TExpenseField>, 9> m_totals;
    TPlan* m_plan = nullptr;
    bool m_inUse = false;
};

}  // namespace verdane
