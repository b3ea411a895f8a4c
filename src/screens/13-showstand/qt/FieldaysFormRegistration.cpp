// The show-stand form as the main window's Tools command shows it.
#include "screens/13-showstand/qt/FrmFieldaysWidget.h"
#include "shell/FieldaysForm.h"

namespace verdane {

namespace {

const FieldaysFormRegistration fieldaysFormRegistration([] {
    FrmFieldaysWidget form;
    form.exec();
});

}  // namespace

}  // namespace verdane
