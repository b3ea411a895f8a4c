#include "platform/qt/MessageBoxTitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>

namespace verdane {

namespace {

// The title bar's icon and its minimise, maximise and close buttons.
constexpr int TitleBarSquares = 4;
// The bar's margins at both ends and the gap before the title.
constexpr int TitleBarMargins = 24;

}  // namespace

int TitleBarWidth(const QWidget& window) {
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int square = std::max(
        window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), metrics.height());
    return metrics.horizontalAdvance(window.windowTitle()) + TitleBarSquares * square +
           TitleBarMargins;
}

void FitTitle(QMessageBox& box) {
    // The box fixes its own size from its layout each time it shows: a spacer across the whole
    // grid makes the layout that wide.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(
        new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    FitTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace verdane
