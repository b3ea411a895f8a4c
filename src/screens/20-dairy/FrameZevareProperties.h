#pragma once

#include "platform/canvas/Color.h"
#include "shell/FrameProperties.h"
#include "shell/PropertyCard.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

class TPlan;

// The handlers of a settings page's fields, which its widget binds: number fields get the value
// typed, list fields the item index chosen, check boxes their new state.
struct ZevareFieldBindings {
    std::vector<std::pair<const PropertyField*, std::function<void(float)>>> Numbers;
    std::vector<std::pair<const PropertyField*, std::function<void(int)>>> Lists;
    std::vector<std::pair<const PropertyField*, std::function<void(bool)>>> CheckBoxes;
};

// The page "zevare properties" of a dairy mob: the process-wide settings of the cow model, the
// herd run and the long-term pasture model, which apply to every open farm and are never saved.
// Owns its cards and fields; the settings live in ZevareSettings() and pastureSettings(). Each
// handler stores its field's value (refusing, with a message, a value the herd run or the solver
// cannot work with), then touches the selected mob and every open farm and fires the root's
// change event. No undo-log entry, no snapshot.
class TFrameZevareProperties : public TFrameProperties {
public:
    TFrameZevareProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    std::vector<PropertyCard*> CardsInOrder() { return {&m_left, &m_coefficients, &m_right}; }
    const PropertyCardHost& PanelFront() const { return m_front; }
    TColor PanelFrontColor() const { return m_frontColor; }
    ZevareFieldBindings Bindings();
    // Number fields shown empty while their value is 0.
    bool BlankAtZero(const PropertyField& field) const {
        return &field == &m_runs || &field == &m_lactDayOverride;
    }

    const PropertyField& edtOptimiser() const { return m_optimiser; }
    const PropertyField& edtPrecision() const { return m_precision; }
    const PropertyField& edtMinAllow() const { return m_minAllow; }
    const PropertyField& edtMaxAllow() const { return m_maxAllow; }
    const PropertyField& edtResidual() const { return m_residual; }
    const PropertyField& edtRuns() const { return m_runs; }
    const PropertyField& edtMinBWG() const { return m_minBWG; }
    const PropertyField& edtMinBCS() const { return m_minBCS; }
    const PropertyField& edtAutBCS() const { return m_autBCS; }
    const PropertyField& edtAutYld() const { return m_autYld; }
    const PropertyField& edtDays() const { return m_days; }
    const PropertyField& edtBinCount() const { return m_binCount; }
    const PropertyField& edtPastureSlope() const { return m_pastureSlope; }
    const PropertyField& edtPastureIntercept() const { return m_pastureIntercept; }
    const PropertyField& cbxAdjustNovember() const { return m_adjustNovember; }
    const PropertyField& edtSubstitution() const { return m_substitution; }
    const PropertyField& edtExcludeNetZero() const { return m_excludeNetZero; }
    const PropertyField& edtColostrum() const { return m_colostrum; }
    const PropertyField& edtBCSMinLwt() const { return m_bcsMinLwt; }
    const PropertyField& edtAutYield() const { return m_autYield; }
    const PropertyField& edtA0() const { return m_a0; }
    const PropertyField& edtGrowthA() const { return m_growthA; }
    const PropertyField& edtGrowthB() const { return m_growthB; }
    const PropertyField& edtGrowthC() const { return m_growthC; }
    const PropertyField& edtNewKgMethod() const { return m_newKgMethod; }
    const PropertyField& edtLactDayOverride() const { return m_lactDayOverride; }
    const PropertyField& edtTolerance() const { return m_tolerance; }
    const PropertyField& edtMaxIterations() const { return m_maxIterations; }
    const PropertyField& lblLastRun() const { return m_lastRun; }
    const std::vector<PropertyField>& Coefficients() const { return m_coefficientFields; }

    void edtOptimiserValidate(int index);
    void edtPrecisionValidate(float value);
    void edtMinAllowValidate(float value);
    void edtMaxAllowValidate(float value);
    void edtResidualValidate(int index);
    void edtMinBWGValidate(float value);
    void edtMinBCSValidate(float value);
    void edtAutBCSValidate(float value);
    void edtAutYldValidate(float value);
    void edtAutYieldValidate(float value);
    void edtDaysValidate(float value);
    void edtBinCountValidate(float value);
    void edtPastureSlopeValidate(float value);
    void edtPastureInterceptValidate(float value);
    void edtColostrumValidate(float value);
    void edtBCSMinLwtValidate(float value);
    void edtA0Validate(float value);
    void edtGrowthAValidate(float value);
    void edtGrowthBValidate(float value);
    void edtGrowthCValidate(float value);
    void edtToleranceValidate(float value);
    void edtMaxIterationsValidate(float value);
    void edtLactDayOverrideValidate(float value);
    void edtSubstitutionClick(bool checked);
    void edtNewKgMethodClick(bool checked);
    void edtExcludeNetZeroClick(bool checked);
    void cbxAdjustNovemberClick(bool checked);

    // The widget shows the fields again.
    std::function<void()> onContentChanged;

private:
    void FillFields();
    void layOut();
    // After a store: the mob and every open farm touched, the root's change event, the fields
    // shown again.
    void settingChanged();
    // A refused entry: the message, and the fields show the setting as it stands.
    void refuse(const std::string& message);

    PropertyCardHost m_front;
    TColor m_frontColor = clBtnFace;
    PropertyCard m_left{"pnlLeft"};
    PropertyCard m_coefficients{"pnlCoefficients"};
    PropertyCard m_right{"pnlRight"};

    PropertyField m_solverHeading;
    PropertyField m_optimiser;
    PropertyField m_precision;
    PropertyField m_minAllow;
    PropertyField m_maxAllow;
    PropertyField m_residual;
    PropertyField m_runs;
    PropertyField m_minBWG;
    PropertyField m_janMayNote;
    PropertyField m_minBCS;
    PropertyField m_autBCS;
    PropertyField m_autYld;
    PropertyField m_days;
    PropertyField m_daysNote;
    PropertyField m_binCount;
    PropertyField m_precisionNote;
    PropertyField m_speedNote;
    PropertyField m_pastureSlope;
    PropertyField m_pastureIntercept;
    PropertyField m_adjustNovember;
    PropertyField m_substitution;
    PropertyField m_excludeNetZero;
    PropertyField m_colostrum;
    PropertyField m_bcsMinLwt;
    PropertyField m_autYield;
    PropertyField m_a0;
    PropertyField m_growthNote;
    PropertyField m_growthA;
    PropertyField m_growthB;
    PropertyField m_growthC;
    PropertyField m_newKgMethod;
    PropertyField m_lactDayOverride;
    PropertyField m_pastureHeading;
    PropertyField m_tolerance;
    PropertyField m_maxIterations;
    PropertyField m_sustainNote;
    PropertyField m_lastRun;
    // The breed labels, the two row labels, then fat and protein by breed; always hidden.
    std::vector<PropertyField> m_coefficientFields;
};

// The page "oad properties" of a dairy mob: five switches of the once-a-day side of the cow
// model, four with a percentage, process-wide and never saved (nothing in the model reads them
// yet). Owns its card and fields. After every store every open farm is touched and the root's
// change event fires. No undo-log entry, no snapshot.
class TFrameOADProperties : public TFrameProperties {
public:
    TFrameOADProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    TPlan* Plan() const { return FPlan; }
    std::vector<PropertyCard*> CardsInOrder() { return {&m_card}; }
    const PropertyCardHost& PanelFront() const { return m_front; }
    TColor PanelFrontColor() const { return m_frontColor; }
    ZevareFieldBindings Bindings();
    // The notes, drawn in italics.
    std::vector<const PropertyField*> ItalicNotes() const;

    const PropertyField& cbxTADAllowance() const { return m_tadAllowance; }
    const PropertyField& cbxOADIntake() const { return m_oadIntake; }
    const PropertyField& edtOADIntake() const { return m_oadIntakeValue; }
    const PropertyField& cbxOADScale() const { return m_oadScale; }
    const PropertyField& edtOADScale1() const { return m_oadScale1; }
    const PropertyField& edtOADScale2() const { return m_oadScale2; }
    const PropertyField& cbxOADPriorScale() const { return m_priorScale; }
    const PropertyField& edtOADPriorScale() const { return m_priorScaleValue; }
    const PropertyField& cbxOADEffic() const { return m_effic; }
    const PropertyField& edtOADEffic() const { return m_efficValue; }
    const PropertyField& lblNotPersistent() const { return m_notPersistent; }

    void cbxTADAllowanceClick(bool checked);
    void cbxOADIntakeClick(bool checked);
    void cbxOADScaleClick(bool checked);
    void cbxOADPriorScaleClick(bool checked);
    void cbxOADEfficClick(bool checked);
    void edtOADIntakeValidate(float value);
    void edtOADScale1Validate(float value);
    void edtOADScale2Validate(float value);
    void edtOADPriorScaleValidate(float value);
    void edtOADEfficValidate(float value);

    std::function<void()> onContentChanged;

private:
    void FillFields();
    void layOut();
    void settingChanged();

    TPlan* FPlan = nullptr;
    PropertyCardHost m_front;
    TColor m_frontColor = clBtnFace;
    PropertyCard m_card{"pnlOAD"};

    PropertyField m_tadAllowance;
    PropertyField m_tadAllowanceNote;
    PropertyField m_oadIntake;
    PropertyField m_oadIntakeValue;
    PropertyField m_oadIntakeNote;
    PropertyField m_oadScale;
    PropertyField m_oadScaleNote;
    PropertyField m_earlyLabel;
    PropertyField m_oadScale1;
    PropertyField m_earlyNote;
    PropertyField m_lateLabel;
    PropertyField m_oadScale2;
    PropertyField m_lateNote;
    PropertyField m_priorScale;
    PropertyField m_priorScaleValue;
    PropertyField m_priorScaleNote;
    PropertyField m_effic;
    PropertyField m_efficValue;
    PropertyField m_efficNote;
    PropertyField m_notPersistent;
};

}  // namespace verdane
