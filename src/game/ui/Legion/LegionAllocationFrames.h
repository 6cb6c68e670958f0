#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Legion/LegionMembers.h"

namespace rpg {

namespace ui {
class LazyRows;
class RichDisplayer;
class ScrollArea;
}
class FrameExplodeAction;
class Item;

// The member picker of the warehouse: the legion's members by post, each with an allocate button
// that hands the item set by SetItem to that member. It closes once the server reports the
// allocation.
class LegionAllocationMemberFrame : public BaseWnd {
    RPG_WINDOW(LegionAllocationMemberFrame)
public:
    static constexpr float kWidth = 620, kHeight = 900;
    static constexpr float kRowPitch = 125, kRowW = 560, kRowH = 118, kMinHeight = 720;
    static constexpr float kListX = 30, kListY = 90, kListH = 700;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // The warehouse item to hand out; kept until the next one.
    void SetItem(Item* item);
    Item* item() const { return item_.get(); }

    void onRefresh(const Value& args = Value());
    void onItemSent(const Value& args);
    void onClickAllot(const Value& args);
    void onClickReturn(const Value& args);

    const Value& members() const { return list_; }
    ui::ScrollArea* scroll() const;

private:
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int p);
    void fillRow(int p);
    void listen(bool on);

    std::shared_ptr<Item> item_;
    Value list_ = Value::table();
    std::map<int, MemberParts> rows_;
};

// A record of the warehouse in the whole screen: one rich-text line per record, 90 points apart,
// growing out of the warehouse page's record button.
class LegionRecordFrame : public BaseWnd {
public:
    static constexpr float kRowPitch = 90, kRowW = 560, kRowH = 84;
    static constexpr float kListX = 40, kListY = 90, kListH = 760;

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    void onRefresh(const Value& args = Value());
    void onClickReturn(const Value& args);

    // The lines as last drawn (rich text), in order.
    const std::vector<std::string>& lines() const { return lines_; }
    ui::ScrollArea* scroll() const;
    FrameExplodeAction* explode() const { return explode_; }

protected:
    // The title's text key, the request sent at show, the event that answers it, and the lines.
    virtual const char* titleKey() const = 0;
    virtual uint16_t request() const = 0;
    virtual const char* event() const = 0;
    virtual std::vector<std::string> makeLines() const = 0;
    // The name of an entry's template, "" without one.
    static std::string itemName(const Value& entry);
    // A moment of a record: local date and time, 0 when it has none.
    static std::string moment(const Value& seconds);

private:
    ui::LazyRows* rows() const;
    ui::Control* makeRow(int p);
    void fillRow(int p);
    void releaseExplode();

    std::vector<std::string> lines_;
    std::map<int, ui::RichDisplayer*> texts_;
    FrameExplodeAction* explode_ = nullptr;
};

// Who received which item of the warehouse and when, the newest first.
class LegionAllotRecordFrame : public LegionRecordFrame {
    RPG_WINDOW(LegionAllotRecordFrame)
protected:
    const char* titleKey() const override { return "ALLOTRECORD"; }
    uint16_t request() const override;
    const char* event() const override;
    std::vector<std::string> makeLines() const override;
};

// Who bought what for the warehouse and when, in the order kept.
class LegionBuyRecordFrame : public LegionRecordFrame {
    RPG_WINDOW(LegionBuyRecordFrame)
protected:
    const char* titleKey() const override { return "BUYRECORD"; }
    uint16_t request() const override;
    const char* event() const override;
    std::vector<std::string> makeLines() const override;
};

}  // namespace rpg
