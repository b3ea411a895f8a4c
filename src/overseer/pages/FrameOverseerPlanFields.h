#pragma once

#include "overseer/pages/OverseerPageFields.h"
#include "shell/FrameProperties.h"

#include <string>
#include <vector>

namespace verdane {

class TPlan;

// The page "overseer" of a farm or a plan: the plan's Overseer region and each Overseer input
// every pastoral block carries, shown once when the blocks agree and as "(multiple)" when they
// differ; a value entered is given to every pastoral block. The plan is found at each refresh
// (a farm's working plan, or the plan selected) and not owned.
class TFrameOverseerPlanFields : public TFrameProperties, public TOverseerPageFields {
public:
    static constexpr const char* Multiple = "(multiple)";

    TFrameOverseerPlanFields();
    ~TFrameOverseerPlanFields() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    void Refresh() override;

    // Each takes the field's text as the user left it.
    void edtRegionValidate();
    void edtTopographyValidate();
    void edtKmFromCoastValidate();
    void edtRainfallValdiate();
    void edtTemperatureValidate();
    void edtIrrigRateValidate();
    void edtSoilOrderValidate();
    void edtFertPValidate();
    void edtFertKValidate();
    void edtFertCaValidate();
    void edtFertMgValidate();
    void edtFertNaValidate();
    void edtFertSValidate();
    void edtIrrigMonth1Validate();
    void edtIrrigMonth2Validate();

private:
    // The summary of the field at that place of All() over the plan's pastoral blocks.
    std::string summary(int field);
    void validateList(int field);
    // The text is read once, as a number under the user's format, before any block changes; a
    // text that is not a number raises the conversion error and changes nothing.
    void validateNumber(int field);

    TPlan* FPlan = nullptr;
    std::vector<std::string> FList;
};

}  // namespace verdane
