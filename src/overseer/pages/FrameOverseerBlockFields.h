#pragma once

#include "overseer/pages/OverseerPageFields.h"
#include "shell/FrameProperties.h"

namespace verdane {

class TPastoralBlock;
class TPlan;

// The page "overseer" of a pastoral block: the block's Overseer inputs, each left blank when
// absent, and the region of the block's plan. The block and its plan are found at each refresh
// and not owned.
class TFrameOverseerBlockFields : public TFrameProperties, public TOverseerPageFields {
public:
    TFrameOverseerBlockFields();
    ~TFrameOverseerBlockFields() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPastoralBlock* Block() const { return FBlock; }
    TPlan* Plan() const { return FPlan; }
    void Refresh() override;

    // List fields take the field's position; number fields its value or its missing flag.
    void edtRegionValidate();
    void edtTopographyValidate();
    void edtKmFromCoastValidate();
    void edtRainfallValidate();
    void edtTemperatureValidate();
    void edtIrrigRateValidate();
    void edtIrrigMonth1Validate();
    void edtIrrigMonth2Validate();
    void edtSoilOrderValidate();
    void edtFertPValidate();
    void edtFertKValidate();
    void edtFertCaValidate();
    void edtFertMgValidate();
    void edtFertNaValidate();
    void edtFertSValidate();

private:
    void validateList(int field);
    void validateNumber(int field);

    TPastoralBlock* FBlock = nullptr;
    TPlan* FPlan = nullptr;
};

}  // namespace verdane
