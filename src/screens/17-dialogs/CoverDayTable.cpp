/*
 * Holds the single cover table maker, which registration replaces and a scope swaps out and back.
 */
#include "screens/17-dialogs/CoverDayTable.h"

#include <utility>

namespace verdane {

namespace {

// Created on first use, so a static initialiser in another source file can register before this
// file's own statics are set up.
CoverDayTableMaker& coverDayTableMaker() {
    static CoverDayTableMaker maker;
    return maker;
}

}  // namespace

const CoverDayTableMaker& RegisteredCoverDayTable() {
    return coverDayTableMaker();
}

bool RegisterCoverDayTable(CoverDayTableMaker maker) {
    coverDayTableMaker() = std::move(maker);
    return true;
}

CoverDayTableScope::CoverDayTableScope(CoverDayTableMaker maker)
    : m_previous(std::move(coverDayTableMaker())) {
    coverDayTableMaker() = std::move(maker);
}

CoverDayTableScope::~CoverDayTableScope() {
    coverDayTableMaker() = std::move(m_previous);
}

}  // namespace verdane
