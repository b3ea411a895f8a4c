/*
 * Connects the nitrogen tree screen to the shared tree editor widget. The base class builds the
 * controls from the parts nitrogenTreeParts supplies; this class routes the screen's change,
 * release and menu callbacks to base methods for as long as the widget lives.
 */
#include "screens/22-farm/crops/qt/FrameNitrogen2Widget.h"

#include "screens/22-farm/crops/FrameNitrogen2.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& nitrogen2Widget =
    RegisterFrameWidget<FrameNitrogen2Widget>(TFrameNitrogen2::Class());

// The controls and sizes are taken once, but the frame and the plot visibility are callables
// because they can change while the widget lives. The lambdas refer to the screen object, which
// must therefore outlive the returned parts.
EventTreeEditorParts nitrogenTreeParts(TViewFrame& view) {
    auto& screen = static_cast<TFrameNitrogen2&>(view);
    return {screen.TreeView1(),
            screen.btnNew(),
            screen.btnDelete1(),
            screen.mnuNitrogen(),
            [&screen]() -> TFrameDisplay* { return screen.Frame(); },
            [&screen] { return screen.PlotVisible(); },
            TFrameNitrogen2::LeftWidth,
            TFrameNitrogen2::ToolBarHeight,
            TFrameNitrogen2::NewButtonWidth,
            TFrameNitrogen2::DeleteButtonWidth};
}

}  // namespace

FrameNitrogen2Widget::FrameNitrogen2Widget(HeldView view, QWidget* parent)
    : EventTreeEditorWidget(std::move(view), nitrogenTreeParts, parent) {
    TFrameNitrogen2& screen = Editor();
    screen.onContentChanged = [this] { showModel(); };
    screen.onFrameReleasing = [this] { releaseDetail(); };
    screen.onPopupMenu = [this](int x, int y) { popupAt(x, y); };
    // The first fill is explicit, since the callbacks only report later changes.
    showModel();
}

// Unhooks the lambdas that capture this, so the screen cannot call a destroyed widget.
FrameNitrogen2Widget::~FrameNitrogen2Widget() {
    TFrameNitrogen2& screen = Editor();
    screen.onContentChanged = nullptr;
    screen.onFrameReleasing = nullptr;
    screen.onPopupMenu = nullptr;
}

TFrameNitrogen2& FrameNitrogen2Widget::Editor() const {
    return static_cast<TFrameNitrogen2&>(View());
}

}  // namespace verdane
