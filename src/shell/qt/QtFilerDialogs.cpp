/*
 * Turns the filer's requests into modal Qt dialogs and their outcome into plain strings. Open and
 * Save each build a fresh QFileDialog, set its mode, let setUpFileDialog apply the shared options
 * and read the selection after exec. Filters pass through QtNameFilters, which rewrites the
 * bar-separated form. The cloud dialog differs: its state lives in a form object handed to the
 * caller, and a window is put over it for each showing.
 */
#include "shell/qt/QtFilerDialogs.h"

#include "cloud/dialog/CloudDialog.h"
#include "cloud/forms/FrmCloudDialogWidget.h"
#include "farm/FarmData.h"
#include "shell/qt/SaveChangesDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace verdane {

namespace {

// Strips spaces only, not tabs; text of nothing but spaces becomes empty.
std::string trimmedFilterText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Keeps empty parts, so "a||b" gives "a", "" and "b" and the pairs of a filter stay in step. Even
// empty text gives one part.
std::vector<std::string> splitFilterText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

QStringList qtFilterList(const std::string& filter) {
    QStringList list;
    for (const std::string& item : QtNameFilters(filter)) list << QString::fromStdString(item);
    return list;
}

// Empty options are skipped, which leaves Qt's own title, directory, filters or file name in
// place.
void setUpFileDialog(QFileDialog& dialog, const TFileDialogOptions& options) {
    if (!options.Title.empty()) dialog.setWindowTitle(QString::fromStdString(options.Title));
    if (!options.InitialDir.empty())
        dialog.setDirectory(QString::fromStdString(options.InitialDir));
    const QStringList filters = qtFilterList(options.Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(options.DefaultExt));
    if (!options.FileName.empty()) dialog.selectFile(QString::fromStdString(options.FileName));
}

}  // namespace

// Reads the parts in pairs of description and patterns: "Pictures|*.png; *.jpg" gives "Pictures
// (*.png *.jpg)".
std::vector<std::string> QtNameFilters(std::string_view filter) {
    std::vector<std::string> result;
    if (filter.empty()) return result;
    const std::vector<std::string> parts = splitFilterText(filter, '|');
    // A last description without patterns is dropped: "A|*.a|B" yields one filter.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string description = trimmedFilterText(parts[i]);
        // Only a final bracket is cut: "Data (old) (*.d)" keeps "Data (old)".
        const std::size_t open = description.rfind('(');
        if (!description.empty() && description.back() == ')' && open != std::string::npos)
            description = trimmedFilterText(description.substr(0, open));
        std::string patterns;
        for (const std::string& pattern : splitFilterText(parts[i + 1], ';')) {
            std::string one = trimmedFilterText(pattern);
            if (one.empty()) continue;
            if (one == "*.*") one = "*";
            if (!patterns.empty()) patterns += ' ';
            patterns += one;
        }
        result.push_back(description + " (" + patterns + ")");
    }
    return result;
}

std::vector<std::string> TQtFilerDialogs::Open(const TFileDialogOptions& options) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(options.MultiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    setUpFileDialog(dialog, options);
    std::vector<std::string> chosen;
    // Cancelling gives an empty list.
    if (dialog.exec() != QDialog::Accepted) return chosen;
    for (const QString& file : dialog.selectedFiles()) chosen.push_back(file.toStdString());
    return chosen;
}

std::string TQtFilerDialogs::Save(const TFileDialogOptions& options) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative one, so the flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
    setUpFileDialog(dialog, options);
    // An empty string means that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

std::unique_ptr<TSaveChangesPrompt> TQtFilerDialogs::MakeSaveChangesPrompt() {
    return std::make_unique<TfrmSaveChanges>(m_parent);
}

namespace {

class QtCloudDialogForm : public TCloudDialogForm {
public:
    QtCloudDialogForm(TCloudDialogType type, TFarmData& farms, QWidget* parent)
        : m_dialog(type, farms.Cloud(), farms), m_parent(parent) {}
    bool ShowModal() override {
        FrmCloudDialogWidget window(m_dialog, m_parent);
        // The result of exec is not used; the answer is read from m_dialog, which outlives the
        // window.
        window.exec();
        return m_dialog.OK();
    }

private:
    TfrmCloudDialog m_dialog;
    QWidget* m_parent;
};

}  // namespace

std::unique_ptr<TCloudDialogForm> TQtFilerDialogs::MakeCloudDialog(TCloudDialogType type,
                                                                   TFarmData& farms) {
    return std::make_unique<QtCloudDialogForm>(type, farms, m_parent);
}

}  // namespace verdane
