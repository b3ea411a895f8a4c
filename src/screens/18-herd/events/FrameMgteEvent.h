#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"

#include <string>

namespace verdane {

class TMgtEvent;

// The detail of a treatment: what was given, the product, how many animals at what rate, the
// days milk is withheld, and the batch.
class TFrameMgteEvent : public TFrameTransactionProperties {
public:
    TFrameMgteEvent();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TMgtEvent* Mgte() const { return FMgte; }
    const TDetailText& edtTreatment() const { return m_treatment; }
    const TDetailText& edtProduct() const { return m_product; }
    const TDetailText& edtBatch() const { return m_batch; }
    // "Number Treated", "Rate (per head)" and "Withholding Days", blank at 0.
    const TDetailField& edtNumberTreated() const { return m_numberTreated; }
    const TDetailField& edtRate() const { return m_rate; }
    const TDetailField& edtWithholdingDays() const { return m_withholdingDays; }

    // Treatment and product are stored with a first letter a to z upper-cased; everything else
    // as entered.
    void edtTreatmentValidate(const std::string& text);
    void edtProductValidate(const std::string& text);
    void edtBatchValidate(const std::string& text);
    void edtNumberTreatedValidate(float value);
    void edtRateValidate(float value);
    void edtWithholdingDaysValidate(float value);
    // A field's value as it is being typed: committed by TidyUp unless validated first.
    void edtTreatmentTyped(const std::string& text);
    void edtProductTyped(const std::string& text);
    void edtBatchTyped(const std::string& text);
    void edtNumberTreatedTyped(float value);
    void edtRateTyped(float value);
    void edtWithholdingDaysTyped(float value);

    void Refresh() override;
    void TidyUp() override;

private:
    TPendingEdit m_typed;
    TMgtEvent* FMgte = nullptr;
    TMob* FMob = nullptr;
    TDetailText m_treatment;
    TDetailText m_product;
    TDetailText m_batch;
    TDetailField m_numberTreated;
    TDetailField m_rate;
    TDetailField m_withholdingDays;
};

}  // namespace verdane
