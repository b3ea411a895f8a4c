#pragma once

#include <cstdint>
#include <string>

namespace verdane {

// One of the 82 classes of the outside stock-reporting scheme, known by its index, in seven
// category blocks. The mixed classes that end each block have number 0 (code "0000"); an index
// outside 0..81 has empty names and code "0000".
class TVarovizoClass {
public:
    explicit TVarovizoClass(std::int32_t index) : FIndex(index) {}

    std::int32_t Index() const { return FIndex; }
    std::int32_t AsInteger() const { return FIndex; }
    void SetAsInteger(std::int32_t index) { FIndex = index; }

    std::string Name() const;
    std::string PluralName() const;
    // The class number, four digits with leading zeros.
    std::string Code() const;

private:
    std::int32_t FIndex;
};

}  // namespace verdane
