#pragma once

#include "Common/CashValues.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "finance/ExpenseTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TExpenseTiming;
class TExpenseYear;
class TPlan;

// One expense line of an expense year: an amount in the unit of Denom (a farm total, or per kg
// milk solids, cow, hectare or litre), or the model's own cost when Denom is edModel, and the
// months it is paid in. Owned by its expense year, whose Plan gives the denominators and model
// costs. A group total (IsTotal) is made by the year and answers the five figures the year last
// stored in it. Invariant: Denom and LastDenom differ after any change of unit.
class TExpenseField : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TExpenseField(TUndoObject* parent, std::string caption = {});
    ~TExpenseField() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TExpDenom Denom() const { return static_cast<TExpDenom>(FDenom.Value()); }
    // A different unit first moves the current one to LastDenom; Value is not converted.
    void SetDenom(TExpDenom denom);
    TExpDenom LastDenom() const { return static_cast<TExpDenom>(FLastDenom.Value()); }
    // In the display currency.
    float Value() const { return FValue.Value(); }
    void SetValue(float x) { FValue.SetValue(x); }
    TFarmCashSingle& Cash() { return FValue; }
    TExpenseTiming& Timing() const { return *FTiming; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }
    TExpModel ModelState() const { return m_modelState; }
    void SetModelState(TExpModel state) { m_modelState = state; }
    bool IsTotal() const { return m_isTotal; }
    void SetIsTotal(bool on) { m_isTotal = on; }
    // The owning year's plan; nullptr outside a year or while none is set.
    TPlan* Plan() const;

    // The line in each unit for the twelve-month block of the run holding month code c.
    float GetTotal(std::int32_t c) const;
    float GetPerHa(std::int32_t c) const;
    float GetPerCow(std::int32_t c) const;
    float GetPerMS(std::int32_t c) const;
    float GetPerLitre(std::int32_t c) const;
    // Store x as Value in that unit; the month code is not used.
    void SetTotal(std::int32_t c, float x);
    void SetPerHa(std::int32_t c, float x);
    void SetPerCow(std::int32_t c, float x);
    void SetPerMS(std::int32_t c, float x);
    void SetPerLitre(std::int32_t c, float x);
    // The amount paid in the month of code c: the model's own cost of that month for edModel,
    // else the farm total times the timing's share of the calendar month, in single precision.
    float GetTotalByMonth(std::int32_t c) const;
    // The plan's model cost of the line: annual for c = 0, else of the month with code c.
    float GetModelValue(std::int32_t c) const;

    // The figures a group total answers (written by its year).
    void SetTotals(float perHa, float perCow, float perMS, float perLitre, float total);

    // Denom; LastDenom after 6339; the value; the timing after 6390.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    float perUnit(TExpDenom unit, float denominator, std::int32_t c) const;

    TUndoByte FDenom{this};
    TUndoByte FLastDenom{this};
    TFarmCashSingle FValue{this};
    std::unique_ptr<TExpenseTiming> FTiming;
    std::string m_caption;
    TExpModel m_modelState = TExpModel::emNone;
    bool m_isTotal = false;
    TExpenseYear* m_year = nullptr;
    float FTotPerHa = 0.0f;
    float FTotPerCow = 0.0f;
    float FTotPerMS = 0.0f;
    float FTotPerLitre = 0.0f;
    float FTotTotal = 0.0f;
};

}  // namespace verdane
