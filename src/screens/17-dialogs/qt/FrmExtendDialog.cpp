/*
 * Runs the extend wizard's window over a model it owns, which decides the page, the captions, what
 * is enabled and when the wizard is over. Button handlers call a step of the model and then
 * showModel, which redraws everything from it. Steps that can open files or change pages go
 * through run, which also reports errors and closes the window once the model says it is closed.
 * Execute blocks until then and returns the model's verdict.
 */
#include "screens/17-dialogs/qt/FrmExtendDialog.h"

#include "Common/VerdanePalette.h"
#include "cloud/forms/FrmCloudDialogWidget.h"
#include "controls/ReportGridWidget.h"
#include "farm/OpenFarms.h"
#include "platform/canvas/Color.h"
#include "platform/notify/Notify.h"
#include "shell/FilerDialogs.h"
#include "shell/qt/QtFilerDialogs.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QString>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace verdane {

namespace {

constexpr int ExtendClientWidth = 600;
constexpr int ExtendClientHeight = 400;
constexpr int ExtendTopHeight = 36;
constexpr int ExtendBottomHeight = 44;
constexpr int ExtendHelpHeight = 40;
constexpr int ExtendButtonWidth = 90;
constexpr int ExtendButtonHeight = 25;
constexpr int ExtendGroupWidth = 360;
constexpr int ExtendGroupHeight = 130;

// Writes a color in style sheet form: red 10, green 20 and blue 30 become "rgb(10,20,30)".
QString extendRgb(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg(GetRValue(rgb))
        .arg(GetGValue(rgb))
        .arg(GetBValue(rgb));
}

// The caller owns the dialog through the unique_ptr. It is made without a Qt parent, so no other
// object deletes it, and the centering over an owner in showEvent does not apply to it.
[[maybe_unused]] const bool extendDialogRegistered = [] {
    MainDialogs().Extend = []() -> std::unique_ptr<TExtendDialog> {
        return std::make_unique<FrmExtendDialog>();
    };
    return true;
}();

}  // namespace

FrmExtendDialog::FrmExtendDialog(QWidget* parent) : QDialog(parent) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);

    pnlTop = new QLabel(this);
    pnlTop->setAutoFillBackground(true);
    pnlTop->setIndent(10);
    QFont bold = arial;
    bold.setPixelSize(16);
    bold.setBold(true);
    pnlTop->setFont(bold);

    pnlSelect = new QWidget(this);
    grpSource = new QGroupBox(QString::fromUtf8(TfrmExtend::SourceGroupCaption), pnlSelect);
    auto* group = new QVBoxLayout(grpSource);
    btnSourcePlan = new QRadioButton(QStringLiteral("This File"), grpSource);
    group->addWidget(btnSourcePlan);
    auto* external = new QHBoxLayout;
    btnSourceExternal = new QRadioButton(QStringLiteral("Another File"), grpSource);
    btnSelect = new QPushButton(QStringLiteral("Select..."), grpSource);
    // Push buttons in a QDialog are auto-default and would take over Enter when focused. Switching
    // that off here and on Back leaves Enter with Next, the default button.
    btnSelect->setAutoDefault(false);
    external->addWidget(btnSourceExternal);
    external->addWidget(btnSelect);
    external->addStretch();
    group->addLayout(external);
    auto* file = new QHBoxLayout;
    edtFileName = new QLineEdit(grpSource);
    edtFileName->setReadOnly(true);
    btnFileName = new QToolButton(grpSource);
    btnFileName->setText(QStringLiteral("..."));
    file->addWidget(edtFileName, 1);
    file->addWidget(btnFileName);
    group->addLayout(file);

    pnlDefine = new QWidget(this);
    FairReport = new ReportGridWidget(m_model.FairReport(), pnlDefine);
    pnlHelpBlock = new QLabel(pnlDefine);
    pnlHelpBlock->setWordWrap(true);
    pnlHelpBlock->setIndent(10);
    pnlHelpBlock->setAutoFillBackground(true);
    pnlHelpBlock->setStyleSheet(QStringLiteral("background: rgb(255,255,224);"));

    pnlBottom = new QWidget(this);
    btnBack = new QPushButton(pnlBottom);
    btnBack->setAutoDefault(false);
    btnNext = new QPushButton(pnlBottom);
    btnNext->setDefault(true);

    // Qt sends clicked for a user's click but not for setChecked, so showModel can set the radio
    // buttons without calling the model again.
    connect(btnSourcePlan, &QRadioButton::clicked, this, [this] {
        m_model.btnSourcePlanClick();
        showModel();
    });
    connect(btnSourceExternal, &QRadioButton::clicked, this, [this] {
        m_model.btnSourceExternalClick();
        showModel();
    });
    connect(btnFileName, &QToolButton::clicked, this, [this] {
        run([this] {
            TQtFilerDialogs dialogs(this);
            // The model decides on the dialog's options and gets the file chooser as a callback,
            // which keeps Qt out of it. An empty string tells it that the user cancelled.
            m_model.edtFileNameButtonClick([&dialogs](const TFileDialogOptions& options) {
                const std::vector<std::string> chosen = dialogs.Open(options);
                return chosen.empty() ? std::string() : chosen.front();
            });
        });
    });
    connect(btnSelect, &QPushButton::clicked, this, [this] {
        run([this] {
            m_model.btnSelectClick(
                [this] { return FrmCloudDialogWidget::SelectModel(*FarmData(), this, true); });
        });
    });
    connect(btnBack, &QPushButton::clicked, this,
            [this] { run([this] { m_model.btnBackClick(); }); });
    connect(btnNext, &QPushButton::clicked, this,
            [this] { run([this] { m_model.btnNextClick(); }); });
    m_model.OnChange = [this] { showModel(); };

    resize(ExtendClientWidth, ExtendClientHeight);
}

// The grid widget hands the model's grid back before the model goes.
FrmExtendDialog::~FrmExtendDialog() {
    // The callback is cleared first, so that no change in the model during the teardown can call
    // showModel on a window that is partly gone.
    m_model.OnChange = nullptr;
    // Members are destroyed before the QDialog base deletes its children, so without this line the
    // grid widget would outlive the model whose grid it uses.
    delete FairReport;
    FairReport = nullptr;
}

// The result of exec is ignored, because the model knows whether the wizard was completed, however
// the window was closed.
bool FrmExtendDialog::Execute() {
    exec();
    return m_model.OK();
}

void FrmExtendDialog::showEvent(QShowEvent* event) {
    // The rows are filled once, at the first showing.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        m_model.FormShow();
        showModel();
        if (const QWidget* owner = parentWidget()) {
            // Centers the dialog on its owner's window: 600 wide over an owner 1000 wide at x 100
            // gives 100 + (1000 - 600) / 2 = 300.
            const QRect area = owner->window()->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void FrmExtendDialog::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    // Both pages share the space between header and button strip: 400 - 36 - 44 = 320. The lower
    // bound of 0 keeps a very small window from giving negative sizes, here and in the sums below.
    const int middle = std::max(0, h - ExtendTopHeight - ExtendBottomHeight);
    pnlTop->setGeometry(0, 0, w, ExtendTopHeight);
    pnlSelect->setGeometry(0, ExtendTopHeight, w, middle);
    pnlDefine->setGeometry(0, ExtendTopHeight, w, middle);
    // At the starting size the group stands at x (600 - 360) / 2 = 120 and y (320 - 130) / 2 = 95
    // within the page.
    grpSource->setGeometry(std::max(0, (w - ExtendGroupWidth) / 2),
                           std::max(0, (middle - ExtendGroupHeight) / 2), ExtendGroupWidth,
                           ExtendGroupHeight);
    FairReport->setGeometry(0, 0, w, std::max(0, middle - ExtendHelpHeight));
    pnlHelpBlock->setGeometry(0, std::max(0, middle - ExtendHelpHeight), w, ExtendHelpHeight);
    pnlBottom->setGeometry(0, h - ExtendBottomHeight, w, ExtendBottomHeight);
    // Back ends at w - 110 and Next starts at w - 102, a gap of 8; Next ends 12 pixels before the
    // right edge.
    btnBack->setGeometry(w - 200, 10, ExtendButtonWidth, ExtendButtonHeight);
    btnNext->setGeometry(w - 102, 10, ExtendButtonWidth, ExtendButtonHeight);
    QDialog::resizeEvent(event);
}

// The model hears of the closing before the dialog ends. finishIfClosed calls QDialog::reject
// directly and so passes this override by, as the model is already closed then.
void FrmExtendDialog::reject() {
    m_model.FormClose();
    QDialog::reject();
}

void FrmExtendDialog::run(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does, and leave the dialog on its page.
        NotifyHandler::Message(error.what());
    }
    // This runs after a failed step as well, so the window shows whatever state the model was left
    // in, and closes only if the model counts itself closed.
    showModel();
    finishIfClosed();
}

void FrmExtendDialog::finishIfClosed() {
    if (!m_model.Closed()) return;
    if (m_model.OK())
        QDialog::accept();
    else
        QDialog::reject();
}

void FrmExtendDialog::showModel() {
    setWindowTitle(QString::fromStdString(m_model.Caption()));
    pnlTop->setText(QString::fromStdString(m_model.Header()));
    pnlTop->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                              .arg(extendRgb(VerdanePalette().Header.Face()))
                              .arg(extendRgb(VerdanePalette().Header.Text())));
    // The two pages fill the same rectangle, and the opposite conditions make sure that exactly
    // one of them shows.
    pnlSelect->setVisible(!m_model.DefinePage());
    pnlDefine->setVisible(m_model.DefinePage());
    btnSourcePlan->setChecked(!m_model.SourceExternal());
    btnSourceExternal->setChecked(m_model.SourceExternal());
    // Offline with an empty mirror the selection form has nothing to choose.
    btnSelect->setEnabled(m_model.SelectEnabled() &&
                          FrmCloudDialogWidget::SelectionOffersAFile(*FarmData()));
    edtFileName->setEnabled(m_model.FileFieldEnabled());
    btnFileName->setEnabled(m_model.FileFieldEnabled());
    edtFileName->setText(QString::fromStdString(m_model.FileName()));
    pnlHelpBlock->setText(QString::fromStdString(m_model.HelpLine()));
    btnBack->setText(QString::fromStdString(m_model.BackCaption()));
    btnNext->setText(QString::fromStdString(m_model.NextCaption()));
    btnNext->setEnabled(m_model.NextEnabled());
    // Nothing above touches the grid widget, so it is asked to repaint in case the model's rows
    // have changed.
    FairReport->update();
}

}  // namespace verdane
