#pragma once

#include "shell/qt/FrameListWidget.h"

namespace verdane {

class TFrameFeeds;

// The widget of the feeds list: the list view's widget with the feed classes' pictures in its
// item menu. The New button's drop-down and the item menu are the view's own.
class FrameFeedsWidget : public FrameListWidget {
public:
    // The view must be a TFrameFeeds.
    explicit FrameFeedsWidget(HeldView view, QWidget* parent = nullptr);

    TFrameFeeds& Feeds() const;
};

}  // namespace verdane
