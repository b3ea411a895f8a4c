/*
 * Supplies the feed wedge base with real Qt windows for the questions it asks. Each call opens a
 * modal dialog over the active window and turns the result into a plain answer, except the CSV
 * cover wizard, which is returned as an object that the base loads and shows itself. A static
 * instance is put in place by a scope object during static initialisation, so linking this code is
 * enough to make the dialogs available.
 */
#include "screens/21-pasture/wedge/qt/QtWedgeBaseDialogs.h"

#include "controls/PersistedWidgetWindow.h"
#include "meters/forms/FrmCDaxWidget.h"
#include "meters/forms/FrmCSVCoversWidget.h"
#include "meters/forms/FrmFeedReaderWidget.h"
#include "meters/forms/FrmPlateMeterWidget.h"
#include "screens/17-dialogs/qt/FrmWedgeNewMobWidget.h"

#include <QApplication>
#include <QInputDialog>

#include <utility>

namespace verdane {

namespace {

// The CSV cover wizard's window as the base drives it.
class CSVCoversWizardWindow final : public WedgeCSVCoversWizard {
public:
    // The date is set on the model here, so it is in place before LoadFile or ShowModal can run.
    CSVCoversWizardWindow(TPlan& plan, std::int32_t date)
        : m_dialog(plan, QApplication::activeWindow()), m_layout(m_dialog) {
        m_dialog.Model().SetDate(date);
    }
    PersistedWindow& Layout() override { return m_layout; }
    bool LoadFile() override { return m_dialog.LoadFile(); }
    // An OK that wrote nothing adds no undo step.
    bool ShowModal() override {
        // The dialog's own result code is ignored; the model decides.
        m_dialog.exec();
        return !m_dialog.Model().Cancelled() && m_dialog.Model().CoversAdded() > 0;
    }

private:
    // Must stay declared before m_layout, which is constructed from it and destroyed before it.
    meters::FrmCSVCoversWidget m_dialog;
    PersistedWidgetWindow m_layout;
};

// The window's dialogs wherever the widgets are linked; a test's own scope hides them while it
// lasts.
QtWedgeBaseDialogs windowWedgeBaseDialogs;
// Declared after the dialogs it registers, so it is built after them and destroyed before them.
const WedgeBaseDialogsScope windowWedgeBaseDialogsScope(windowWedgeBaseDialogs);

}  // namespace

QtWedgeBaseDialogs::QtWedgeBaseDialogs(std::string appRoot) : m_appRoot(std::move(appRoot)) {}

// Must be kept in step with the overrides below: a dialog kind missing from this list is reported
// as not held.
bool QtWedgeBaseDialogs::Holds(TWedgeDialog dialog) const {
    return dialog == TWedgeDialog::wdNewMob || dialog == TWedgeDialog::wdInputQuery ||
           dialog == TWedgeDialog::wdFeedReader || dialog == TWedgeDialog::wdCDax ||
           dialog == TWedgeDialog::wdPlateMeter || dialog == TWedgeDialog::wdCSVCovers;
}

std::optional<TWedgeNewMobChoice> QtWedgeBaseDialogs::NewMob(TCalendar& calendar, int left,
                                                             int top) {
    FrmWedgeNewMobWidget dialog(QApplication::activeWindow());
    dialog.Model().SetCal(&calendar);
    dialog.move(left, top);
    dialog.exec();
    // The form is a reference into the local dialog, so the answers are copied into the choice
    // before returning; without an OK the caller gets no choice.
    const TfrmWedgeNewMob& form = dialog.Model();
    if (!form.OK()) return std::nullopt;
    TWedgeNewMobChoice choice;
    choice.Sex = form.Sex();
    choice.MixedAge = form.MixedAge();
    choice.StartAge = form.StartAge();
    choice.DefaultName = form.DefaultName();
    return choice;
}

TCoverPoint* QtWedgeBaseDialogs::CDax(TPlan& plan, std::int32_t date) {
    return meters::ShowCDaxImport(plan, date, QApplication::activeWindow());
}

bool QtWedgeBaseDialogs::PlateMeter(TPlan& plan, std::int32_t date) {
    return meters::ShowPlateMeterImport(plan, date, QApplication::activeWindow());
}

// Ownership passes to the caller. Nothing is shown until its ShowModal is called.
std::unique_ptr<WedgeCSVCoversWizard> QtWedgeBaseDialogs::CSVCovers(TPlan& plan,
                                                                    std::int32_t date) {
    return std::make_unique<CSVCoversWizardWindow>(plan, date);
}

bool QtWedgeBaseDialogs::FeedReader(TPlan& plan) {
    // OK is enabled only while a record has a paddock, so an applied file always added covers.
    return meters::ShowFeedReaderImport(plan, QApplication::activeWindow(), m_appRoot);
}

bool QtWedgeBaseDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                                    std::string& value) {
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(value));
    // On Cancel `value` keeps its old text. An accepted empty line answers true with an empty
    // `value`, so callers must check for that themselves.
    if (box.exec() != QDialog::Accepted) return false;
    value = box.textValue().toStdString();
    return true;
}

}  // namespace verdane
