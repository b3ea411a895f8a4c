#pragma once

#include "overseer/OverseerObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPastoralBlock;
class TPlan;

enum class TBlockClass : std::uint8_t { bcPastoral, bcFodder };

// A "TPastoralBlockv5" object of the template. Its kind is its "BlockType" as read: 2 a fodder
// crop block, anything else pastoral.
class TOverseerBlock : public TOverseerObject {
public:
    using TOverseerObject::TOverseerObject;

    TBlockClass BlockClass() const;
    // The new "Name" value without its quotes; empty without the field.
    std::string Name() const;
};

// One Overseer block to be written, made from a pastoral block of the plan: the part not under
// fodder crops, or one fodder crop. The template and source are not owned.
class TNewBlock {
public:
    float FArea = 0.0f;
    float FNFert = 0.0f;
    float FNWinter = 0.0f;
    float FRelYield = 0.0f;
    std::string FName;
    TOverseerBlock* FTemplate = nullptr;
    TPastoralBlock* FSource = nullptr;
    float FSoldHay = 0.0f;
    float FSoldBaleage = 0.0f;
    float FSoldSilage = 0.0f;
    TBlockClass FBlockClass = TBlockClass::bcPastoral;
    std::int32_t FFodderCode = 0;
    float FFodderYield = 0.0f;
    std::int32_t FFodderMonth1 = 0;
    std::int32_t FFodderMonth2 = 0;
    std::int32_t FFodderMonth3 = 0;
    std::int32_t FFodderMonth4 = 0;
    bool FFedToDairy = false;
    bool FFedToSheep = false;
    bool FFedToBeef = false;
    bool FFedToDeer = false;
    std::int32_t FTopography = 0;
    float FKmFromCoast = 0.0f;
    float FRainfall = 0.0f;
    float FTemperature = 0.0f;
    float FIrrigRate = 0.0f;
    std::int32_t FIrrigMonth1 = 0;
    std::int32_t FIrrigMonth2 = 0;
    std::int32_t FSoilOrder = 0;
    float FFertP = 0.0f;
    float FFertK = 0.0f;
    float FFertCa = 0.0f;
    float FFertMg = 0.0f;
    float FFertNa = 0.0f;
    float FFertS = 0.0f;

    // The i-th (1 to 3) sold kind that is not 0, in the order hay, baleage, silage: its type
    // (1 hay, 2 baleage, 3 silage) and tonnes; 0 and 0 past the last.
    std::int32_t SuppType(int i) const;
    float SuppSold(int i) const;
    std::int32_t IrrigDay1() const;
    // The days of the last irrigation month in a common year.
    std::int32_t IrrigDay2() const;
    std::string IrrigMonth1AsString() const;
    std::string IrrigMonth2AsString() const;
    std::string SoilOrderAsString() const;
    std::string TopographyAsString() const;
    static std::string FodderAsString(int code);

    // Takes the template; for a pastoral block each soil and climate value comes from the source
    // block's stored input when present, else from the template block's field as read.
    void SetTemplate(TOverseerBlock* value);
};

// The template's blocks (its children, wherever they stood in the template) and the blocks made
// from the plan, which it owns and writes in their place.
class TOverseerBlocks : public TOverseerObject {
public:
    using TOverseerObject::TOverseerObject;
    ~TOverseerBlocks() override;

    void UpdateFromVerdane(TPlan& plan);
    // Each block's potential growth against the first positive one; 1 for every block when none
    // is positive.
    static std::vector<float> RelativeYields(const std::vector<float>& growth);
    TNewBlock& AddNewBlock();
    void ClearNewBlocks();
    TNewBlock& NewBlocks(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    int NewBlockCount() const { return static_cast<int>(FList.size()); }
    int NewBlockCountByClass(TBlockClass blockClass) const;
    TNewBlock* NewBlocksByClass(TBlockClass blockClass, int i) const;
    int OldBlockCountByClass(TBlockClass blockClass) const;
    TOverseerBlock* OldBlocksByClass(TBlockClass blockClass, int i) const;
    // The first template block whose "BlockType" is 1, respectively 2.
    TOverseerBlock* FirstPastoralBlock() const;
    TOverseerBlock* FirstFodderCropBlock() const;
    // The named field's new value in the template of every new block.
    void UpdateIntField(std::string_view name, std::int32_t value);
    void UpdateFloatField(std::string_view name, double value);
    void UpdateBoolField(std::string_view name, bool value);

    // The new blocks in order, each stamped into its template block or, without one, as the
    // default block text.
    void AddToStringList(std::vector<std::string>& list, const std::string& margin) override;

private:
    TOverseerBlock* firstOfType(int type) const;
    std::vector<std::unique_ptr<TNewBlock>> FList;
};

// The default block text for a block without a template of its kind.
void AddDefaultOverseerBlock(const TNewBlock& block, std::vector<std::string>& list,
                             const std::string& margin);

}  // namespace verdane
