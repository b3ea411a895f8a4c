#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace verdane {

class TfrmCloudNewFarm;

// The farm-name dialog over its model (not owned): name, region, GST number, approximate area
// in whole hectares and the real-farm box, OK (which runs the model's name test and closes only
// when it passes) and Cancel.
class CloudNewFarmDialog : public QDialog {
public:
    explicit CloudNewFarmDialog(TfrmCloudNewFarm& model, QWidget* parent = nullptr);

    // Runs the model's FormShow, shows it modally and answers the model's OK.
    bool Execute();
    // Copies the model's captions, values, visibility and enabling into the controls.
    void Fill();

    QLabel& lblFarmName() const { return *m_nameLabel; }
    QLineEdit& edtFarmName() const { return *m_name; }
    QComboBox& edtRegionID() const { return *m_region; }
    QLineEdit& edtGSTNumber() const { return *m_gst; }
    QDoubleSpinBox& edtEstArea() const { return *m_area; }
    QCheckBox& edtIsReal() const { return *m_isReal; }
    QPushButton& btnOK() const { return *m_ok; }
    QPushButton& btnCancel() const { return *m_cancel; }

private:
    void updateEnabling();

    TfrmCloudNewFarm& m_model;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_regionLabel;
    QComboBox* m_region;
    QLabel* m_gstLabel;
    QLineEdit* m_gst;
    QLabel* m_areaLabel;
    QDoubleSpinBox* m_area;
    QCheckBox* m_isReal;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_isFilling = false;
};

}  // namespace verdane
