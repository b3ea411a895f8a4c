#pragma once

namespace verdane {

class TfrmLogo;
class TfrmPrintPreview;

// The forms made once, at their first use, and kept until the program ends: the print preview
// over the process's print queue, and the hidden logo form whose picture printed blocks carry.
TfrmPrintPreview& frmPrintPreview();
TfrmLogo& frmLogo();

// Shows the print preview; when it shows already, its show handler runs again so that newly
// queued items appear.
void ShowPrintPreview();

}  // namespace verdane
