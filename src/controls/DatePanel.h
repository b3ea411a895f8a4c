#pragma once

#include "controls/EditPanel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TPopupDateForm;

// The captioned date input: shows its date formatted (empty for 0) and opens a calendar under
// the field box from the down button or a click; a date is chosen only there, which changes and
// validates the field. Screens set Min and Max before the date. Owns the calendar.
class TDatePanel : public TEditPanel {
public:
    explicit TDatePanel(QWidget* parent = nullptr);
    ~TDatePanel() override;

    double Date() const;
    void SetDate(double date);
    std::int32_t DateInt() const;
    void SetDateInt(std::int32_t day) { SetDate(day); }
    double Min() const;
    void SetMin(double date);
    double Max() const;
    void SetMax(double date);
    const std::string& Format() const { return FFormat; }
    void SetFormat(const std::string& format);
    TPopupDateForm& DateForm() const { return *FDateForm; }

    std::string GetText() const override;
    bool Focused() const override { return false; }
    void SetFocus() override {}
    void StartEdit() override;
    void DoKeyDown(std::uint16_t& key, TShiftState shift) override;
    void PaintField(Canvas& canvas) override;
    // Opens the calendar under the field box, or closes it when open.
    void ToggleCalendar();
    void Repaint() { repaint(); }

private:
    void chosen();

    std::unique_ptr<TPopupDateForm> FDateForm;
    std::string FFormat = "dd mmm yy";
};

}  // namespace verdane
