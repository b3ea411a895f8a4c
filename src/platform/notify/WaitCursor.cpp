#include "platform/notify/WaitCursor.h"

#include <utility>

namespace verdane {
namespace {

WaitCursor::Handler& handler() {
    static WaitCursor::Handler registered;
    return registered;
}

}  // namespace

void WaitCursor::SetHandler(Handler newHandler) {
    handler() = std::move(newHandler);
}

WaitCursor::WaitCursor() {
    if (handler()) m_previous = handler()(true, 0);
}

WaitCursor::~WaitCursor() {
    if (handler()) handler()(false, m_previous);
}

}  // namespace verdane
