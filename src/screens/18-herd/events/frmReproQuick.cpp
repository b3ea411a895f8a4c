/*
 * Words the dialog by its code and shows it through whichever window is registered in one shared
 * pointer. A scope object registers its window for its own lifetime.
 */
#include "screens/18-herd/events/frmReproQuick.h"

namespace verdane {

namespace {

ReproQuickWindow* g_reproQuickWindow = nullptr;

}  // namespace

void TfrmReproQuick::FormShow() {
    if (Code == TQuickReproCode::qrPreg) {
        m_label1 = "Incoming cows are 100% pregnant";
        m_daysCaption = "and will all calve in";
        m_label2 = "days.";
    } else {
        m_label1 = "Incoming cows are 100% lactating";
        m_daysCaption = "and they all calved";
        m_label2 = "days ago.";
    }
}

void TfrmReproQuick::ShowModal() {
    FormShow();
    if (ReproQuickWindow* window = RegisteredReproQuickWindow()) window->ShowModal(*this);
}

ReproQuickWindow* RegisteredReproQuickWindow() {
    return g_reproQuickWindow;
}

ReproQuickWindowScope::ReproQuickWindowScope(ReproQuickWindow& window)
    : m_previous(g_reproQuickWindow) {
    g_reproQuickWindow = &window;
}

ReproQuickWindowScope::~ReproQuickWindowScope() {
    // Puts back the window found at construction, so nested scopes must end in the reverse order
    // of their making.
    g_reproQuickWindow = m_previous;
}

}  // namespace verdane
