/*
 * Holds the sequences of a paddock, answers which days have readings and their mean height, and
 * puts a farm's paddocks in order. ReadData fills sequences from files and passes them to Add; the
 * day queries share totals that daySums builds on demand and that Add and Clear mark as outdated.
 * A sequence should therefore be complete before it is added, as it is in ReadData.
 */
#include "tarnwell/FRPaddock.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Error.h"
#include "tarnwell/FRSequence.h"
#include "tarnwell/FolderListing.h"
#include "tarnwell/Termination.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace tarnwell {

namespace {

// UTF-16 code units of a UTF-8 text, for the ordinal order the names sort in.
std::u16string paddockUtf16(const std::string& text) {
    std::u16string units;
    for (const char32_t c : verdane::Utf8ToUtf32(text)) {
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into the units D83D and DE00. Such pairs sort
            // before U+E000 to U+FFFF, unlike in code-point order.
            const char32_t v = c - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return units;
}

}  // namespace

TFRPaddock::TFRPaddock(std::string name) : m_name(std::move(name)) {}

TFRPaddock::~TFRPaddock() = default;

TFRSequence& TFRPaddock::Add(std::unique_ptr<TFRSequence> sequence) {
    m_daySumsIntact = false;
    return m_sequences.Add(std::move(sequence));
}

void TFRPaddock::Clear() {
    m_daySumsIntact = false;
    m_sequences.Clear();
}

std::int32_t TFRPaddock::Number() const {
    std::string digits;
    for (const char c : m_name)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return 0;
    std::int64_t value = 0;
    for (const char c : digits) {
        // Checked after every digit, so the 64-bit value cannot overflow however long the name is;
        // 2147483647 passes and 2147483648 raises.
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            throw verdane::ConvertError("'" + digits + "' is not a valid integer value");
    }
    return static_cast<std::int32_t>(value);
}

const std::unordered_map<std::int32_t, TFRPaddock::DaySum>& TFRPaddock::daySums() const {
    if (!m_daySumsIntact) {
        m_daySums.clear();
        for (const auto& sequence : m_sequences) {
            for (const TFRSequence::DayRun& run : sequence->DayRuns()) {
                // An entry arises only for a day that has a run, which is why GetAnyByDate need
                // only look for the key.
                DaySum& sum = m_daySums[run.Day];
                // Single-precision sums depend on the order of adding, so changing the order of
                // sequences or readings can change a mean.
                for (int i = run.Start; i < run.End; ++i)
                    sum.Sum += static_cast<float>(sequence->Height(i));
                sum.Count += run.End - run.Start;
            }
        }
        m_daySumsIntact = true;
    }
    return m_daySums;
}

bool TFRPaddock::GetAnyByDate(std::int32_t day) const {
    return daySums().contains(day);
}

double TFRPaddock::GetMeanByDate(std::int32_t day) const {
    const auto& sums = daySums();
    const auto found = sums.find(day);
    // An unknown day gives 0 and never a division by zero; heights 10, 20 and 30 give 60 / 3 = 20.
    if (found == sums.end() || found->second.Count == 0) return 0.0;
    return static_cast<double>(found->second.Sum) / found->second.Count;
}

void TFRPaddock::ReadData(const std::string& folder, const TFREntryName& name) {
    for (const ListedEntry& entry : ListFolder(folder)) {
        CheckTermination();
        auto sequence = std::make_unique<TFRSequence>(entry.Name);
        sequence->ReadFromFile(entry.Path, name.Child(entry.Name));
        Add(std::move(sequence));
    }
}

void TFRPaddockList::Sort() {
    struct Key {
        std::int32_t Number;
        std::u16string Name;
    };
    // Keys are worked out once per paddock and found by its address, so comparisons neither parse
    // nor convert names, and Number can raise only before sorting starts.
    std::unordered_map<const TFRPaddock*, Key> keys;
    for (const auto& paddock : m_paddocks)
        keys.emplace(paddock.get(), Key{paddock->Number(), paddockUtf16(paddock->Name())});
    m_paddocks.SortBy([&keys](const TFRPaddock& a, const TFRPaddock& b) {
        const Key& ka = keys.at(&a);
        const Key& kb = keys.at(&b);
        if (ka.Number != kb.Number) return ka.Number < kb.Number;
        return ka.Name < kb.Name;
    });
}

}  // namespace tarnwell
