#pragma once

#include "ShellTestSupport.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Selection.h"
#include "shell/FrameMenuPanel.h"
#include "shell/LastView.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace verdane::test {

// A page menu over the farm tree's selection and remembered pages, in a process root with one
// farm open. What the main window does with the menu's events is done here: a chosen page is
// remembered under the selection's code.
class PageMenuTest : public ShellTest {
protected:
    PageMenuTest() {
        farm = m_roots.root().AddFarm();
        frame.Sel = &sel;
        frame.LastView = &lastView;
        frame.OnSelect = [this](TMenuPanelItem& item) {
            chosen.push_back(item.Caption());
            lastView.GetByCode(static_cast<char16_t>(sel.Code()))
                .SetValue(TFrameMenuPanel::SanitiseName(item.Caption()));
        };
    }

    void show(TStoreObject* object) {
        sel.SetSelObject(object);
        frame.Load();
    }

    TMenuPanel& panel() { return frame.MenuPanel1(); }

    std::vector<std::string> captions() {
        std::vector<std::string> list;
        for (int i = 0; i < panel().Count(); ++i) list.push_back(panel().GetItem(i).Caption());
        return list;
    }

    // The first top-level item of the caption; fails the test when there is none.
    TMenuPanelItem& item(const std::string& caption) {
        for (int i = 0; i < panel().Count(); ++i)
            if (panel().GetItem(i).Caption() == caption) return panel().GetItem(i);
        ADD_FAILURE() << "no item " << caption;
        return panel().GetItem(0);
    }

    bool has(const std::string& caption) {
        for (const std::string& c : captions())
            if (c == caption) return true;
        return false;
    }

    std::string selectedCaption() {
        TMenuPanelItem* selected = panel().FirstSelected();
        return selected ? selected->Caption() : std::string();
    }

    FarmDataScope m_roots;
    TFarm* farm = nullptr;
    TSelection sel;
    TLastViewList lastView;
    TFrameMenuPanel frame;
    std::vector<std::string> chosen;
};

// The captions of a table read for one fixture: a caption led by "!" is added only with the
// diagnostics switch on (a diagnostic page, or a group caption or divider marked switch).
inline std::vector<std::string> shownWith(std::initializer_list<const char*> rows, bool switchOn) {
    std::vector<std::string> shown;
    for (const char* row : rows) {
        const std::string caption = row;
        if (caption.starts_with("!")) {
            if (switchOn) shown.push_back(caption.substr(1));
        } else {
            shown.push_back(caption);
        }
    }
    return shown;
}

}  // namespace verdane::test
