#pragma once

#include <QDialog>

class QLabel;

namespace verdane {

// What the splash and about boxes share: a borderless 403 by 202 box in RGB(87, 77, 79) with a
// colour bar 34 wide at the right, the product picture and the product label. Laid out in pixels
// at 96 dpi and never scaled.
class TSplashBox : public QDialog {
public:
    static constexpr int BoxWidth = 403;
    static constexpr int BoxHeight = 202;
    static constexpr int BarWidth = 34;

    explicit TSplashBox(QWidget* parent);

    QLabel& lblProduct() const { return *m_product; }
    QColor BarColor() const { return m_barColor; }
    void SetBarColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Centred on the parent's window, or on the screen without one.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_product;
    QColor m_barColor;
};

}  // namespace verdane
