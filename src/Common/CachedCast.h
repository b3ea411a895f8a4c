#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace verdane {

// dynamic_cast<T*>(object), with what the cast learnt kept for the object's class: whether a T
// lies within objects of that class and where, which is the same for every object of it. The
// object tree asks the same few casts of the same few classes over and over (a model run walks
// up to its mob, plan or farm from thousands of nodes), and a cast that fails walks the whole
// class hierarchy. Each thread keeps the last few classes seen for each T. For classes that hold
// From once (no repeated base), which is what the object tree's classes do.
template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if (!object) return nullptr;
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool holds = false;
    };
    thread_local std::array<Known, 8> known{};
    thread_local std::size_t next = 0;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    const std::type_info* type = &typeid(*object);
    for (const Known& entry : known)
        if (entry.type == type)
            return entry.holds ? reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + entry.offset)
                               : nullptr;
    T* cast = dynamic_cast<T*>(object);
    Known& entry = known[next];
    next = (next + 1) % known.size();
    entry.type = type;
    entry.holds = cast != nullptr;
    entry.offset = cast ? reinterpret_cast<Byte*>(cast) - reinterpret_cast<Byte*>(object) : 0;
    return cast;
}

}  // namespace verdane
