#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace verdane {

class TStoreObject;

// What the console's report action asks of a page of the screen catalogue: the page's table of
// the selected object, for a farm unit (-1 for the whole farm), written into the output file.
struct TPageDumpRequest {
    TStoreObject* SelObject = nullptr;
    int SelUnit = -1;
    std::string PageName;
    // The output file; empty for the standard output.
    std::string FileName;
    // The data rows only, without captions and titles.
    bool DataBandOnly = false;
    // The table goes after what the output file already holds.
    bool Append = false;
};

// What became of a page asked for: its table written; no page of that name answers for the
// object; or the page is known but its screen is not built yet. Only Written writes anything.
enum class TPageDumpResult : std::uint8_t { Written, NoPage, NotAvailable };

// Writes pages of the screen catalogue as text for the console, which cannot reach the screens
// itself: the page registry registers the implementation. It answers every page name the console
// passes on, "version" too, and writes the output whole or not at all.
class TPageDumpWriter {
public:
    virtual ~TPageDumpWriter() = default;
    // Writes the page's table into the request's file, or into `standardOutput` when it names
    // none; nothing is written unless the answer is Written.
    virtual TPageDumpResult DataDumpPage(const TPageDumpRequest& request,
                                         std::ostream& standardOutput) = 0;
};

// The registered writer; null until one is registered.
TPageDumpWriter* PageDumpWriter();
// Registers `writer` (not owned; null unregisters) and answers the one it replaces.
TPageDumpWriter* SetPageDumpWriter(TPageDumpWriter* writer);

// Registers a writer for a scope and puts the previous one back (tests).
class PageDumpWriterScope {
public:
    explicit PageDumpWriterScope(TPageDumpWriter* writer) : m_previous(SetPageDumpWriter(writer)) {}
    ~PageDumpWriterScope() { SetPageDumpWriter(m_previous); }
    PageDumpWriterScope(const PageDumpWriterScope&) = delete;
    PageDumpWriterScope& operator=(const PageDumpWriterScope&) = delete;

private:
    TPageDumpWriter* m_previous;
};

}  // namespace verdane
