/*
 * Connects the crop tree screen to the shared tree editor widget. The base class builds the
 * controls from the parts that cropTreeParts reads out of the screen, and this class only hooks
 * the screen's callbacks to the base methods and unhooks them again.
 */
#include "screens/22-farm/crops/qt/FrameCrops2Widget.h"

#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/FrameCrops2.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& crops2Widget =
    RegisterFrameWidget<FrameCrops2Widget>(TFrameCrops2::Class());

// Passed to the base as a function, so the screen is read only once the base holds the view. The
// lambdas capture the screen object itself, not the local name, so they stay valid after the
// return and ask for the current frame and visibility at each call.
EventTreeEditorParts cropTreeParts(TViewFrame& view) {
    auto& screen = static_cast<TFrameCrops2&>(view);
    return {screen.TreeView1(),
            screen.btnNew(),
            screen.btnDelete1(),
            screen.mnuNitrogen(),
            [&screen]() -> TFrameDisplay* { return screen.Frame(); },
            [&screen] { return screen.PlotVisible(); },
            TFrameCrops2::LeftWidth,
            TFrameCrops2::ToolBarHeight,
            TFrameCrops2::NewButtonWidth,
            TFrameCrops2::DeleteButtonWidth};
}

}  // namespace

FrameCrops2Widget::FrameCrops2Widget(HeldView view, QWidget* parent)
    : EventTreeEditorWidget(std::move(view), cropTreeParts, parent) {
    TFrameCrops2& screen = Editor();
    screen.onContentChanged = [this] { showModel(); };
    screen.onFrameReleasing = [this] { releaseDetail(); };
    screen.onPopupMenu = [this](int x, int y) { popupAt(x, y); };
    showModel();
}

// These callbacks capture this and must not outlive the widget.
FrameCrops2Widget::~FrameCrops2Widget() {
    TFrameCrops2& screen = Editor();
    screen.onContentChanged = nullptr;
    screen.onFrameReleasing = nullptr;
    screen.onPopupMenu = nullptr;
}

TFrameCrops2& FrameCrops2Widget::Editor() const {
    return static_cast<TFrameCrops2&>(View());
}

}  // namespace verdane
