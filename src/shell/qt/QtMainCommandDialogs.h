#pragma once

#include "shell/MainCommandHost.h"

class QWidget;

namespace verdane {

// The farm and tools commands' dialogs in the window program: Qt's text input box and the
// new-scenario dialog, each modal over the parent (not owned).
class QtMainCommandDialogs : public MainCommandDialogs {
public:
    explicit QtMainCommandDialogs(QWidget* parent) : m_parent(parent) {}

    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& text) override;
    void ShowNewScenario(TfrmNewScenario& dialog) override;

private:
    QWidget* m_parent;
};

}  // namespace verdane
