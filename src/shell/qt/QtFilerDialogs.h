#pragma once

#include "shell/FilerDialogs.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace verdane {

// A filter of the filer's form, "Verdane File (*.vdnd)|*.vdnd|All files|*.*", as Qt's name
// filters: "Verdane File (*.vdnd)", "All files (*)". A description's own pattern list in
// brackets is replaced by the patterns themselves; "*.*" is every file.
std::vector<std::string> QtNameFilters(std::string_view filter);

// The filer's dialogs as Qt's file dialogs and the save-changes form, over the parent window
// given (not owned).
class TQtFilerDialogs : public TFilerDialogs {
public:
    explicit TQtFilerDialogs(QWidget* parent) : m_parent(parent) {}

    std::vector<std::string> Open(const TFileDialogOptions& options) override;
    std::string Save(const TFileDialogOptions& options) override;
    std::unique_ptr<TSaveChangesPrompt> MakeSaveChangesPrompt() override;
    // The cloud dialog's window over a plain dialog of that type.
    std::unique_ptr<TCloudDialogForm> MakeCloudDialog(TCloudDialogType type,
                                                      TFarmData& farms) override;

private:
    QWidget* m_parent;
};

}  // namespace verdane
