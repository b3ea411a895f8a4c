#pragma once

#include "meters/forms/MeterImportWidget.h"

#include <cstdint>

namespace verdane {
class TCoverPoint;
class TPlan;
}  // namespace verdane

namespace verdane::meters {

class TfrmCDax;

// The feed wedge's C-Dax import window over its model: a new cover day on the date chosen.
class FrmCDaxWidget : public MeterImportWidget {
public:
    FrmCDaxWidget(TPlan& plan, std::int32_t date, QWidget* parent = nullptr);

    TfrmCDax& Model() const;

protected:
    void enterDate(std::int32_t day) override;
};

// Opens the import modally for the plan with the proposed date; the plan's cover point of the
// day the covers were written on, null when cancelled. The caller has written the undo entry and
// taken the plan's snapshot.
TCoverPoint* ShowCDaxImport(TPlan& plan, std::int32_t date, QWidget* parent = nullptr);

}  // namespace verdane::meters
