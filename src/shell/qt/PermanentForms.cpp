#include "shell/qt/PermanentForms.h"

#include "controls/Logo.h"
#include "controls/PrintPreview.h"
#include "grid/PrintQueue.h"

namespace verdane {

namespace {

struct PreviewSlot {
    TfrmPrintPreview* form = nullptr;
    const printing::TPrintInfo* queue = nullptr;
};

}  // namespace

// Top-level forms without an owner, kept as long as the program runs. The preview is made again
// only when the process's queue was replaced (tests do that).
TfrmPrintPreview& frmPrintPreview() {
    static PreviewSlot slot;
    printing::TPrintInfo& queue = printing::PrintQueue();
    if (slot.form == nullptr || slot.queue != &queue) {
        delete slot.form;
        slot.form = new TfrmPrintPreview(queue);
        slot.queue = &queue;
    }
    return *slot.form;
}

TfrmLogo& frmLogo() {
    static TfrmLogo* const logo = new TfrmLogo();
    return *logo;
}

void ShowPrintPreview() {
    TfrmPrintPreview& preview = frmPrintPreview();
    if (preview.isVisible())
        preview.FormShow();
    else
        preview.show();
}

}  // namespace verdane
