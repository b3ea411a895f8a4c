#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TFarmContext;
class TFarmData;
class TPlan;
class TUndoObject;

// The kinds of row of the QA summary. Values 2 to 5 and 41 to 58 keep their places although no
// row of them is built.
enum class TQARowType : std::uint8_t {
    qaHeader,
    qaSchedule,
    qaIndSheep,
    qaIndBull,
    qaIndPrime,
    qaIndDeer,
    qaIndDairy,
    qaNCost,
    qaRegrassCost,
    qaInterest,
    qaExpenses,
    qaContract,
    qaMilkContract,
    qaMilkPayout,
    qaArea,
    qaPastType,
    qaPastUtil,
    qaPGR,
    qaCrop,
    qaNitr,
    qaCover1,
    qaCover2,
    qaME,
    qaUtil,
    qaBuy,
    qaCostHa,
    qaCostWt,
    qaSSireBreed,
    qaBSireBreed,
    qaVSireBreed,
    qaSDamBreed,
    qaBDamBreed,
    qaVDamBreed,
    qaDairyBreed,
    qaBCS1,
    qaBCS2,
    qaLwt1,
    qaLwt2,
    qaBW,
    qaBirthDate,
    qaNumbers,
    qaRepro,
    qaVSpiker,
    qaV2Year,
    qaVAdult,
    qaVelveting,
    qaShear,
    qaWool1,
    qaWool2,
    qaWool3,
    qaWool4,
    qaWool5,
    qaWool6,
    qaWool7,
    qaWool8,
    qaWool9,
    qaShear1,
    qaShear2,
    qaShear3
};
inline constexpr int QARowTypeCount = 59;

// One row of the summary: a caption, the kind of input it shows and the name of the block,
// feed, enterprise or mob it is about (empty for plan-level rows). It holds names only and
// looks its object up again at every call, so a row whose object was renamed or deleted shows
// nothing and cannot be edited.
class TQARow {
public:
    TQARow(TQARowType rowType, std::string_view caption, std::string_view tag = {})
        : FCaption(caption), FTag(tag), FRowType(rowType) {}

    const std::string& Caption() const { return FCaption; }
    const std::string& Tag() const { return FTag; }
    TQARowType RowType() const { return FRowType; }
    bool IsHeader() const { return FRowType == TQARowType::qaHeader; }

    // The value shown for the plan.
    std::string GetValue(TPlan& plan) const;
    std::string Value(TPlan& plan) const { return GetValue(plan); }
    bool GetEditable(TPlan& plan) const;
    bool Editable(TPlan& plan) const { return GetEditable(plan); }
    bool DropDown() const;
    // The choices of a drop-down row, in list order; nothing for other rows.
    void FillList(TPlan& plan, std::vector<std::string>& list) const;
    // Every included farm's plan shows the same value (always true with one farm or none).
    bool Identical(TFarmData& root) const;
    // Applies an edit: a number row parses the text first (the conversion error leaves no undo
    // entry and changes nothing); then an undo entry and a snapshot of the farm, then the model
    // object's own setter. A name that finds nothing changes nothing.
    void SetValue(TPlan& plan, std::string_view text) const;
    // "Edit " and the caption, then " (tag)" when there is a tag.
    std::string UndoString() const;

private:
    std::string FCaption;
    std::string FTag;
    TQARowType FRowType;
};

// A captioned group of rows, owning them.
class TQAGroup {
public:
    explicit TQAGroup(std::string_view caption) : FCaption(caption) {}

    const std::string& Caption() const { return FCaption; }
    int RowCount() const { return static_cast<int>(FList.size()); }
    TQARow& GetRow(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    TQARow& Rows(int i) const { return GetRow(i); }
    TQARow& AddRow(TQARowType rowType, std::string_view caption, std::string_view tag = {});
    void Clear() { FList.clear(); }

private:
    std::vector<std::unique_ptr<TQARow>> FList;
    std::string FCaption;
};

// The key inputs of a plan, or of every included farm side by side: the groups "Prices",
// "Feeds", "Land" and "Animals", rebuilt by each Build. Owned by its screen.
class TQASummary {
public:
    // The selection is the root of open farms (every included farm), a farm or a plan.
    void Build(TUndoObject* selObject, const TFarmContext& context);
    void Clear() { FList.clear(); }
    int GroupCount() const { return static_cast<int>(FList.size()); }
    TQAGroup& GetGroup(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    TQAGroup& Groups(int i) const { return GetGroup(i); }
    int MaxRowCount() const;

private:
    void BuildPriceRows(TQAGroup& group, const TFarmContext& context);
    void BuildFeedRows(TQAGroup& group, const TFarmContext& context);
    void BuildLandRows(TQAGroup& group);
    void BuildMobRows(TQAGroup& group);

    std::vector<std::unique_ptr<TQAGroup>> FList;
    std::vector<TPlan*> m_plans;
};

}  // namespace verdane
