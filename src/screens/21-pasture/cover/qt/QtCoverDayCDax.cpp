// The window program's C-Dax import of the cover day, registered wherever the window libraries
// are linked; a test's own scope hides it while it lasts.

#include "meters/forms/FrmCoverCDaxWidget.h"
#include "screens/21-pasture/cover/CoverDayCDax.h"

#include <QApplication>

namespace verdane {

namespace {

const CoverDayCDaxImportScope windowCoverDayCDaxImport([](TPlan& plan, TCoverPoint& day) {
    return meters::ShowCoverCDaxImport(plan, day, QApplication::activeWindow());
});

}  // namespace

}  // namespace verdane
