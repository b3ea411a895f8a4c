#pragma once

#include "Common/SharedTypes.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <typeinfo>

namespace verdane {

class TDataNode;
class TPeriod;
class TPeriodSet;

// What a result node hangs under: a period, a set of periods, or another node (at most one).
// Held as one pointer with the kind in its low bits (the three classes are polymorphic, so
// their objects are aligned to at least 8): a period's result tree holds dozens of nodes.
class TDataParent {
public:
    TDataParent(std::nullptr_t = nullptr) {}
    TDataParent(const TPeriod* period) : m_bits(tagged(period, kPeriod)) {}
    TDataParent(const TPeriodSet* set) : m_bits(tagged(set, kSet)) {}
    TDataParent(const TDataNode* node) : m_bits(tagged(node, kNode)) {}

    const TPeriod* Period() const { return held<TPeriod>(kPeriod); }
    const TPeriodSet* Set() const { return held<TPeriodSet>(kSet); }
    const TDataNode* Node() const { return held<TDataNode>(kNode); }

private:
    static constexpr std::uintptr_t kPeriod = 1;
    static constexpr std::uintptr_t kSet = 2;
    static constexpr std::uintptr_t kNode = 3;
    static constexpr std::uintptr_t kKinds = 3;
    static std::uintptr_t tagged(const void* parent, std::uintptr_t kind) {
        const auto bits = reinterpret_cast<std::uintptr_t>(parent);
        assert((bits & kKinds) == 0);
        return parent ? bits | kind : 0;
    }
    template <class T>
    const T* held(std::uintptr_t kind) const {
        return (m_bits & kKinds) == kind ? reinterpret_cast<const T*>(m_bits & ~kKinds) : nullptr;
    }

    std::uintptr_t m_bits = 0;
};

// A node of the result tree of one period or set: read by dotted column key, listed key by key,
// and combined (joined in time, summed over entities, cut at splits, scaled). A node owns its
// children, addressed by index 0 to GetChildCount() - 1, each with a name; the base has none.
// Days and dates come from the period or set at the root; denominators from its list's owner.
//
// Combining works child by child, so source and target must be of one kind; a leaf given a
// source of another kind raises Error.
class TDataNode {
public:
    explicit TDataNode(TDataParent parent) : FParent(parent) {}
    virtual ~TDataNode() = default;
    TDataNode(const TDataNode&) = delete;
    TDataNode& operator=(const TDataNode&) = delete;

    const TDataParent& Parent() const { return FParent; }

    virtual int GetChildCount() const { return 0; }
    int ChildCount() const { return GetChildCount(); }
    // Names compared trimmed of blanks and control characters and in upper case; of several
    // matches the last wins.
    virtual TDataNode* GetChildByName(std::string_view name) const;
    virtual std::string GetChildName(int index) const { return {}; }
    virtual TDataNode* GetChild(int index) const { return nullptr; }

    // Counts and areas at a position of the period: passed to the parent node. A root node whose
    // kind does not answer raises AbstractError.
    virtual float GetCurrentMilkerCount(TPeriodPos position) const;
    virtual float GetTotalArea(TPeriodPos position) const;
    virtual float GetFarmArea(TPeriodPos position) const;
    virtual float GetGrazeArea(TPeriodPos position) const;
    virtual float GetHeadCount(TPeriodPos position) const;
    virtual float GetMilkerCount(TPeriodPos position) const;
    virtual float GetZevareCount(TPeriodPos position) const;

    // The day count: the one set, else the first learnt from the parent, kept.
    virtual float GetDays() const;
    float Days() const { return GetDays(); }
    // GetDays read in place once the count is stored, for the sums over whole trees (no kind
    // answers days otherwise than GetDays does).
    float knownDays() const { return FDays >= 0 ? FDays : GetDays(); }
    // Stores the count and passes it to every child.
    virtual void SetDays(float days);
    void SetDaysUnknown() { FDays = -1.0f; }
    // Stores the count in this node alone: for kinds that pass it on to their parts themselves.
    void setOwnDays(float days) { FDays = days; }
    // The count as held, -1 while neither set nor learnt.
    float storedDays() const { return FDays; }
    // Day numbers of the parent period, of the set's first and last period, or the parent node's.
    virtual double GetStartDate() const;
    virtual double GetEndDate() const;
    double StartDate() const { return GetStartDate(); }
    double EndDate() const { return GetEndDate(); }
    // Whether the root of the node's tree hangs under a period.
    bool GetIsSinglePeriod() const;
    bool IsSinglePeriod() const { return GetIsSinglePeriod(); }
    // "T" 1; otherwise the owner's answer over the node's days (0 under an empty set).
    virtual float GetDenom(char code) const;

    virtual void AddFrom(const TDataNode& source);
    virtual void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast);
    virtual void Clear();
    virtual void CopyFrom(const TDataNode& source);
    // CopyFrom, then ScaleBy: kinds whose copy and scale work child by child do both in one pass.
    virtual void CopyScaledFrom(const TDataNode& source, float factor);
    virtual void KeepFirst(float days);
    virtual void KeepLast(float days);
    virtual void ScaleBy(float factor);

    // Resolves the rest of a column key below this node: writes the value, or a message, into
    // output and answers whether a value was found. Never raises for a key that does not resolve.
    virtual bool StringByName(std::string_view key, std::string& output) const;
    // Writes every key below this node, each behind prefix, one per line; compact gives one
    // summary line per leaf.
    virtual void ListAllColumns(std::ostream& file, std::string_view prefix,
                                std::string_view filter, bool compact) const;

    // Head before the first "."; the rest after it, cut to 999 characters.
    static void SplitString(std::string_view text, std::string& head, std::string& rest);
    // Writes the line and a line end when the filter is empty or occurs in it, case-blind.
    static void WriteOnMatch(std::ostream& file, std::string_view line, std::string_view filter);
    // Decimals by magnitude: "0" for 0, then 4, 3, 2, 1 or no decimals below 0.1, 1, 10, 100 and
    // from 100; the process-wide decimal separator.
    static std::string FormatValue(float value);

protected:
    // Hangs the node under another parent: for a tree that is lent to one owner after another.
    void rebindParent(TDataParent parent) { FParent = parent; }
    // CopyScaledFrom child by child, for kinds whose CopyFrom and ScaleBy are the base's.
    void copyScaledChildren(const TDataNode& source, float factor);
    // The child's prefix in listings.
    static std::string childPrefix(std::string_view prefix, std::string_view name);
    // The source as this node's kind; Error when it is another kind. T is the calling class or
    // a base of it: a source of this node's own type needs no cast search, the usual case.
    template <class T>
    const T& sameKind(const TDataNode& source) const {
        if (typeid(source) == typeid(*this)) return static_cast<const T&>(source);
        if (const T* typed = dynamic_cast<const T*>(&source)) return *typed;
        throwKindMismatch();
    }
    [[noreturn]] static void throwKindMismatch();

private:
    const TDataNode& parentNode() const;

    // The parent first: the day count then ends the node, and a derived kind's first float
    // takes the room the alignment would leave after it (a tree holds hundreds of leaves).
    TDataParent FParent;
    mutable float FDays = -1.0f;
};

// What the leaves below a node would each walk up the tree for, asked of the node once for a
// whole pass (a copy or an add of the tree): whether the tree's root hangs under a period, and,
// each when first wanted, the graze area at a position and the start and end dates. Valid
// while neither the root's parent nor its dates or areas change, for leaves whose path up to
// the node passes these on unchanged (in every tree, only root kinds answer areas themselves).
class TRootFacts {
public:
    explicit TRootFacts(const TDataNode& node)
        : m_node(node), m_isSinglePeriod(node.GetIsSinglePeriod()) {}
    TRootFacts(const TRootFacts&) = delete;
    TRootFacts& operator=(const TRootFacts&) = delete;

    bool IsSinglePeriod() const { return m_isSinglePeriod; }
    // Asked of the node once per position; read in place after.
    float GrazeArea(TPeriodPos position) const {
        const auto index = static_cast<std::size_t>(position);
        return index < kPositions && m_known[index] ? m_grazeArea[index] : learnGrazeArea(position);
    }
    double StartDate() const;
    double EndDate() const;

private:
    static constexpr std::size_t kPositions = 3;

    float learnGrazeArea(TPeriodPos position) const;

    const TDataNode& m_node;
    bool m_isSinglePeriod;
    mutable bool m_startKnown = false;
    mutable bool m_endKnown = false;
    mutable double m_startDate = 0.0;
    mutable double m_endDate = 0.0;
    mutable std::array<bool, kPositions> m_known{};
    mutable std::array<float, kPositions> m_grazeArea{};
};

}  // namespace verdane
