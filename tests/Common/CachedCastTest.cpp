#include "Common/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane::test {
namespace {

struct Node {
    virtual ~Node() = default;
    int tag = 0;
};
// An interface that lies after the node's base in objects of the classes below: a cast to it
// moves the pointer.
struct Access {
    virtual ~Access() = default;
    virtual int access() const = 0;
};
struct Plain : Node {};
struct Farmish : Node, Access {
    int access() const override { return tag * 10; }
};
struct Wider : Node {
    double padding[3] = {};
};
struct WiderFarm : Wider, Access {
    int access() const override { return tag * 100; }
};

template <int N>
struct Numbered : Node {};

// The cast with what it learnt answers as dynamic_cast does: again for the same class, for
// another object of it, for classes where the target lies elsewhere or nowhere, for const
// objects, and with many classes passing through its table.
TEST(CachedCast, AnswersAsDynamicCastDoes) {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<Plain>());
    nodes.push_back(std::make_unique<Farmish>());
    nodes.push_back(std::make_unique<WiderFarm>());
    nodes.push_back(std::make_unique<Farmish>());
    nodes.push_back(std::make_unique<Numbered<1>>());
    nodes.push_back(std::make_unique<Numbered<2>>());
    nodes.push_back(std::make_unique<Numbered<3>>());
    nodes.push_back(std::make_unique<Numbered<4>>());
    nodes.push_back(std::make_unique<Numbered<5>>());
    nodes.push_back(std::make_unique<Numbered<6>>());
    nodes.push_back(std::make_unique<Numbered<7>>());
    nodes.push_back(std::make_unique<Numbered<8>>());
    nodes.push_back(std::make_unique<WiderFarm>());
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->tag = static_cast<int>(i + 1);
    for (int round = 0; round < 3; ++round)
        for (const auto& node : nodes) {
            SCOPED_TRACE(node->tag);
            Node* object = node.get();
            EXPECT_EQ(CachedCast<Access>(object), dynamic_cast<Access*>(object));
            EXPECT_EQ(CachedCast<Farmish>(object), dynamic_cast<Farmish*>(object));
            EXPECT_EQ(CachedCast<Wider>(object), dynamic_cast<Wider*>(object));
            EXPECT_EQ(CachedCast<const Access>(object), dynamic_cast<const Access*>(object));
            const Node* constant = object;
            EXPECT_EQ(CachedCast<const Access>(constant), dynamic_cast<const Access*>(constant));
            if (const Access* access = CachedCast<const Access>(constant)) {
                EXPECT_EQ(access->access(), dynamic_cast<const Access*>(constant)->access());
            }
        }
    EXPECT_EQ(CachedCast<Access>(static_cast<Node*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace verdane::test
