#pragma once

#include "console/PageDump.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TStoreObject;
struct TFrameDisplayClass;

// The page registry: turns a page name and the selected object into the view class that shows
// that page, and writes one page's table for the console. Holds no state.
class TDisplayFrameController {
public:
    // The view class of page AText for SelObject; null (none) without an object, for a name no
    // row has, or when no row of the name holds for the object. A row whose class no screen has
    // registered yet answers a class of that name without a factory (`Create` empty), which
    // callers treat as no view. SelUnit does not take part. No side effects.
    const TFrameDisplayClass* FrameByName(const TStoreObject* SelObject, int SelUnit,
                                          const std::string& AText) const;

    // Writes the table of page APageName for SelObject and SelUnit into the text file
    // AFileName (into `standardOutput` when it is empty), after its old bytes when AAppend (the
    // file must exist then), else anew; the file is replaced only once all is written, so a
    // failure leaves it as it was (WriteOutputFile). "version" (any case) writes only the
    // version line, anew whatever AAppend says. A page with no view leaves the file untouched
    // and answers NoPage, or NotAvailable when the page's class is not registered yet. A view
    // without a text export raises; so do file errors.
    TPageDumpResult DataDumpPage(TStoreObject* SelObject, int SelUnit, const std::string& AFileName,
                                 const std::string& APageName, bool DataBandOnly, bool AAppend,
                                 std::ostream& standardOutput) const;
};

// One row of the page table: its page name (normalised, lower-cased, trailing spaces kept), the
// view class it names, whether it holds only for some objects, and for which ("A", "EG", "B
// pastoral", "dairy mob calving year-round"; empty for any).
struct TPageTableRow {
    std::string_view Name;
    std::string_view ClassName;
    bool IsConditional = false;
    std::string Objects;
};
// Every row, in the order FrameByName tries the rows of one name after the conditional ones.
std::vector<TPageTableRow> PageTableRows();
// The name FrameByName looks a caption up by: normalised, lower-cased, aliases replaced.
std::string PageTableName(const std::string& AText);

// The page writer the console's report action uses: DataDumpPage over a new controller. It is
// registered with the console for the program's lifetime wherever this library is linked whole.
TPageDumpWriter& DisplayFramePageWriter();

}  // namespace verdane
