#include "shell/FieldaysForm.h"

#include <utility>

namespace verdane {

namespace {

FieldaysFormShower& fieldaysShower() {
    static FieldaysFormShower shower;
    return shower;
}

}  // namespace

FieldaysFormShower RegisterFieldaysForm(FieldaysFormShower show) {
    return std::exchange(fieldaysShower(), std::move(show));
}

bool FieldaysFormRegistered() {
    return static_cast<bool>(fieldaysShower());
}

bool ShowFieldaysForm() {
    // A copy, so that the form may register another while it shows.
    const FieldaysFormShower show = fieldaysShower();
    if (!show) return false;
    show();
    return true;
}

}  // namespace verdane
