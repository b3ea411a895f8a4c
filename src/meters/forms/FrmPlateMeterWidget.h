#pragma once

#include "meters/forms/MeterImportWidget.h"

#include <cstdint>

namespace verdane {
class TPlan;
}  // namespace verdane

namespace verdane::meters {

class TfrmPlateMeter;

// The feed wedge's plate-meter import window over its model.
class FrmPlateMeterWidget : public MeterImportWidget {
public:
    FrmPlateMeterWidget(TPlan& plan, std::int32_t date, QWidget* parent = nullptr);

    TfrmPlateMeter& Model() const;

protected:
    void enterDate(std::int32_t day) override;
};

// Opens the import modally for the plan with the proposed date; true when it added covers to
// the plan, which it never does (the meter's reply is not decoded).
bool ShowPlateMeterImport(TPlan& plan, std::int32_t date, QWidget* parent = nullptr);

}  // namespace verdane::meters
