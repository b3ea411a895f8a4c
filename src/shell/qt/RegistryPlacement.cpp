/*
 * Hands each request to the matching registry and returns the view that the registry made; the
 * object itself keeps no state between calls.
 */
#include "shell/qt/RegistryPlacement.h"

#include "shell/qt/FormRegistry.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/ViewForm.h"
#include "shell/qt/ViewPanel.h"

namespace verdane {

PlacedView* RegistryPlacement::AddPanel(const TFrameDisplayClass& viewClass) {
    return PanelRegistry().AddPanel(viewClass);
}

PlacedView& RegistryPlacement::AddForm(const TFrameDisplayClass& viewClass) {
    return FormRegistry().AddForm(viewClass);
}

}  // namespace verdane
