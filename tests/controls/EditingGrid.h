/*
 * Describes and stores grid cells through maps keyed by (column, row). The grid asks describe for
 * a cell, and describe answers from the maps; a finished edit goes to store, which writes the
 * value back into the map it came from and adds a line to log. Tests fill the maps, send mouse and
 * key events straight to a widget, then read log, the maps or the selection. The constructor
 * connects the handlers and settles the painting before a test computes positions, and the
 * destructor takes the handlers off again.
 */
#pragma once

// An offscreen window with a report grid that edits through its real editor and drop-downs:
// 40 rows of 4 editable columns, 20 pixels a row and 96 pixels a column (the bar leaves 385 of
// 401). Cells are number cells filled through SetAsFloat where `numbers` holds a value, text
// cells otherwise; `styles`, `items`, `dates` and the date captions describe the others.
// OnAfterEdit stores what the screen reads (AsFloat of a number cell, the text otherwise).

#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace verdane::testing_support {

struct EditingGrid {
    using Place = std::pair<int, int>;
    // Owns widget and next as Qt children, so nothing here deletes them. As the first member it is
    // destroyed after the maps and vectors below.
    QWidget window;
    ReportGridWidget* widget = new ReportGridWidget(&window);
    QLineEdit* next = new QLineEdit(&window);
    // A place found in dates counts as a date cell, otherwise one found here as a number cell,
    // otherwise as text.
    std::map<Place, double> numbers;
    std::map<Place, std::string> texts;
    std::map<Place, TCellStyle> styles;
    std::map<Place, std::vector<std::string>> items;
    std::map<Place, double> dates;
    std::map<Place, std::string> dateCaptions;
    std::map<Place, bool> dateChecked;
    std::vector<std::string> log;
    std::vector<std::string> messages;
    // Declared after messages, so it is gone before the vector its callback appends to.
    NotifyHandler catcher{[this](const std::string& text) { messages.push_back(text); }, [] {}};
    int gridMouseDowns = 0;

    EditingGrid() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        layout->addWidget(next);
        RAdudIvaruvBand& data = grid().GetGroups(0).Data();
        data.SetRowCount(40);
        data.SetColCount(4);
        // The value 15 gives the 20 pixels a row that at() counts on.
        data.SetRowHeight(15);
        data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { describe(cell); };
        data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { store(cell); };
        data.OnDblClick = [this](RAdudIvaruv&, TReportCellID& cell) {
            log.push_back("double " + std::to_string(cell.Col) + "," + std::to_string(cell.Row));
        };
        grid().OnMouseDown = [this](RAdudIvaruv&, const MouseEvent&) { ++gridMouseDowns; };
        widget->setMinimumSize(401, 200);
        window.show();
        window.activateWindow();
        // Positions taken from the grid need a finished layout, so the first paints happen here.
        settle();
    }

    // The window closes last, and may still commit an edit: the handlers go first.
    ~EditingGrid() {
        RAdudIvaruvBand& data = grid().GetGroups(0).Data();
        data.OnGetCell = nullptr;
        data.OnAfterEdit = nullptr;
        data.OnDblClick = nullptr;
        grid().OnMouseDown = nullptr;
    }

    RAdudIvaruv& grid() { return widget->grid(); }
    TPaintPanel& panel() { return widget->paintPanel(); }

    // Runs whenever the grid wants a cell, so changing a map is enough to change what the next
    // request returns.
    void describe(TReportCell& cell) {
        const Place place{cell.Col, cell.Row};
        cell.SetState(TCellState::csEditable);
        const auto style = styles.find(place);
        cell.Style = style != styles.end() ? style->second : TCellStyle::csText;
        if (const auto date = dates.find(place); date != dates.end()) {
            cell.SetAsDate(date->second);
            if (const auto caption = dateCaptions.find(place); caption != dateCaptions.end())
                cell.DateCaption = caption->second;
            // A place with no entry reads as unchecked, because operator[] inserts false.
            cell.DateChecked = dateChecked[place];
        } else if (const auto number = numbers.find(place); number != numbers.end()) {
            cell.SetAsFloat(number->second);
        } else {
            cell.SetText(texts[place]);
        }
        // Entries are filled in on request and for list styles alone. A place without items gets
        // three, which tests rely on for a list of three rows.
        if (cell.NeedsList && isList(cell.Style)) {
            const auto entries = items.find(place);
            cell.Items = entries != items.end() ? entries->second
                                                : std::vector<std::string>{"low", "mid", "high"};
        }
    }

    static bool isList(TCellStyle style) {
        return style == TCellStyle::csList || style == TCellStyle::csCombo ||
               style == TCellStyle::csList2;
    }

    // Checks dates before numbers, in the order of describe, so that an edit returns to the map
    // the cell was read from. A choice in a list logs, for example, "after 0,3 high #3".
    void store(TReportCellEdit& cell) {
        const Place place{cell.Col, cell.Row};
        std::string entry = "after " + std::to_string(cell.Col) + "," + std::to_string(cell.Row);
        if (dates.count(place) != 0) {
            dates[place] = cell.AsDate();
            dateChecked[place] = cell.DateChecked;
            entry += std::string(" date ") + (cell.DateChecked ? "checked" : "unchecked");
        } else if (numbers.count(place) != 0) {
            numbers[place] = cell.AsFloat();
            // The log keeps the text as the cell shows it, while the map keeps the number.
            entry += " " + cell.Text();
        } else {
            texts[place] = cell.Text();
            entry += " " + cell.Text();
            const auto style = styles.find(place);
            if (style != styles.end() && isList(style->second))
                entry += " #" + std::to_string(cell.ItemIndex);
        }
        log.push_back(entry);
    }

    // The layout paint and the paint it asks for.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            // repaint paints at once; processEvents then delivers whatever that paint has queued.
            widget->paintPanel().repaint();
            QApplication::processEvents();
        }
    }
    static void mouseOn(QWidget& target, QEvent::Type type, QPointF position,
                        Qt::MouseButton button = Qt::LeftButton) {
        // In Qt a release no longer counts its own button among those held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, position, target.mapToGlobal(position), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    void mouse(QEvent::Type type, QPointF position) { mouseOn(panel(), type, position); }
    void click(QPointF position) {
        mouse(QEvent::MouseButtonPress, position);
        mouse(QEvent::MouseButtonRelease, position);
    }
    // The centre of cell (col, row).
    static QPointF at(int col, int row) { return {col * 96.0 + 48, row * 20.0 + 10}; }
    // sendEvent bypasses the focus and returns after handling, so target must outlive its own key
    // press to receive the release.
    static void keyOn(QWidget& target, int qtKey, const QString& text = {},
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(&target, &release);
    }
    // Keys go to the grid widget even while a drop-down is open.
    void key(int qtKey, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        keyOn(*widget, qtKey, text, modifiers);
    }
    std::pair<int, int> selected() { return {grid().SelCol(), grid().SelRow()}; }
    bool isActiveWindow() const { return window.isActiveWindow(); }
};

}  // namespace verdane::testing_support
