/*
 * Creates the Qt controls of a calving page and keeps them in step with its view. makeControls
 * must run first, because showResolution and placeGrid use the pointers it stores in the controls
 * record. Clicks, scrolling and panel resizes go to the view, which holds the resolution and the
 * scroll state. The other two functions carry that state back to the buttons, the scroll bar and
 * the grid.
 */
#pragma once

#include "Common/SharedTypes.h"
#include "controls/ControlAlignLayout.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/26-monitoring/MonitorCalvingsParts.h"
#include "screens/26-monitoring/qt/MonitorCalvingsWidget.h"
#include "shell/qt/FrameReportWidget.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <utility>

namespace verdane {

namespace monitor_calvings_widget {

constexpr int YearsLeft = 4;
constexpr int YearsWidth = 300;
constexpr int ButtonWidth = 64;
constexpr int ScrollBarHeight = 17;

// Reports each resize of the watched grid panel: the panel is laid out by its parent, apart from
// the page widget's own resizes.
class PanelResizeWatch : public QObject {
public:
    // The panel is the QObject parent, so a watch made with new is deleted along with the panel it
    // filters. Whatever else onResize refers to must live as long as the panel does.
    PanelResizeWatch(QObject& panel, std::function<void()> onResize)
        : QObject(&panel), m_onResize(std::move(onResize)) {
        panel.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter only observes: the base returns false, so the panel still gets its event. Qt
        // has stored the new size before it sends a Resize, so the callback can read the panel's
        // current width.
        if (event->type() == QEvent::Resize && m_onResize) m_onResize();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onResize;
};

// The year row, the three resolution buttons and the scroll bar of a calving page's widget; the
// view is a TFrameMonitorCalvings or a TFrameMonitorCalfTally.
template <class View>
void makeControls(FrameReportWidget& widget, MonitorCalvingControls& controls, View& view) {
    QWidget& bar = widget.pnlToolBar1();
    controls.pnlYears = new CalvingYearsPanelWidget(&bar);
    controls.pnlYears->setObjectName("pnlYears");
    controls.pnlYears->setGeometry(YearsLeft, 3, YearsWidth, 22);
    view.CalvingYears().Panel = controls.pnlYears;
    // The first button starts at 4 + 300 + 8 = 312. The lambda below captures left by reference
    // and advances it by 66 for each button, so the next two start at 378 and 444; the order of
    // the calls is the order on screen.
    int left = YearsLeft + YearsWidth + 8;
    const auto button = [&](const char* caption, TTimeRes res) {
        auto* made = new QPushButton(QString::fromUtf8(caption), &bar);
        // A checkable button outside an exclusive group flips its own mark when clicked, even if
        // its resolution is already chosen. showResolution has to set the marks from the view
        // again after a click.
        made->setCheckable(true);
        made->setGeometry(left, 3, ButtonWidth, 22);
        left += ButtonWidth + 2;
        // With the button as context object, the connection ends when the button is destroyed. The
        // view is captured by reference and must outlive it; res is copied, since it is a
        // parameter of this lambda.
        QObject::connect(made, &QPushButton::clicked, made,
                         [&view, res] { view.btnTimeClick(res); });
        return made;
    };
    controls.btn10Daily = button("10-Daily", TTimeRes::tr10Daily);
    controls.btnWeekly = button("Weekly", TTimeRes::trWeekly);
    controls.btnDaily = button("Daily", TTimeRes::trDaily);

    PanelFrameWidget& panel = widget.PanelFrame();
    controls.FScrollBar = new QScrollBar(Qt::Horizontal, &panel);
    controls.FScrollBar->setObjectName("FScrollBar");
    controls.FScrollBar->hide();
    // The view gets the new width before OnLayoutChanged runs, so a handler that reads the scroll
    // state works with the current panel.
    new PanelResizeWatch(panel, [&view, &panel] {
        view.SetPanelWidth(panel.width());
        if (view.OnLayoutChanged) view.OnLayoutChanged();
    });
    QObject::connect(controls.FScrollBar, &QScrollBar::valueChanged, controls.FScrollBar,
                     [&view](int position) {
                         // Setting the bar from code emits valueChanged too. When the value only
                         // echoes the view's own position, returning here keeps placeGrid from
                         // setting off another layout change.
                         if (position == view.Scroll().Position()) return;
                         view.Scroll().SetPosition(position);
                         if (view.OnLayoutChanged) view.OnLayoutChanged();
                     });
}

// The buttons show the view's resolution.
template <class View>
void showResolution(const MonitorCalvingControls& controls, const View& view) {
    controls.btn10Daily->setChecked(view.TimeRes() == TTimeRes::tr10Daily);
    controls.btnWeekly->setChecked(view.TimeRes() == TTimeRes::trWeekly);
    controls.btnDaily->setChecked(view.TimeRes() == TTimeRes::trDaily);
}

// The scroll bar and the grid as the view's scroll state has them.
template <class View>
void placeGrid(FrameReportWidget& widget, MonitorCalvingControls& controls, const View& view) {
    PanelFrameWidget& panel = widget.PanelFrame();
    ReportGridWidget& grid = widget.FairReport();
    // The cast is unchecked: the panel must already have a ControlAlignLayout, or the alignment
    // calls below are undefined.
    auto* layout = static_cast<ControlAlignLayout*>(panel.layout());
    const TMonitorCalvingScroll& scroll = view.Scroll();
    QScrollBar& bar = *controls.FScrollBar;
    if (!scroll.Visible()) {
        bar.hide();
        // Relaying out is needed only when the grid comes back from the scrolled state.
        // setGeometry applies the new alignment at once, replacing the bounds that were set by
        // hand.
        if (layout->align(&grid) != PanelAlign::Client) {
            layout->setAlign(&grid, PanelAlign::Client);
            layout->setGeometry(panel.rect());
        }
        return;
    }
    // Range and page are set before the value, because QScrollBar clamps a value to the range it
    // has at that moment.
    bar.setRange(0, scroll.Max());
    bar.setPageStep(scroll.Page());
    bar.setSingleStep(scroll.SmallChange());
    if (bar.value() != scroll.Position()) bar.setValue(scroll.Position());
    bar.setGeometry(0, panel.height() - ScrollBarHeight, panel.width(), ScrollBarHeight);
    bar.show();
    bar.raise();
    // The grid gives up Client alignment before it is placed by hand, as its left edge and width
    // now come from the scroll state and not from the panel.
    layout->setAlign(&grid, PanelAlign::Custom);
    const int top = widget.pnlGapBelowToolBar().height();
    // The grid fills the height between the toolbar gap and the scroll bar. A panel 400 high with
    // a gap of 30 leaves 400 - 17 - 30 = 353; a panel too short for both gives 0, not a negative
    // height.
    grid.setGeometry(scroll.GridLeft(), top, scroll.GridWidth(),
                     std::max(0, panel.height() - ScrollBarHeight - top));
}

}  // namespace monitor_calvings_widget

}  // namespace verdane
