#pragma once

#include "controls/model/MenuPanel.h"
#include "platform/canvas/Color.h"
#include "screens/17-dialogs/help/UHelp.h"

#include <functional>
#include <string>

namespace verdane {

// The cloud help window's state: the index, its filter and its two lists (groups, then the
// topics of the chosen group). The window half lays the lists out, shows the chosen topic's page
// in its browser and shows itself when asked to; the index is read once, at creation.
class TfrmHelp {
public:
    static constexpr const char* Caption = "Verdane Cloud Help";
    static constexpr const char* LayoutName = "Help";
    static constexpr const char* FilterCaption = "Search Help";

    // Creates the index, loads it and fills the lists.
    TfrmHelp();

    THelpData& Data() { return FData; }
    TMenuPanel& MenuPanel1() { return FMenuPanel1; }
    TMenuPanel& MenuPanel2() { return FMenuPanel2; }
    const std::string& FilterText() const { return m_filterText; }
    bool ClearButtonVisible() const { return m_isClearButtonVisible; }

    static TColor GroupListColor();
    static TColor TopicListColor();
    static constexpr TColor PanelColor = 0xE0E0E0;
    static constexpr TColor SplitterColor = 0xE6FAFF;

    // Selects the topic found by its caption, ignoring case, and shows the window without making
    // it modal; nothing when there is no such topic.
    void ShowTopicByName(const std::string& name);

    void edtFilterChange(const std::string& text);
    void btnClearSearchClick();
    // Sender: the chosen row.
    void MenuPanel1Select(TMenuPanelItem& Sender);
    void MenuPanel2Select(TMenuPanelItem& Sender);

    // The browser shows the page at this file address (bypassing its cache).
    std::function<void(const std::string& address)> Navigate;
    // Shows the window without making it modal.
    std::function<void()> ShowWindow;
    // The window half repaints the filter and its clear button.
    std::function<void()> OnFilterChanged;

    // Fills the group list, which fills the topic list and shows the selected topic.
    void FillGroups();

private:
    void fillGroupRows();
    void fillTopics(const TMenuPanelItem* groupItem);
    void fillTopicRows(THelpGroup& group);
    void showSelectedTopic(const TMenuPanelItem* topicItem);

    THelpData FData;
    TMenuPanel FMenuPanel1;
    TMenuPanel FMenuPanel2;
    std::string m_filterText;
    bool m_isClearButtonVisible = false;
    bool m_isFilling = false;
};

}  // namespace verdane
