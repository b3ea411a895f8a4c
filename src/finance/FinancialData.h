#pragma once

#include "finance/FinancialParameter.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace verdane {

// Base of the composite financial result nodes. Each composite creates and owns its money leaves
// and child nodes, and combines them with its own Clear and AddFrom: the generic child walk of
// TDataNode is not used for money, because a composite lists derived values (and once a leaf
// twice) among its children. Derived values are result holders owned by the node: every read
// recomputes both parts from the stored leaves, and combining never touches them.
class TFinancialData : public TDataNode {
public:
    explicit TFinancialData(TDataParent parent) : TDataNode(parent) {}

    // Kilograms of dry matter the node's money relates to.
    virtual float DM() const = 0;

protected:
    // N leaves with this node as their parent, held in place.
    template <std::size_t N>
    std::array<TFinancialParameter, N> makeLeaves() const {
        return makeLeaves(std::make_index_sequence<N>{});
    }

private:
    template <std::size_t... I>
    std::array<TFinancialParameter, sizeof...(I)> makeLeaves(std::index_sequence<I...>) const {
        return {{leaf<I>()...}};
    }
    template <std::size_t>
    TFinancialParameter leaf() const {
        return TFinancialParameter(this);
    }
};

// Sets both parts of holder to the signed sum of the terms, each part apart, in double.
struct TFinancialTerm {
    const TFinancialParameter* Param;
    int Sign;
};
void SetSignedSum(TFinancialParameter& holder, std::initializer_list<TFinancialTerm> terms);

}  // namespace verdane
