#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class HistListeners;

// One listener's hold on a histogram's changes. It ends when it is reset or destroyed, and it
// ends by itself when the histogram goes, so a listener never hears from, or reaches, a
// histogram that no longer exists. Move-only.
class HistSubscription {
public:
    HistSubscription() = default;
    ~HistSubscription();
    HistSubscription(HistSubscription&& other) noexcept;
    HistSubscription& operator=(HistSubscription&& other) noexcept;
    HistSubscription(const HistSubscription&) = delete;
    HistSubscription& operator=(const HistSubscription&) = delete;

    // Stops listening; harmless when already ended.
    void reset();
    // Subscribed, and the histogram still exists.
    bool isActive() const;

private:
    friend class HistListeners;
    struct Link;
    explicit HistSubscription(std::shared_ptr<Link> link);
    std::shared_ptr<Link> m_link;
};

// The change listeners of one histogram, told after the histogram's own change handler. The
// histogram owns it; destroying it ends every subscription.
class HistListeners {
public:
    HistListeners() = default;
    ~HistListeners();
    HistListeners(const HistListeners&) = delete;
    HistListeners& operator=(const HistListeners&) = delete;

    HistSubscription subscribe(std::function<void()> listener);
    // Tells every listener subscribed when the call began that is still subscribed.
    void notify();
    int count() const { return static_cast<int>(m_links.size()); }

private:
    friend class HistSubscription;
    void remove(const HistSubscription::Link* link);
    std::vector<std::shared_ptr<HistSubscription::Link>> m_links;
};

}  // namespace verdane
