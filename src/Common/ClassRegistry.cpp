/*
 * Keeps one process-wide table of stored classes, which registrations fill through
 * RegisterClassInfo and which is searched by name or by dynamic type. Each description has a heap
 * block of its own, owned by m_classes, while m_byName holds only views and pointers into those
 * blocks, so both stay valid as the table grows. A search for an unknown class answers null, which
 * ClassNameOf and XMLTagOf turn into a fixed text.
 */
#include "Common/ClassRegistry.h"

#include "Common/ChildTable.h"
#include "Common/UndoObject.h"
#include "platform/rtl/Error.h"

namespace verdane {

ClassRegistry& ClassRegistry::Instance() {
    // Built on the first call, so static initialisers of other source files can register in
    // whatever order they run.
    static ClassRegistry registry;
    return registry;
}

const ClassInfo& ClassRegistry::Add(ClassInfo info) {
    if (Find(info.Name)) throw Error("Class registered twice: " + info.Name);
    // With no tag given, "TUndoInteger" gets "UndoInteger"; a name without a leading "T" is its
    // own tag.
    if (info.XMLTag.empty())
        info.XMLTag = !info.Name.empty() && info.Name[0] == 'T' ? info.Name.substr(1) : info.Name;
    m_classes.push_back(std::make_unique<ClassInfo>(std::move(info)));
    const ClassInfo& added = *m_classes.back();
    // The key must view the stored Name, not the parameter's, which was moved from and ends with
    // this call.
    m_byName.emplace(added.Name, &added);
    return added;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const ClassInfo& RegisterClassInfo(std::string_view name,
                                   std::unique_ptr<TUndoObject> (*create)(TUndoObject* parent),
                                   const ChildTable& (*table)(), char typeCode,
                                   std::uint8_t listCode, std::string_view xmlTag,
                                   const std::type_info& type) {
    ClassInfo info;
    info.Name = std::string(name);
    info.Create = create;
    info.Table = table;
    info.TypeCode = typeCode;
    info.ListCode = listCode;
    info.XMLTag = std::string(xmlTag);
    info.Type = &type;
    return ClassRegistry::Instance().Add(std::move(info));
}

const ClassInfo* ClassRegistry::FindByType(const std::type_info& type) const {
    // Compares exact types, so an object of an unregistered subclass does not match its registered
    // base.
    for (const auto& info : m_classes)
        if (info->Type && *info->Type == type) return info.get();
    return nullptr;
}

std::string ClassNameOf(const TUndoObject& object) {
    const ClassInfo* info = ClassRegistry::Instance().FindByType(typeid(object));
    return info ? info->Name : "TUndoObject";
}

// The view points into the registry's own string, so no copy is made.
std::string_view XMLTagOf(const TUndoObject& object) {
    const ClassInfo* info = ClassRegistry::Instance().FindByType(typeid(object));
    return info ? std::string_view(info->XMLTag) : std::string_view("UndoObject");
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
    std::vector<const ClassInfo*> out;
    out.reserve(m_classes.size());
    for (const auto& info : m_classes) out.push_back(info.get());
    return out;
}

}  // namespace verdane
