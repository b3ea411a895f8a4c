#include "Common/ClassRegistry.h"

#include "Common/ChildTable.h"
#include "Common/UndoObject.h"
#include "platform/rtl/Error.h"

namespace verdane {

ClassRegistry& ClassRegistry::Instance() {
    static ClassRegistry registry;
    return registry;
}

const ClassInfo& ClassRegistry::Add(ClassInfo info) {
    if (Find(info.Name)) throw Error("Class registered twice: " + info.Name);
    if (info.XMLTag.empty())
        info.XMLTag = !info.Name.empty() && info.Name[0] == 'T' ? info.Name.substr(1) : info.Name;
    m_classes.push_back(std::make_unique<ClassInfo>(std::move(info)));
    return *m_classes.back();
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    for (const auto& info : m_classes)
        if (info->Name == name) return info.get();
    return nullptr;
}

const ClassInfo* ClassRegistry::FindByType(const std::type_info& type) const {
    for (const auto& info : m_classes)
        if (info->Type && *info->Type == type) return info.get();
    return nullptr;
}

std::string ClassNameOf(const TUndoObject& object) {
    const ClassInfo* info = ClassRegistry::Instance().FindByType(typeid(object));
    return info ? info->Name : "TUndoObject";
}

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
