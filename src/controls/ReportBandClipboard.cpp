/*
 * Draws a report band into an off-screen image and passes the converted bitmap to the current
 * clipboard.
 */
#include "controls/ReportBandClipboard.h"

#include "grid/cFairReport.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtClipboard.h"

#include <QImage>
#include <QPainter>

namespace verdane {

void CopyBandToClipboard(RAdudIvaruvBand& ABand, int AWidth, int AHeight) {
    QImage image(AWidth, AHeight, QImage::Format_RGB16);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        ABand.FillBitmap(canvas, AWidth, AHeight);
    }
    // The inner scope has ended the painter by now, so the image is complete when read.
    CurrentClipboard().SetBitmap(bitmapFromImage(image));
}

}  // namespace verdane
