#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class MemoryStream;

// One value of a solution point list.
class TSolutionPoint {
public:
    float Value() const { return FValue; }
    void SetValue(float value) { FValue = value; }

private:
    float FValue = 0.0f;
};

// A growable list of single values with a fixed binary form: a signed 32-bit count, then the
// values in index order, little-endian, no header or padding. Owns its points.
class TSolutionPointList {
public:
    TSolutionPointList() = default;
    TSolutionPointList(const TSolutionPointList&) = delete;
    TSolutionPointList& operator=(const TSolutionPointList&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    // A new last point of value 0.
    TSolutionPoint& Add();
    void Clear() { FList.clear(); }
    // Point i, the list first grown with points of 0 up to it. i is not negative.
    TSolutionPoint& GetPoint(int i);

    // Clears, then reads the form. A count that is negative or beyond the bytes left gives the
    // file error before any point is made; a stream that ends early keeps the points read.
    void ReadStream(MemoryStream& s);
    // At the stream's position.
    void WriteStream(MemoryStream& s) const;

private:
    std::vector<std::unique_ptr<TSolutionPoint>> FList;
};

}  // namespace verdane
