#pragma once

#include "meters/forms/MeterImportWidget.h"

namespace verdane {
class TCoverPoint;
class TPlan;
}  // namespace verdane

namespace verdane::meters {

class TfrmCoverCDax;

// The cover day's C-Dax import window over its model: the covers go into that day.
class FrmCoverCDaxWidget : public MeterImportWidget {
public:
    FrmCoverCDaxWidget(TPlan& plan, TCoverPoint& day, QWidget* parent = nullptr);

    TfrmCoverCDax& Model() const;
};

// Opens the import modally for the plan's cover day; true when the covers were written. The
// caller has written the undo entry and taken the plan's snapshot.
bool ShowCoverCDaxImport(TPlan& plan, TCoverPoint& day, QWidget* parent = nullptr);

}  // namespace verdane::meters
