#pragma once

#include <functional>
#include <utility>

namespace verdane {

// How the main window shows the show-stand quick-model form modally. The form is a screen's, and
// the window layer cannot reach the screens, so the screen's window half registers it.
using FieldaysFormShower = std::function<void()>;

// Registers `show` (an empty one unregisters) and answers the one it replaces.
FieldaysFormShower RegisterFieldaysForm(FieldaysFormShower show);
bool FieldaysFormRegistered();
// Shows the registered form and returns when it has closed; false, showing nothing, when none is
// registered.
bool ShowFieldaysForm();

// Registers a form for a scope (the window half's lifetime, or a test) and puts back the one it
// replaced when it ends.
class FieldaysFormRegistration {
public:
    explicit FieldaysFormRegistration(FieldaysFormShower show)
        : m_previous(RegisterFieldaysForm(std::move(show))) {}
    ~FieldaysFormRegistration() { RegisterFieldaysForm(std::move(m_previous)); }
    FieldaysFormRegistration(const FieldaysFormRegistration&) = delete;
    FieldaysFormRegistration& operator=(const FieldaysFormRegistration&) = delete;

private:
    FieldaysFormShower m_previous;
};

inline constexpr const char* FieldaysUnavailable = "The show-stand form is not available yet.";

}  // namespace verdane
