/*
 * Hosts three frames of a mating and calving page, one below another, under a tool bar with the
 * calving-year buttons. The page decides the layout: a resize hands it the new client size, and
 * showModel then applies the places it gives. The page also calls showModel through
 * onContentChanged when its content changes.
 */
#include "screens/19-reproduction/qt/FrameDairyMatingsWidget.h"

#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/19-reproduction/FrameCalfDest2.h"
#include "screens/19-reproduction/FrameCalvingSpread2.h"
#include "screens/19-reproduction/FrameDairyMatings.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QResizeEvent>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameDairyMatings2WidgetClass =
    RegisterFrameWidget<FrameDairyMatingsWidget>(TFrameDairyMatings2::Class());
// The same widget serves both pages. Page() casts without a check, so a class registered here must
// derive from TFrameDairyMatings2.
[[maybe_unused]] const TFrameDisplayClass& frameDairyMatings3WidgetClass =
    RegisterFrameWidget<FrameDairyMatingsWidget>(TFrameDairyMatings3::Class());

}  // namespace

FrameDairyMatingsWidget::FrameDairyMatingsWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameDairyMatings2& page = Page();
    pnlButtons11().hide();
    pnlYears = new CalvingYearsPanelWidget(&pnlToolBar1());
    pnlYears->move(2, 2);
    page.CalvingYears().Panel = pnlYears;
    QWidget& back = pnlDisplayBack();
    frameMating = MakeBorrowingFrameWidget(page.FrameMating(), &back);
    frameSpread = MakeBorrowingFrameWidget(page.FrameSpread(), &back);
    frameCalfDest = MakeBorrowingFrameWidget(page.FrameCalfDest(), &back);
    page.onContentChanged = [this] { showModel(); };
}

FrameDairyMatingsWidget::~FrameDairyMatingsWidget() {
    // The page holds a callback that captures this widget and a pointer to pnlYears. Both are
    // cleared here so that a page that lives on does not reach destroyed objects.
    Page().onContentChanged = nullptr;
    Page().CalvingYears().Panel = nullptr;
}

TFrameDairyMatings2& FrameDairyMatingsWidget::Page() const {
    return static_cast<TFrameDairyMatings2&>(FrameDisplayWidget::View());
}

void FrameDairyMatingsWidget::showModel() {
    TFrameDairyMatings2& page = Page();
    const bool isShown = page.FramesVisible();
    const int width = pnlDisplayBack().width();
    struct Placed {
        FrameDisplayWidget* widget;
        const TMatingsFramePlace& place;
    };
    for (const Placed& p :
         {Placed{frameMating, page.MatingPlace()}, Placed{frameSpread, page.SpreadPlace()},
          Placed{frameCalfDest, page.CalfDestPlace()}}) {
        p.widget->setGeometry(0, p.place.Top, width, p.place.Height);
        // A frame with no height is hidden even while the page shows its frames.
        p.widget->setVisible(isShown && p.place.Height > 0);
    }
    pnlYears->update();
}

void FrameDairyMatingsWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    // The page must know the new size before showModel reads the places, or the frames would keep
    // the layout of the old size.
    Page().SetClientSize(pnlDisplayBack().width(), pnlDisplayBack().height());
    showModel();
}

}  // namespace verdane
