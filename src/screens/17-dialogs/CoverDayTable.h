#pragma once

#include <functional>
#include <memory>

namespace verdane {

class TCoverPoint;
class TFrameDisplay;
class TfrmCoverCalc2;

// The per-paddock cover table of one day as the cover calculator hosts it: the table edits the
// covers of its cover point and calls back the calculator's RefreshContent after each change and
// SetShowHeight from its height and mass commands. The table's screen registers its maker; with
// none registered the calculator shows its chart without a table.
class TCoverDayTable {
public:
    virtual ~TCoverDayTable() = default;
    virtual void SetSelObject(TCoverPoint* point) = 0;
    virtual void SetHost(TfrmCoverCalc2* host) = 0;
    virtual void SetFarmLevel(bool farmLevel) = 0;
    virtual void SetShowHeight(bool showHeight) = 0;
    virtual void Refresh() = 0;
    // The view the window shows in the calculator's table panel.
    virtual TFrameDisplay& View() = 0;
};

using CoverDayTableMaker = std::function<std::unique_ptr<TCoverDayTable>()>;

// The maker in force: empty at start.
const CoverDayTableMaker& RegisteredCoverDayTable();
// Registers the maker for the program's lifetime, from a static initialiser; returns true.
bool RegisterCoverDayTable(CoverDayTableMaker maker);

// Replaces the maker for a scope (tests); the one before returns when it ends.
class CoverDayTableScope {
public:
    explicit CoverDayTableScope(CoverDayTableMaker maker);
    ~CoverDayTableScope();
    CoverDayTableScope(const CoverDayTableScope&) = delete;
    CoverDayTableScope& operator=(const CoverDayTableScope&) = delete;

private:
    CoverDayTableMaker m_previous;
};

}  // namespace verdane
