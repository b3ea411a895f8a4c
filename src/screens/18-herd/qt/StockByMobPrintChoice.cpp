// The pages' check-list choice shown as the check-list dialog.
#include "controls/frmSelect.h"
#include "shell/MainDialogs.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace verdane {

namespace {

// The lambda runs during static initialisation, which sets the hook without any call from other
// code; the bool exists only to give it something to initialise.
[[maybe_unused]] const bool stockByMobCheckListRegistered = [] {
    MainDialogs().CheckList =
        [](const std::string& caption,
           const std::vector<std::string>& entries) -> std::optional<std::vector<bool>> {
        TfrmSelect dialog;
        dialog.setWindowTitle(QString::fromStdString(caption));
        for (const std::string& entry : entries) dialog.AddItem(entry);
        // A cancelled dialog gives nullopt, which callers can tell from a confirmed choice with
        // nothing ticked.
        if (!dialog.Execute()) return std::nullopt;
        // One flag per entry, in the order of entries.
        std::vector<bool> ticks;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            ticks.push_back(dialog.GetChecked(i));
        return ticks;
    };
    return true;
}();

}  // namespace

}  // namespace verdane
