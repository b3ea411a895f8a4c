/*
 * Runs each dialog modally over the parent and returns once the user has closed it.
 */
#include "shell/qt/QtMainCommandDialogs.h"

#include "shell/qt/NewScenarioDialog.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QString>

namespace verdane {

std::optional<std::string> QtMainCommandDialogs::InputBox(const std::string& title,
                                                          const std::string& prompt,
                                                          const std::string& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, QString::fromStdString(title),
                                                 QString::fromStdString(prompt), QLineEdit::Normal,
                                                 QString::fromStdString(text), &ok);
    // The flag, not the text, tells cancelling apart: Cancel gives nullopt, while OK on an empty
    // line gives an empty string, which callers must treat as an answer.
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

void QtMainCommandDialogs::ShowNewScenario(TfrmNewScenario& dialog) {
    NewScenarioDialog window(dialog, m_parent);
    window.Execute();
}

}  // namespace verdane
