#pragma once

#include "grid/PrinterDevice.h"

#include <memory>

class QPainter;
class QPrinter;

namespace verdane {

class PainterCanvas;

// The system's printer as the grid and the print queue print on it: a high-resolution QPrinter at
// 600 pixels per inch whose printable area (the page layout's paint rectangle in device pixels)
// is the page. With no printer installed it measures pages as Qt's PDF printer does, and a
// document can begin only once a PDF file is chosen (PrintToPdf); before that BeginDoc raises
// PrinterError "No printer is installed.". Needs a QApplication.
class QtPrinterDevice : public PrinterDevice {
public:
    QtPrinterDevice();
    ~QtPrinterDevice() override;
    QtPrinterDevice(const QtPrinterDevice&) = delete;
    QtPrinterDevice& operator=(const QtPrinterDevice&) = delete;

    // For the print dialog and for printing to a file.
    QPrinter& Printer() { return *m_printer; }
    // Whether the system has a printer installed.
    static bool SystemHasPrinter();
    // Documents from now on go to that PDF file.
    void PrintToPdf(const std::string& AFileName);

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
    // Without a printer and a file, pages are measured as the PDF printer's.
    void measureWithoutPrinter() const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterCanvas> m_canvas;
    struct Measuring;
    std::unique_ptr<Measuring> m_measuring;
};

// The process's printer, made on first use and from then on the grid's current printer.
QtPrinterDevice& CurrentQtPrinter();

}  // namespace verdane
