#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// Plain owned lists of numbers, outside the undoable tree (year lists, grid rows, snap points).
class TIntegerList {
public:
    void Add(std::int32_t v) { FList.push_back(v); }
    void AddIfNew(std::int32_t v) {
        if (IndexOf(v) < 0) Add(v);
    }
    // The whole day number of a date-time, cut towards zero.
    void AddDate1(double d, bool noDuplicates);
    int IndexOf(std::int32_t v) const;
    std::int32_t GetValue(int i) const { return FList.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    void Clear() { FList.clear(); }

private:
    std::vector<std::int32_t> FList;
};

class TSingleList {
public:
    void Add(float v) { FList.push_back(v); }
    void AddIfNew(float v) {
        if (IndexOf(v) < 0) Add(v);
    }
    // Exact single-precision comparison; not-a-number never matches.
    int IndexOf(float v) const;
    float GetValue(int i) const { return FList.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    void Clear() { FList.clear(); }

private:
    std::vector<float> FList;
};

struct TDictItem {
    std::string Name;
    std::string Code;
};

// Codes and names of outside data sources. Lookups pass an unknown text through unchanged.
class TVerdaneDictionary {
public:
    void Add(std::string_view code, std::string_view name);
    std::string GetNameByCode(std::string_view code) const;
    std::string GetCodeByName(std::string_view name) const;

private:
    std::vector<TDictItem> FList;
};

// The process's dictionary: "PC" Pasture Coach, "IQ" Farm IQ.
const TVerdaneDictionary& VerdaneDictionary();

// What an import brought into a plan; never stored, cleared by whoever acts on it.
struct TImportFlags {
    bool Covers = false;
    bool Paddocks = false;
    void Clear() { Covers = Paddocks = false; }
};

}  // namespace verdane
