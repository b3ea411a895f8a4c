#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"

namespace verdane {

class TBCS;

// The detail of a condition scoring: the mean score and the lactation state it applies to.
class TFrameBCS : public TFrameTransactionProperties {
public:
    TFrameBCS();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TBCS* BCS() const { return FBCS; }
    // "Body Condition Score", one decimal, blank at 0.
    const TDetailField& edtBCS() const { return m_bcs; }
    // "Applies to": "All", "Dries", "Milkers", "Milkers (OAD)", "Milkers (TAD)", by TDairyState.
    const TDetailList& edtLactState() const { return m_lactState; }

    void edtBCSValidate(float value);
    // The score as it is being typed.
    void edtBCSTyped(float value);
    void edtLactStateValidate(int itemIndex);

    void Refresh() override;
    void TidyUp() override;

private:
    TPendingEdit m_typed;
    TBCS* FBCS = nullptr;
    TMob* FMob = nullptr;
    TDetailField m_bcs;
    TDetailList m_lactState;
};

}  // namespace verdane
