#pragma once

#include "grid/PrinterDevice.h"

#include <memory>

class QPainter;
class QPrinter;

namespace verdane {

class PainterCanvas;

// The system's printer as the grid and the print queue print on it: a high-resolution QPrinter at
// 600 pixels per inch whose printable area (the page layout's paint rectangle in device pixels)
// is the page. With no
// printer installed and no output file chosen, every operation raises PrinterError. Needs a
// QApplication.
class QtPrinterDevice : public PrinterDevice {
public:
    QtPrinterDevice();
    ~QtPrinterDevice() override;
    QtPrinterDevice(const QtPrinterDevice&) = delete;
    QtPrinterDevice& operator=(const QtPrinterDevice&) = delete;

    // For the print dialog and for printing to a file.
    QPrinter& Printer() { return *m_printer; }

    int PageWidth() const override;
    int PageHeight() const override;
    int PixelsPerInchX() const override;
    void SetTitle(const std::string& ATitle) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    Canvas& PageCanvas() override;
    Canvas& MeasuringCanvas() override;
    bool Printing() const { return m_painter != nullptr; }

private:
    void requireOutput() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterCanvas> m_canvas;
    struct Measuring;
    std::unique_ptr<Measuring> m_measuring;
};

// The process's printer, made on first use and from then on the grid's current printer.
QtPrinterDevice& CurrentQtPrinter();

}  // namespace verdane
