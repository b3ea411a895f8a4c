#pragma once

#include "platform/rtl/Error.h"

#include <string>

namespace verdane {

class Canvas;

// The printer failed, or there is none to print on.
class PrinterError : public Error {
public:
    using Error::Error;
};

// A printer as the grid and the print queue print on it: the printable page in device pixels,
// the job, its pages and a canvas for each. Every operation may raise PrinterError. The window
// layer implements it over the system's printer; tests use a fake.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    // The printable area of a page.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // Horizontal pixels per inch.
    virtual int PixelsPerInchX() const = 0;
    virtual void SetTitle(const std::string& ATitle) = 0;
    virtual void BeginDoc() = 0;
    // Starts the next sheet of the document.
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // The canvas of the page being printed, between BeginDoc and EndDoc, at the printer's
    // resolution.
    virtual Canvas& PageCanvas() = 0;
    // A canvas at the printer's resolution that prints nothing: for measuring and dry runs
    // outside a document.
    virtual Canvas& MeasuringCanvas() = 0;
};

// The printer in force: the one registered (the window program registers the system's), else
// none.
PrinterDevice* CurrentPrinter();
// CurrentPrinter, or PrinterError "No printer is installed." when there is none.
PrinterDevice& RequirePrinter();

// Makes a printer the one in force for a scope; the one before it returns when it ends.
class PrinterRegistration {
public:
    explicit PrinterRegistration(PrinterDevice& APrinter);
    ~PrinterRegistration();
    PrinterRegistration(const PrinterRegistration&) = delete;
    PrinterRegistration& operator=(const PrinterRegistration&) = delete;

private:
    PrinterDevice* m_previous;
};

}  // namespace verdane
