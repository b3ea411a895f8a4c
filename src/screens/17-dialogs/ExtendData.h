#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TFarm;
class TFarmObject;
class TPlan;

// One row of the extension's template table: a block name or a mob name, the farm's objects of
// that name across every plan, the source object chosen as template and, for mobs, the name
// they take from the first new month on.
class TExtendItem {
public:
    TExtendItem(std::string name, bool isBlock);

    static constexpr const char* NoTemplate = "<None>";

    const std::string& Name() const { return FName; }
    bool IsBlock() const { return FIsBlock; }
    // The pastoral blocks, or the mobs, the row stands for (not owned).
    std::vector<TFarmObject*>& List() { return FList; }
    const std::vector<TFarmObject*>& List() const { return FList; }
    std::vector<std::string>& Sources() { return FSources; }
    const std::vector<std::string>& Sources() const { return FSources; }
    // A pastoral block or a mob of the source plan; nullptr for none.
    TFarmObject* Source() const { return FSource; }
    void SetSource(TFarmObject* source) { FSource = source; }
    // The template's name, or "<None>".
    std::string SourceName() const;
    const std::string& NewName() const { return FNewName; }
    void SetNewName(std::string name) { FNewName = std::move(name); }
    // On a group's first row: the group's row count and caption; else 0 and empty.
    int Span() const { return FSpan; }
    const std::string& Header() const { return FHeader; }
    void SetHeader(std::string header, int span);

    // Moves the years from y1 to y2 in the new name on by one.
    void IncNewNameYear(int y1, int y2);

private:
    std::string FName;
    std::vector<TFarmObject*> FList;
    std::vector<std::string> FSources;
    TFarmObject* FSource = nullptr;
    std::string FNewName;
    bool FIsBlock;
    int FSpan = 0;
    std::string FHeader;
};

// The rows of the blocks, or of one enterprise name's mobs, in order of first appearance.
class TExtendGroup {
public:
    TExtendGroup(std::string name, bool isBlocks, int imageIndex = -1);

    const std::string& Name() const { return FName; }
    bool IsBlocks() const { return FIsBlocks; }
    int ImageIndex() const { return FImageIndex; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TExtendItem& GetItem(int i) const { return *FItems[static_cast<std::size_t>(i)]; }

    TExtendItem& AddItem(std::string name);
    // The first item of exactly that name, else a new one.
    TExtendItem& FindOrCreateItemByName(const std::string& name);

private:
    std::string FName;
    bool FIsBlocks;
    int FImageIndex;
    std::vector<std::unique_ptr<TExtendItem>> FItems;
};

// What the extension of a farm by one year copies from where: the block rows, then one group of
// mob rows per enterprise name, each with its template in the source plan and the mobs' new
// names; and how those choices are stamped on the farm before it extends itself.
class TExtendData {
public:
    TExtendData();
    ~TExtendData();
    TExtendData(const TExtendData&) = delete;
    TExtendData& operator=(const TExtendData&) = delete;

    TExtendGroup& Blocks() { return FBlocks; }
    int Count() const { return static_cast<int>(FList.size()); }
    TExtendGroup& GetGroup(int i) const { return *FList[static_cast<std::size_t>(i)]; }
    TPlan* SrcPlan() const { return FSrcPlan; }
    // The source plan is gone: the next source counts as a new one.
    void ForgetSource() { FSrcPlan = nullptr; }

    // The rows in table order: the block rows, then each group's rows; nullptr past the end.
    TExtendItem* Rows(int index) const;
    int RowCount() const;

    TExtendGroup& AddGroup(std::string name, int imageIndex);
    // The first group of exactly that name, else a new one with that image index.
    TExtendGroup& FindOrCreateGroupByName(const std::string& name, int imageIndex);

    // The rows of the farm's pastoral blocks (every plan) and of its mobs that hold animals at
    // the run's end, by enterprise name, with the group headers. Runs the herd model.
    void FillFromFarm(TFarm& farm);
    // The names each row could take as template in the plan; the plan becomes the source.
    void FillFromSource(TPlan& plan);
    // Templates for the rows that have none: the source's block of the same name, else its
    // first block; for mobs the mob's default template with its name at the source's final year
    // moved on a year (the farm's run years, 10 either side).
    void SetAutomaticTemplates(TPlan& source, TFarm& farm);
    // Stamps the choices on the farm: each block's and mob's template, the mobs' names from the
    // first new month, each plan's source plan and supplement list, the target's source target.
    void UpdateFarm(TFarm& farm);

private:
    TExtendGroup FBlocks;
    std::vector<std::unique_ptr<TExtendGroup>> FList;
    TPlan* FSrcPlan = nullptr;
};

// The first month of the plan's final year: a year before the month after its run's end.
std::int32_t ExtendFinalYearCode(TPlan& plan);

}  // namespace verdane
