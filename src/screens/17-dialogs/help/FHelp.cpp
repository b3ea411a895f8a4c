/*
 * Fills a list of help groups and a list of the chosen group's topics, and sends the chosen
 * topic's page to the browser. The selection is kept in the help data, not in the lists: rows
 * carry pointers to their group or topic, and a rebuild selects the rows the data names.
 * FillGroups leads to fillTopics, which leads to showSelectedTopic, and a user's click enters that
 * chain at the matching step. Filtering and showing a topic by name change the data first, then
 * refill.
 */
#include "screens/17-dialogs/help/FHelp.h"

#include "Common/VerdanePalette.h"
#include "shell/MenuPanelImages.h"

namespace verdane {

namespace {

constexpr TColor HelpBaseColor = 0x389253;
constexpr int HelpGroupIcon = 0;
constexpr int HelpTopicIcon = 1;

// Raises the flag for a scope and puts back the earlier value, not false, so a guard inside
// another does not end the outer one's effect.
class HelpFillGuard {
public:
    explicit HelpFillGuard(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~HelpFillGuard() { m_flag = m_previous; }
    HelpFillGuard(const HelpFillGuard&) = delete;
    HelpFillGuard& operator=(const HelpFillGuard&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace

TColor TfrmHelp::GroupListColor() {
    return LightenColor(HelpBaseColor, 50);
}

TColor TfrmHelp::TopicListColor() {
    return LightenColor(HelpBaseColor, 70);
}

TfrmHelp::TfrmHelp() {
    FMenuPanel1.SetColor(GroupListColor());
    FMenuPanel2.SetColor(TopicListColor());
    FMenuPanel1.SetImages(&ImageListMenuPanel());
    FMenuPanel2.SetImages(&ImageListMenuPanel());
    // Rows selected while a list is filled are the fill's own choice, not the user's.
    FMenuPanel1.OnSelect = [this](TMenuPanelItem& item) {
        if (!m_isFilling) MenuPanel1Select(item);
    };
    FMenuPanel2.OnSelect = [this](TMenuPanelItem& item) {
        if (!m_isFilling) MenuPanel2Select(item);
    };
    // The index must be loaded before the fill, which reads its groups. Navigate is not set yet
    // during construction, so this first fill sends no page.
    FData.LoadIndex();
    FillGroups();
}

void TfrmHelp::FillGroups() {
    {
        const HelpFillGuard filling(m_isFilling);
        fillGroupRows();
    }
    // The select handlers are muted during the fill, so the topic list has to be filled by this
    // direct call.
    fillTopics(FMenuPanel1.FirstSelected());
}

void TfrmHelp::fillGroupRows() {
    FMenuPanel1.Clear();
    const THelpGroup* selected = FData.SelGroup();
    for (int i = 0; i < FData.Count(); ++i) {
        THelpGroup& group = FData.GetGroup(i);
        if (!group.Visible()) continue;
        TMenuPanelItem& item =
            FMenuPanel1.Add1(group.Caption(), TMenuItemStyle::isNormal, HelpGroupIcon);
        // The row borrows the group, so the help data must keep it alive while the row exists.
        item.Data = &group;
        if (&group == selected) item.SetSelected(true);
    }
}

void TfrmHelp::fillTopics(const TMenuPanelItem* groupItem) {
    // With no group row selected, the topic list is emptied and the browser is left on its last
    // page.
    if (!groupItem || !groupItem->Data) {
        FMenuPanel2.Clear();
        return;
    }
    auto* group = static_cast<THelpGroup*>(groupItem->Data);
    // Records the choice in the data, where showSelectedTopic looks up the group again.
    group->SetSelected(true);
    {
        const HelpFillGuard filling(m_isFilling);
        fillTopicRows(*group);
    }
    showSelectedTopic(FMenuPanel2.FirstSelected());
}

void TfrmHelp::fillTopicRows(THelpGroup& parent) {
    THelpGroup* group = &parent;
    FMenuPanel2.Clear();
    FMenuPanel2.SetVisible(group->Count() > 0);
    const THelpTopic* selected = group->SelTopic();
    for (int i = 0; i < group->Count(); ++i) {
        THelpTopic& topic = group->GetTopic(i);
        if (!topic.Visible()) continue;
        TMenuPanelItem& item =
            FMenuPanel2.Add1(topic.Caption(), TMenuItemStyle::isNormal, HelpTopicIcon);
        item.Data = &topic;
        if (&topic == selected) item.SetSelected(true);
    }
}

void TfrmHelp::showSelectedTopic(const TMenuPanelItem* topicItem) {
    if (!topicItem || !topicItem->Data) return;
    static_cast<THelpTopic*>(topicItem->Data)->SetSelected(true);
    const THelpGroup* group = FData.SelGroup();
    const THelpTopic* topic = group ? group->SelTopic() : nullptr;
    // The path comes from the data's selection, not from the row, so both the group and the topic
    // must be marked selected before this point.
    if (topic && Navigate) Navigate(topic->FilePath());
}

void TfrmHelp::ShowTopicByName(const std::string& name) {
    THelpTopic* topic = FData.GetTopicByName(name);
    if (!topic) return;
    // Both marks are set before FillGroups, which selects rows from them and sends the page; the
    // window is shown last.
    topic->Parent().SetSelected(true);
    topic->SetSelected(true);
    FillGroups();
    if (ShowWindow) ShowWindow();
}

void TfrmHelp::edtFilterChange(const std::string& text) {
    m_filterText = text;
    // The filter must be applied before the refill, because the row loops skip whatever it made
    // invisible.
    FData.ApplyFilter(text);
    m_isClearButtonVisible = !text.empty();
    FillGroups();
    if (OnFilterChanged) OnFilterChanged();
}

void TfrmHelp::btnClearSearchClick() {
    // Clearing takes the same path as typing, so the rows, the button and the handler are all
    // updated.
    edtFilterChange(std::string());
}

void TfrmHelp::MenuPanel1Select(TMenuPanelItem& Sender) {
    fillTopics(&Sender);
}

void TfrmHelp::MenuPanel2Select(TMenuPanelItem& Sender) {
    showSelectedTopic(&Sender);
}

}  // namespace verdane
