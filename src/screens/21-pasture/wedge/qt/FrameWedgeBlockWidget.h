#pragma once

#include "shell/qt/FrameDisplayWidget.h"

class QSplitter;

namespace verdane {

class TFrameWedgeBlock;
class TNumPanel;
class TStringPanel;

// The block detail's body: the name and area fields in a strip at the top, the paddock table
// on the left (a third of the width) and the growth editor on the right of a splitter.
class FrameWedgeBlockWidget : public FrameDisplayWidget {
public:
    // The view must be a TFrameWedgeBlock.
    explicit FrameWedgeBlockWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameWedgeBlockWidget() override;

    TFrameWedgeBlock& Page() const;
    void showFields();

    QWidget* Panel1;
    TStringPanel* edtName;
    TNumPanel* edtArea;
    QSplitter* Splitter1;
    QWidget* pnlLeft;
    QWidget* pnlRight;
    FrameDisplayWidget* FramePaddocks;
    FrameDisplayWidget* FrameGrowth;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace verdane
