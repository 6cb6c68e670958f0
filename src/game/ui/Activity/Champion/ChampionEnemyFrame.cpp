/*
 * Shows one champion opponent as a modal card and starts the fight against them. enemyInfo has to
 * be filled before the window is shown, because onShow() draws the rank, force, wins, prize and
 * line-up from it. The fight button hides the card and opens the line-up screen; its set callback
 * comes back to onEmbattleSetArray(), which sends the battle request from the same enemyInfo.
 * controlDataTable ties the pet buttons to their pet entries and is rebuilt on each refresh.
 */
#include "game/ui/Activity/Champion/ChampionEnemyFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/ImageAids.h"
#include "game/logic/kit/ShownText.h"
#include "game/logic/kit/UIPetIconBox.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/ChampionMessages.h"
#include "game/logic/systems/Champion.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/EmbattleOpening.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/AbilityInfoFrame.h"
#include "launch/framework/LaunchDefine.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
// The steps are smaller than the icon size, so neighbouring boxes overlap by 9 across (114 - 105)
// and 17 down (127 - 110).
constexpr float kCardIconW = 114, kCardIconH = 127, kCardColumnStep = 105, kCardRowStep = 110;
constexpr float kCardIconsX = 280, kCardIconsY = 110;

void setCardRich(ui::RichDisplayer* rich, const std::string& text) {
    if (!rich) return;
    // The style is built once and shared by later calls; the colour and font tags inside the text
    // override its defaults.
    static const XmlStyle style{.default_color = "beige", .defalut_font = "ht_28_cc"};
    rich->clear();
    rich->addText(XmlConverter::parseText(text, style));
}
}  // namespace

WindowDesc ChampionEnemyFrame::describe() {
    return {
        .path = "Activity/Champion/ChampionEnemyFrame",
        .group = PRECEDURE_GAME,
        .mode = LOAD_RECYCLE_STATE,
        .controls = {
            {.index_type = T::Label, .name = "rank_title", .x = 30, .y = 100, .w = 120, .h = 36, .titleKey = "",
             .font = "ht_24_lc", .color = "navajowhite"},
            {.index_type = T::ImageBox, .name = "enemy_frame_rank", .x = 150, .y = 100, .w = 110, .h = 36},
            {.index_type = T::RichDisplayer, .name = "enemy_frame_info_fight", .x = 30, .y = 150, .w = 240, .h = 36,
             .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
            {.index_type = T::RichDisplayer, .name = "win_count", .x = 30, .y = 195, .w = 240, .h = 36,
             .displayFlags = ui::TEXT_LEFT | ui::TEXT_VCENTER},
            {.index_type = T::Label, .name = "rankPrize_test", .x = 30, .y = 245, .w = 240, .h = 32, .titleKey = "CHAMPION_RANK_GET",
             .font = "ht_22_lc", .color = "navajowhite"},
            {.index_type = T::Label, .name = "rankPrize_title", .x = 30, .y = 285, .w = 44, .h = 44, .image = "duiHuanTuBiao"},
            {.index_type = T::ImageBox, .name = "rankPrize", .x = 80, .y = 290, .w = 180, .h = 36},
            {.index_type = T::Button, .name = "enemy_frame_info", .x = 40, .y = 450, .w = 190, .h = 70,
             .titleKey = "WANJIAXINXI", .font = "ht_24_cc_stroke_saddlebrown", .color = "white",
             .scale_image = "anNiu7_default", .event_name = E::MouseUp, .fun_index = &ChampionEnemyFrame::onClickEnemyInfo},
            {.index_type = T::Button, .name = "enemy_frame_fight", .x = 285, .y = 450, .w = 190, .h = 70,
             .image = "tiaoZhan", .event_name = E::MouseUp, .fun_index = &ChampionEnemyFrame::onClickEnemyFight},
            {.index_type = T::Label, .name = "fight", .parent = "enemy_frame_fight", .x = 0, .y = 0, .w = 190, .h = 70,
             .titleKey = "CHAMPION_FIGHT", .font = "ht_26_cc_stroke_saddlebrown", .color = "white", .touchPassThrough = true},
        },
    };
}

void ChampionEnemyFrame::onLoad() {
    // This assigns mElemList as a whole, so it comes before createControls() and the lookups by
    // name below.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template15", mRootFrame, kW, kH);
    mRootFrame->setAlign(ui::Align::Center);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    if (ui::Control* plate = mElemList["title_bg"]) plate->setImage("");
    createControls();
    // The title is set here and not through a titleKey because a colon is appended to the
    // localized word.
    if (ui::Control* t = mElemList["rank_title"]) t->setTitle(Localize_cns("CHAMPION_RANK") + ":");
    // Slots count from 1 and run down a column before moving right. Slot 5 gives col (5 - 1) / 3 =
    // 1 and row 4 % 3 = 1, so its box sits at x 385, y 220.
    for (int i = 1; i <= kSlots; ++i) {
        const float col = static_cast<float>((i - 1) / 3), row = static_cast<float>((i - 1) % 3);
        UIPetIconBox* box = UIPetIconBox::New(this, slotName(i),
                                              ui::Rect::xywh(kCardIconsX + col * kCardColumnStep, kCardIconsY + row * kCardRowStep, kCardIconW, kCardIconH), true);
        box->createIconImageBox(mRootFrame, mElemList);
        // The button is looked up by the slot's name plus "_btn", the same key
        // refreshEnemyInfoFrame() writes to controlDataTable and onShowPetInfo() reads back.
        if (ui::Control* btn = mElemList[slotName(i) + "_btn"])
            ui_util::SubscribeEvent(btn, E::MouseUp, &ChampionEnemyFrame::onShowPetInfo, this);
        enemyIconElemList[i] = box;
    }
    ui_util::SubscribeEvent(mRootFrame, E::ModalScreen, &ChampionEnemyFrame::onModalScreen, this);
}

void ChampionEnemyFrame::onUnLoad() {
    // The window deletes the boxes it made in onLoad(); clearing the map afterwards leaves no
    // pointers to them.
    for (auto& [i, box] : enemyIconElemList) Delete(box);
    enemyIconElemList.clear();
    controlDataTable.clear();
}

void ChampionEnemyFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setModal(true);
    mRootFrame->setVisible(true);
    refreshEnemyInfoFrame();
}

void ChampionEnemyFrame::onHide() {
    // The frame may be null here, so it is checked before its modal state and visibility are taken
    // back.
    if (mRootFrame) mRootFrame->setModal(false), mRootFrame->setVisible(false);
    BaseWnd::onHide();
}

void ChampionEnemyFrame::onModalScreen(const Value&) { hideWnd(); }

void ChampionEnemyFrame::refreshEnemyInfoFrame() {
    const int64_t rank = enemyInfo.get("rank").toInteger();
    if (ui::Control* c = mElemList["enemy_frame_rank"]) ui_util::DrawImageBoxNumberString(c, "num4_", rank);
    if (ui::Control* c = mElemList["title"]) c->setTitle(ShownText(enemyInfo.get("name")));
    setCardRich(elem<ui::RichDisplayer>("enemy_frame_info_fight"), "#white_24" + Localize_cns("CHAMPION_TEXT_ZHANLI") + ":#orange24" +
                                                   std::to_string(enemyInfo.get("force").toInteger()));
    setCardRich(elem<ui::RichDisplayer>("win_count"),
            "#white_24" + Localize_cns("CHAMPION_WIN_TIMES") + "#orange24" + std::to_string(enemyInfo.get("wins").toInteger()));
    const int64_t prize = championRankPrize(rank);
    // Caption, icon and number are shown or hidden together, so a rank with a prize of 0 leaves no
    // stray label.
    for (const char* name : {"rankPrize_test", "rankPrize_title", "rankPrize"})
        if (ui::Control* c = mElemList[name]) c->setVisible(prize != 0);
    if (prize != 0)
        if (ui::Control* c = mElemList["rankPrize"]) {
            // The drawn width varies with the digits, so the box is moved to keep the number
            // centred on x 170, the middle of its original 80 to 260 span: a width of 60 puts it
            // at x 140.
            const auto [w, h] = ui_util::DrawImageBoxNumberString(c, "num2_", prize);
            c->setPos(170 - w / 2, c->y());
        }
    // Cleared first so that a slot empty for this opponent does not keep the pet of the one shown
    // before.
    controlDataTable.clear();
    const Value queue = enemyInfo.get("queue");
    const int level = static_cast<int>(enemyInfo.get("level").toInteger());
    for (int i = 1; i <= kSlots; ++i) {
        UIPetIconBox* box = enemyIconElemList[i];
        if (!box) continue;
        // An entry of 0 marks an empty slot, and a queue that is no table makes all slots empty.
        // Empty slots get no controlDataTable entry, so a click on them does nothing.
        const int64_t entry = queue.isTable() ? queue.get(i).toInteger() : 0;
        if (entry == 0) {
            box->emptyIcon(Value(i));
            continue;
        }
        // The pets are drawn with the opponent's own level, since the queue gives just an entry
        // per slot.
        box->setPetIcon(entry, PetIconType::PET, level);
        controlDataTable[slotName(i) + "_btn"] = entry;
    }
}

void ChampionEnemyFrame::onClickEnemyInfo(const Value&) {
    const int64_t id = enemyInfo.get("id").toInteger();
    // An id of 0 means there is no player to look up, so a tip is shown in place of the info
    // window.
    if (id == 0) return MsgSystem::getInstance()->AddTagTips(Localize_cns("CHAMION_PLAYER_OFFLINE"));
    UI_OpenPlayerInfoFrameByInfo(Value(id), 2);
}

void ChampionEnemyFrame::onClickEnemyFight(const Value&) {
    // The callbacks capture nothing and get this window back as an Object*, hence the casts.
    embattle::showWithListener(
        this,
        [](Object* self, int type, PetArray list) { static_cast<ChampionEnemyFrame*>(self)->onEmbattleSetArray(type, list); },
        [](Object* self, int type) { static_cast<ChampionEnemyFrame*>(self)->onEmbattleFrameReturn(type); },
        BattleQueueType::Champion);
    hideWnd();
}

void ChampionEnemyFrame::onEmbattleFrameReturn(int) {}

// The chosen list is not read from the argument: the saved champion line-up decides. It may be
// absent or all zeros, and then the card returns with a tip and no request is sent; one non-zero
// entry is enough to fight.
void ChampionEnemyFrame::onEmbattleSetArray(int arrayType, const PetArray&) {
    if (arrayType != BattleQueueType::Champion) return;
    const auto saved = CampaignSystem::getInstance()->getCampaignArray(BattleQueueType::Champion);
    bool any = false;
    if (saved)
        for (int64_t entry : *saved) any = any || entry != 0;
    if (!any) {
        showWnd();
        MsgSystem::getInstance()->AddTagTips(Localize_cns("TEXT_TIPS_NO_PET"));
        return;
    }
    sendFightChampionBattle(enemyInfo.get("rank").toInteger(), enemyInfo.get("name").toString(), true);
    // Hands the opponent's data to the fight system once the request has gone out.
    FightSystem::getInstance()->setPlayerInfo(enemyInfo);
}

void ChampionEnemyFrame::onShowPetInfo(const Value& args) {
    ui::Control* btn = ui::controlOf(args["window"]);
    if (!btn) return;
    // find() is used because operator[] would insert an entry of 0 for an empty slot's button.
    const auto it = controlDataTable.find(btn->name());
    if (it == controlDataTable.end()) return;
    const Value pet = PetSystem::getInstance()->getPetInfoEntry(it->second);
    if (pet.isNil()) return;
    if (auto* sheet = WngMrg::getInstance()->getWindow<AbilityInfoFrame>("AbilityInfoFrame"))
        sheet->showAbilityInfoFrame(pet.get("id"));
}

}  // namespace rpg
