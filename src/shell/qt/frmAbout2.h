#pragma once

#include "shell/qt/SplashBox.h"

namespace verdane {

// The about box: the splash box's look with the product and display version; the small cross at
// the top of the colour bar closes it.
class TfrmAbout2 : public TSplashBox {
public:
    explicit TfrmAbout2(QWidget* parent = nullptr);

    // The cross's area, in the box.
    static QRect CloseArea();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace verdane
