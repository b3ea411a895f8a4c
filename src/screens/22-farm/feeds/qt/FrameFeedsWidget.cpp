/*
 * Registers the widget for the feeds list view and, once the base class is built, hands the
 * inherited item menu its pictures and fills it again.
 */
#include "screens/22-farm/feeds/qt/FrameFeedsWidget.h"

#include "controls/MenuPanelWidget.h"
#include "controls/model/MenuPanel.h"
#include "screens/22-farm/feeds/FrameFeeds.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameFeedsWidgetClass =
    RegisterFrameWidget<FrameFeedsWidget>(TFrameFeeds::Class());

}  // namespace

FrameFeedsWidget::FrameFeedsWidget(HeldView view, QWidget* parent)
    : FrameListWidget(std::move(view), parent) {
    MenuPanel1().Panel().SetImages(&TFrameFeeds::ImageListDairy());
    // The menu was filled before it had its pictures.
    menuFilled();
}

// The cast is unchecked, so it relies on the constructor having been given a TFrameFeeds.
TFrameFeeds& FrameFeedsWidget::Feeds() const {
    return static_cast<TFrameFeeds&>(View());
}

}  // namespace verdane
