#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane {
class RAdudIvaruv;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellEdit;
}  // namespace verdane

namespace verdane::meters {

class TCDAXImporter;
class TCDAXRecordList;

// What the pasture-meter import dialogs share, without their windows: the port, include and date
// fields, the meter's records read on Go (or the fixed ones of Test), their matching to the
// plan's paddocks (by the identity stored under the dialog's key, else by the paddock's number),
// the records grid with its paddock lists, and the settings "CDaxPort" and "CDaxFresh", read on
// creation and saved on destruction. Owns the importer and the grid; the plan is the caller's.
// A window half shows this state and forwards the user's actions to the operations below.
class MeterImportForm {
public:
    static constexpr const char* SelectPaddock = "Select Paddock...";
    static constexpr const char* FootNote =
        "(Refer to the Pasture Meter documentation to learn about setting up a Bluetooth "
        "connection.)";
    static constexpr const char* AllRecords = "All records";
    static constexpr const char* NewSinceLastDownload = "New since last download";

    virtual ~MeterImportForm();
    MeterImportForm(const MeterImportForm&) = delete;
    MeterImportForm& operator=(const MeterImportForm&) = delete;

    TPlan* Plan() const { return FPlan; }
    void SetPlan(TPlan* plan) { FPlan = plan; }
    // True until OK has written the covers.
    bool Cancelled() const { return FCancelled; }
    bool Done() const { return FDone; }
    TCDAXImporter& Importer() const { return *FImporter; }
    // The records, once the reading has ended.
    TCDAXRecordList& Records() const;
    RAdudIvaruv& Grid() const { return *m_grid; }

    std::int32_t Port() const { return m_port; }
    void SetPort(std::int32_t port) { m_port = port; }
    // "New since last download" chosen in the include field.
    bool Fresh() const { return m_isFresh; }
    void SetFresh(bool isFresh) { m_isFresh = isFresh; }
    std::int32_t Date() const { return m_date; }
    std::int32_t DateMin() const { return m_dateMin; }
    std::int32_t DateMax() const { return m_dateMax; }

    // What the window shows.
    const std::string& Label() const { return m_label; }
    const std::string& OKCaption() const { return m_okCaption; }
    bool OKEnabled() const { return m_okEnabled; }
    bool GridVisible() const { return m_gridVisible; }
    bool FootNoteVisible() const { return m_footNoteVisible; }
    bool TestVisible() const { return m_testVisible; }
    bool ArrowsEnabled() const { return m_arrowsEnabled; }
    // The port and include fields.
    bool FieldsReadOnly() const { return m_fieldsReadOnly; }
    bool DateReadOnly() const { return m_dateReadOnly; }
    TColor DateColor() const { return m_dateColor; }
    // The form has grown by the grid's height (once, at the end of Go or Test).
    bool Grown() const { return m_grown; }
    // The dialog has closed (OK or Cancel).
    bool Closed() const { return m_closed; }

    // Limits the date to the plan calendar's run range.
    virtual void FormShow();
    // The arrows beside the port: up adds 1, down takes 1 away.
    void UpDown1Click(bool isUp);
    // Go while nothing is read (the reading, waiting in 500 ms steps that let the window's
    // message loop run), OK once the records are listed.
    virtual void btnOKClick();
    // Stops waiting for a reading in progress and closes without writing.
    void btnCancelClick();
    // The fixed test records instead of the meter.
    void pnlTestClick();

    // Fired whenever what the dialog shows changed outside a call the window made itself: the
    // waiting label during a reading, an edit in the grid.
    std::function<void()> OnChange;

protected:
    // `key`: the paddocks' identity key of the meter ("CX"). `readOnlyColor`: the date field's
    // colour while busy.
    MeterImportForm(std::string key, std::string label, TColor readOnlyColor);

    // The day the covers are written on.
    virtual std::int32_t coverDate() const { return m_date; }
    // The date field's colour once the records are listed.
    virtual TColor dateColorAfterReading() const { return clWhite; }
    // OK: writes the covers of the records that have a paddock.
    virtual void writeCovers() = 0;
    // For each record with a paddock: the paddock's point of the day as a height reading, the
    // day's cover event calibrated with the record's slope and intercept and gathered by the
    // C-Dax meter, and the record's identity stored on the paddock. True when one was written.
    bool writeRecordCovers(std::int32_t day);
    void setDate(std::int32_t day) { m_date = day; }
    void setLabel(std::string label) { m_label = std::move(label); }
    void setDateReadOnly(bool isReadOnly, TColor color) {
        m_dateReadOnly = isReadOnly;
        m_dateColor = color;
    }
    const std::string& key() const { return m_key; }
    void changed();

    TPlan* FPlan = nullptr;
    std::unique_ptr<TCDAXImporter> FImporter;
    bool FDone = false;
    bool FCancelled = true;

private:
    void showBusy();
    void go();
    // Steps 4 to 9 of Go, after the reading; `isRead`: from the meter (the empty and old
    // records go first).
    void listRecords(bool isRead);
    void MatchRecords();
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);
    std::vector<TPaddock*> blockPaddocks() const;

    std::string m_key;
    TColor m_readOnlyColor;
    std::unique_ptr<RAdudIvaruv> m_grid;
    std::int32_t m_port = 4;
    bool m_isFresh = false;
    std::int32_t m_date = 0;
    std::int32_t m_dateMin = 0;
    std::int32_t m_dateMax = 0;
    std::string m_label;
    std::string m_okCaption = "Go";
    bool m_okEnabled = true;
    bool m_gridVisible = false;
    bool m_footNoteVisible = true;
    bool m_testVisible = true;
    bool m_arrowsEnabled = true;
    bool m_fieldsReadOnly = false;
    bool m_dateReadOnly = false;
    TColor m_dateColor = clWhite;
    bool m_grown = false;
    bool m_closed = false;
    // The records are listed: the grid may read them.
    bool m_isListed = false;
};

}  // namespace verdane::meters
