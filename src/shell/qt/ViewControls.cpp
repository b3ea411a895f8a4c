/*
 * Walks the widget tree of a view to rescale, colour or prepare its controls, telling them apart
 * by dynamic type. One predicate decides which widgets are entered, so the inner parts of fields,
 * plots and toolkit widgets are left alone. Rescaling has its own recursion because it must hold
 * back layouts and stop at nested views; colouring and preparing share a plain visitor.
 */
#include "shell/qt/ViewControls.h"

#include "Common/VerdanePalette.h"
#include "controls/ButtonBarWidget.h"
#include "controls/ControlWidget.h"
#include "controls/EditPanel.h"
#include "controls/HistPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PlotPanel.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "platform/rtl/Rounding.h"
#include "plot/HistPlot.h"
#include "plot/PlotFrame.h"
#include "shell/FrameDisplay.h"
#include "shell/qt/FrameDisplayWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <typeinfo>
#include <vector>

namespace verdane {

namespace {

constexpr TColor FieldReadOnlyColor = 0xE0FFFF;

// Works in double, so the product cannot overflow an int before the division. A length of 100
// going from size 8 to 10 gives 125. oldSize must not be zero, which RescaleViewControls ensures.
int scaledBy(int length, int oldSize, int newSize) {
    return static_cast<int>(Round(static_cast<double>(length) * newSize / oldSize));
}

// Screen fonts hold pixels at 96 per inch; their size in points grows by delta.
verdane::Font grownFont(verdane::Font font, int delta) {
    // The height goes to points and back because delta is in points: 12 pixels are 9 points, and
    // with a delta of 3 they become 12 points, or 16 pixels.
    const int points = MulDiv(font.Height, 72, 96);
    font.Height = MulDiv(points + delta, 96, 72);
    return font;
}

QFont grownQFont(QFont font, int delta) {
    // A QFont reports a positive size just in the unit it was set in and -1 in the other, so the
    // font keeps its unit here.
    if (font.pixelSize() > 0) {
        const int points = MulDiv(font.pixelSize(), 72, 96);
        font.setPixelSize(MulDiv(points + delta, 96, 72));
    } else if (font.pointSize() > 0) {
        font.setPointSize(font.pointSize() + delta);
    }
    return font;
}

// The widgets a view's controls sit in, whose children are the view's controls too. Other
// widgets (fields, plots, grids, the toolkit's composite widgets) keep their inner parts.
bool isContainer(const QWidget& widget) {
    if (dynamic_cast<const ControlWidget*>(&widget) != nullptr ||
        dynamic_cast<const ViewFrameWidget*>(&widget) != nullptr)
        return true;
    // Compares the exact type on purpose. QLabel, for one, derives from QFrame, and a cast would
    // let it and other composite widgets through as containers.
    const std::type_info& type = typeid(widget);
    return type == typeid(QWidget) || type == typeid(QFrame) || type == typeid(QGroupBox);
}

std::vector<QWidget*> childWidgets(QWidget& parent) {
    const QList<QWidget*> children =
        parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

void scaleAxisFonts(TPlotFrame& plot, int delta) {
    for (TPlotAxis* axis :
         {&plot.AxisLeft(), &plot.AxisTop(), &plot.AxisRight(), &plot.AxisBottom()})
        axis->ScaleFonts(delta);
}

void rescaleFonts(QWidget& widget, int delta) {
    // For a ControlWidget the kind lies in its model, so the cast is made on control(). The return
    // also ends the search for controls that have no font to grow.
    if (auto* control = dynamic_cast<ControlWidget*>(&widget)) {
        // Panel buttons and panels (the view's header among them); not button bars.
        if (auto* panel = dynamic_cast<TCustomPanel*>(&control->control());
            panel != nullptr && dynamic_cast<TButtonBar*>(panel) == nullptr)
            panel->SetFont(grownFont(panel->Font(), delta));
        return;
    }
    if (auto* field = dynamic_cast<TEditPanel*>(&widget)) {
        field->SetFont(grownFont(field->Font(), delta));
        field->SetFieldFont(grownFont(field->FieldFont(), delta));
        field->SetReadOnlyFont(grownFont(field->ReadOnlyFont(), delta));
        return;
    }
    if (auto* plot = dynamic_cast<TPlotPanel*>(&widget)) {
        scaleAxisFonts(plot->Plot(), delta);
        return;
    }
    if (auto* hist = dynamic_cast<THistPanel*>(&widget)) {
        scaleAxisFonts(hist->Plot(), delta);
        return;
    }
    if (dynamic_cast<QLabel*>(&widget) != nullptr || dynamic_cast<QCheckBox*>(&widget) != nullptr)
        widget.setFont(grownQFont(widget.font(), delta));
}

// Scales one widget and then, if it is a container, its children. Geometry and field width are
// multiplied by new/old, while fonts grow by the difference: from 8 to 10 a width of 80 becomes
// 100 and a font gains 2 points.
void rescaleControl(QWidget& widget, int oldSize, int newSize) {
    // The align layout waits until the step is done.
    QLayout* layout = widget.layout();
    // Remembered so that a layout which was already disabled stays disabled at the end.
    const bool wasEnabled = layout != nullptr && layout->isEnabled();
    if (wasEnabled) layout->setEnabled(false);

    if (auto* label = dynamic_cast<QLabel*>(&widget)) label->setWordWrap(false);
    // Taken once before the change, so all four values are scaled from the old geometry.
    const QRect g = widget.geometry();
    widget.setGeometry(scaledBy(g.x(), oldSize, newSize), scaledBy(g.y(), oldSize, newSize),
                       scaledBy(g.width(), oldSize, newSize),
                       scaledBy(g.height(), oldSize, newSize));
    rescaleFonts(widget, newSize - oldSize);
    if (auto* field = dynamic_cast<TEditPanel*>(&widget))
        field->SetFieldWidth(scaledBy(field->FieldWidth(), oldSize, newSize));

    if (isContainer(widget)) {
        for (QWidget* child : childWidgets(widget)) {
            // A nested view keeps its own last text size and rescales from that; going into it
            // here as well would scale its controls twice.
            if (auto* nested = dynamic_cast<FrameDisplayWidget*>(child))
                nested->View().RefreshScale();
            else
                rescaleControl(*child, oldSize, newSize);
        }
    }

    // By now the children have their new sizes, so the layout places them once from final values
    // instead of after each single change.
    if (wasEnabled) {
        layout->setEnabled(true);
        layout->activate();
    }
}

// Calls visit for a widget before going into its children. The parent passed in is not visited
// itself.
template <typename Visit>
void forEachControl(QWidget& parent, const Visit& visit) {
    for (QWidget* child : childWidgets(parent)) {
        visit(*child);
        if (isContainer(*child)) forEachControl(*child, visit);
    }
}

}  // namespace

void RescaleViewControls(QWidget& view, int oldSize, int newSize) {
    // Guards the division by oldSize, and leaves controls untouched when the size has not changed.
    if (oldSize <= 0 || newSize <= 0 || oldSize == newSize) return;
    rescaleControl(view, oldSize, newSize);
}

void ApplyViewControlColors(QWidget& view, const TVerdanePalette& palette) {
    forEachControl(view, [&](QWidget& widget) {
        // The tests run from the special widgets to the general ControlWidget, so a button inside
        // a frame takes the button face and not the panel face.
        if (auto* button = dynamic_cast<PanelButtonWidget*>(&widget)) {
            button->Button().SetColor(palette.Button.Face());
        } else if (auto* bar = dynamic_cast<ButtonBarWidget*>(&widget)) {
            bar->Bar().SetButtonColors(palette.Button.Face(), palette.ButtonDown.Face());
        } else if (auto* control = dynamic_cast<ControlWidget*>(&widget)) {
            // Limited to direct children of a panel frame. The view's header panel sits in the
            // view widget instead and keeps the colour headerChanged gave it.
            auto* panel = dynamic_cast<TCustomPanel*>(&control->control());
            if (panel != nullptr &&
                dynamic_cast<PanelFrameWidget*>(widget.parentWidget()) != nullptr)
                panel->SetColor(palette.ButtonPanel.Face());
        }
    });
}

void PrepareViewControls(QWidget& view, const TVerdanePalette& palette) {
    forEachControl(view, [&](QWidget& widget) {
        if (auto* field = dynamic_cast<TEditPanel*>(&widget))
            field->SetReadOnlyColor(FieldReadOnlyColor);
        else if (auto* button = dynamic_cast<PanelButtonWidget*>(&widget))
            button->Button().SetDownColor(palette.ButtonDown.Face());
    });
}

}  // namespace verdane
