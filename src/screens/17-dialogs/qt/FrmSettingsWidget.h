#pragma once

#include "screens/17-dialogs/FSettings.h"
#include "shell/MainDialogs.h"

#include <QDialog>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace verdane {

// The settings dialog's window: the toolbar of page buttons over the seven pages, OK and Cancel.
// It shows what the plain half holds, hands every edit and event to it, and on OK reads its
// controls into it before the plain half saves.
class FrmSettingsWidget : public QDialog, public TSettingsDialog {
public:
    explicit FrmSettingsWidget(TFarmData& root, QWidget* parent = nullptr);
    ~FrmSettingsWidget() override;

    TfrmSettings& Model() { return m_model; }

    bool HideMinCover() const override { return m_model.HideMinCover(); }
    void SetHideMinCover(bool on) override { m_model.SetHideMinCover(on); }
    float MaxConc() const override { return m_model.MaxConc(); }
    void SetMaxConc(float value) override { m_model.SetMaxConc(value); }
    std::int32_t DairyK() const override { return m_model.DairyK(); }
    void SetDairyK(std::int32_t value) override { m_model.SetDairyK(value); }
    bool Execute() override;

    // The toolbar's page buttons, in page order.
    const std::vector<QToolButton*>& PageButtons() const { return m_pageButtons; }
    QStackedWidget* Pages() const { return m_pages; }
    QCheckBox* CheckBox(std::string_view control) const;
    QLineEdit* Field(std::string_view control) const;
    QComboBox* List(std::string_view control) const;
    QPushButton* btnCustomColor = nullptr;
    QLabel* lblColor = nullptr;
    QWidget* grpDiagnostic = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildPage(TSettingsPage page);
    void addBoxes(QWidget* page, QVBoxLayout* layout, TSettingsPage which, bool diagnostic);
    // Lines that continue the caption of a box of the layout, right under its text.
    void continueCaption(QVBoxLayout* layout, const char* control,
                         std::initializer_list<const char*> lines);
    QLineEdit* addField(QFormLayout* form, const char* control, const char* caption,
                        const char* suffix = nullptr);
    QComboBox* addList(QFormLayout* form, const char* control, const char* caption,
                       const std::vector<std::string>& items);
    void TabButtonClick(TSettingsPage page);
    // Shows the plain half's state: values, visibility, enabling and colours.
    void showModel();
    void showStates();
    // Reads every control into the plain half.
    void readControls();

    TfrmSettings m_model;
    std::vector<QToolButton*> m_pageButtons;
    QStackedWidget* m_pages = nullptr;
    std::map<std::string, QCheckBox*, std::less<>> m_boxes;
    std::map<std::string, QLineEdit*, std::less<>> m_fields;
    std::map<std::string, QComboBox*, std::less<>> m_lists;
    std::map<std::string, QLabel*, std::less<>> m_fieldLabels;
};

}  // namespace verdane
