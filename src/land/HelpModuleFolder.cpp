/*
 * Keeps a chain of registered folder lookups with the newest in force; each remembers the one it
 * displaced, so registrations must end in reverse order.
 */
#include "land/HelpModuleFolder.h"

#include <utility>

namespace verdane {

namespace {
HelpModuleFolder* current = nullptr;
}

HelpModuleFolder::HelpModuleFolder(Locate locate)
    : m_locate(std::move(locate)), m_previous(current) {
    current = this;
}

HelpModuleFolder::~HelpModuleFolder() {
    current = m_previous;
}

std::optional<std::string> HelpModuleFolder::LocalPath() {
    if (!current || !current->m_locate) return std::nullopt;
    return current->m_locate();
}

}  // namespace verdane
