/*
 * Holds a size grip in its parent's corner by filtering the parent's resize events.
 */
#include "controls/SizeGrip.h"

#include <QEvent>

namespace verdane {

TSizeGrip::TSizeGrip(QWidget* parent) : QSizeGrip(parent) {
    setFixedSize(11, 11);
    setCursor(Qt::SizeFDiagCursor);
    parent->installEventFilter(this);
    moveToCorner();
    lower();
}

void TSizeGrip::moveToCorner() {
    const QWidget* parent = parentWidget();
    // A parent of 200 by 100 puts the 11-pixel grip at 188, 88.
    if (parent != nullptr) move(parent->width() - width() - 1, parent->height() - height() - 1);
}

bool TSizeGrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) moveToCorner();
    return QSizeGrip::eventFilter(watched, event);
}

}  // namespace verdane
