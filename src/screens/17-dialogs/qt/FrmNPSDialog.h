#pragma once

#include "screens/17-dialogs/FNPS.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QPaintEvent;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QStackedWidget;

namespace verdane {

class TCloudConnect;

// The survey's score grid: twelve columns and five rows of equal size, painted from the form.
class NPSScoreGrid : public QWidget {
public:
    NPSScoreGrid(TfrmNPS& form, QWidget* parent);
    // The centre of a score's circle, in the grid's coordinates.
    QPoint CircleCentre(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TfrmNPS& m_form;
};

// The survey's tag grid: nine columns (tags three units wide, gaps one), rows of fixed height.
class NPSTagGrid : public QWidget {
public:
    static constexpr int RowHeight = 10;
    NPSTagGrid(TfrmNPS& form, QWidget* parent);
    // Sizes the grid for the form's tag list.
    void LayOut();
    // The rectangle of a grid cell span: columns and rows from first to last.
    QRect CellRect(int column, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int columnLeft(int column) const;
    TfrmNPS& m_form;
};

// The feedback survey's window: a borderless white box centred on the screen, showing the
// form's page. Every action goes to the form, which tells the window what to show.
class FrmNPSDialog : public QDialog, private TNPSSite {
public:
    // The form is not owned; the window is its site while it lives.
    explicit FrmNPSDialog(TfrmNPS& form, QWidget* parent = nullptr);
    ~FrmNPSDialog() override;

    // At shut-down and from the menu, shown modally over the active window.
    static void Run(TCloudConnect& connect);
    static void RunDiagnostic(TCloudConnect& connect);

    TfrmNPS& Form() { return m_form; }

    QStackedWidget* pages = nullptr;
    NPSScoreGrid* grdScore = nullptr;
    NPSTagGrid* grdTags = nullptr;
    QLabel* lblTagsHeading = nullptr;
    QPushButton* btnLater = nullptr;
    QPushButton* btnNever = nullptr;
    QPushButton* btnTagsOK = nullptr;
    QPushButton* btnCustomOK = nullptr;
    QPlainTextEdit* memCustom = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPage() override;
    void Repaint() override;
    void StartTimer(int milliseconds, std::function<void()> fired) override;
    void Close() override;

    TfrmNPS& m_form;
};

}  // namespace verdane
