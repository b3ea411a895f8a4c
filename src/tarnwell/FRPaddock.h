#pragma once

#include "tarnwell/OwningList.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tarnwell {

class TFRSequence;
struct TFREntryName;

// One paddock folder of a farm: its sequences in the order they were read. Owns them.
class TFRPaddock {
public:
    explicit TFRPaddock(std::string name);
    ~TFRPaddock();

    const std::string& Name() const { return m_name; }
    int Count() const { return m_sequences.Count(); }
    TFRSequence& GetSequence(int index) const { return m_sequences.Get(index); }
    TFRSequence& Add(std::unique_ptr<TFRSequence> sequence);
    void Clear();

    // The digits of the name joined and read as a signed 32-bit number (P1a2 gives 12); 0 without
    // digits. A run beyond the 32-bit range is the conversion error.
    std::int32_t Number() const;
    bool GetAnyByDate(std::int32_t day) const;
    // The mean height of the day's readings over every sequence, summed in single precision in
    // sequence and file order; 0 when there are none.
    double GetMeanByDate(std::int32_t day) const;

    // One sequence per entry of the folder; an entry that is not a readable file is the error,
    // which names it as `name` (the folder's) does.
    void ReadData(const std::string& folder, const TFREntryName& name);

private:
    struct DaySum {
        float Sum = 0.0f;
        int Count = 0;
    };
    // The day totals, built on first use after a change, so that a farm of many days and
    // paddocks costs time in proportion to its readings.
    const std::unordered_map<std::int32_t, DaySum>& daySums() const;

    std::string m_name;
    OwningList<TFRSequence> m_sequences;
    mutable std::unordered_map<std::int32_t, DaySum> m_daySums;
    mutable bool m_daySumsIntact = false;
};

// The paddocks of a farm. Owns them.
class TFRPaddockList {
public:
    int Count() const { return m_paddocks.Count(); }
    TFRPaddock& GetPaddock(int index) const { return m_paddocks.Get(index); }
    TFRPaddock& Add(std::unique_ptr<TFRPaddock> paddock) {
        return m_paddocks.Add(std::move(paddock));
    }
    void Clear() { m_paddocks.Clear(); }
    // By number, then by name in UTF-16 code-unit order (case counts). Every number is taken
    // first, so an out-of-range name raises before the order changes.
    void Sort();

private:
    OwningList<TFRPaddock> m_paddocks;
};

}  // namespace tarnwell
