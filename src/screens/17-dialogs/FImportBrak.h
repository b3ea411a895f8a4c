#pragma once

#include "shell/FilerDialogs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TImageList;
class TBlock;
class TFarm;
class TFarmData;
class TPlan;
class TStoreObject;
class TfrmImportChooseScenario;

// One entry of the import list: the caption shown (and edited), the source object's type code,
// the icon and the source object in the temporary farm.
struct TImportItem {
    std::string Caption;
    char Code = '\0';
    int ImageIndex = -1;
    TStoreObject* Data = nullptr;
    bool Selected = false;
};

// The import dialog's plain half, "Select Items to Import": copies chosen pastoral blocks,
// enterprises and farm-level libraries from another farm file into the current farm of a root
// of open farms. The source is read into a temporary root of its own (its farm 0), which the
// form owns from creation to destruction; nothing of it joins the receiving root. The whole
// import is one undo-log entry and one snapshot of the current farm, and it is undone whole when
// it fails or when the block-area check that follows a block import is cancelled. The window
// half shows the list and answers the questions through the handlers below.
class TfrmImportBrak {
public:
    // The source file, none when the user cancels.
    using ChooseSource = std::function<std::optional<std::string>()>;
    // Shows the list modally; true when it closes with OK.
    using ShowList = std::function<bool(TfrmImportBrak& form)>;
    // Shows the destination dialog modally.
    using ChooseScenario = std::function<void(TfrmImportChooseScenario& dialog)>;
    // The block-area check after a block import: false undoes the import.
    using BlockAreaCheck = std::function<bool(const std::string& caption, TBlock& block)>;

    // The root receives the import in its current farm (not owned; the process root in the
    // program).
    explicit TfrmImportBrak(TFarmData& root);
    ~TfrmImportBrak();
    TfrmImportBrak(const TfrmImportBrak&) = delete;
    TfrmImportBrak& operator=(const TfrmImportBrak&) = delete;

    static constexpr std::string_view Label1 =
        "Shift-click or Ctrl-click to select more than one item.";
    // The source's question: a local farm file (offline too) or a file of the cloud mirror.
    static constexpr const char* SourceCaption = "Import From:";
    static constexpr const char* SourceQuestion =
        "Import from a farm file on this computer, or from a file of the cloud?";
    static constexpr const char* FarmFileCaption = "Farm File...";
    static constexpr const char* CloudFileCaption = "Cloud File...";
    // The open dialog of the source: a local farm file, in the folder farms are saved in.
    static TFileDialogOptions SourceDialogOptions();
    static constexpr std::string_view BlockAreaCaption = "Import Block";
    // The list's icons by the indices of the item kinds (the pictures are our own).
    static const TImageList& Images();
    static constexpr int ImageCount = 19;

    // Chooses the source, fills the list, shows it and imports when it closes with OK. A source
    // that cannot be read is reported with the file's error, and nothing is imported.
    void Execute(const ChooseSource& chooseSource, const ShowList& showList);
    // Reads the source file into the temporary farm, gives it the current farm's long-term
    // setting and year, and lists its items. Raises the loader's error.
    void FillList();
    // Copies every selected item into the current farm.
    void ImportSelected();
    // The plan that receives blocks and enterprises: the working plan, after the destination
    // dialog when the farm has more than one plan.
    TPlan* TargetPlan();

    ChooseScenario OnChooseScenario;
    BlockAreaCheck OnBlockArea;

    TFarmData& TempFarms() const { return *FTempFarms; }
    // Farm 0 of the temporary root.
    TFarm& SourceFarm() const;
    const std::string& FilePath() const { return FFilePath; }
    void SetFilePath(std::string path) { FFilePath = std::move(path); }
    // The source is a file of the cloud cache: it is read with the cache's padding, an empty
    // stored name becoming the cloud farm's name. An empty name: a farm file.
    void SetCloudSource(std::string cloudFarmName) { m_cloudFarmName = std::move(cloudFarmName); }
    bool CloudSource() const { return !m_cloudFarmName.empty(); }
    bool SameStartMonth() const { return FSameStartMonth; }
    const std::string& ImportStartMonthName() const { return FImportStartMonthName; }
    const std::string& Caption() const { return FCaption; }
    const std::vector<TImportItem>& Items() const { return m_items; }
    bool OKEnabled() const { return m_okEnabled; }
    // The message shown when an enterprise comes from a farm starting in another month.
    std::string StartMonthMessage() const;

    // A click in the list, after which the items at `selected` are the selected ones.
    void ListView1Click(const std::vector<int>& selected);
    // A caption edited in place: the source object takes the text as its name, so that the copy
    // carries it.
    void ListView1Edited(int index, std::string_view text);
    // The list closes: the import runs unless it was cancelled or nothing is selected.
    void FormCloseQuery(bool cancelled);

private:
    // The name alone: an enterprise renames no transfer partners and asks nothing about farms
    // that are not open.
    static void setNameOnly(TStoreObject& object, const std::string& name);
    void addItem(std::string caption, TStoreObject& object, int imageIndex);
    void AlignYears(TFarm& source, TFarm& current);

    TFarmData& FRoot;
    std::unique_ptr<TFarmData> FTempFarms;
    std::string FFilePath;
    std::string m_cloudFarmName;
    bool FSameStartMonth = true;
    std::string FImportStartMonthName;
    std::string FCaption;
    std::vector<TImportItem> m_items;
    bool m_okEnabled = false;
};

}  // namespace verdane
