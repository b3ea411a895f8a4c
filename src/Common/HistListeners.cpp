/*
 * Ties a list of listeners to the subscriptions that hold them through shared Link objects, so
 * either side may go first. A null owner marks a link as ended: the list's destructor clears it,
 * and so does reset.
 */
#include "Common/HistListeners.h"

#include <algorithm>

namespace verdane {

struct HistSubscription::Link {
    HistListeners* owner = nullptr;
    std::function<void()> listener;
};

HistSubscription::HistSubscription(std::shared_ptr<Link> link) : m_link(std::move(link)) {}

HistSubscription::~HistSubscription() {
    reset();
}

HistSubscription::HistSubscription(HistSubscription&& other) noexcept
    : m_link(std::move(other.m_link)) {}

HistSubscription& HistSubscription::operator=(HistSubscription&& other) noexcept {
    // Without this test a self-move would end the subscription before taking it over.
    if (this != &other) {
        reset();
        m_link = std::move(other.m_link);
    }
    return *this;
}

void HistSubscription::reset() {
    if (!m_link) return;
    // The list drops its share here; m_link keeps the Link alive until the last step.
    if (m_link->owner != nullptr) m_link->owner->remove(m_link.get());
    // The listener itself stays until the link goes: it may be the one running now.
    m_link->owner = nullptr;
    m_link.reset();
}

bool HistSubscription::isActive() const {
    return m_link && m_link->owner != nullptr;
}

HistListeners::~HistListeners() {
    for (const auto& link : m_links) link->owner = nullptr;
}

// The returned object controls the subscription: discarding it ends listening at once.
HistSubscription HistListeners::subscribe(std::function<void()> listener) {
    auto link = std::make_shared<HistSubscription::Link>();
    link->owner = this;
    link->listener = std::move(listener);
    m_links.push_back(link);
    return HistSubscription(std::move(link));
}

void HistListeners::notify() {
    // A listener may end its own or another's subscription, or subscribe anew, meanwhile.
    const auto links = m_links;
    // Walking the copy keeps the loop valid and each Link alive while listeners change the list.
    // The owner test skips those ended meanwhile, and new ones wait for the next call.
    for (const auto& link : links)
        if (link->owner == this && link->listener) link->listener();
}

void HistListeners::remove(const HistSubscription::Link* link) {
    m_links.erase(std::remove_if(m_links.begin(), m_links.end(),
                                 [link](const auto& each) { return each.get() == link; }),
                  m_links.end());
}

}  // namespace verdane
