#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

// The page last chosen for one selection code: the normalised page name, empty when none.
// Made by TLastViewList, which sets the code.
class TLastView {
public:
    explicit TLastView(char16_t code) : m_code(code) {}

    char16_t Code() const { return m_code; }
    const std::string& Value() const { return m_value; }
    void SetValue(std::string value) { m_value = std::move(value); }
    const std::string& V() const { return m_value; }
    void SetV(std::string value) { m_value = std::move(value); }

    // The next menu for this code opens on its first selectable page.
    void Clear() { m_value.clear(); }
    // The next menu for this code opens on its properties page.
    void ToProperties() { m_value = "Properties"; }

private:
    char16_t m_code;
    std::string m_value;
};

// The page last chosen per selection code, in memory only for the life of the farm tree, which
// owns it. It owns its entries; GetByCode is the only way in, so there is at most one per code.
class TLastViewList {
public:
    TLastViewList() = default;
    TLastViewList(const TLastViewList&) = delete;
    TLastViewList& operator=(const TLastViewList&) = delete;

    // The entry of that code (characters compared exactly: "b" and "B" are two), appended with
    // an empty value when there is none yet.
    TLastView& GetByCode(char16_t code);
    int Count() const { return static_cast<int>(m_items.size()); }
    // In order of creation, from 0.
    TLastView& GetItem(int index) const;
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<TLastView>> m_items;
};

}  // namespace verdane
