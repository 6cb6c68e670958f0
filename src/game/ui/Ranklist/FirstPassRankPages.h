#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Ranklist/RankTabPage.h"

namespace rpg {

class Item;
class UIScrollList;

// The first-clear pages' shape: rows from a reward table, each a card with a title strip, the
// reward and the first clearer's head and name ("PRIZE_NO_PLAYER" while there is none); the answer
// only fills in the first clearers. A tap anywhere on the card of a row with a first clearer opens
// that player's card with the page's send type; a row without one opens nothing.
class FirstPassPage : public RankTabPage {
public:
    static constexpr float kRowW = 600, kRowH = 150, kRowGap = 8;

    FirstPassPage(ui::Control* frame, const std::string& wndName, const std::string& listName, int sendType);
    ~FirstPassPage() override;

    void onClickPlayerHead(const Value& args);

    UIScrollList* list() const { return list_; }
    // The row cell of row k (null while it is not made), and the first clearer a tap on it opens.
    ui::Control* rowCell(int k) const;
    std::string tapName(int k) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

protected:
    struct Row {
        ui::Control* cell = nullptr;
        ui::Control* title = nullptr;
        ui::Control* headFrame = nullptr;
        ui::Control* head = nullptr;
        ui::Control* name = nullptr;
    };
    // Makes row k's cell with its card, title strip, head and name, and what `more` adds (named after
    // the part and k); returns the row.
    // Image boxes take their images once made (`images`: control name to image).
    Row& makeRow(int k, const std::string& title, std::vector<ElemInfo> more,
                 const std::map<std::string, std::string>& images = {});
    // Every row without a first clearer: empty head, "PRIZE_NO_PLAYER".
    void resetCustomCell(bool hideHead);
    // Row k's first clearer.
    void fillClearer(int k, const std::string& name, int64_t look);
    void finishList();

    std::map<int, Row> rows_;
    std::map<int, std::string> controlDataTable;
    ElemList made_;

private:
    UIScrollList* list_ = nullptr;
    int sendType_;
};

// Main tab 1: the campaign stages with a server first-clear reward (`ExciteServerFirstConfig` by
// `Id`), with their diamond reward, and the first clearers of TOLLGATE_FIRSTPASS_LIST in the order of
// their element 1. An answer with more records than the table has rows fills the rows there are and
// drops the rest with an error line.
class TollgateFirstPassRankWnd : public FirstPassPage {
public:
    explicit TollgateFirstPassRankWnd(ui::Control* frame);
    ~TollgateFirstPassRankWnd() override;

    void showWnd() override;
    void hideWnd() override;

    void sendRankRequire();
    void onUpdateWnd(const Value& args);

    const Value& tollgateFirstPassList() const { return tollgateFirstPassList_; }

private:
    void refreshWnd();

    Value tollgateFirstPassList_ = Value::table();
};

// Main tab 2: the sky-tower floors with a server first-pass reward (`skyTowerServerRankPrizeConfig`),
// made at the first "servertower" EXCITE_DATA, with up to three prizes (diamonds, coins, then the
// items) and the first passers; an item prize opens its item tips. Answers of another type are ignored.
class SkyTowerFirstPassRankWnd : public FirstPassPage {
public:
    static constexpr int kPrizeSlots = 3;

    explicit SkyTowerFirstPassRankWnd(ui::Control* frame);
    ~SkyTowerFirstPassRankWnd() override;

    void showWnd() override;
    void hideWnd() override;

    void sendMsgGetData();
    void setPrizeStateList(const Value& args);
    void onOpenItemTips(const Value& args);

    struct Prize {
        std::string kind;  // "diamond", "gold" or "item"
        int64_t amount = 0;
        Value entry;
    };
    const std::vector<Prize>& prizeShowList(int k) const;
    const Value& rankPriceList() const { return rankPriceList_; }

private:
    void refreshWnd();
    void addCustomCell(int k, const Value& entry);

    Value rankPriceList_;
    std::map<int, std::vector<Prize>> prizeShowList_;
    std::shared_ptr<Item> preview_;
};

}  // namespace rpg
