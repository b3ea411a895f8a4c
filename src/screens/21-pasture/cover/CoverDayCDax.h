#pragma once

#include <functional>

namespace verdane {

class TCoverPoint;
class TPlan;

// The cover day's C-Dax import as the window program registers it: shows the dialog for the
// plan's cover day modally and answers whether it wrote covers. With none registered the cover
// day's command is disabled with a hint naming the dialog.
using CoverDayCDaxImport = std::function<bool(TPlan& plan, TCoverPoint& day)>;
const CoverDayCDaxImport& RegisteredCoverDayCDaxImport();
// Registers an import for a scope; the one before returns when it ends.
class CoverDayCDaxImportScope {
public:
    explicit CoverDayCDaxImportScope(CoverDayCDaxImport import);
    ~CoverDayCDaxImportScope();
    CoverDayCDaxImportScope(const CoverDayCDaxImportScope&) = delete;
    CoverDayCDaxImportScope& operator=(const CoverDayCDaxImportScope&) = delete;

private:
    CoverDayCDaxImport m_previous;
};

}  // namespace verdane
