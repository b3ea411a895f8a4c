#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TCloudModel;
class TExtendData;
class TFarm;
class TFarmData;
class TPlan;
class TReportCell;
class TReportCellEdit;
struct TFileDialogOptions;

// The extend wizard's plain half, "Extend <farm> One Year": page 1 chooses the source (this
// file's working plan, or that of another farm file loaded into a temporary root the dialog
// owns), page 2 is the template grid, and Go stamps the templates on the farm and extends it by
// Months in one undo step. The window half shows this state and forwards the user's actions.
// The farm is the caller's.
class TfrmExtend {
public:
    static constexpr const char* SelectSourceCaption = "Select Source Farm";
    static constexpr const char* DefineTemplatesCaption = "Define Templates";
    static constexpr const char* SourceGroupCaption = "Base next year on: ";

    TfrmExtend();
    ~TfrmExtend();
    TfrmExtend(const TfrmExtend&) = delete;
    TfrmExtend& operator=(const TfrmExtend&) = delete;

    TFarm* Farm() const { return FFarm; }
    void SetFarm(TFarm* farm) { FFarm = farm; }
    std::int32_t Months() const { return FMonths; }
    void SetMonths(std::int32_t months) { FMonths = months; }
    // True once Go has extended the farm.
    bool OK() const { return FOK; }
    TExtendData& Data() const { return *FData; }
    TPlan* SrcPlan() const { return FSrcPlan; }
    // The template grid of page 2.
    RAdudIvaruv& FairReport() const { return *FFairReport; }
    // The farm loaded from another file; nullptr until one was loaded.
    TFarm* ExternalFarm() const;

    // The help line's text for a run of that many months.
    static std::string HelpLineFor(int runMonths);
    // The local file's open dialog: its title and the farm files it offers.
    static TFileDialogOptions SourceFileOptions();

    // What the window shows.
    const std::string& Caption() const { return m_caption; }
    // Page 2 (the templates) is shown, else page 1.
    bool DefinePage() const { return m_definePage; }
    const std::string& Header() const { return m_header; }
    const std::string& BackCaption() const { return m_backCaption; }
    const std::string& NextCaption() const { return m_nextCaption; }
    bool SourceExternal() const { return m_sourceExternal; }
    // "Select..." (a file of the cloud store) goes with "Another File".
    bool SelectEnabled() const { return m_sourceExternal; }
    bool FileFieldEnabled() const { return m_sourceExternal; }
    bool NextEnabled() const;
    // The file field: the chosen file's name without its folder.
    const std::string& FileName() const { return m_fileName; }
    const std::string& HelpLine() const { return m_helpLine; }
    // The dialog has closed (Cancel or Go).
    bool Closed() const { return m_closed; }

    // The showing: caption, page 1, "This File", the help line, the rows of the farm and the grid.
    void FormShow();
    void btnSourcePlanClick();
    void btnSourceExternalClick();
    // The ellipsis of the file field: `chooseFile` is the open dialog and answers the path, empty
    // when cancelled. A file that cannot be read raises its error; the dialog stays on page 1 with
    // the field as it was.
    void edtFileNameButtonClick(
        const std::function<std::string(const TFileDialogOptions&)>& chooseFile);
    // Loads a farm file into the temporary root as the other file's farm.
    void LoadSourceFile(const std::string& path);
    // "Select...": `chooseCloudModel` synchronises the cloud state, shows the cloud dialog in
    // its selection form and answers the chosen model, none when cancelled. The model's cached
    // file is loaded under its cloud farm's name; the file field shows its pseudo file name.
    void btnSelectClick(const std::function<TCloudModel*()>& chooseCloudModel);
    // Page 1: on to the templates. Page 2: Go.
    void btnNextClick();
    // Page 1: Cancel. Page 2: back to page 1.
    void btnBackClick();
    // The window's close box: closed, OK as it was.
    void FormClose() { m_closed = true; }

    // Fired after a grid edit changed what the window shows.
    std::function<void()> OnChange;

private:
    void loadSource(const std::string& path, const std::string& cloudFarmName, bool padded);
    void showPage1();
    void showPage2();
    void go();
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);

    TFarm* FFarm = nullptr;
    std::int32_t FMonths = 12;
    bool FOK = false;
    std::unique_ptr<TExtendData> FData;
    TPlan* FSrcPlan = nullptr;
    std::unique_ptr<TFarmData> FExtFarms;
    std::unique_ptr<RAdudIvaruv> FFairReport;

    std::string m_caption;
    bool m_definePage = false;
    std::string m_header;
    std::string m_backCaption;
    std::string m_nextCaption;
    bool m_sourceExternal = false;
    std::string m_fileName;
    std::string m_helpLine;
    bool m_closed = false;
};

}  // namespace verdane
