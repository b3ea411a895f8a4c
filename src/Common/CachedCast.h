#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace verdane {

// dynamic_cast<T*>(object), with what the cast learnt kept for the object's class: whether a T
// lies within objects of that class and where, which is the same for every object of it. The
// object tree asks the same few casts of the same classes over and over (a model run walks up to
// its mob, plan or farm from thousands of nodes), and a cast that fails walks the whole class
// hierarchy. Each thread keeps, for each T, the classes seen in a small table by class. For
// classes that hold From once (no repeated base), which is what the object tree's classes do.
template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if (!object) return nullptr;
    struct Known {
        const std::type_info* type = nullptr;
        // Where the T lies from the object; NotHeld when objects of the class hold none.
        std::ptrdiff_t offset = 0;
    };
    constexpr std::ptrdiff_t NotHeld = PTRDIFF_MIN;
    constexpr unsigned SlotBits = 6;
    thread_local std::array<Known, std::size_t{1} << SlotBits> known{};
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    const std::type_info* type = &typeid(*object);
    // The class's slot by a multiplicative hash of where its type information lies.
    const auto slot = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) *
         0x9E3779B97F4A7C15ull) >>
        (64 - SlotBits));
    Known& entry = known[slot];
    if (entry.type == type)
        return entry.offset == NotHeld
                   ? nullptr
                   : reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + entry.offset);
    T* cast = dynamic_cast<T*>(object);
    entry.type = type;
    entry.offset = cast
                       ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object)
                       : NotHeld;
    return cast;
}

}  // namespace verdane
