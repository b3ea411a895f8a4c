#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"

#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// The identifiers under which a farm's dairy data export is filed: a business and a farm code,
// stored with the farm, and a season and a month, kept in memory only and taken from today when
// the object is made. From them come the proposed names of the two export files. Owned by the
// farm as its child "DSM". No store object, and no fixed-order form: the farm's legacy stream
// neither writes nor reads it.
class TDSMInfo : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TDSMInfo(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Taken as they come: no trimming, case change or check of characters.
    std::string BusinessCode() const { return FBusinessCode.Value(); }
    void SetBusinessCode(std::string_view code) { FBusinessCode.SetValue(code); }
    std::string FarmCode() const { return FFarmCode.Value(); }
    void SetFarmCode(std::string_view code) { FFarmCode.SetValue(code); }
    // Plain values: writing them records no undo.
    const std::string& Season() const { return FSeason; }
    void SetSeason(std::string season) { FSeason = std::move(season); }
    const std::string& Month() const { return FMonth; }
    void SetMonth(std::string month) { FMonth = std::move(month); }

    // The export's name of the season that holds the calendar month: a season runs June to May
    // and is named by the year in which it ends, so June 2021 to May 2022 is "2022". The one rule
    // of the settings and of the confirmation dialog, whose proposal names the files.
    static std::string SeasonOf(int year, int month);

    // Month: today's short month name ("mmm" in the process-wide format settings); season:
    // SeasonOf today's month.
    void Initialise();
    // Empties both codes undoably; season and month stay.
    void Clear();

    // "f-" business "-" farm "-" season "-" month, and "o-" business "-" farm "-" season. The
    // codes come from the farm file, which may have been made elsewhere: path separators, control
    // characters and the other characters that no file name may hold become "_", so each name
    // is one plain file name without a folder. The stored codes are not changed.
    std::string FileNameF() const;
    std::string FileNameO() const;

private:
    TUndoString FBusinessCode;
    TUndoString FFarmCode;
    std::string FSeason;
    std::string FMonth;
};

}  // namespace verdane
