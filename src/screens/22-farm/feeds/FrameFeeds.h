#pragma once

#include "controls/model/PopupMenuModel.h"
#include "shell/FrameList.h"

#include <cstdint>
#include <string>

namespace verdane {

class TImageList;
class RAdudIvaruv;
class TFeed;
class TFeedList;
class TReportCell;
enum class TFeedClass : std::uint8_t;

// The farm's feeds database as a list grouped by feed class, with the selected feed's property
// screen beside it. New feeds are made by class from the "New Feed" drop-down and the item
// menu; a feed is duplicated as it is or as a bought feed. The outputs are a table of every
// feed's main properties, which the screen's grid holds without showing it. The list and the
// feeds are the farm's; the menus and the grid are the screen's.
class TFrameFeeds : public TFrameList {
public:
    TFrameFeeds();
    ~TFrameFeeds() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The pictures of the feed classes (12 to 17) and of the New button (12).
    static const TImageList& ImageListDairy();
    static int ClassImageIndex(TFeedClass feedClass);

    // The "New Feed" button's drop-down: the six classes.
    PopupMenuModel& mnuNew() { return m_mnuNew; }
    // A new feed of the class, named by the class's caption and the first free number.
    void NewFeed(TFeedClass feedClass);
    // A copy of the selected feed as a bought feed, named after it with " Bought".
    void DuplicateAsBought();

    void DuplicateItem() override;
    void FillMenu() override;
    TStoreList* GetList() override;
    void EnableButtons() override;
    // The list's refresh, then the outputs, the table's rows and the currency warning.
    void Refresh() override;

private:
    TFeedList* feeds() const;
    TFeed* feedOfRow(int row) const;
    void GetHeaderCell(RAdudIvaruv& sender, TReportCell& cell);
    void GetDataCell(RAdudIvaruv& sender, TReportCell& cell);
    void enableListEntry(const std::string& caption, bool enabled);

    PopupMenuModel m_mnuNew;
};

}  // namespace verdane
