#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <map>

class QLabel;
class QRadioButton;
class QWidget;

namespace verdane {

class TFramePastureType;
class TFrameUtilisation;
class TStringPanel;
struct TPropertyField;

// The pasture type editor: "Name" and the "Targets", "Quality" and "Advanced" buttons in the tool
// bar, then the grid or the advanced panel with the control band and the growth switches.
class FramePastureTypeWidget : public FrameReportWidget {
public:
    // The view must be a TFramePastureType.
    explicit FramePastureTypeWidget(HeldView view, QWidget* parent = nullptr);
    ~FramePastureTypeWidget() override;

    TFramePastureType& Editor() const;
    TStringPanel& edtName() const { return *m_name; }
    QRadioButton& btnTab(int tab) const { return *m_tabs[tab]; }
    QWidget& pnlAdvanced() const { return *m_advanced; }
    // The control of an advanced field.
    QWidget* control(const TPropertyField& field) const;

    void Loaded() override;

private:
    void showControls();
    void refreshSoon();

    TStringPanel* m_name = nullptr;
    QRadioButton* m_tabs[3] = {};
    QWidget* m_advanced = nullptr;
    std::map<const TPropertyField*, QWidget*> m_controls;
};

// The utilisation pattern editor: "Name" in the tool bar above the month grid.
class FrameUtilisationWidget : public FrameReportWidget {
public:
    // The view must be a TFrameUtilisation.
    explicit FrameUtilisationWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameUtilisationWidget() override;

    TFrameUtilisation& Editor() const;
    TStringPanel& edtName() const { return *m_name; }

    void Loaded() override;

private:
    TStringPanel* m_name = nullptr;
};

}  // namespace verdane
