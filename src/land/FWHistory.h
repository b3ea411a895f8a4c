#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TLandEvent;
class TPaddock;
class TUndoObject;

enum class TDataCode : std::uint8_t { dcNone = 0, dcCrop = 1, dcNitr = 2 };

// One entry of a paddock's land-event history: a paddock going into or out of a crop, or an
// application of nitrogen. Owned by its history; the land event is not owned.
class TFWEvent {
public:
    std::string Caption;
    TUndoObject* Data = nullptr;
    TDataCode DataCode = TDataCode::dcNone;
    double Date = 0.0;
    bool CanDelete = false;
    TLandEvent* LandEvent = nullptr;
    bool Flagged = false;

    std::int32_t DateInt() const;
    // "dd mmm yy".
    std::string DateAsString() const;
    // The same land event and caption; dates are not compared.
    bool Equals(const TFWEvent& other) const;
};

// Entries in date order once sorted. Intact says whether the list has been built.
class TFWHistory {
public:
    void Clear() { m_events.clear(); }
    int Count() const { return static_cast<int>(m_events.size()); }
    TFWEvent* GetEvent(int i) const { return m_events.at(static_cast<std::size_t>(i)).get(); }
    bool Intact() const { return m_intact; }
    void SetIntact(bool intact) { m_intact = intact; }
    TFWEvent& Add();
    // Appends the entry unless an equal one is present; answers whether it was appended (else
    // the entry is dropped).
    bool AddIfNew(std::unique_ptr<TFWEvent> event);
    // Earliest first.
    void Sort();
    // Builds the history of a paddock from the crops and nitrogen applications of its block.
    // A land event's Flagged moves to its first entry: the event's flag is cleared.
    void Build(const TPaddock& paddock);

private:
    std::vector<std::unique_ptr<TFWEvent>> m_events;
    bool m_intact = false;
};

}  // namespace verdane
