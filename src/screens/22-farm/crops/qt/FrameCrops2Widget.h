#pragma once

#include "screens/22-farm/crops/qt/EventTreeEditorWidget.h"

namespace verdane {

class TFrameCrops2;

// The widget of the crop tree editor: the list, its buttons and the hosted property editor,
// shown from the screen after every change.
class FrameCrops2Widget : public EventTreeEditorWidget {
public:
    // The view must be a TFrameCrops2.
    explicit FrameCrops2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameCrops2Widget() override;

    TFrameCrops2& Editor() const;
};

}  // namespace verdane
