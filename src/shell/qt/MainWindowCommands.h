#pragma once

namespace verdane {

class FVerdaneMainWindow;

// The window half of the main window's edit, settings, help and support commands: the
// services those commands ask of the window (browser, about box, print preview, event loop,
// focused control), the drawing of the diagnostic and scenario items in every menu, the hints of
// disabled items, the status box's click, the align-years box, the "Learn more" link and the
// window's return to the front. Everything it makes is a child of the window.
void InstallMainWindowCommands(FVerdaneMainWindow& window);

}  // namespace verdane
