// The Modify menu's makers of the numbers and stock sale tools, shown in the auto-adjust window.
#include "screens/17-dialogs/FModifyNumbers.h"
#include "screens/17-dialogs/FModifySell.h"
#include "screens/17-dialogs/qt/FrmModifyDialog.h"

#include <QApplication>

namespace verdane {

namespace {

[[maybe_unused]] const bool modifyStockToolsRegistered = [] {
    MainDialogs().ModifyNumbers = []() -> std::unique_ptr<TModifyDialog> {
        return std::make_unique<TModifyToolDialog<TfrmModifyNumbers>>(QApplication::activeWindow());
    };
    MainDialogs().ModifySell = []() -> std::unique_ptr<TModifyDialog> {
        return std::make_unique<TModifyToolDialog<TfrmModifySell>>(QApplication::activeWindow());
    };
    return true;
}();

}  // namespace

}  // namespace verdane
