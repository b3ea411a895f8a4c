#pragma once

#include "screens/17-dialogs/FModelSettings.h"
#include "shell/MainDialogs.h"

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;

namespace verdane {

class TListPanel;
class TNumPanel;

// The model settings tool window: a stays-on-top window of fixed size, the check box, the two
// lists and the six number fields in two columns, without OK or Cancel. It is the program's
// permanent form: hidden and shown again, never rebuilt. Each showing loads the plain half's
// values; each edit goes to the plain half at once.
class FrmModelSettingsWidget : public QWidget, public TModelSettingsForm {
public:
    explicit FrmModelSettingsWidget(TFarmData& root, QWidget* parent = nullptr);
    ~FrmModelSettingsWidget() override;

    TfrmModelSettings& Model() { return m_model; }

    // Keeps nothing: each edit touches the root's current farm, so a farm closed since is never
    // reached.
    void SetFarm(TFarm*) override {}
    // Restores the layout and loads the controls unless the window shows already.
    void Show() override;
    void Close() override { close(); }

    TNumPanel* Number(std::string_view control) const;
    QCheckBox* edtAusModel = nullptr;
    TListPanel* edtSteepness = nullptr;
    TListPanel* edtMilkProd = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showModel();
    // The enabling rule on the lists and the number fields.
    void showEnabling();

    TfrmModelSettings m_model;
    std::map<std::string, TNumPanel*, std::less<>> m_numbers;
};

}  // namespace verdane
