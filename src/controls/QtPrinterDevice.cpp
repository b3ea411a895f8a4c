/*
 * Runs one document at a time on a QPrinter: BeginDoc opens a painter and a canvas on it, NewPage
 * and PageCanvas work only until EndDoc closes them, and a non-null painter is what marks a
 * document as in progress. Page sizes and text can be measured outside a document too; those calls
 * first switch to PDF output when there is neither a printer nor a file.
 */
#include "controls/QtPrinterDevice.h"

#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace verdane {

namespace {

constexpr int pagePixelsPerInch = 600;

}  // namespace

// A one-pixel image is enough to give the painter a device, since this canvas only measures. Each
// member uses the one above it, so the order of declaration matters.
struct QtPrinterDevice::Measuring {
    explicit Measuring(int pixelsPerInch) { canvas.setPixelsPerInch(pixelsPerInch); }
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter painter{&image};
    PainterCanvas canvas{painter};
};

QtPrinterDevice::QtPrinterDevice()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Pages and queued blocks are pictures in a fixed 600-dpi space.
    m_printer->setResolution(pagePixelsPerInch);
}

QtPrinterDevice::~QtPrinterDevice() {
    if (m_painter) {
        // The canvas draws through the painter, so it goes first, here and in EndDoc.
        m_canvas.reset();
        m_painter->end();
    }
}

bool QtPrinterDevice::SystemHasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void QtPrinterDevice::PrintToPdf(const std::string& AFileName) {
    if (m_painter) throw PrinterError("Printing is already in progress.");
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(QString::fromStdString(AFileName));
}

void QtPrinterDevice::measureWithoutPrinter() const {
    // Only the format changes. No file name is set, so BeginDoc still refuses to start after a
    // mere measurement.
    if (m_printer->outputFileName().isEmpty() && m_printer->outputFormat() != QPrinter::PdfFormat &&
        !SystemHasPrinter())
        m_printer->setOutputFormat(QPrinter::PdfFormat);
}

int QtPrinterDevice::PageWidth() const {
    measureWithoutPrinter();
    // Pixels inside the margins: 8 printable inches at 600 per inch give 4800.
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
}

int QtPrinterDevice::PageHeight() const {
    measureWithoutPrinter();
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
}

int QtPrinterDevice::PixelsPerInchX() const {
    measureWithoutPrinter();
    return m_printer->resolution();
}

void QtPrinterDevice::SetTitle(const std::string& ATitle) {
    m_printer->setDocName(QString::fromStdString(ATitle));
}

void QtPrinterDevice::BeginDoc() {
    if (m_painter) throw PrinterError("Printing is already in progress.");
    if (m_printer->outputFileName().isEmpty() && !SystemHasPrinter())
        throw PrinterError("No printer is installed.");
    // Held locally until begin succeeds, so a failed start leaves m_painter null and BeginDoc can
    // be tried again.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(m_printer.get()))
        throw PrinterError("The printer could not start the document.");
    m_painter = std::move(painter);
    m_canvas = std::make_unique<PainterCanvas>(*m_painter);
    m_canvas->setPixelsPerInch(m_printer->resolution());
}

void QtPrinterDevice::NewPage() {
    if (!m_painter) throw PrinterError("Printer is not currently printing.");
    if (!m_printer->newPage()) throw PrinterError("The printer could not start a new page.");
}

void QtPrinterDevice::EndDoc() {
    if (!m_painter) return;
    m_canvas.reset();
    // The result is kept so that the members are cleared before the throw; a failed end still
    // leaves the device ready for another document.
    const bool isEnded = m_painter->end();
    m_painter.reset();
    if (!isEnded) throw PrinterError("The printer could not finish the document.");
}

Canvas& QtPrinterDevice::PageCanvas() {
    if (!m_canvas) throw PrinterError("Printer is not currently printing.");
    return *m_canvas;
}

Canvas& QtPrinterDevice::MeasuringCanvas() {
    measureWithoutPrinter();
    if (!m_measuring) m_measuring = std::make_unique<Measuring>(m_printer->resolution());
    return m_measuring->canvas;
}

QtPrinterDevice& CurrentQtPrinter() {
    static QtPrinterDevice printer;
    // Constructed after the printer, so it is destroyed before the printer it refers to.
    static PrinterRegistration registration(printer);
    return printer;
}

}  // namespace verdane
