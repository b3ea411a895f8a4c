/*
 * Keeps the registered import in one function-local slot; a scope swaps its own in and later
 * restores the previous one, so nested scopes must end in reverse order.
 */
#include "screens/21-pasture/cover/CoverDayCDax.h"

#include <utility>

namespace verdane {

namespace {

CoverDayCDaxImport& coverDayCDaxImport() {
    static CoverDayCDaxImport import;
    return import;
}

}  // namespace

const CoverDayCDaxImport& RegisteredCoverDayCDaxImport() {
    return coverDayCDaxImport();
}

CoverDayCDaxImportScope::CoverDayCDaxImportScope(CoverDayCDaxImport import)
    : m_previous(std::exchange(coverDayCDaxImport(), std::move(import))) {}

CoverDayCDaxImportScope::~CoverDayCDaxImportScope() {
    coverDayCDaxImport() = std::move(m_previous);
}

}  // namespace verdane
