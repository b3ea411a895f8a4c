#include "platform/rtl/FormatSettings.h"

namespace verdane {

FormatSettings& CurrentFormat() {
    static FormatSettings settings;
    return settings;
}

void ResetFormatSettings() {
    CurrentFormat() = FormatSettings{};
}

FormatSettingsGuard::FormatSettingsGuard(const FormatSettings& settings)
    : m_previous(CurrentFormat()) {
    CurrentFormat() = settings;
}

FormatSettingsGuard::~FormatSettingsGuard() {
    CurrentFormat() = m_previous;
}

}  // namespace verdane
