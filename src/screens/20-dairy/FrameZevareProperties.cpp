#include "screens/20-dairy/FrameZevareProperties.h"

#include "Common/VerdanePalette.h"
#include "dairy/ZevareSettings.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "pasture/PastureSettings.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>
#include <cstdint>

namespace verdane {

const TFrameDisplayClass& TFrameZevareProperties::Class() {
    return DeclareFrameDisplayClass<TFrameZevareProperties>(
        "TFrameZevareProperties", TFrameProperties::Class(),
        {"Properties", "zevareproperties", 316});
}

const TFrameDisplayClass& TFrameOADProperties::Class() {
    return DeclareFrameDisplayClass<TFrameOADProperties>(
        "TFrameOADProperties", TFrameProperties::Class(), {"OAD Properties", {}, 330});
}

namespace {

constexpr int ZpRowStep = 24;
constexpr int ZpFieldHeight = 21;
constexpr int ZpLeft = 8;
constexpr int ZpFieldWidth = 270;
constexpr int ZpCaptionWidth = 170;
constexpr int ZpNoteLeft = ZpLeft + ZpFieldWidth + 6;
constexpr int ZpNoteWidth = 150;

TRect zpRect(int row, int left = ZpLeft, int width = ZpFieldWidth) {
    const int top = 6 + ZpRowStep * row;
    return {left, top, left + width, top + ZpFieldHeight};
}

PropertyField zpNumber(const char* caption, int row, int decimals, const char* suffix = "") {
    PropertyField field(PropertyFieldKind::Number, caption, zpRect(row), ZpCaptionWidth);
    field.Decimals = decimals;
    field.Suffix = suffix;
    return field;
}

PropertyField zpList(const char* caption, int row, std::vector<std::string> items) {
    PropertyField field(PropertyFieldKind::List, caption, zpRect(row), ZpCaptionWidth);
    field.Items = std::move(items);
    return field;
}

PropertyField zpCheck(const char* caption, int row) {
    return PropertyField(PropertyFieldKind::CheckBox, caption, zpRect(row));
}

PropertyField zpNote(const char* text, int row, int left = ZpNoteLeft, int width = ZpNoteWidth,
                     PropertyFieldKind kind = PropertyFieldKind::Note) {
    PropertyField field(kind, {}, zpRect(row, left, width));
    field.Text = text;
    return field;
}

// The number as the field shows it: its decimals, empty for 0 where the field is blank at 0.
void zpShow(PropertyField& field, float value, bool isBlankAtZero = false) {
    field.Value = value;
    if (isBlankAtZero && value == 0) {
        field.Text.clear();
        return;
    }
    std::string pattern = "0";
    if (field.Decimals > 0)
        pattern += "." + std::string(static_cast<std::size_t>(field.Decimals), '0');
    field.Text = FormatFloat(pattern, value);
}

// An integer field takes the entry truncated to a whole number.
std::int32_t zpWhole(float value) {
    return static_cast<std::int32_t>(std::trunc(value));
}

// The root of open farms above the selected object: every open farm follows the settings.
void zpTouchOpenFarms(TUndoObject* selected) {
    TFarmData* root = selected != nullptr ? selected->GetAncestor<TFarmData>() : nullptr;
    if (root == nullptr) return;
    root->TouchAll();
    root->FireOnChange();
}

void zpArrange(TFrameProperties& page, TCardList& cards, PropertyCardHost& front,
               const std::vector<PropertyCard*>& order, TColor& frontColor) {
    cards.Clear();
    cards.Margin = 10;
    for (PropertyCard* card : order) cards.Add(*card);
    cards.Arrange(front);
    cards.SetBorders(false);
    cards.SetColors(page.Palette().PropertiesSubPanel.Face());
    frontColor = page.Palette().Properties.Face();
    page.PanelBack().SetBounds(page.PanelBack().Left(), page.PanelBack().Top(),
                               cards.RequiredWidth() + 2, cards.RequiredHeight() + 2);
    page.FrameResize();
}

}  // namespace

// ---- The cow-model settings ----

TFrameZevareProperties::TFrameZevareProperties()
    : m_solverHeading(zpNote("Solver", 0, ZpLeft, ZpFieldWidth, PropertyFieldKind::Heading)),
      m_optimiser(zpList("Solver Method", 1, {"Bisection", "False Position"})),
      m_precision(zpNumber("Solver Precision", 2, 3, "MJ")),
      m_minAllow(zpNumber("Min. Allowance", 3, 3, "kgDM")),
      m_maxAllow(zpNumber("Max. Allowance", 4, 0, "kgDM")),
      m_residual(
          zpList("Residual Energy", 5, {"Ignore", "Adjust BCS", "Adjust BCS unless solver fails"})),
      m_runs(zpNumber("Zevare Runs", 6, 0)),
      m_minBWG(zpNumber("Minimum BWG", 7, 2, "kg/d")),
      m_janMayNote(zpNote("(Jan - May)", 7)),
      m_minBCS(zpNumber("Minimum BCS", 8, 2)),
      m_autBCS(zpNumber("Autumn Calving BCS Adj.", 9, 2)),
      m_autYld(zpNumber("Autumn Calving Yield Adj.", 10, 2)),
      m_days(zpNumber("Timestep (days)", 11, 0)),
      m_daysNote(zpNote("(except during calving)", 11)),
      m_binCount(zpNumber("Target Bin Count", 12, 0)),
      m_precisionNote(zpNote("More => precision", 12)),
      m_speedNote(zpNote("Less => speed", 13)),
      m_pastureSlope(zpNumber("Pasture Slope", 14, 6)),
      m_pastureIntercept(zpNumber("Pasture Intercept", 15, 2)),
      m_adjustNovember(zpCheck("Adjust November Growth", 16)),
      m_substitution(zpCheck("Use Feed Substitution", 17)),
      m_excludeNetZero(zpCheck("Exclude net-zero from model", 18)),
      m_colostrum(zpNumber("Colostrum Prod. Factor", 19, 1, "%")),
      m_bcsMinLwt(zpNumber("Min Lwt for BCS equation", 20, 0, "kg")),
      m_autYield(zpNumber("Autumn Yield Factor", 0, 0)),
      m_a0(zpNumber("A0 Coeff (x 10\u00b9\u00ba)", 1, 2)),
      m_growthNote(zpNote("GrowthMult = A + B * C^y", 2, ZpLeft, ZpFieldWidth)),
      m_growthA(zpNumber("A", 3, 3)),
      m_growthB(zpNumber("B", 4, 3)),
      m_growthC(zpNumber("C", 5, 3)),
      m_newKgMethod(zpCheck("New Kg equations", 6)),
      m_lactDayOverride(zpNumber("Lact Day Override", 7, 0)),
      m_pastureHeading(
          zpNote("Pasture Model (long term)", 8, ZpLeft, ZpFieldWidth, PropertyFieldKind::Heading)),
      m_tolerance(zpNumber("Tolerance", 9, 0, "kgDM/ha")),
      m_maxIterations(zpNumber("Max", 10, 0)),
      m_sustainNote(zpNote(
          "Model runs until start and end covers are within Tolerance, or until Max iterations.",
          11, ZpLeft, ZpFieldWidth)),
      m_lastRun(zpNote("", 13, ZpLeft, ZpFieldWidth)) {
    Editable = true;
    m_runs.ReadOnly = true;
    m_sustainNote.Bounds.Bottom += ZpRowStep;
    for (PropertyField* field : {&m_solverHeading,
                                 &m_optimiser,
                                 &m_precision,
                                 &m_minAllow,
                                 &m_maxAllow,
                                 &m_residual,
                                 &m_runs,
                                 &m_minBWG,
                                 &m_janMayNote,
                                 &m_minBCS,
                                 &m_autBCS,
                                 &m_autYld,
                                 &m_days,
                                 &m_daysNote,
                                 &m_binCount,
                                 &m_precisionNote,
                                 &m_speedNote,
                                 &m_pastureSlope,
                                 &m_pastureIntercept,
                                 &m_adjustNovember,
                                 &m_substitution,
                                 &m_excludeNetZero,
                                 &m_colostrum,
                                 &m_bcsMinLwt})
        m_left.addField(*field);
    for (PropertyField* field : {&m_autYield, &m_a0, &m_growthNote, &m_growthA, &m_growthB,
                                 &m_growthC, &m_newKgMethod, &m_lactDayOverride, &m_pastureHeading,
                                 &m_tolerance, &m_maxIterations, &m_sustainNote, &m_lastRun})
        m_right.addField(*field);

    // Breed labels over the columns, row labels at the left, then fat and protein by breed.
    const char* const breeds[] = {"KiwiX", "Friesian", "Jersey", "Girolando"};
    constexpr int CoefficientWidth = 60;
    m_coefficientFields.reserve(14);
    for (int i = 0; i < 4; ++i)
        m_coefficientFields.push_back(zpNote(breeds[i], 0, 130 + i * CoefficientWidth, 56));
    m_coefficientFields.push_back(zpNote("Fat% coefficient", 1, ZpLeft, 120));
    m_coefficientFields.push_back(zpNote("Protein% coefficient", 2, ZpLeft, 120));
    for (int row = 1; row <= 2; ++row)
        for (int i = 0; i < 4; ++i) {
            PropertyField field(PropertyFieldKind::Number, {},
                                zpRect(row, 130 + i * CoefficientWidth, 56));
            field.Decimals = 2;
            m_coefficientFields.push_back(field);
        }
    for (PropertyField& field : m_coefficientFields) m_coefficients.addField(field);
}

void TFrameZevareProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FillFields();
    layOut();
    if (onContentChanged) onContentChanged();
}

void TFrameZevareProperties::FillFields() {
    const TZevareSettings& zevare = ZevareSettings();
    const PastureSettings& pasture = pastureSettings();
    m_optimiser.ItemIndex = zevare.SolverMethod;
    m_optimiser.Text = zevare.SolverMethod >= 0 && zevare.SolverMethod < 2
                           ? m_optimiser.Items[static_cast<std::size_t>(zevare.SolverMethod)]
                           : std::string();
    zpShow(m_precision, zevare.SolverPrecision);
    zpShow(m_minAllow, zevare.MinAllow);
    zpShow(m_maxAllow, zevare.MaxAllow);
    m_residual.ItemIndex = zevare.ResidualEnergy;
    m_residual.Text = zevare.ResidualEnergy >= 0 && zevare.ResidualEnergy < 3
                          ? m_residual.Items[static_cast<std::size_t>(zevare.ResidualEnergy)]
                          : std::string();
    zpShow(m_runs, static_cast<float>(zevare.ZevareRuns), true);
    zpShow(m_minBWG, zevare.MinBWG);
    zpShow(m_minBCS, zevare.MinBCS);
    zpShow(m_autBCS, zevare.AutBCS);
    zpShow(m_autYld, zevare.AutYld);
    zpShow(m_days, static_cast<float>(zevare.TimestepDays));
    zpShow(m_binCount, static_cast<float>(zevare.TargetBinCount));
    zpShow(m_pastureSlope, pasture.PastureSlope);
    zpShow(m_pastureIntercept, pasture.PastureIntercept);
    m_adjustNovember.Checked = pasture.AdjustNovemberGrowth;
    m_substitution.Checked = zevare.UseFeedSubstitution;
    m_excludeNetZero.Checked = zevare.ExcludeNetZero;
    zpShow(m_colostrum, zevare.ColostrumFactor * 100.0f);
    zpShow(m_bcsMinLwt, zevare.BCSMinLwt);
    zpShow(m_autYield, zevare.AutYld);
    zpShow(m_a0, zevare.A0Coeff / 1e10f);
    zpShow(m_growthA, zevare.GrowthA);
    zpShow(m_growthB, zevare.GrowthB);
    zpShow(m_growthC, zevare.GrowthC);
    m_newKgMethod.Checked = zevare.NewKgMethod;
    zpShow(m_lactDayOverride, static_cast<float>(zevare.LactDayOverride), true);
    zpShow(m_tolerance, static_cast<float>(pasture.SustainableTolerance));
    zpShow(m_maxIterations, static_cast<float>(pasture.MaxIterations));
    const std::int32_t runs = pasture.LastRunIterations;
    m_lastRun.Text = "Last run = " + std::to_string(runs) + " iteration" + (runs == 1 ? "" : "s");
    for (int i = 0; i < 4; ++i) {
        zpShow(m_coefficientFields[6 + static_cast<std::size_t>(i)], zevare.FatCoefficients[i]);
        zpShow(m_coefficientFields[10 + static_cast<std::size_t>(i)],
               zevare.ProteinCoefficients[i]);
    }
    for (PropertyField& field : m_coefficientFields) field.Visible = false;
    m_coefficients.setVisible(false);
}

void TFrameZevareProperties::layOut() {
    zpArrange(*this, Cards(), m_front, {&m_left, &m_right}, m_frontColor);
}

ZevareFieldBindings TFrameZevareProperties::Bindings() {
    ZevareFieldBindings bindings;
    bindings.Lists = {{&m_optimiser, [this](int i) { edtOptimiserValidate(i); }},
                      {&m_residual, [this](int i) { edtResidualValidate(i); }}};
    bindings.Numbers = {{&m_precision, [this](float v) { edtPrecisionValidate(v); }},
                        {&m_minAllow, [this](float v) { edtMinAllowValidate(v); }},
                        {&m_maxAllow, [this](float v) { edtMaxAllowValidate(v); }},
                        {&m_minBWG, [this](float v) { edtMinBWGValidate(v); }},
                        {&m_minBCS, [this](float v) { edtMinBCSValidate(v); }},
                        {&m_autBCS, [this](float v) { edtAutBCSValidate(v); }},
                        {&m_autYld, [this](float v) { edtAutYldValidate(v); }},
                        {&m_days, [this](float v) { edtDaysValidate(v); }},
                        {&m_binCount, [this](float v) { edtBinCountValidate(v); }},
                        {&m_pastureSlope, [this](float v) { edtPastureSlopeValidate(v); }},
                        {&m_pastureIntercept, [this](float v) { edtPastureInterceptValidate(v); }},
                        {&m_colostrum, [this](float v) { edtColostrumValidate(v); }},
                        {&m_bcsMinLwt, [this](float v) { edtBCSMinLwtValidate(v); }},
                        {&m_autYield, [this](float v) { edtAutYieldValidate(v); }},
                        {&m_a0, [this](float v) { edtA0Validate(v); }},
                        {&m_growthA, [this](float v) { edtGrowthAValidate(v); }},
                        {&m_growthB, [this](float v) { edtGrowthBValidate(v); }},
                        {&m_growthC, [this](float v) { edtGrowthCValidate(v); }},
                        {&m_lactDayOverride, [this](float v) { edtLactDayOverrideValidate(v); }},
                        {&m_tolerance, [this](float v) { edtToleranceValidate(v); }},
                        {&m_maxIterations, [this](float v) { edtMaxIterationsValidate(v); }}};
    bindings.CheckBoxes = {{&m_adjustNovember, [this](bool on) { cbxAdjustNovemberClick(on); }},
                           {&m_substitution, [this](bool on) { edtSubstitutionClick(on); }},
                           {&m_excludeNetZero, [this](bool on) { edtExcludeNetZeroClick(on); }},
                           {&m_newKgMethod, [this](bool on) { edtNewKgMethodClick(on); }}};
    return bindings;
}

void TFrameZevareProperties::settingChanged() {
    if (auto* mob = dynamic_cast<TMob*>(SelObject())) mob->Touch();
    zpTouchOpenFarms(SelObject());
    FillFields();
    if (onContentChanged) onContentChanged();
}

void TFrameZevareProperties::refuse(const std::string& message) {
    NotifyHandler::Message(message);
    FillFields();
    if (onContentChanged) onContentChanged();
}

void TFrameZevareProperties::edtOptimiserValidate(int index) {
    if (index < 0 || index >= static_cast<int>(m_optimiser.Items.size())) return;
    ZevareSettings().SolverMethod = index;
    settingChanged();
}

void TFrameZevareProperties::edtPrecisionValidate(float value) {
    if (!(value > 0)) return refuse("The solver precision must be above 0.");
    ZevareSettings().SolverPrecision = value;
    settingChanged();
}

void TFrameZevareProperties::edtMinAllowValidate(float value) {
    if (!(value > 0) || !(value < ZevareSettings().MaxAllow))
        return refuse("The minimum allowance must be above 0 and below the maximum allowance.");
    ZevareSettings().MinAllow = value;
    settingChanged();
}

void TFrameZevareProperties::edtMaxAllowValidate(float value) {
    if (!(value > ZevareSettings().MinAllow))
        return refuse("The maximum allowance must be above the minimum allowance.");
    ZevareSettings().MaxAllow = value;
    settingChanged();
}

void TFrameZevareProperties::edtResidualValidate(int index) {
    if (index < 0 || index >= static_cast<int>(m_residual.Items.size())) return;
    ZevareSettings().ResidualEnergy = index;
    settingChanged();
}

void TFrameZevareProperties::edtMinBWGValidate(float value) {
    ZevareSettings().MinBWG = value;
    settingChanged();
}

void TFrameZevareProperties::edtMinBCSValidate(float value) {
    ZevareSettings().MinBCS = value;
    settingChanged();
}

void TFrameZevareProperties::edtAutBCSValidate(float value) {
    ZevareSettings().AutBCS = value;
    settingChanged();
}

void TFrameZevareProperties::edtAutYldValidate(float value) {
    ZevareSettings().AutYld = value;
    settingChanged();
}

void TFrameZevareProperties::edtAutYieldValidate(float value) {
    ZevareSettings().AutYld = value;
    settingChanged();
}

void TFrameZevareProperties::edtDaysValidate(float value) {
    SetTimestepDays(zpWhole(value));
    settingChanged();
}

void TFrameZevareProperties::edtBinCountValidate(float value) {
    SetTargetBinCount(zpWhole(value));
    settingChanged();
}

void TFrameZevareProperties::edtPastureSlopeValidate(float value) {
    pastureSettings().PastureSlope = value;
    settingChanged();
}

void TFrameZevareProperties::edtPastureInterceptValidate(float value) {
    pastureSettings().PastureIntercept = value;
    settingChanged();
}

void TFrameZevareProperties::edtColostrumValidate(float value) {
    ZevareSettings().ColostrumFactor = value / 100.0f;
    settingChanged();
}

void TFrameZevareProperties::edtBCSMinLwtValidate(float value) {
    ZevareSettings().BCSMinLwt = static_cast<float>(zpWhole(value));
    settingChanged();
}

void TFrameZevareProperties::edtA0Validate(float value) {
    ZevareSettings().A0Coeff = value * 1e10f;
    settingChanged();
}

void TFrameZevareProperties::edtGrowthAValidate(float value) {
    ZevareSettings().GrowthA = value;
    settingChanged();
}

void TFrameZevareProperties::edtGrowthBValidate(float value) {
    ZevareSettings().GrowthB = value;
    settingChanged();
}

void TFrameZevareProperties::edtGrowthCValidate(float value) {
    ZevareSettings().GrowthC = value;
    settingChanged();
}

void TFrameZevareProperties::edtToleranceValidate(float value) {
    if (value < 0) return refuse("The tolerance cannot be below 0.");
    pastureSettings().SustainableTolerance = zpWhole(value);
    settingChanged();
}

void TFrameZevareProperties::edtMaxIterationsValidate(float value) {
    const std::int32_t iterations = zpWhole(value);
    if (iterations < 1) return refuse("The maximum number of iterations must be at least 1.");
    pastureSettings().MaxIterations = iterations;
    settingChanged();
}

void TFrameZevareProperties::edtLactDayOverrideValidate(float value) {
    const std::int32_t day = zpWhole(value);
    if (day < 0) return refuse("The lactation day override cannot be below 0.");
    ZevareSettings().LactDayOverride = day;
    settingChanged();
}

void TFrameZevareProperties::edtSubstitutionClick(bool checked) {
    ZevareSettings().UseFeedSubstitution = checked;
    settingChanged();
}

void TFrameZevareProperties::edtNewKgMethodClick(bool checked) {
    ZevareSettings().NewKgMethod = checked;
    settingChanged();
}

void TFrameZevareProperties::edtExcludeNetZeroClick(bool checked) {
    ZevareSettings().ExcludeNetZero = checked;
    settingChanged();
}

void TFrameZevareProperties::cbxAdjustNovemberClick(bool checked) {
    pastureSettings().AdjustNovemberGrowth = checked;
    settingChanged();
}

// ---- The once-a-day settings ----

namespace {

constexpr int OadCheckWidth = 190;
constexpr int OadValueLeft = ZpLeft + OadCheckWidth + 4;
constexpr int OadValueWidth = 70;
constexpr int OadNoteLeft = OadValueLeft + OadValueWidth + 8;
constexpr int OadNoteWidth = 270;

PropertyField oadCheck(const char* caption, int row) {
    return PropertyField(PropertyFieldKind::CheckBox, caption, zpRect(row, ZpLeft, OadCheckWidth));
}

PropertyField oadValue(int row) {
    PropertyField field(PropertyFieldKind::Number, {}, zpRect(row, OadValueLeft, OadValueWidth));
    field.Decimals = 1;
    field.Suffix = "%";
    return field;
}

PropertyField oadNote(const char* text, int row) {
    return zpNote(text, row, OadNoteLeft, OadNoteWidth);
}

PropertyField oadLabel(const char* text, int row) {
    return zpNote(text, row, ZpLeft + 20, OadCheckWidth - 20);
}

}  // namespace

TFrameOADProperties::TFrameOADProperties()
    : m_tadAllowance(oadCheck("Use TAD Allowance", 0)),
      m_tadAllowanceNote(oadNote("More energy into BCS, less into milk", 0)),
      m_oadIntake(oadCheck("OAD Cow Relative Intake", 1)),
      m_oadIntakeValue(oadValue(1)),
      m_oadIntakeNote(oadNote("OAD intake relative to TAD intake", 1)),
      m_oadScale(oadCheck("OAD Milk Scaler", 2)),
      m_oadScaleNote(oadNote("Scales active alveoli", 2)),
      m_earlyLabel(oadLabel("Early Lactation:", 3)),
      m_oadScale1(oadValue(3)),
      m_earlyNote(oadNote("after 0 days TAD", 3)),
      m_lateLabel(oadLabel("Late Lactation:", 4)),
      m_oadScale2(oadValue(4)),
      m_lateNote(oadNote("after 150+ days TAD", 4)),
      m_priorScale(oadCheck("Prior Effect Scaler", 5)),
      m_priorScaleValue(oadValue(5)),
      m_priorScaleNote(oadNote("Active alveoli scaling after restoring TAD", 5)),
      m_effic(oadCheck("\"Spare\" Energy Effciency", 6)),
      m_efficValue(oadValue(6)),
      m_efficNote(oadNote("Proportion of surplus energy used for LWG and BCS", 6)),
      m_notPersistent(zpNote("(Changes to these settings are not persistent.)", 8, ZpLeft,
                             OadNoteLeft + OadNoteWidth - ZpLeft)) {
    Editable = true;
    for (PropertyField* field :
         {&m_tadAllowance,  &m_tadAllowanceNote, &m_oadIntake,       &m_oadIntakeValue,
          &m_oadIntakeNote, &m_oadScale,         &m_oadScaleNote,    &m_earlyLabel,
          &m_oadScale1,     &m_earlyNote,        &m_lateLabel,       &m_oadScale2,
          &m_lateNote,      &m_priorScale,       &m_priorScaleValue, &m_priorScaleNote,
          &m_effic,         &m_efficValue,       &m_efficNote,       &m_notPersistent})
        m_card.addField(*field);
}

std::vector<const PropertyField*> TFrameOADProperties::ItalicNotes() const {
    return {&m_tadAllowanceNote, &m_oadIntakeNote,  &m_oadScaleNote, &m_earlyNote,
            &m_lateNote,         &m_priorScaleNote, &m_efficNote};
}

void TFrameOADProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FPlan = SelObject() != nullptr ? SelObject()->GetAncestor<TPlan>() : nullptr;
    FillFields();
    layOut();
    if (onContentChanged) onContentChanged();
}

void TFrameOADProperties::FillFields() {
    const TZevareSettings& settings = ZevareSettings();
    m_tadAllowance.Checked = settings.UseTADAllowance;
    m_oadIntake.Checked = settings.UseOADRelIntake;
    zpShow(m_oadIntakeValue, settings.OADRelIntake);
    m_oadIntakeValue.Enabled = settings.UseOADRelIntake;
    m_oadScale.Checked = settings.UseOADMilkScaler;
    zpShow(m_oadScale1, settings.OADMilkScaleEarly);
    zpShow(m_oadScale2, settings.OADMilkScaleLate);
    m_oadScale1.Enabled = settings.UseOADMilkScaler;
    m_oadScale2.Enabled = settings.UseOADMilkScaler;
    m_priorScale.Checked = settings.UsePriorEffectScaler;
    zpShow(m_priorScaleValue, settings.PriorEffectScale);
    m_priorScaleValue.Enabled = settings.UsePriorEffectScaler;
    m_effic.Checked = settings.UseSpareEnergyEffic;
    zpShow(m_efficValue, settings.SpareEnergyEffic);
    m_efficValue.Enabled = settings.UseSpareEnergyEffic;
}

void TFrameOADProperties::layOut() {
    zpArrange(*this, Cards(), m_front, {&m_card}, m_frontColor);
}

ZevareFieldBindings TFrameOADProperties::Bindings() {
    ZevareFieldBindings bindings;
    bindings.CheckBoxes = {{&m_tadAllowance, [this](bool on) { cbxTADAllowanceClick(on); }},
                           {&m_oadIntake, [this](bool on) { cbxOADIntakeClick(on); }},
                           {&m_oadScale, [this](bool on) { cbxOADScaleClick(on); }},
                           {&m_priorScale, [this](bool on) { cbxOADPriorScaleClick(on); }},
                           {&m_effic, [this](bool on) { cbxOADEfficClick(on); }}};
    bindings.Numbers = {{&m_oadIntakeValue, [this](float v) { edtOADIntakeValidate(v); }},
                        {&m_oadScale1, [this](float v) { edtOADScale1Validate(v); }},
                        {&m_oadScale2, [this](float v) { edtOADScale2Validate(v); }},
                        {&m_priorScaleValue, [this](float v) { edtOADPriorScaleValidate(v); }},
                        {&m_efficValue, [this](float v) { edtOADEfficValidate(v); }}};
    return bindings;
}

void TFrameOADProperties::settingChanged() {
    zpTouchOpenFarms(SelObject());
    FillFields();
    if (onContentChanged) onContentChanged();
}

void TFrameOADProperties::cbxTADAllowanceClick(bool checked) {
    ZevareSettings().UseTADAllowance = checked;
    settingChanged();
}

void TFrameOADProperties::cbxOADIntakeClick(bool checked) {
    ZevareSettings().UseOADRelIntake = checked;
    settingChanged();
}

void TFrameOADProperties::cbxOADScaleClick(bool checked) {
    ZevareSettings().UseOADMilkScaler = checked;
    settingChanged();
}

void TFrameOADProperties::cbxOADPriorScaleClick(bool checked) {
    ZevareSettings().UsePriorEffectScaler = checked;
    settingChanged();
}

void TFrameOADProperties::cbxOADEfficClick(bool checked) {
    ZevareSettings().UseSpareEnergyEffic = checked;
    settingChanged();
}

void TFrameOADProperties::edtOADIntakeValidate(float value) {
    ZevareSettings().OADRelIntake = value;
    settingChanged();
}

void TFrameOADProperties::edtOADScale1Validate(float value) {
    ZevareSettings().OADMilkScaleEarly = value;
    settingChanged();
}

void TFrameOADProperties::edtOADScale2Validate(float value) {
    ZevareSettings().OADMilkScaleLate = value;
    settingChanged();
}

void TFrameOADProperties::edtOADPriorScaleValidate(float value) {
    ZevareSettings().PriorEffectScale = value;
    settingChanged();
}

void TFrameOADProperties::edtOADEfficValidate(float value) {
    ZevareSettings().SpareEnergyEffic = value;
    settingChanged();
}

}  // namespace verdane
