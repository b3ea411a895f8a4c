#pragma once

#include <QMessageBox>

class QWidget;

namespace verdane {

// The least width at which a window's title shows whole in a title bar: the title measured in
// the title-bar font, with room for the bar's icon and its three buttons, each about as wide as
// the bar is high.
int TitleBarWidth(const QWidget& window);

// Makes the message box at least TitleBarWidth wide. Qt sizes a message box to its text and
// leaves its title too little room, so that a short message cuts its title.
void FitTitle(QMessageBox& box);

// A modal message box as QMessageBox's own warning and question boxes, its title fitted; the
// button chosen.
QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons);

}  // namespace verdane
