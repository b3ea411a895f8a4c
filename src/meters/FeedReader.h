#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {
class RAdudIvaruv;
class TCoverPoint;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellEdit;
}  // namespace verdane

namespace verdane::meters {

class TFRData;

// The feed-reader import dialog, "Feed Reader Import", without its window: it lists the CSV
// files waiting in AppRoot + "/FeedReader", takes the date from the chosen name, reads and
// matches the file's records on Go, and on OK stores their heights as covers of the plan's
// paddocks on that date and moves the file into "Processed Files". Owns the records and the
// grid model; the plan is the caller's. The window half shows this state and forwards the
// user's actions to the operations below.
class TfrmFeedReader {
public:
    static constexpr const char* Caption = "Feed Reader Import";
    static constexpr const char* SelectPaddock = "Select Paddock...";
    static constexpr const char* FootNote =
        "(Refer to the Pasture Meter documentation to learn about setting up a Bluetooth "
        "connection.)";

    // `appRoot` is the product identity's AppRoot unless given.
    explicit TfrmFeedReader(std::string appRoot = {});
    ~TfrmFeedReader();
    TfrmFeedReader(const TfrmFeedReader&) = delete;
    TfrmFeedReader& operator=(const TfrmFeedReader&) = delete;

    TPlan* Plan() const { return FPlan; }
    void SetPlan(TPlan* plan) { FPlan = plan; }
    // The whole day of the date field; writing sets the field and the date a refused date
    // returns to.
    std::int32_t Date() const { return m_date; }
    void SetDate(std::int32_t day);
    std::int32_t DateMin() const { return m_dateMin; }
    std::int32_t DateMax() const { return m_dateMax; }
    // True until OK has applied the file.
    bool Cancelled() const { return FCancelled; }
    // The plan's cover point of the date, once OK applied at least one record; else null.
    TCoverPoint* Event() const { return FEvent; }
    TFRData& Data() const { return *FData; }
    RAdudIvaruv& Grid() const { return *m_grid; }

    // What the window shows.
    const std::string& Label() const { return m_label; }
    const std::vector<std::string>& Files() const { return m_files; }
    int FileIndex() const { return m_fileIndex; }
    const std::string& OKCaption() const { return m_okCaption; }
    bool OKEnabled() const { return m_okEnabled; }
    bool GridVisible() const { return m_gridVisible; }
    bool FootNoteVisible() const { return m_footNoteVisible; }
    bool Done() const { return FDone; }
    // The dialog has closed (OK or Cancel).
    bool Closed() const { return m_closed; }
    const std::string& FeedReaderFolder() const { return m_folder; }

    // The date of a converter's file name: " mmm " (English month) found, the two characters
    // before it the day, the two starting five after it the year (below 80: 20yy). 0 when no
    // month gives a date.
    static std::int32_t DateFromFileName(std::string_view name);

    // Limits the date to the plan's run range and lists the waiting files; the first is chosen.
    void FormShow();
    // The user chose a file (-1: none).
    void ChooseFile(int index);
    // The user typed or picked a date in the field: a day that already has a cover point in
    // the plan's log is refused with a message and the field returns to the last date written.
    void EnterDate(std::int32_t day);
    void btnOKClick();
    void btnCancelClick();

    // The steps, public for the tests and the window.
    void EnableOK();
    void LoadRecords();
    void MatchRecords();
    void ApplyRecords();

    // Fired after an edit in the grid changed what the dialog shows (the paddocks and OK).
    std::function<void()> OnChange;

private:
    void edtFileChange();
    void edtDateValidate();
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);
    // The paddocks of every pastoral block, blocks and paddocks in order.
    std::vector<TPaddock*> blockPaddocks() const;
    void moveToProcessed(const std::string& name);

    TPlan* FPlan = nullptr;
    std::unique_ptr<TFRData> FData;
    bool FDone = false;
    bool FCancelled = true;
    TCoverPoint* FEvent = nullptr;
    std::optional<std::int32_t> tmpDate;

    std::string m_folder;
    std::unique_ptr<RAdudIvaruv> m_grid;
    std::int32_t m_date = 0;
    std::int32_t m_dateMin = 0;
    std::int32_t m_dateMax = 0;
    std::vector<std::string> m_files;
    int m_fileIndex = -1;
    // The file whose records are listed; OK moves this one.
    std::string m_loadedFile;
    std::string m_label;
    std::string m_okCaption = "Go";
    bool m_okEnabled = false;
    bool m_gridVisible = false;
    bool m_footNoteVisible = true;
    bool m_closed = false;
};

}  // namespace verdane::meters
