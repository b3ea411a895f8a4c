#pragma once

#include "Common/FarmObject.h"
#include "stock/StockTypes.h"

#include <vector>

namespace verdane {

struct ClassInfo;
class TMob;

// The mobs of one enterprise, owned. Mobs are held in memory only for now: every stored form
// writes an empty list, and readers pass over stored mobs (the legacy form, which cannot skip
// a body, raises the abstract-call error for one), so that no file holds a mob in a layout the
// herd model would misread.
class TMobList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMobList(TUndoObject* parent);

    // Appends a new mob of the species and marks the list changed.
    TMob* AddSpeciesItem(TSpecies species);
    TMob* GetMob(int index) const;
    // The mobs whose Visible is true, kept until TouchVisible.
    const std::vector<TMob*>& Visible();
    void TouchVisible() { m_visibleIntact = false; }

    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;

private:
    std::vector<TMob*> m_visible;
    bool m_visibleIntact = false;
};

}  // namespace verdane
