/*
 * Defines the fixed-size arrays of undoable numbers, with the child tables that make each element
 * reachable by name and ID, and a few small value helpers. The templates are instantiated here for
 * 12 and 24 elements, and the two named classes built on them are registered by name. Streaming
 * passes through the elements in index order.
 */
#include "Common/SharedTypes.h"

#include "Common/ClassRegistry.h"
#include "Common/FilledArray.h"
#include "platform/rtl/MemoryStream.h"

#include <utility>

namespace verdane {

namespace {

template <int N>
struct ArrayNames {
    std::array<std::string, N> names;
    ArrayNames() {
        for (int i = 0; i < N; ++i)
            names[static_cast<std::size_t>(i)] = "Item" + std::to_string(i + 1);
    }
};

}  // namespace

template <int N>
TUndoSingleArray<N>::TUndoSingleArray(TUndoObject* parent)
    : TUndoObject(parent), FArr(FilledArray<TUndoSingle, N>(this)) {}

template <int N>
const ChildTable& TUndoSingleArray<N>::Children() {
    static const ArrayNames<N> names;
    // Both statics are built on the first call, `names` first because the table's initialiser
    // reads it. The index sequence expands to one row per element, each with its own accessor: I =
    // 0 gives "Item1" with ID 0 and returns FArr[0].
    static const ChildTable table = [] {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return ChildTable(TUndoObject::Children(),
                              {ChildRow{names.names[I], static_cast<std::int32_t>(I),
                                        [](TUndoObject& owner) -> TUndoObject* {
                                            return &static_cast<TUndoSingleArray&>(owner).FArr[I];
                                        }}...});
        }
        (std::make_index_sequence<N>{});
    }();
    return table;
}

// No count is written, so ReadStream relies on the same N and the same order.
template <int N>
void TUndoSingleArray<N>::WriteStream(MemoryStream& s) {
    for (auto& element : FArr) element.WriteStream(s);
}

template <int N>
void TUndoSingleArray<N>::ReadStream(MemoryStream& s) {
    for (auto& element : FArr) element.ReadStream(s);
}

// The member bodies are in this file only, and the header declares these instantiations extern.
// Another size needs a line in both places.
template class TUndoSingleArray<12>;
template class TUndoSingleArray<24>;

const ClassInfo& TUndoSingleArray12::Info = RegisterClass<TUndoSingleArray12>("TUndoSingleArray12");
const ClassInfo& TUndoSingleArray24::Info = RegisterClass<TUndoSingleArray24>("TUndoSingleArray24");

bool TUndoSingleArray12::AnyNonZero() const {
    for (int i = 1; i <= 12; ++i)
        if (GetValue(i) > 0) return true;
    return false;
}

// The limits are ratios, not percentages: 1.2 held between 0 and 1 becomes 1. If the minimum
// exceeds the maximum, the maximum wins because it is applied last.
void TPercent::Constrain(float minimum, float maximum) {
    if (FRatio < minimum) FRatio = minimum;
    if (FRatio > maximum) FRatio = maximum;
}

void TPercent::SetQuotient(float numerator, float denominator) {
    FRatio = denominator == 0 ? 0.0f : numerator / denominator;
}

std::string TextBeforeDot(std::string_view text) {
    const std::size_t dot = text.find('.');
    return std::string(dot == std::string_view::npos ? text : text.substr(0, dot));
}

}  // namespace verdane
