/*
 * Edits a milk price: a header of wrapping fields above the report grid, or, for the simple price,
 * above a centred panel that takes the grid's place. Validated values go to the view's handlers
 * without being read back here. The view drives the display instead: this widget registers as its
 * price host, and fieldsShown reloads the fields and then lays them out. The centred panel is also
 * placed again when the surrounding panel changes size.
 */
#include "screens/19-reproduction/qt/FrameMilkPriceEditorWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QEvent>

#include <algorithm>
#include <vector>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& milkPriceSimpleWidgetClass =
    RegisterFrameWidget<FrameMilkPriceEditorWidget>(TFrameMilkPriceSimple::Class());
[[maybe_unused]] const TFrameDisplayClass& milkPriceFonterraWidgetClass =
    RegisterFrameWidget<FrameMilkPriceEditorWidget>(TFrameMilkPriceFonterra::Class());
// One widget serves the three price views. Editor() casts without a check, so a view registered
// here must derive from TFrameMilkPriceEditor.
[[maybe_unused]] const TFrameDisplayClass& milkPriceOpenCountryWidgetClass =
    RegisterFrameWidget<FrameMilkPriceEditorWidget>(TFrameMilkPriceOpenCountry::Class());

constexpr int MilkFieldCaptionWidth = 90;
constexpr int MilkFieldWidth = 110;
constexpr int MilkFieldHeight = 21;
constexpr int MilkFieldGap = 4;
constexpr int MilkFieldsPerRow = 3;
constexpr int CentredCaptionWidth = 150;

// Makes a captioned panel of the given type, sized so that caption and edit box fill it: 90 + 110
// = 200 wide with the defaults. The parent owns it; its position is left to the caller.
template <class Panel>
Panel* milkPanel(QWidget* parent, const std::string& caption,
                 int captionWidth = MilkFieldCaptionWidth, int fieldWidth = MilkFieldWidth) {
    auto* panel = new Panel(parent);
    panel->SetCaption(caption);
    panel->SetCaptionWidth(captionWidth);
    panel->SetFieldWidth(fieldWidth);
    panel->resize(captionWidth + fieldWidth, MilkFieldHeight);
    return panel;
}

void showMilkNumber(TNumPanel& panel, const TMilkPriceField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    // The range is opened before the value goes in, so the panel sets no practical limit of its
    // own and the view's handlers decide what is accepted.
    panel.SetRangeMin(-1e20f);
    panel.SetRangeMax(1e20f);
    panel.SetDecimals(field.Decimals);
    panel.SetValue(field.Value);
    panel.SetSuffix(field.Suffix);
    panel.SetReadOnly(field.ReadOnly);
    panel.setVisible(field.Visible);
}

template <class Handler>
void wireMilkNumber(TNumPanel& panel, Handler validate) {
    panel.OnValidate = [validate](TEditPanel& sender) {
        validate(static_cast<TNumPanel&>(sender).Value());
    };
}

}  // namespace

FrameMilkPriceEditorWidget::FrameMilkPriceEditorWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameMilkPriceEditor& editor = Editor();
    pnlHeader = new PanelWidget(&PanelFrame());
    pnlHeader->Panel().SetAlign(PanelAlign::Top);
    pnlHeader->Panel().SetBevelOuter(TPanelBevel::bvNone);
    PanelFrame().addChild(pnlHeader);

    edtYear = milkPanel<TNumPanel>(pnlHeader, editor.edtYear().Caption);
    edtLevy = milkPanel<TNumPanel>(pnlHeader, editor.edtLevy().Caption);
    edtLitreCharge = milkPanel<TNumPanel>(pnlHeader, editor.edtLitreCharge().Caption);
    edtVCR = milkPanel<TNumPanel>(pnlHeader, editor.edtVCR().Caption);
    edtPostSeason = milkPanel<TListPanel>(pnlHeader, editor.edtPostSeason().Caption);
    edtPostSeason->SetItems(editor.edtPostSeason().Items);
    edtPremiums = milkPanel<TStringPanel>(pnlHeader, editor.edtPremiums().Caption);
    edtPremiums->SetEllipsis(true);
    // The premiums text cannot be typed, since fieldsShown keeps the field read-only; the ellipsis
    // button is the way to the view.
    edtPremiums->SetOnEllipsisClick([this](TEditPanel&) { Editor().edtPremiumsEllipsis(); });

    wireMilkNumber(*edtYear, [this](float value) { Editor().edtYearValidate(value); });
    wireMilkNumber(*edtLevy, [this](float value) { Editor().edtLevyValidate(value); });
    wireMilkNumber(*edtLitreCharge,
                   [this](float value) { Editor().edtLitreChargeValidate(value); });
    wireMilkNumber(*edtVCR, [this](float value) { Editor().edtVCRValidate(value); });
    edtPostSeason->OnValidate = [this](TEditPanel& sender) {
        Editor().edtPostSeasonValidate(static_cast<TListPanel&>(sender).ItemIndex());
    };

    // The simple price alone has the three centred fields, so code that uses them must test for
    // this view type first, as fieldsShown does. The handlers below capture the view itself, which
    // must therefore outlive the panels.
    if (auto* simple = dynamic_cast<TFrameMilkPriceSimple*>(&editor)) {
        FairReport().hide();
        pnlCentred = new PanelWidget(&PanelFrame());
        pnlCentred->Panel().SetBevelOuter(TPanelBevel::bvNone);
        // What the caption leaves of the panel's width, so the fields fill it from edge to edge.
        const int fieldWidth = TFrameMilkPriceSimple::CentredPanelWidth - CentredCaptionWidth;
        edtStandard = milkPanel<TNumPanel>(pnlCentred, simple->edtStandard().Caption,
                                           CentredCaptionWidth, fieldWidth);
        edtValueAdd = milkPanel<TNumPanel>(pnlCentred, simple->edtValueAdd().Caption,
                                           CentredCaptionWidth, fieldWidth);
        edtTotal = milkPanel<TNumPanel>(pnlCentred, simple->edtTotal().Caption, CentredCaptionWidth,
                                        fieldWidth);
        // Stacks the fields at 4, 29 and 54, a step of 21 + 4; top ends at 79, which becomes the
        // panel's height with the lower gap included.
        int top = MilkFieldGap;
        for (TNumPanel* field : {edtStandard, edtValueAdd, edtTotal}) {
            field->move(0, top);
            top += MilkFieldHeight + MilkFieldGap;
        }
        pnlCentred->resize(TFrameMilkPriceSimple::CentredPanelWidth, top);
        // The total has no handler: it is only filled in from the view by fieldsShown.
        wireMilkNumber(*edtStandard, [simple](float value) { simple->edtStandardValidate(value); });
        wireMilkNumber(*edtValueAdd, [simple](float value) { simple->edtValueAddValidate(value); });
        PanelFrame().installEventFilter(this);
    }
    // Registered only now that the panels exist, because fieldsShown uses them without a null
    // test.
    editor.setPriceHost(this);
    fieldsShown();
}

FrameMilkPriceEditorWidget::~FrameMilkPriceEditorWidget() {
    // The filter was installed for the simple price only; removing one that was never installed
    // does nothing in Qt.
    PanelFrame().removeEventFilter(this);
    Editor().setPriceHost(nullptr);
}

TFrameMilkPriceEditor& FrameMilkPriceEditorWidget::Editor() const {
    return static_cast<TFrameMilkPriceEditor&>(View());
}

// The order matters. Visibility is set first, because layOutHeader skips hidden fields; the
// header's height comes next, because placeCentred puts its panel below it.
void FrameMilkPriceEditorWidget::fieldsShown() {
    const TFrameMilkPriceEditor& editor = Editor();
    showMilkNumber(*edtYear, editor.edtYear());
    showMilkNumber(*edtLevy, editor.edtLevy());
    showMilkNumber(*edtLitreCharge, editor.edtLitreCharge());
    showMilkNumber(*edtVCR, editor.edtVCR());
    {
        const TEditPanel::LoadingGuard loading(*edtPostSeason);
        edtPostSeason->SetItemIndex(editor.edtPostSeason().ItemIndex);
        edtPostSeason->SetReadOnly(editor.edtPostSeason().ReadOnly);
        edtPostSeason->setVisible(editor.edtPostSeason().Visible);
    }
    {
        const TEditPanel::LoadingGuard loading(*edtPremiums);
        edtPremiums->SetText(editor.edtPremiums().Text);
        edtPremiums->SetReadOnly(true);
        edtPremiums->setVisible(editor.edtPremiums().Visible);
    }
    if (const auto* simple = dynamic_cast<const TFrameMilkPriceSimple*>(&editor)) {
        showMilkNumber(*edtStandard, simple->edtStandard());
        showMilkNumber(*edtValueAdd, simple->edtValueAdd());
        showMilkNumber(*edtTotal, simple->edtTotal());
    }
    layOutHeader();
    placeCentred();
    FairReport().update();
}

// Places the visible fields left to right, three to a row, and fits the header to the rows used.
// With fields 200 wide they start at 4, 208 and 412; a fourth wraps to 4 at top 29, and the header
// becomes 29 + 21 + 4 = 54 high. The height is the same 29 for no fields as for one row.
void FrameMilkPriceEditorWidget::layOutHeader() {
    int left = MilkFieldGap;
    int top = MilkFieldGap;
    int inRow = 0;
    for (QWidget* field : std::vector<QWidget*>{edtYear, edtLevy, edtLitreCharge, edtVCR,
                                                edtPostSeason, edtPremiums}) {
        // isHidden looks at the field's own flag. isVisible would also be false while the parent
        // is not yet on screen, and the call from the constructor would then skip the fields.
        if (field->isHidden()) continue;
        if (inRow == MilkFieldsPerRow) {
            inRow = 0;
            left = MilkFieldGap;
            top += MilkFieldHeight + MilkFieldGap;
        }
        field->move(left, top);
        left += field->width() + MilkFieldGap;
        ++inRow;
    }
    pnlHeader->Panel().SetHeight(top + MilkFieldHeight + MilkFieldGap);
}

void FrameMilkPriceEditorWidget::placeCentred() {
    auto* simple = dynamic_cast<TFrameMilkPriceSimple*>(&Editor());
    if (simple == nullptr || pnlCentred == nullptr) return;
    // The view works out the left edge from this width, so it must be told before CentredPanelLeft
    // is read. A panel wider than the frame would start at a negative position and is held at 0.
    simple->ClientResized(PanelFrame().width());
    pnlCentred->move(std::max(0, simple->CentredPanelLeft()),
                     pnlHeader->y() + pnlHeader->Panel().Height() + 10);
    pnlCentred->raise();
}

bool FrameMilkPriceEditorWidget::eventFilter(QObject* watched, QEvent* event) {
    // Only reacts to the resize; the event still goes on to the base class, whose answer decides
    // whether it is swallowed.
    if (watched == &PanelFrame() && event->type() == QEvent::Resize) placeCentred();
    return FrameReportWidget::eventFilter(watched, event);
}

TRect FrameMilkPriceEditorWidget::premiumsScreenRect() const {
    const QPoint corner = edtPremiums->mapToGlobal(QPoint(0, 0));
    // Right and bottom are corner plus size, one past the last pixel: a field of 200 by 21 at 300,
    // 200 gives 300, 200, 500, 221.
    return {corner.x(), corner.y(), corner.x() + edtPremiums->width(),
            corner.y() + edtPremiums->height()};
}

TRect FrameMilkPriceEditorWidget::workAreaAt(TPoint point) const {
    return WorkAreaAt(point);
}

}  // namespace verdane
