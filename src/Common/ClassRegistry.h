#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace verdane {

class TUndoObject;
class ChildTable;

// What the system knows of a stored class by name: how to create it under a parent, its child
// table, its one-letter type code, the one-byte code that marks it in mixed lists and its XML
// item tag. Lists create their items through it.
struct ClassInfo {
    std::string Name;
    std::unique_ptr<TUndoObject> (*Create)(TUndoObject* parent) = nullptr;
    const ChildTable& (*Table)() = nullptr;
    char TypeCode = '\0';
    std::uint8_t ListCode = 0;
    // The tag of the class's items in XML lists: the name without its leading "T".
    std::string XMLTag;
    const std::type_info* Type = nullptr;
};

class ClassRegistry {
public:
    static ClassRegistry& Instance();

    // Registers a class; a second registration of one name raises Error.
    const ClassInfo& Add(ClassInfo info);
    const ClassInfo* Find(std::string_view name) const;
    // The registered class of an object's dynamic type; nullptr when it is not registered.
    const ClassInfo* FindByType(const std::type_info& type) const;
    std::vector<const ClassInfo*> All() const;

private:
    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    // By name, for the refusal of a second registration and Find.
    std::unordered_map<std::string_view, const ClassInfo*> m_byName;
};

// The registered name of an object's class, or "TUndoObject" for an unregistered class.
std::string ClassNameOf(const TUndoObject& object);
// The XML item tag of an object's class, or "UndoObject" for an unregistered class.
std::string_view XMLTagOf(const TUndoObject& object);

template <class T>
std::unique_ptr<TUndoObject> CreateInstance(TUndoObject* parent) {
    return std::make_unique<T>(parent);
}

// What RegisterClass registers, made and added out of line.
const ClassInfo& RegisterClassInfo(std::string_view name,
                                   std::unique_ptr<TUndoObject> (*create)(TUndoObject* parent),
                                   const ChildTable& (*table)(), char typeCode,
                                   std::uint8_t listCode, std::string_view xmlTag,
                                   const std::type_info& type);

// Registers T under its name, e.g. `const ClassInfo& TUndoInteger::Info =
// RegisterClass<TUndoInteger>("TUndoInteger");` in the class's source file. Inlined into the
// file's static initialiser, so that the program's start runs the registrations' code in one
// place rather than a function of each class's own, spread over the whole program.
template <class T>
[[gnu::always_inline]] inline const ClassInfo& RegisterClass(std::string_view name,
                                                             char typeCode = '\0',
                                                             std::uint8_t listCode = 0,
                                                             std::string_view xmlTag = {}) {
    return RegisterClassInfo(name, &CreateInstance<T>, &T::Children, typeCode, listCode, xmlTag,
                             typeid(T));
}

}  // namespace verdane
