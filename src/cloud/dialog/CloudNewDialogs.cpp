/*
 * Keeps the process's makers in a function-local static, built on the first call, and lets a scope
 * object swap them out and back; nested scopes must end in reverse order.
 */
#include "cloud/dialog/CloudNewDialogs.h"

#include <utility>

namespace verdane {

TCloudNewDialogMakers& CloudNewDialogs() {
    static TCloudNewDialogMakers makers;
    return makers;
}

CloudNewDialogsScope::CloudNewDialogsScope(TCloudNewDialogMakers makers)
    : m_previous(std::move(CloudNewDialogs())) {
    CloudNewDialogs() = std::move(makers);
}

CloudNewDialogsScope::~CloudNewDialogsScope() {
    CloudNewDialogs() = std::move(m_previous);
}

}  // namespace verdane
