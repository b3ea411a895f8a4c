/*
 * Adds signed money terms into a holder, which is written only after the last term is read, so the
 * holder may itself be a term.
 */
#include "finance/FinancialData.h"

namespace verdane {

void SetSignedSum(TFinancialParameter& holder, std::initializer_list<TFinancialTerm> terms) {
    double farmer = 0.0;
    double milker = 0.0;
    for (const TFinancialTerm& term : terms) {
        farmer += term.Sign * static_cast<double>(term.Param->Farmer());
        milker += term.Sign * static_cast<double>(term.Param->Milker());
    }
    holder.SetFarmer(static_cast<float>(farmer));
    holder.SetMilker(static_cast<float>(milker));
}

}  // namespace verdane
