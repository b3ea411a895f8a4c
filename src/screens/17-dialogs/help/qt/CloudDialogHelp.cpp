// The cloud dialog's help window: the cloud help form, made on the dialog's first use of it.
#include "cloud/dialog/CloudDialog.h"
#include "screens/17-dialogs/help/qt/FrmHelpDialog.h"

#include <memory>
#include <string>

namespace verdane {

namespace {

class CloudDialogHelpWindow final : public TCloudDialogHelp {
public:
    bool Toggle() override {
        if (m_window.isVisible()) {
            m_window.close();
            return false;
        }
        m_window.show();
        return true;
    }
    void ShowTopic(const std::string& topic) override { m_window.ShowTopicByName(topic); }

private:
    TfrmHelpDialog m_window;
};

const bool cloudDialogHelpRegistered = [] {
    TfrmCloudDialog::SetHelpMaker([] { return std::make_unique<CloudDialogHelpWindow>(); });
    return true;
}();

}  // namespace

}  // namespace verdane
