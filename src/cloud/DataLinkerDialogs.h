#pragma once

#include <string>

namespace verdane {

class TCloudPaddockList;
class TPlan;

// The two questions of a data-linker import, answered by the window's dialogs (or by a test).
class DataLinkerDialogs {
public:
    virtual ~DataLinkerDialogs() = default;
    // The received-data dialog: `count` items of `noun` from the providers' comma text; true
    // to add the data now.
    virtual bool ConfirmReceived(int count, const std::string& noun,
                                 const std::string& providers) = 0;
    // The paddock-match dialog over the incoming paddocks and the plan; the user sets their
    // VdnBlock and VdnPaddock. True when confirmed.
    virtual bool MatchPaddocks(TCloudPaddockList& source, TPlan& plan) = 0;
};

// The dialogs in force; none (every question declined) unless a scope sets them.
DataLinkerDialogs* CurrentDataLinkerDialogs();

// Makes CurrentDataLinkerDialogs() answer the given dialogs (not owned) for a scope; scopes nest.
class DataLinkerDialogsScope {
public:
    explicit DataLinkerDialogsScope(DataLinkerDialogs& dialogs);
    ~DataLinkerDialogsScope();
    DataLinkerDialogsScope(const DataLinkerDialogsScope&) = delete;
    DataLinkerDialogsScope& operator=(const DataLinkerDialogsScope&) = delete;

private:
    DataLinkerDialogs* m_previous;
};

}  // namespace verdane
