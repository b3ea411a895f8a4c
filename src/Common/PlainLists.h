#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

// A non-owning view list rebuilt on demand: its owner checks Intact(), and whatever changes
// which objects qualify calls Touch(). Never stored, undone or reported.
template <class T>
class TAuxList {
public:
    void Add(T* x) { FList.push_back(x); }
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    bool None() const { return FList.empty(); }
    T* GetItem(int i) const { return FList.at(static_cast<std::size_t>(i)); }
    int IndexOf(const T* x) const {
        const auto it = std::find(FList.begin(), FList.end(), x);
        return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
    }
    bool Intact() const { return FIntact; }
    void SetIntact(bool on) { FIntact = on; }
    void Touch() { FIntact = false; }
    // Negative, 0 or positive; the order of entries that compare equal is not kept.
    void SortWith(const std::function<int(T*, T*)>& compare) {
        std::sort(FList.begin(), FList.end(), [&compare](T* a, T* b) { return compare(a, b) < 0; });
    }

private:
    std::vector<T*> FList;
    bool FIntact = false;
};

// A plain owning list of value-initialised objects, for short-lived screen bookkeeping.
template <class T>
class TPMList {
public:
    T* AddItem() {
        FList.push_back(std::make_unique<T>());
        return FList.back().get();
    }
    // Frees every entry, from the last to the first.
    void Clear() {
        while (!FList.empty()) FList.pop_back();
    }
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    T* GetItem(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    ~TPMList() { Clear(); }

private:
    std::vector<std::unique_ptr<T>> FList;
};

}  // namespace verdane
