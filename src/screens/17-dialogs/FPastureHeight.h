#pragma once

#include <functional>
#include <string_view>

namespace verdane {

class TCoverEvent;

// The height conversion dialog, plain half, "Slope and Intercept": the mass at 1 cm height
// (kg) and the mass per further cm (kg/cm) of a cover event, each a whole-number field. The
// intercept field holds the mass at 1 cm, the event the mass at 0 cm: Intercept reads the field
// less the slope and writes the value plus the slope.
class TfrmPastureHeight {
public:
    static constexpr std::string_view Caption = "Slope and Intercept";
    static constexpr std::string_view Heading =
        "Slope and Intercept are used to convert between pasture mass and pasture height.";
    static constexpr std::string_view InterceptNote = "Mass at 1 cm height.";
    static constexpr std::string_view SlopeNote = "Mass per cm height (above 1 cm).";
    static constexpr float FieldMin = -1e20f;
    static constexpr float FieldMax = 1e20f;

    // The fields as they show: whole numbers.
    float InterceptField() const { return m_intercept; }
    void SetInterceptField(float value);
    float SlopeField() const { return m_slope; }
    void SetSlopeField(float value);

    float Slope() const { return m_slope; }
    void SetSlope(float value) { SetSlopeField(value); }
    float Intercept() const { return m_intercept - m_slope; }
    void SetIntercept(float value) { SetInterceptField(value + m_slope); }

    bool OK() const { return FOK; }
    void ShowModal();
    void btnOKClick();
    void btnCancelClick();

    // Shows the event's calibration (slope per mm as per cm) and stores what OK confirms; true
    // on OK.
    static bool Edit(TCoverEvent& event);

    // The window is to close.
    std::function<void()> OnClose;

private:
    float m_intercept = 0.0f;
    float m_slope = 0.0f;
    bool FOK = false;
};

}  // namespace verdane
