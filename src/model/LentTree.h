#pragma once

#include "model/DataNode.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace verdane {

class TPeriod;

template <class Tree, class Values>
class TLentTree;

// The result data of one period held as its values (a Values of the Tree's layout) until someone
// asks for the tree itself: from then on the period keeps the tree and the values go unused. A
// tree is tens to hundreds of nodes, its values a few hundred bytes, and a list holds thousands
// of periods: the fills and merges work on trees lent for the call instead (with, TLentTree).
//
// Values provides loadInto(Tree&) const, which gives every node of the tree the held state, and
// storeFrom(const Tree&), which takes it back; a value stored and loaded again reads, combines
// and answers keys exactly as the tree it came from. Tree befriends TLentTree, which hangs a
// lent tree under the period it is lent to.
template <class Tree, class Values>
class TTreeHolder {
public:
    // The period's own tree, made from the values on first request. Asked during a loan made by
    // with, the lent tree becomes the period's own; during a loan made by the period's own
    // code for a scope (TLentTree made directly), the lent tree answers for the scope.
    Tree& tree(const TPeriod& owner) const;
    // Runs work on the tree: the period's own, or the one lent now, or one lent for the call
    // (what work is given lives for the call only; work keeps no pointer into it).
    template <class Work>
    auto with(const TPeriod& owner, Work&& work) const {
        if (Tree* held = current()) return work(*held);
        TLentTree<Tree, Values> loan(*this, owner, true);
        if constexpr (std::is_void_v<decltype(work(loan.tree()))>) {
            work(loan.tree());
            loan.end();
        } else {
            auto result = work(loan.tree());
            loan.end();
            return result;
        }
    }
    // As with, for work that changes nothing the values hold (no value, flag or cache they
    // keep): a tree lent for the call is not stored back.
    template <class Work>
    auto read(const TPeriod& owner, Work&& work) const {
        if (Tree* held = current()) return work(*held);
        const TLentTree<Tree, Values> loan(*this, owner, true, false);
        return work(loan.tree());
    }
    // The period's own tree, else the lent one; nullptr while the data is values only.
    Tree* current() const;
    // The values, for changes that a tree would make to every node alike: valid while current()
    // is nullptr.
    Values& values() const { return m_values; }
    bool holdsTree() const { return m_tree != nullptr; }

private:
    friend class TLentTree<Tree, Values>;

    mutable std::unique_ptr<Tree> m_tree;
    mutable TLentTree<Tree, Values>* m_loan = nullptr;
    mutable Values m_values;
};

// A tree lent to a period that holds its data as values, for one piece of work: loaded when
// lent, stored back when the loan ends (unless the period kept it). The trees come from a pool
// of the thread and go back to it. A loan made with keepOnRequest false answers the period's
// Data() with the lent tree for the loan's scope: for a model's own loops, whose steps ask the
// period for its data.
// Storing back may run out of memory: end() stores and may raise; a loan that was not ended
// stores back as it goes out of scope, except while an error leaves the scope (the values then
// stay as they were before the loan).
template <class Tree, class Values>
class TLentTree {
public:
    TLentTree(const TTreeHolder<Tree, Values>& holder, const TPeriod& owner,
              bool keepOnRequest = false, bool storeBack = true);
    ~TLentTree();
    TLentTree(const TLentTree&) = delete;
    TLentTree& operator=(const TLentTree&) = delete;

    Tree& tree() const { return *m_tree; }
    // Stores the tree back (unless the period kept it) and ends the loan.
    void end();
    // The trees the thread keeps for its loans: the most it has had on loan at once (for tests
    // and measurements).
    static std::size_t Pooled() { return pool().size() + onLoan(); }

private:
    friend class TTreeHolder<Tree, Values>;

    static std::vector<std::unique_ptr<Tree>>& pool() {
        thread_local std::vector<std::unique_ptr<Tree>> trees;
        return trees;
    }
    // Trees of the thread on loan now: the pool keeps room for each, so that giving one back
    // never allocates.
    static std::size_t& onLoan() {
        thread_local std::size_t count = 0;
        return count;
    }
    // Gives the tree back to the period (kept) or to the pool; allocates nothing.
    void release() noexcept;

    const TTreeHolder<Tree, Values>& m_holder;
    std::unique_ptr<Tree> m_tree;
    bool m_keepOnRequest;
    bool m_storeBack;
    bool m_kept = false;
    bool m_ended = false;
    int m_errorsLeaving;
};

// A tree lent to a period for a scope of its owner's own loop: while it lives, the period's data
// is the lent tree, stored back into the values when the scope ends; a period that holds its tree
// already keeps using it. end() ends the loan and raises when the store runs out of memory.
template <class Tree, class Values>
class TScopedTreeLoan {
public:
    TScopedTreeLoan(const TTreeHolder<Tree, Values>& holder, const TPeriod& owner) {
        if (!holder.current()) m_loan.emplace(holder, owner);
    }
    TScopedTreeLoan(const TScopedTreeLoan&) = delete;
    TScopedTreeLoan& operator=(const TScopedTreeLoan&) = delete;

    void end() {
        if (m_loan) m_loan->end();
    }

private:
    std::optional<TLentTree<Tree, Values>> m_loan;
};

template <class Tree, class Values>
TLentTree<Tree, Values>::TLentTree(const TTreeHolder<Tree, Values>& holder, const TPeriod& owner,
                                   bool keepOnRequest, bool storeBack)
    : m_holder(holder),
      m_keepOnRequest(keepOnRequest),
      m_storeBack(storeBack),
      m_errorsLeaving(std::uncaught_exceptions()) {
    auto& trees = pool();
    trees.reserve(trees.size() + onLoan() + 1);
    if (trees.empty()) {
        m_tree = std::make_unique<Tree>(&owner);
    } else {
        m_tree = std::move(trees.back());
        trees.pop_back();
        m_tree->rebindParent(&owner);
    }
    ++onLoan();
    holder.m_values.loadInto(*m_tree);
    holder.m_loan = this;
}

template <class Tree, class Values>
void TLentTree<Tree, Values>::end() {
    if (m_ended) return;
    if (!m_kept && m_storeBack) m_holder.m_values.storeFrom(*m_tree);
    release();
}

template <class Tree, class Values>
void TLentTree<Tree, Values>::release() noexcept {
    m_ended = true;
    --onLoan();
    m_holder.m_loan = nullptr;
    if (m_kept) {
        m_holder.m_tree = std::move(m_tree);
        return;
    }
    m_tree->rebindParent(nullptr);
    pool().push_back(std::move(m_tree));
}

template <class Tree, class Values>
TLentTree<Tree, Values>::~TLentTree() {
    if (m_ended) return;
    if (!m_kept && m_storeBack && std::uncaught_exceptions() == m_errorsLeaving)
        m_holder.m_values.storeFrom(*m_tree);
    release();
}

template <class Tree, class Values>
Tree& TTreeHolder<Tree, Values>::tree(const TPeriod& owner) const {
    if (m_tree) return *m_tree;
    if (m_loan) {
        if (m_loan->m_keepOnRequest) m_loan->m_kept = true;
        return *m_loan->m_tree;
    }
    m_tree = std::make_unique<Tree>(&owner);
    m_values.loadInto(*m_tree);
    return *m_tree;
}

template <class Tree, class Values>
Tree* TTreeHolder<Tree, Values>::current() const {
    if (m_tree) return m_tree.get();
    return m_loan ? m_loan->m_tree.get() : nullptr;
}

}  // namespace verdane
