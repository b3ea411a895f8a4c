#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace verdane {

class TUndoObject;

using ChildAccessor = TUndoObject* (*)(TUndoObject& owner);

// One stored child of a class: its name (the JSON key and XML tag with the first letter
// lower-cased), its stable numeric ID in the tagged form, and how to reach it. An ID keeps its
// meaning for ever; a retired child keeps its row with a null accessor so that its ID stays taken.
struct ChildRow {
    std::string_view Name;
    std::int32_t ID;
    ChildAccessor Get;
    bool IncludeInJSON = true;
};

// The children of a class, in index order; a derived class's table starts with its base's rows.
class ChildTable {
public:
    ChildTable(std::initializer_list<ChildRow> rows) : m_rows(rows) { indexKeys(); }
    ChildTable(const ChildTable& base, std::initializer_list<ChildRow> rows) : m_rows(base.m_rows) {
        m_rows.insert(m_rows.end(), rows.begin(), rows.end());
        indexKeys();
    }

    int Count() const { return static_cast<int>(m_rows.size()); }
    const ChildRow& Row(int i) const { return m_rows[static_cast<std::size_t>(i)]; }
    const std::vector<ChildRow>& Rows() const { return m_rows; }
    // The first row whose name with its first letter lower-cased (its JSON key) is `key`; -1
    // when none is. Readers ask for the keys in row order: the row after the last one found is
    // tried first.
    int IndexOfKey(std::string_view key) const;

private:
    void indexKeys();

    std::vector<ChildRow> m_rows;
    // Every row's key with its index, in key order and, within a key, in index order.
    std::vector<std::pair<std::string, int>> m_keys;
    // Each row's key, and whether no other row has it.
    std::vector<std::string> m_rowKeys;
    std::vector<bool> m_keyIsUnique;
    // The row last found; a hint only, shared by every reader of the class.
    mutable std::atomic<int> m_lastFound{-1};
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};
}  // namespace detail

// The accessor of a child held in a data member: a value member, a std::unique_ptr or a pointer.
// Used inside the class's own table, where private members are in reach.
template <auto Member>
TUndoObject* ChildOf(TUndoObject& owner) {
    using Traits = detail::MemberOf<decltype(Member)>;
    auto& member = static_cast<typename Traits::Class&>(owner).*Member;
    using M = typename Traits::Type;
    if constexpr (detail::IsUniquePtr<M>::value) {
        return member.get();
    } else if constexpr (std::is_pointer_v<M>) {
        return member;
    } else {
        return &member;
    }
}

}  // namespace verdane
