#include "herd/MobList.h"

#include "Common/ClassRegistry.h"
#include "Common/UndoList.h"
#include "farm/LaterBody.h"
#include "dairy/Dairy.h"
#include "herd/Mob.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TMobList::Info = RegisterClass<TMobList>("TMobList");

TMobList::TMobList(TUndoObject* parent) : TFarmList(parent, &TDairy::Info) {}

TMob* TMobList::AddSpeciesItem(TSpecies) {
    auto* mob = static_cast<TMob*>(AddItem());
    Change();
    return mob;
}

TMob* TMobList::GetMob(int index) const {
    return static_cast<TMob*>(GetItem(index));
}

const std::vector<TMob*>& TMobList::Visible() {
    if (!m_visibleIntact) {
        m_visible.clear();
        for (int i = 0; i < Count(); ++i)
            if (GetMob(i)->Visible()) m_visible.push_back(GetMob(i));
        m_visibleIntact = true;
    }
    return m_visible;
}

std::size_t TMobList::Size() const {
    return static_cast<std::size_t>(SizeOfInt(0));
}

void TMobList::WriteStream2(MemoryStream& s) {
    WriteInt(s, 0);
}

// The owner's tagged walk skips the stored mobs by the size of this entry.
void TMobList::ReadStream2(MemoryStream&) {
    Clear();
}

void TMobList::WriteStream(MemoryStream& s) {
    s.WriteInt32(0);
}

void TMobList::ReadStream(MemoryStream& s) {
    const std::int32_t count = s.ReadInt32();
    if (count < 0) throw StreamReadError();
    if (count > 0) throw AbstractError();
    Clear();
}

void TMobList::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                         std::string_view code) {
    TUndoList empty(nullptr, ItemClass());
    empty.WriteJSON(out, tag, indent, comma, code);
}

char TMobList::ReadJSON(MemoryStream& s) {
    Clear();
    return SkipJSONValue(s);
}

void TMobList::WriteXML(std::string& out, std::string_view tag, int indent,
                        std::string_view header) {
    TUndoList empty(nullptr, ItemClass());
    empty.WriteXML(out, tag, indent, header);
}

}  // namespace verdane
