/*
 * Draws the logo with a painter when the form is built, then keeps it twice: as the label's pixmap
 * and as the bitmap for printing.
 */
#include "controls/Logo.h"

#include "platform/qt/QtClipboard.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace verdane {

namespace {

// AspectRatio in the header holds 1216 / 324 as a literal, so a new size must be entered there
// too.
constexpr int logoWidth = 1216;
constexpr int logoHeight = 324;

// The program's own logo: a green field under a rising sun with the program's name.
QPixmap drawnLogo() {
    QPixmap logo(logoWidth, logoHeight);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient field(0, 180, 0, logoHeight);
    field.setColorAt(0, QColor(120, 180, 70));
    field.setColorAt(1, QColor(40, 110, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 60));
    painter.drawEllipse(QPoint(170, 200), 110, 110);
    painter.setBrush(field);
    // Painted after the sun, whose circle spans y 90 to 310, so the field covers it from 200 down
    // and leaves the upper half.
    painter.drawRect(0, 200, 340, logoHeight - 200);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 110, 40));
    painter.drawText(QRect(380, 0, logoWidth - 380, logoHeight), Qt::AlignVCenter,
                     QStringLiteral("Verdane"));
    return logo;
}

}  // namespace

TfrmLogo::TfrmLogo(QWidget* parent) : QWidget(parent), m_logo(new QLabel(this)) {
    const QPixmap logo = drawnLogo();
    m_logo->setPixmap(logo);
    m_printed = bitmapFromImage(logo.toImage());
    m_logo->setGeometry(0, 0, logoWidth, logoHeight);
    resize(logoWidth, logoHeight);
    // An explicit hide keeps the form hidden when its parent is shown.
    hide();
}

}  // namespace verdane
