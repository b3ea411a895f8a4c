#pragma once

#include "overseer/OverseerObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class TOverseerBlocks;
class TOverseerStockRec;
class TOverseerSupps;
class TPlan;

// One Overseer project file: the root object of its tree. The export reads a template, fills it
// from a plan and writes it out as a new project; what it does not fill is written back as read.
class TOverseerFile : public TOverseerObject {
public:
    // Project files are a few hundred kilobytes; the caps bound what a hostile one costs.
    static constexpr std::size_t MaxTemplateBytes = std::size_t{4} << 20;
    static constexpr int MaxDepth = 200;

    TOverseerFile() : TOverseerObject(nullptr) {}
    ~TOverseerFile() override;

    TOverseerBlocks* Blocks() const { return FBlocks; }
    const std::string& TemplateName() const { return FTemplateName; }
    // The first stock reconciliation child, appended when there is none.
    TOverseerStockRec& StockRec();
    // The first supplements child, appended when there is none.
    TOverseerSupps& Supps();

    // Replaces the tree with the file's. A byte-order mark selects UTF-8 or UTF-16, otherwise
    // the bytes are Windows-1252; CR LF, LF or CR end lines. A file that cannot be read, one
    // larger than MaxTemplateBytes or one nesting objects deeper than MaxDepth is the file
    // error, with the tree left empty.
    void LoadFromFile(const std::string& fileName);
    void LoadFromBytes(const std::vector<std::uint8_t>& bytes);
    // Writes the stock reconciliation and supplements into their objects, then the tree:
    // Windows-1252 without a mark, lines ending CR LF, the file replaced whole.
    void SaveToFile(const std::string& fileName);
    std::string SaveToBytes();

    // Fills the tree from the plan over its display range: stock, blocks, supplements and the
    // farm's own fields.
    void UpdateFromVerdane(TPlan& plan);
    static std::string RegionName(int region);
    // RegionName of the new "Region" value; a missing field is appended empty.
    std::string RegionAsString();

private:
    TOverseerBlocks* FBlocks = nullptr;
    std::string FTemplateName;
};

// The lines of a template with continuation lines joined (a quoted value split with "' +" is
// made one again).
std::vector<std::string> JoinContinuationLines(std::vector<std::string> lines);

}  // namespace verdane
