/*
 * Fills a ranked list of players sent by the server, and under it one line with the hero's own
 * rank. Showing the page registers two handlers and sends two requests. Each answer is kept in a
 * member and redraws only its own half, the list row by row through setList, the own line through
 * refreshMyRandWnd. The player ids noted while rows are filled are what a later tap on a head
 * looks up.
 */
#include "game/ui/Ranklist/ChampionRankWnd.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Common/MsgSystem.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
const XmlStyle kOwnRankStyle{.default_color = "linen", .defalut_font = "ht_24_cc", .no_change_font = true};
constexpr float kLineMargin = 30;

}  // namespace

ChampionRankWnd::ChampionRankWnd(ui::Control* rootFrame)
    : RankRowsPage(rootFrame, "ChampionRank_wnd", kTopUnderStrip,
                   {{"BTN_LABEL_UNDERLING_RANK_1", 10, 100}, {"BTN_LABEL_UNDERLING_RANK_2", 110, 250}}, true,
                   Tapped::Background) {
    // Made with no width on purpose: refreshMyRandWnd sizes and places it once the text has been
    // measured.
    create({{.index_type = T::RichDisplayer, .name = "myrank_txt", .parent = "myrank_bar", .x = 0, .y = 0, .w = 0,
             .h = kBarH - 6, .displayFlags = ui::TEXT_CENTER, .touchPassThrough = true}});
}

// The handlers are bound to this object, so they must also go when the page is destroyed while
// still shown.
ChampionRankWnd::~ChampionRankWnd() { listen(false); }

void ChampionRankWnd::listen(bool on) {
    if (on) {
        RegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionRankWnd::onUpdateWnd, this);
        RegisterEvent(EventDefine::CHAMPION_REFRESH, &ChampionRankWnd::onRefreshEvent, this);
    } else {
        UnRegisterEvent(EventDefine::CHAMPION_TOP_RANK, &ChampionRankWnd::onUpdateWnd, this);
        UnRegisterEvent(EventDefine::CHAMPION_REFRESH, &ChampionRankWnd::onRefreshEvent, this);
    }
}

void ChampionRankWnd::showWnd() {
    // Listening starts before the requests go out, so an answer finds its handler in place.
    listen(true);
    sendRankRequire();
    RankTabPage::showWnd();
}

void ChampionRankWnd::hideWnd() {
    listen(false);
    RankTabPage::hideWnd();
}

void ChampionRankWnd::sendRankRequire() {
    sendFightChampionTopRank();
    sendFightChampionRefresh();
}

void ChampionRankWnd::onUpdateWnd(const Value& args) {
    const Value list = args.get("enemyList");
    // A missing or malformed list counts as an empty one, so the row count below is 0 and the
    // former list is dropped.
    championRankList_ = list.isTable() ? list : Value::table();
    refreshRows(static_cast<int>(championRankList_.len()));
}

void ChampionRankWnd::onRefreshEvent(const Value& args) {
    myranknum_ = args.get("rank");
    refreshMyRandWnd();
}

int64_t ChampionRankWnd::pointsOf(int64_t rank) { return championRankPrize(rank); }

void ChampionRankWnd::refreshMyRandWnd() {
    auto* line = part<ui::RichDisplayer>("myrank_txt");
    ui::Control* bar = part("myrank_bar");
    if (!line || !bar) return;
    line->clear();
    // Measured on one row: a width of 0 never wraps.
    line->setSize(0, line->height());
    // Before the first answer the rank is nil, so no text is added and the line is only as wide as
    // its margin.
    if (myranknum_.isNumber()) {
        const int64_t rank = myranknum_.toInteger();
        const int64_t points = pointsOf(rank);
        // The first text takes rank and points, the second the rank alone, for a rank that earns
        // nothing.
        const std::string text = points > 0 ? format(Localize_cns("CHAMION_RANK_GET_TIPS"), rank, points)
                                            : format(Localize_cns("CHAMION_RANK_GET_TIPS1"), rank);
        line->addText(XmlConverter::parseText(text, kOwnRankStyle));
    }
    // Text measured at 270 gets a line of 300, which in a bar of 500 starts at x = 100.
    const float w = line->layoutWidth() + kLineMargin;
    line->setSize(w, line->height());
    line->setPos((bar->width() - w) / 2, line->y());
}

void ChampionRankWnd::setList(int n, Cell& c) {
    const Value entry = championRankList_.get(static_cast<int64_t>(n));
    // Kept under the row number, which is also the entry's place in the list, so a tap on row n
    // finds the id shown there.
    controlDataTable[n] = entry.get("id");
    rank_page::setHead(c.headFrame, c.head, entry.get("body").toInteger());
    if (c.name) c.name->setTitle(rank_page::shownText(entry.get("name")));
    if (c.level) c.level->setTitle("Lv." + rank_page::shownText(entry.get("level")));
}

void ChampionRankWnd::onClickPlayerHead(int n) {
    auto it = controlDataTable.find(n);
    // A row that was never filled, or whose entry came without an id, ignores the tap.
    if (it == controlDataTable.end() || it->second.isNil()) return;
    if (it->second.toInteger() > 0) return UI_OpenPlayerInfoFrameByInfo(Value(it->second.toString()), 2);
    MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMION_PLAYER_OFFLINE"));
}

}  // namespace rpg
