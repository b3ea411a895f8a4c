#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TFrameBreedingValue;
class TFrameDairyShare;
class TStringPanel;

// A breeding-value year's widget: the report widget with the "Year" and "Name" fields in the
// first tool bar, which show the year's number and name after each refresh and hand validation
// to the view.
class FrameBreedingValueWidget : public FrameReportWidget {
public:
    // The view must be a TFrameBreedingValue.
    explicit FrameBreedingValueWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameBreedingValueWidget() override;

    TFrameBreedingValue& Year() const;
    void showFields();

    TStringPanel* edtYear;
    TStringPanel* edtName;

protected:
    void arrangeBars() override;
    void showEvent(QShowEvent* event) override;
};

// A sharing scheme's widget: the report widget with the "Name" field in the first tool bar.
class FrameDairyShareWidget : public FrameReportWidget {
public:
    // The view must be a TFrameDairyShare.
    explicit FrameDairyShareWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairyShareWidget() override;

    TFrameDairyShare& Share() const;
    void ShowName();

    TStringPanel* edtName;

protected:
    void arrangeBars() override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace verdane
