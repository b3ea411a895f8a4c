/*
 * Prints one console operand and what lies beneath it, as indented text or as JSON. Both writers
 * start from a node with an object and recurse through the same filtered child lists, so text and
 * JSON show the same children in the same order. Output is appended to a string the caller owns.
 * An empty indent marks the top node, and only there is the chosen farm unit named.
 */
#include "console/TreeOutline.h"

#include "Common/JsonText.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "console/OperandSource.h"

#include <vector>

namespace verdane {

namespace {

// An object of the outline, or a farm unit of the plan (which has no object here).
struct Node {
    // Null marks a farm unit, and then unit holds its zero-based index; nodes with an object carry
    // -1 in unit.
    TStoreObject* object;
    int unit;
};

// Positions are zero-based inside and one-based in the text: the second mob of the first
// enterprise gives "[E1M2]", the unit at index 2 gives "[U3]".
std::string label(const OperandSource& lists, const Node& node) {
    if (!node.object) return "[U" + std::to_string(node.unit + 1) + "]";
    const char code = node.object->Code();
    if (code == 'M') {
        const auto [enterprise, mob] = lists.MobPosition(*node.object);
        return "[E" + std::to_string(enterprise + 1) + "M" + std::to_string(mob + 1) + "]";
    }
    return "[" + std::string(1, code) + std::to_string(lists.OwnerPosition(*node.object) + 1) + "]";
}

std::string name(const OperandSource& lists, const Node& node) {
    return node.object ? node.object->Name() : lists.FarmUnitName(node.unit);
}

// Units report 'U', so callers can branch on the code before touching node.object, which is null
// for a unit.
char code(const Node& node) {
    return node.object ? node.object->Code() : 'U';
}

std::vector<Node> mobsOf(const OperandSource& lists, const TStoreObject& enterprise, int farmlet) {
    std::vector<Node> mobs;
    // A negative position, for an enterprise the lists do not hold, stops the loop at once and
    // gives no mobs.
    const int e = lists.EnterprisePosition(enterprise);
    for (int i = 0; e >= 0 && i < lists.MobCount(e); ++i)
        if (lists.InUnit(lists.GetMob(e, i), farmlet)) mobs.push_back({&lists.GetMob(e, i), -1});
    return mobs;
}

std::vector<Node> blocksOf(const OperandSource& lists, int farmlet) {
    std::vector<Node> blocks;
    for (int i = 0; i < lists.BlockCount(); ++i)
        if (lists.InUnit(lists.GetBlock(i), farmlet)) blocks.push_back({&lists.GetBlock(i), -1});
    return blocks;
}

std::vector<Node> enterprisesOf(const OperandSource& lists, int farmlet) {
    std::vector<Node> enterprises;
    for (int i = 0; i < lists.EnterpriseCount(); ++i)
        if (lists.InUnit(lists.GetEnterprise(i), farmlet))
            enterprises.push_back({&lists.GetEnterprise(i), -1});
    return enterprises;
}

// Every farm unit, shown only under the whole farm.
std::vector<Node> unitsOf(const OperandSource& lists, int farmlet) {
    std::vector<Node> units;
    for (int i = 0; farmlet < 0 && i < lists.FarmUnitCount(); ++i) units.push_back({nullptr, i});
    return units;
}

std::vector<Node> childrenOf(const OperandSource& lists, const Node& node, int farmlet) {
    std::vector<Node> children;
    if (code(node) == TypeCode::Enterprise) return mobsOf(lists, *node.object, farmlet);
    if (code(node) != TypeCode::Farm) return children;
    // The order inside the braces is the order of output: blocks, enterprises, then farm units.
    for (const auto& group :
         {blocksOf(lists, farmlet), enterprisesOf(lists, farmlet), unitsOf(lists, farmlet)})
        children.insert(children.end(), group.begin(), group.end());
    return children;
}

void writeTree(std::string& out, const OperandSource& lists, const std::string& indent,
               const Node& node, int farmlet) {
    // A caller passing a non-empty indent gets neither the leading blank line nor the farm unit's
    // name in parentheses.
    if (indent.empty()) out += "\n";
    out += indent + label(lists, node) + " " + name(lists, node);
    if (indent.empty() && farmlet >= 0) out += " (" + lists.FarmUnitName(farmlet) + ")";
    out += "\n";
    for (const Node& child : childrenOf(lists, node, farmlet))
        writeTree(out, lists, indent + "  ", child, farmlet);
}

// Declared ahead because arrayMember and writeTreeJSON call each other.
void writeTreeJSON(std::string& out, const OperandSource& lists, const std::string& indent,
                   const Node& node, int farmlet, bool last);

// Only the value is escaped; the key goes out as given, so it must need no escaping.
void member(std::string& out, const std::string& indent, std::string_view key,
            const std::string& value, bool comma) {
    out += indent + "  \"" + std::string(key) + "\": " + QuoteJSON(value) + (comma ? ",\n" : "\n");
}

// Items sit four blanks deeper, which keeps their indent non-empty and so keeps the farmlet
// members off nested nodes. An empty list still writes its brackets.
void arrayMember(std::string& out, const OperandSource& lists, const std::string& indent,
                 std::string_view key, const std::vector<Node>& items, int farmlet, bool comma) {
    out += indent + "  \"" + std::string(key) + "\": [\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        writeTreeJSON(out, lists, indent + "    ", items[i], farmlet, i + 1 == items.size());
    out += indent + "  ]" + (comma ? ",\n" : "\n");
}

// Each comma depends on whether another member follows, so a new member means revisiting the flag
// of the one before it. A mob printed at the top with farmlet 2 has no arrays but shows its unit:
// "code" takes a comma, and "farmletCode", here "U3", ends the object without one.
void writeTreeJSON(std::string& out, const OperandSource& lists, const std::string& indent,
                   const Node& node, int farmlet, bool last) {
    const char kind = code(node);
    const bool hasArrays = kind == TypeCode::Enterprise || kind == TypeCode::Farm;
    const bool showsUnit = indent.empty() && farmlet >= 0;
    out += indent + "{\n";
    member(out, indent, "name", name(lists, node), true);
    member(out, indent, "code", kind == TypeCode::Farm ? "F" : label(lists, node),
           hasArrays || showsUnit);
    if (showsUnit) {
        member(out, indent, "farmlet", lists.FarmUnitName(farmlet), true);
        member(out, indent, "farmletCode", "U" + std::to_string(farmlet + 1), hasArrays);
    }
    if (kind == TypeCode::Enterprise)
        arrayMember(out, lists, indent, "mobs", mobsOf(lists, *node.object, farmlet), farmlet,
                    false);
    if (kind == TypeCode::Farm) {
        const std::vector<Node> units = unitsOf(lists, farmlet);
        arrayMember(out, lists, indent, "blocks", blocksOf(lists, farmlet), farmlet, true);
        arrayMember(out, lists, indent, "enterprises", enterprisesOf(lists, farmlet), farmlet,
                    !units.empty());
        // Left out altogether when empty, as it is for a single farm unit; the comma after
        // "enterprises" tests the same list.
        if (!units.empty()) arrayMember(out, lists, indent, "farmlets", units, farmlet, false);
    }
    out += indent + (last ? "}\n" : "},\n");
}

}  // namespace

void ShowTree(std::string& out, const OperandSource& lists, std::string_view indent,
              TStoreObject& object, int farmlet) {
    writeTree(out, lists, std::string(indent), {&object, -1}, farmlet);
}

void ShowTreeJSON(std::string& out, const OperandSource& lists, std::string_view indent,
                  TStoreObject& object, int farmlet, bool last) {
    writeTreeJSON(out, lists, std::string(indent), {&object, -1}, farmlet, last);
}

}  // namespace verdane
