#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace verdane {
class ReportGridWidget;
class TDatePanel;
class TListPanel;
class TNumPanel;
}  // namespace verdane

namespace verdane::meters {

class MeterImportForm;

// The window of a pasture-meter import (431 × 500 with the grid): the instruction, the port
// with its arrows, the include choice and the date in the top panel, the records' grid (the
// model's, hidden until the records are listed) and the foot note, Go/OK, Cancel and the Test
// panel in the bottom panel. Every user action goes to the model half and the window then shows
// what the model holds; during a reading the model lets the event loop run, so Cancel works.
class MeterImportWidget : public QDialog {
public:
    static constexpr int ClientWidth = 431;
    static constexpr int ClientHeight = 500;
    // The grid's height at design; the form is that much shorter until the records are listed.
    static constexpr int DesignGridHeight = 330;
    // What the form grows by (moving up by half) when they are.
    static constexpr int GridHeight = 360;

    ~MeterImportWidget() override;

    QWidget* pnlTop;
    QLabel* Label1;
    TNumPanel* edtPort;
    QWidget* UpDown1;
    TListPanel* edtFresh;
    TDatePanel* edtDate;
    ReportGridWidget* FairReport1;
    QWidget* Panel1;
    QLabel* lblFootNote;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* pnlTest;

    // Escape and the close box cancel as Cancel does.
    void reject() override;

protected:
    MeterImportWidget(std::unique_ptr<MeterImportForm> model, const char* caption, QWidget* parent);
    MeterImportForm& form() const { return *m_form; }
    // The date typed or picked in the field.
    virtual void enterDate(std::int32_t day);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnOKClick();
    void pnlTestClick();
    void takeFields();
    void showModel();
    void showDate();

    std::unique_ptr<MeterImportForm> m_form;
    QToolButton* m_arrowUp;
    QToolButton* m_arrowDown;
    bool m_isGrown = false;
};

}  // namespace verdane::meters
