#pragma once

#include "meters/CoverCSV.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {
class RAdudIvaruv;
class TCoverPointB;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TSortableCoverLogList;
}  // namespace verdane

namespace verdane::meters {

// The wizard's step: choosing the file's columns, then the records' paddocks.
enum class TCSVMode : std::uint8_t { cmFields, cmPaddocks };

// The CSV cover import wizard, "CSV File Import", without its window: in step 1 the user gives
// each column of the file its kind over the first three lines (and whether one fixed date holds
// for the whole file), in step 2 checks or picks the paddock of every record; OK writes the
// covers into the paddocks' logs. Owns the reader and both grids; the plan is the caller's. The
// window half shows this state and forwards the user's actions to the operations below.
class TfrmCSVCovers {
public:
    static constexpr const char* Caption = "CSV File Import";
    static constexpr const char* SelectPaddock = "Select Paddock...";
    static constexpr const char* IntroText =
        "The first three rows of the selected file are shown below.";
    static constexpr const char* FixedDateItem = "Use a fixed date";
    static constexpr const char* FileDateItem = "Read dates from the file";
    static constexpr int ClientWidth = 529;
    static constexpr int ClientHeight = 553;

    TfrmCSVCovers();
    virtual ~TfrmCSVCovers();
    TfrmCSVCovers(const TfrmCSVCovers&) = delete;
    TfrmCSVCovers& operator=(const TfrmCSVCovers&) = delete;

    TPlan* Plan() const { return FPlan; }
    void SetPlan(TPlan* plan) { FPlan = plan; }
    // The whole day of the date field; writing sets the field and the date a refused date
    // returns to.
    std::int32_t Date() const { return m_date; }
    void SetDate(std::int32_t day);
    TCSVMode Mode() const { return FMode; }
    bool Cancelled() const { return FCancelled; }
    // The covers the last import wrote.
    int CoversAdded() const { return m_coversAdded; }
    bool FixedDate() const { return FFixedDate; }
    bool Transposed() const { return FTransposed; }
    TCSVImporter& Importer() const { return *FImporter; }
    RAdudIvaruv& rptFields() const { return *m_rptFields; }
    RAdudIvaruv& rptRecords() const { return *m_rptRecords; }

    // What the window shows.
    const std::string& lblSelect() const { return m_lblSelect; }
    bool IntroVisible() const { return m_isIntroVisible; }
    bool DateControlsVisible() const { return m_isDateControlsVisible; }
    // Whether the wizard has the date controls at all.
    virtual bool HasDateControls() const { return true; }
    bool DateFieldVisible() const { return m_isDateControlsVisible && FFixedDate; }
    std::int32_t DateMin() const { return m_dateMin; }
    std::int32_t DateMax() const { return m_dateMax; }
    const std::string& OKCaption() const { return m_okCaption; }
    bool OKEnabled() const { return m_okEnabled; }
    const std::string& FormatCaption() const { return m_formatCaption; }
    bool FieldsVisible() const { return FMode == TCSVMode::cmFields; }
    bool RecordsVisible() const { return FMode == TCSVMode::cmPaddocks; }
    // 0 while the panel keeps its designed height.
    int TopHeight() const { return m_topHeight; }
    // The dialog has closed (OK or Cancel).
    bool Closed() const { return m_closed; }

    // The file's lines into the reader; false with a message when it cannot be read.
    bool LoadFile(const std::string& path);
    // Limits the date field to the plan's run range, then step 1.
    virtual void FormShow();
    // Refreshes the step shown.
    void RefreshForm();
    // The date choice: 0 "Use a fixed date", 1 "Read dates from the file".
    void edtChooseDateValidate(int itemIndex);
    // The user typed or picked a date: a day on which the plan already has a cover point is
    // refused with a message and the field returns to the remembered date.
    void edtDateValidate(std::int32_t day);
    void btnFormatClick();
    // A kind picked for a file column, as its kind cell takes it: then OK's state again.
    void SetKind(int column, TVerdaneField kind);
    void btnOKClick();
    void btnCancelClick();
    // Writes the records' covers; the closing message tells what was not used.
    void Import();

    // Fired after an edit in a grid changed what the dialog shows (OK's state).
    std::function<void()> OnChange;

protected:
    // Step 1's kinds a column's list offers, its own kind kept.
    virtual bool offersDate() const { return !FFixedDate; }
    virtual std::string selectText() const;
    virtual void enableFieldsOK();
    virtual void enableRecordsOK();
    // Before each refresh.
    virtual void refreshing() {}
    // The day a record's cover is written on.
    virtual std::int32_t importDay(const TCSVRecord& record) const;
    // The records grid's date column and paddock column.
    virtual void getRecordDate(TReportCell& cell, const TCSVRecord& record);
    virtual void getRecordPaddock(TReportCell& cell, int row, const TCSVRecord& record);
    virtual void editRecordPaddock(TReportCellEdit& cell, TCSVRecord& record);
    // The paddocks of every pastoral block, blocks and paddocks in order.
    std::vector<TPaddock*> blockPaddocks() const;
    bool takenAbove(const TPaddock* paddock, int row) const;
    void matchRecords();

    TPlan* FPlan = nullptr;
    std::unique_ptr<TCSVImporter> FImporter;
    TCSVMode FMode = TCSVMode::cmFields;
    bool FCancelled = true;
    bool FFixedDate = true;
    bool FTransposed = false;
    std::int32_t m_date = 0;
    std::int32_t m_rememberedDate = 0;
    bool m_okEnabled = false;

private:
    void refreshFields();
    void refreshRecords();
    void getFieldsHeader(TReportCell& cell);
    void getFieldsData(TReportCell& cell);
    void afterFieldsEdit(TReportCellEdit& cell);
    void getRecordsHeader(TReportCell& cell);
    void getRecordsData(TReportCell& cell);
    void afterRecordsEdit(TReportCellEdit& cell);
    void changed();

    std::unique_ptr<RAdudIvaruv> m_rptFields;
    std::unique_ptr<RAdudIvaruv> m_rptRecords;
    std::int32_t m_dateMin = 0;
    std::int32_t m_dateMax = 0;
    std::string m_lblSelect;
    std::string m_okCaption = "Next >";
    std::string m_formatCaption = "Show in Columns";
    bool m_isIntroVisible = true;
    bool m_isDateControlsVisible = true;
    int m_topHeight = 0;
    bool m_closed = false;
    int m_coversAdded = 0;
};

// The same wizard for one cover day of a block or of the plan: every cover goes on the day's
// date, no date column is read, and the paddock lists offer the day's paddocks in walk order.
// Owns its sorted list of the day's paddock logs.
class TfrmCoverCSV : public TfrmCSVCovers {
public:
    TfrmCoverCSV();
    ~TfrmCoverCSV() override;

    TCoverPointB* Event() const { return FEvent; }
    void SetEvent(TCoverPointB* event) { FEvent = event; }
    bool HasDateControls() const override { return false; }
    void FormShow() override;
    TSortableCoverLogList& Paddocks() const { return *FPaddocks; }

protected:
    bool offersDate() const override { return false; }
    std::string selectText() const override;
    void enableFieldsOK() override;
    void enableRecordsOK() override;
    void refreshing() override;
    std::int32_t importDay(const TCSVRecord& record) const override;
    void getRecordDate(TReportCell& cell, const TCSVRecord& record) override;
    void getRecordPaddock(TReportCell& cell, int row, const TCSVRecord& record) override;
    void editRecordPaddock(TReportCellEdit& cell, TCSVRecord& record) override;

private:
    // The day's paddocks in walk order that no record above the row has.
    std::vector<TPaddock*> offeredPaddocks(int row) const;

    TCoverPointB* FEvent = nullptr;
    std::unique_ptr<TSortableCoverLogList> FPaddocks;
};

}  // namespace verdane::meters
