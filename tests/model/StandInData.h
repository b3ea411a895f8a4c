/*
 * Gives tests a result node whose children are added by name and kept in insertion order, and
 * whose areas and counts are plain members that the test sets.
 */
#pragma once

#include "model/DataNode.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {

// A root or inner result node with named children and the counts and areas of a data kind.
class TStandInData : public TDataNode {
public:
    using TDataNode::TDataNode;

    // The node owns the child and passes itself as the parent. The returned reference stays valid
    // while more children are added, since each child lives on the heap and only its pointer
    // moves.
    template <class T, class... Args>
    T& add(const std::string& name, Args&&... args) {
        auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
        // Taken before the move, which leaves child null.
        T& raw = *child;
        m_children.emplace_back(name, std::move(child));
        return raw;
    }

    int GetChildCount() const override { return static_cast<int>(m_children.size()); }
    std::string GetChildName(int index) const override {
        return m_children[static_cast<std::size_t>(index)].first;
    }
    TDataNode* GetChild(int index) const override {
        return m_children[static_cast<std::size_t>(index)].second.get();
    }

    // The position is the index into grazeArea; at() throws std::out_of_range if the test has set
    // a shorter vector.
    float GetGrazeArea(TPeriodPos position) const override {
        return grazeArea.at(static_cast<int>(position));
    }
    float GetZevareCount(TPeriodPos position) const override { return zevareCount; }
    float GetCurrentMilkerCount(TPeriodPos position) const override { return currentMilkers; }

    // Start, mean, finish.
    std::vector<float> grazeArea{0.0f, 0.0f, 0.0f};
    float zevareCount = 0.0f;
    float currentMilkers = 0.0f;

private:
    std::vector<std::pair<std::string, std::unique_ptr<TDataNode>>> m_children;
};

}  // namespace verdane::test
