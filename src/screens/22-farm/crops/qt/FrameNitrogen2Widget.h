#pragma once

#include "screens/22-farm/crops/qt/EventTreeEditorWidget.h"

namespace verdane {

class TFrameNitrogen2;

// The widget of the nitrogen tree editor: the list, its buttons and the hosted property editor,
// shown from the screen after every change.
class FrameNitrogen2Widget : public EventTreeEditorWidget {
public:
    // The view must be a TFrameNitrogen2.
    explicit FrameNitrogen2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameNitrogen2Widget() override;

    TFrameNitrogen2& Editor() const;
};

}  // namespace verdane
