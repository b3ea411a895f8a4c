#pragma once

#include "Common/UndoString.h"
#include "herd/MobEvent.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// A treatment (drench, vaccine and the like) with its product, rate, cost and the days after it
// during which milk is withheld. Does not change the herd.
// Children after the event's seven: Batch 6, NumberTreated 7, Treatment 8, Product 9, Rate 10,
// Cost 11, Income 12, WithholdingDays 13.
class TMgtEvent : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TMgtEvent(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    // The treatment, or "Management" without one; then the number treated when above 0.
    std::string Caption() const override;
    std::string Description() const override { return "Management"; }
    TMobEventType EventType() const override { return TMobEventType::etMgte; }
    std::int32_t SortOrder() const override { return 51; }

    std::string Batch() const { return FBatch.Value(); }
    void SetBatch(std::string_view text) { FBatch.SetValue(text); }
    std::int32_t NumberTreated() const { return FNumberTreated.Value(); }
    void SetNumberTreated(std::int32_t n) { FNumberTreated.SetValue(n); }
    std::string Treatment() const { return FTreatment.Value(); }
    void SetTreatment(std::string_view text) { FTreatment.SetValue(text); }
    std::string Product() const { return FProduct.Value(); }
    void SetProduct(std::string_view text) { FProduct.SetValue(text); }
    float Rate() const { return FRate.Value(); }
    void SetRate(float rate) { FRate.SetValue(rate); }
    std::int32_t WithholdingDays() const { return FWithholdingDays.Value(); }
    void SetWithholdingDays(std::int32_t days) { FWithholdingDays.SetValue(days); }

    // Legacy body after the event's head: NumberTreated, Treatment, Product, Rate, Cost, Income,
    // WithholdingDays, then Batch from 6312.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoString FBatch;
    TUndoInteger FNumberTreated;
    TUndoString FTreatment;
    TUndoString FProduct;
    TUndoSingle FRate;
    TUndoSingle FCost;
    TUndoSingle FIncome;
    TUndoInteger FWithholdingDays;
};

}  // namespace verdane
