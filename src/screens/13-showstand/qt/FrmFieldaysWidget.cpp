/*
 * Builds the Qt dialog around a TfrmFieldays model and keeps the two in step. Edits and slider
 * moves flow into m_model as they happen; either Go button runs go, which reads the fields once
 * more, runs the model and copies its state back into the widgets through showModel. The plot
 * panels call the model to draw their contents. The sliders get their start values before they are
 * connected, so construction triggers no slider handler.
 */
#include "screens/13-showstand/qt/FrmFieldaysWidget.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PlotPanel.h"
#include "platform/notify/Notify.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <exception>
#include <initializer_list>

namespace verdane {

namespace {

constexpr int FieldLeft = 10;
constexpr int FieldWidth = 300;
constexpr int FieldHeight = 22;

QSlider* fieldaysSlider(QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->hide();
    return slider;
}

QLabel* fieldaysLabel(const char* text, QWidget* parent, bool isHidden = true) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (isHidden) label->hide();
    return label;
}

}  // namespace

FrmFieldaysWidget::FrmFieldaysWidget(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Fieldays 2012"));
    resize(773, 460);
    // Input rows are 30 pixels apart: row 0 at 10, row 5 at 160, which puts the first Go button at
    // 190.
    const auto place = [](QWidget* widget, int row) {
        widget->setGeometry(FieldLeft, 10 + row * 30, FieldWidth, FieldHeight);
    };
    edtSystem = new TListPanel(this);
    edtSystem->SetCaption("Dairy NZ System");
    edtSystem->SetItems(TfrmFieldays::SystemItems());
    edtSystem->SetItemIndex(0);
    place(edtSystem, 0);
    edtArea = new TNumPanel(this);
    edtArea->SetCaption("Farm Area");
    edtArea->SetSuffix("ha");
    edtArea->SetDecimals(0);
    edtArea->SetDisplayZero(true);
    edtArea->SetValue(100);
    place(edtArea, 1);
    edtRegion = new TListPanel(this);
    edtRegion->SetCaption("Region");
    edtRegion->SetItems(TfrmFieldays::RegionItems());
    edtRegion->SetItemIndex(0);
    place(edtRegion, 2);
    edtUrea = new TNumPanel(this);
    edtUrea->SetCaption("Urea ");
    edtUrea->SetSuffix("kgN/ha/yr");
    edtUrea->SetDecimals(0);
    edtUrea->SetDisplayZero(true);
    edtUrea->SetValue(80);
    place(edtUrea, 3);
    edtCows = new TNumPanel(this);
    edtCows->SetCaption("Cows peak milked");
    edtCows->SetDecimals(0);
    edtCows->SetValue(260);
    place(edtCows, 4);
    edtCalving = new TDatePanel(this);
    edtCalving->SetCaption("Start Calving Date");
    edtCalving->SetFormat("dd mmm yy");
    place(edtCalving, 5);
    btnGo1 = new QPushButton(QStringLiteral("Go"), this);
    btnGo1->setGeometry(FieldLeft + FieldWidth - 75, 10 + 6 * 30, 75, 25);

    edtSeason = new TListPanel(this);
    edtSeason->SetCaption("Season");
    edtSeason->SetItems(TfrmFieldays::SeasonItems());
    edtSeason->SetItemIndex(0);
    edtSeason->setGeometry(FieldLeft, 250, FieldWidth, FieldHeight);
    edtSeason->hide();
    btnGo2 = new QPushButton(QStringLiteral("Go"), this);
    btnGo2->setGeometry(FieldLeft + FieldWidth + 10, 248, 75, 25);
    btnGo2->hide();

    tbrFeeding = fieldaysSlider(this);
    tbrNitrogen = fieldaysSlider(this);
    tbrConservation = fieldaysSlider(this);
    lblFeeding = fieldaysLabel("Feeding", this);
    lblSMin = fieldaysLabel("0", this);
    lblSMax = fieldaysLabel("60", this);
    lblSPos = fieldaysLabel("0 %", this);
    lblNitrogen = fieldaysLabel("Nitrogen", this);
    lblNMin = fieldaysLabel("40", this);
    lblNMax = fieldaysLabel("250", this);
    lblNPos = fieldaysLabel("80 kg N/ha", this);
    lblConservation = fieldaysLabel("Conservation", this);
    lblCMin = fieldaysLabel("0", this);
    lblCMax = fieldaysLabel("100", this);
    lblCPos = fieldaysLabel("0 ha", this);
    struct SliderRow {
        QLabel* caption;
        QLabel* low;
        QSlider* slider;
        QLabel* high;
        QLabel* position;
    };
    // Slider rows start at 290, 340 and 390, so the last one ends at 432, inside the initial
    // height of 460. The position texts end at 440, just left of the right-hand panel, which
    // starts at 773 - 325 = 448.
    const SliderRow rows[] = {{lblFeeding, lblSMin, tbrFeeding, lblSMax, lblSPos},
                              {lblNitrogen, lblNMin, tbrNitrogen, lblNMax, lblNPos},
                              {lblConservation, lblCMin, tbrConservation, lblCMax, lblCPos}};
    for (int i = 0; i < 3; ++i) {
        const int y = 290 + i * 50;
        rows[i].caption->setGeometry(FieldLeft, y, 100, 16);
        rows[i].low->setGeometry(FieldLeft, y + 20, 30, 16);
        rows[i].slider->setGeometry(FieldLeft + 35, y + 16, 260, 26);
        rows[i].high->setGeometry(FieldLeft + 300, y + 20, 35, 16);
        rows[i].position->setGeometry(FieldLeft + 340, y + 20, 90, 16);
    }
    // These ranges and positions repeat the model's defaults and must change together with them,
    // since nothing is copied from the model to the sliders before the first run.
    tbrFeeding->setRange(0, 100);
    tbrNitrogen->setRange(40, 250);
    tbrNitrogen->setValue(80);
    tbrConservation->setRange(0, 100);
    tbrConservation->setValue(8);

    pnlRight = new QWidget(this);
    pnlGrowth = new TPlotPanel(pnlRight);
    pnlCover = new TPlotPanel(pnlRight);
    m_model.SetUpPlots(pnlGrowth->Plot(), pnlCover->Plot());
    pnlGrowth->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        m_model.pnlGrowthPaint(sender.Plot(), canvas);
    };
    pnlCover->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        m_model.pnlCoverPaint(sender.Plot(), canvas);
    };
    // Calling update only queues a paint, so the plots are drawn once control is back in the event
    // loop, after showModel has set the new demand caption.
    m_model.OnRepaintPlots = [this] {
        pnlGrowth->update();
        pnlCover->update();
    };

    edtSystem->OnValidate = [this](TEditPanel&) { m_model.SystemIndex = edtSystem->ItemIndex(); };
    edtArea->OnValidate = [this](TEditPanel&) { m_model.Area = edtArea->Value(); };
    edtRegion->OnValidate = [this](TEditPanel&) { m_model.RegionIndex = edtRegion->ItemIndex(); };
    edtUrea->OnValidate = [this](TEditPanel&) { m_model.Urea = edtUrea->Value(); };
    edtCows->OnValidate = [this](TEditPanel&) { m_model.Cows = edtCows->AsInteger(); };
    edtCalving->OnValidate = [this](TEditPanel&) { m_model.CalvingDate = edtCalving->Date(); };
    edtSeason->OnValidate = [this](TEditPanel&) { m_model.SeasonIndex = edtSeason->ItemIndex(); };
    QObject::connect(btnGo1, &QPushButton::clicked, this, [this] { go(TGoButton::btnGo1); });
    QObject::connect(btnGo2, &QPushButton::clicked, this, [this] { go(TGoButton::btnGo2); });
    QObject::connect(tbrFeeding, &QSlider::valueChanged, this, [this](int position) {
        m_model.tbrFeedingChange(position);
        lblSPos->setText(QString::fromStdString(m_model.Feeding.PosLabel));
    });
    QObject::connect(tbrNitrogen, &QSlider::valueChanged, this, [this](int position) {
        m_model.tbrNitrogenChange(position);
        lblNPos->setText(QString::fromStdString(m_model.Nitrogen.PosLabel));
    });
    QObject::connect(tbrConservation, &QSlider::valueChanged, this, [this](int position) {
        m_model.tbrConservationChange(position);
        lblCPos->setText(QString::fromStdString(m_model.Conservation.PosLabel));
    });
    layoutRight();
}

FrmFieldaysWidget::~FrmFieldaysWidget() = default;

// Keeps a 325 wide panel against the right edge and stacks the plots in it. The cover plot takes
// the remainder, not a second half, so an odd height loses no pixel: 461 gives 230 and 231.
void FrmFieldaysWidget::layoutRight() {
    pnlRight->setGeometry(width() - 325, 0, 325, height());
    const int growthHeight = m_model.FormResize(pnlRight->height());
    pnlGrowth->setGeometry(0, 0, 325, growthHeight);
    pnlCover->setGeometry(0, growthHeight, 325, pnlRight->height() - growthHeight);
}

// Sets the calving date before the user can press Go. The limits go in ahead of the date, so that
// it meets the new range and not that of an earlier show.
void FrmFieldaysWidget::showEvent(QShowEvent* event) {
    m_model.FormShow();
    edtCalving->SetMin(m_model.CalvingMin);
    edtCalving->SetMax(m_model.CalvingMax);
    edtCalving->SetDate(m_model.CalvingDate);
    if (const QWidget* owner = parentWidget()) {
        const QRect area = owner->window()->geometry();
        // Centres the dialog on the owner's top-level window: an owner at x 100 and 1273 wide
        // gives 100 + (1273 - 773) / 2 = 350. Without a parent the placing is left to Qt.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize at the top of
// the constructor does not get here before pnlRight exists. That is also why the constructor calls
// layoutRight itself.
void FrmFieldaysWidget::resizeEvent(QResizeEvent* event) {
    layoutRight();
    QDialog::resizeEvent(event);
}

// Reads the fields again, so a run does not depend on OnValidate having fired for the one edited
// last. Slider positions are not read here; valueChanged has already put them in the model.
void FrmFieldaysWidget::readFields() {
    m_model.SystemIndex = edtSystem->ItemIndex();
    m_model.Area = edtArea->Value();
    m_model.RegionIndex = edtRegion->ItemIndex();
    m_model.Urea = edtUrea->Value();
    m_model.Cows = edtCows->AsInteger();
    m_model.CalvingDate = edtCalving->Date();
    m_model.SeasonIndex = edtSeason->ItemIndex();
}

// Both buttons come here and differ only in the sender passed on. A failed run returns before
// showModel, so the widgets keep what the user entered.
void FrmFieldaysWidget::go(TGoButton sender) {
    readFields();
    try {
        m_model.btnGoClick(sender);
    } catch (const std::exception& error) {
        // Qt cannot carry an exception through its event loop: report it as the program's hook
        // does, and leave the window as it was.
        NotifyHandler::Message(error.what());
        return;
    }
    showModel();
}

void FrmFieldaysWidget::showModel() {
    pnlGrowth->Plot().AxisTop().SetCaption2(m_model.GrowthCaption2);
    edtCows->SetAsInteger(m_model.Cows);
    edtArea->SetValue(static_cast<float>(m_model.Area));
    edtUrea->SetValue(static_cast<float>(m_model.Urea));
    edtCalving->SetDate(m_model.CalvingDate);
    // The first successful run sets this and showModel only follows it, so the second row stays
    // hidden until then.
    const bool isShown = m_model.SecondRowVisible;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             edtSeason, btnGo2, tbrFeeding, tbrNitrogen, tbrConservation, lblFeeding, lblSMin,
             lblSMax, lblSPos, lblNitrogen, lblNMin, lblNMax, lblNPos, lblConservation, lblCMin,
             lblCMax, lblCPos})
        widget->setVisible(isShown);
    struct SliderView {
        QSlider* slider;
        QLabel* low;
        QLabel* high;
        QLabel* position;
        const TFieldaysSlider& state;
    };
    const SliderView views[] = {{tbrFeeding, lblSMin, lblSMax, lblSPos, m_model.Feeding},
                                {tbrNitrogen, lblNMin, lblNMax, lblNPos, m_model.Nitrogen},
                                {tbrConservation, lblCMin, lblCMax, lblCPos, m_model.Conservation}};
    for (const SliderView& view : views) {
        // Without the block, setRange could move the handle and fire valueChanged, whose handler
        // writes to the same model state that is read below. With the slider at 80, a new range of
        // 100 to 200 and a Position of 150, the handle would jump to 100, the handler would store
        // 100, and the 150 and its text would be lost.
        const QSignalBlocker blocker(view.slider);
        // The range comes first because setValue clips to the range in force: 300 against an old
        // maximum of 250 would end as 250.
        view.slider->setRange(view.state.Min, view.state.Max);
        view.slider->setValue(view.state.Position);
        view.low->setText(QString::fromStdString(view.state.MinLabel));
        view.high->setText(QString::fromStdString(view.state.MaxLabel));
        view.position->setText(QString::fromStdString(view.state.PosLabel));
    }
    // The new caption is part of the plot, so the panels are asked to paint after it has been set.
    pnlGrowth->update();
    pnlCover->update();
}

}  // namespace verdane
