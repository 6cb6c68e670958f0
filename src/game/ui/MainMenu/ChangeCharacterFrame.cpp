/*
 * Builds the hero card, fills it from the hero's properties and data tables, and completes it with
 * the server's card reply, which supplies the contact texts. onShow registers the event handlers
 * before it asks for the card, and onHide removes them and drops the model and the saved texts, so
 * a showing starts with nothing known of the reply. The reply handler and the return button share
 * the saved texts and the replied flag, and these decide whether the fields are sent back. The
 * appearance button only sends requests, and the selector opens from the handlers of their
 * answers.
 */
#include "game/ui/MainMenu/ChangeCharacterFrame.h"

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameLogic.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/Actions.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/messages/ServiceRequests.h"
#include "game/logic/scene/ActorServices.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/LoginSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/logic/systems/RoleSystem.h"
#include "game/logic/systems/VipSystem.h"
#include "game/ui/Common/PetPopupSlides.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Legion/BuffExplainFrame.h"
#include "game/ui/MainMenu/HeroUpgradeFrame.h"
#include "game/ui/MainMenu/MainDesignationFrame.h"
#include "game/ui/MainMenu/ModelSelectorFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/LaunchInit.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kCardLineFont = "ht_22_lc";
constexpr const char* kCardButtonFont = "ht_24_cc_stroke_saddlebrown";
// The rows stand at y 600, 660 and 720. The last one is 50 high and ends at 770, which leaves 20
// units above the buttons at 790, so a fourth row would need the buttons moved.
constexpr float kCardFieldY = 600, kCardFieldGap = 60, kCardButtonY = 790;

// The three contact fields: the edit box and its caption and frame share the name's prefix.
struct CardContactField {
    // Also the key by which onLoad, fillContactFields, updatePlayerCardInfo and the return handler
    // find the edit box, so a renamed field has to change in all of them.
    const char* name;
    float y;
};
constexpr CardContactField kCardFields[] = {{"QQ", kCardFieldY}, {"WECHAT", kCardFieldY + kCardFieldGap}, {"PHONE", kCardFieldY + 2 * kCardFieldGap}};

// Turns a loosely typed property into display text: nil becomes an empty string, and a number is
// printed as a whole integer, so an ID of 10001 reads "10001" without a decimal part.
std::string cardTextOf(const Value& v) {
    if (v.isNil()) return {};
    if (v.isNumber()) return std::to_string(v.toInteger());
    return v.toString();
}

// For PHONE this adds PHONE_title, PHONE_frame and PHONE. The frame goes in ahead of the edit box
// that names it as parent, as parents precede their children in the rest of the table.
void cardAddField(std::vector<ElemInfo>& c, const CardContactField& f) {
    const std::string name = f.name;
    c.push_back({.index_type = T::Label, .name = name + "_title", .x = 60, .y = f.y, .w = 130, .h = 50,
                 .title = "", .font = "ht_24_rc_stroke_ublack", .color = "white"});
    c.push_back({.index_type = T::Window, .name = name + "_frame", .x = 200, .y = f.y, .w = 380, .h = 50,
                 .scale_image = "shuRuKuang"});
    // The position is relative to the frame: 360 by 40 at (10, 5) inside 380 by 50 leaves an even
    // margin of 10 at the sides and 5 above and below.
    c.push_back({.index_type = T::Edit, .name = name, .parent = name + "_frame", .x = 10, .y = 5, .w = 360, .h = 40,
                 .font = "ht_22_lc", .color = "white"});
}
}  // namespace

WindowDesc ChangeCharacterFrame::describe() {
    // The badge and the label lie over vip_btn and let touches through, so a tap on them still
    // counts for the button. buff_btn starts hidden because only a refresh knows whether there is
    // a blessing to show.
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "sceneBg", .x = 20, .y = 90, .w = 600, .h = 330, .scale_image = "tips"},
        {.index_type = T::ActorViewer, .name = "modelView", .parent = "sceneBg", .x = 150, .y = 10, .w = 300, .h = 310,
         .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "headFrame", .x = 40, .y = 440, .w = 110, .h = 110},
        {.index_type = T::ImageBox, .name = "head", .parent = "headFrame", .x = 10, .y = 10, .w = 90, .h = 90,
         .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "nameLine", .x = 170, .y = 440, .w = 300, .h = 40},
        {.index_type = T::Button, .name = "vip_btn", .x = 480, .y = 435, .w = 120, .h = 50, .scale_image = "anNiu7_default",
         .event_name = E::MouseUp, .fun_index = &ChangeCharacterFrame::onClickVip},
        {.index_type = T::ImageBox, .name = "vipBadge", .parent = "vip_btn", .x = 10, .y = 5, .w = 100, .h = 40,
         .touchPassThrough = true},
        {.index_type = T::Label, .name = "vipLabel", .parent = "vip_btn", .x = 0, .y = 0, .w = 120, .h = 50, .title = "",
         .font = "ht_20_cc", .color = "gold", .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "idLine", .x = 170, .y = 490, .w = 440, .h = 40},
        {.index_type = T::RichDisplayer, .name = "powerLine", .x = 170, .y = 540, .w = 400, .h = 40},
        {.index_type = T::Button, .name = "powerHelp", .x = 575, .y = 535, .w = 50, .h = 50, .scale_image = "tanHao",
         .event_name = E::MouseUp, .fun_index = &ChangeCharacterFrame::onClickPowerHelp},
        {.index_type = T::Button, .name = "buff_btn", .x = 540, .y = 100, .w = 60, .h = 60, .scale_image = "xiaoTuBiaoTips",
         .event_name = E::MouseUp, .fun_index = &ChangeCharacterFrame::onClickBuff, .visible = false},
    };
    for (const CardContactField& f : kCardFields) cardAddField(c, f);
    const struct {
        const char* name;
        const char* key;
        float x;
        void (ChangeCharacterFrame::*fn)(const Value&);
    } buttons[] = {{"myHonor", "CHENG_JIU_DAQUAN", 30, &ChangeCharacterFrame::onClickMyHonor},
                   {"changeModel", "CHANGE_MODEL", 230, &ChangeCharacterFrame::onClickChangeModel},
                   {"heroUpgrade", "HERO_UPGRADE_TIPS6", 430, &ChangeCharacterFrame::onClickHeroUpgrade}};
    // Buttons 180 wide at x 30, 230 and 430 leave gaps of 20 and end at 610.
    for (const auto& b : buttons)
        c.push_back({.index_type = T::Button, .name = b.name, .x = b.x, .y = kCardButtonY, .w = 180, .h = 66, .titleKey = b.key,
                     .font = kCardButtonFont, .color = "white", .scale_image = "anNiu7_default", .event_name = E::MouseUp,
                     .fun_index = b.fn});
    return {.path = "MainMenu/ChangeCharacterFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = std::move(c)};
}

// ---- life

void ChangeCharacterFrame::onLoad() {
    // The assignment replaces the whole element list, so it has to come before the lookups below.
    // A part that the template lacks is found as null, hence the test on each.
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, DESIGN_WIDTH, DESIGN_HEIGHT);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("JUN_BU"));
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &ChangeCharacterFrame::onReturnBtnClick, this);
    // With the template's close button hidden, the way out wired here is the return button, whose
    // handler compares the contact fields and sends them before the window goes.
    if (ui::Control* close = mElemList["close_btn"]) close->setVisible(false);
    // The loop over the limits looks its controls up by name, so they must have been created by
    // then.
    createControls();
    // English players may type a phone number with other characters than digits, such as a plus
    // sign or spaces, and get 30 characters instead of 13.
    const bool english = isEnglish();
    const struct {
        const char* name;
        std::string caption;
        bool digits;
        size_t length;
        const char* placeholder;
    } limits[] = {{"QQ", "QQ:", true, kQQLength, "QQ_TITLE"},
                  {"WECHAT", Localize_cns("WECHAT") + ":", false, kWeChatLength, "WECHAT_TITLE"},
                  {"PHONE", Localize_cns("SHOUJI"), !english, english ? kEnglishPhoneLength : kPhoneLength,
                   "TIANSHOUJITISHI"}};
    for (const auto& l : limits) {
        if (ui::Control* caption = elem(std::string(l.name) + "_title")) caption->setTitle(l.caption);
        if (auto* edit = elem<ui::Edit>(l.name)) {
            edit->setDigitsOnly(l.digits);
            edit->setMaxLength(l.length);
            edit->setPlaceholder(Localize_cns(l.placeholder));
        }
    }
    // hideWnd is handed over as the callback, which is why the return handler calls hideAction
    // alone when this object exists and hideWnd itself only when it does not.
    frameAction = FrameExplodeAction::New(mRootFrame, std::string("SecondMenuFrame/house_btn"), Value(), {},
                                          &BaseWnd::hideWnd, this);
}

// The window owns both the model and the action. The pointers are nulled after deletion, so a
// repeated unload does nothing and a later load starts afresh.
void ChangeCharacterFrame::onUnLoad() {
    dropModel();
    if (frameAction) Delete(frameAction);
    frameAction = nullptr;
}

void ChangeCharacterFrame::onShow() {
    BaseWnd::onShow();
    // Each registration here has its counterpart in onHide with the same event and method; a new
    // one must be added in both places.
    RegisterEvent(EventDefine::SYSTEM_IME_SHOW, &ChangeCharacterFrame::onImeShow, this);
    RegisterEvent(EventDefine::SYSTEM_IME_HIDE, &ChangeCharacterFrame::onImeHide, this);
    RegisterEvent(EventDefine::HERO_INFO_UPDATE, &ChangeCharacterFrame::refreshFrame, this);
    RegisterEvent(EventDefine::IS_CHAMPION_FIRST, &ChangeCharacterFrame::onRecvChampionFirst, this);
    RegisterEvent(EventDefine::IS_WUDOU_FIRST, &ChangeCharacterFrame::onRecvWuDouFirst, this);
    RegisterEvent(EventDefine::PLAYER_CARD_GET, &ChangeCharacterFrame::updatePlayerCardInfo, this);
    RegisterEvent(EventDefine::ROLE_HONOR_UPDATE, &ChangeCharacterFrame::onRecvRoleHonorUpdate, this);
    if (frameAction) frameAction->showAction();
    mRootFrame->setVisible(true);
    // The flag is cleared and the fields are emptied before the card is requested. Done after the
    // request, this could wipe texts that the reply had already filled in.
    replied_ = false;
    refresh(true);
    sendPlayerGetCard(cardTextOf(GetHeroProperty("id")));
}

void ChangeCharacterFrame::onHide() {
    UnRegisterEvent(EventDefine::SYSTEM_IME_SHOW, &ChangeCharacterFrame::onImeShow, this);
    UnRegisterEvent(EventDefine::SYSTEM_IME_HIDE, &ChangeCharacterFrame::onImeHide, this);
    UnRegisterEvent(EventDefine::HERO_INFO_UPDATE, &ChangeCharacterFrame::refreshFrame, this);
    UnRegisterEvent(EventDefine::IS_CHAMPION_FIRST, &ChangeCharacterFrame::onRecvChampionFirst, this);
    UnRegisterEvent(EventDefine::IS_WUDOU_FIRST, &ChangeCharacterFrame::onRecvWuDouFirst, this);
    UnRegisterEvent(EventDefine::PLAYER_CARD_GET, &ChangeCharacterFrame::updatePlayerCardInfo, this);
    UnRegisterEvent(EventDefine::ROLE_HONOR_UPDATE, &ChangeCharacterFrame::onRecvRoleHonorUpdate, this);
    if (frameAction) frameAction->stop();
    if (mRootFrame) {
        mRootFrame->setVisible(false);
        // The keyboard may still be up when the window hides, and its hide event no longer reaches
        // this window once unregistered, so the shift made for it is undone here.
        mRootFrame->setPos(0, 0);
    }
    // Dropping the model makes the next show build one from the body the hero has then.
    dropModel();
    save_qq.reset(), save_wechat.reset(), save_phone.reset();
    replied_ = false;
    BaseWnd::onHide();
}

// Runs from both onHide and onUnLoad, and the second call finds no player and returns. The player
// leaves the viewer before it is deleted, so that the viewer is not left holding a dead pointer;
// without a viewer control the player is still deleted.
void ChangeCharacterFrame::dropModel() {
    if (!player_) return;
    if (auto* view = mElemList.contains("modelView") ? elem<ui::ActorViewer>("modelView") : nullptr)
        player_->leaveViewer(view);
    Delete(player_);
    player_ = nullptr;
}

// ---- refresh

void ChangeCharacterFrame::refreshFrame(const Value&) { refresh(false); }

void ChangeCharacterFrame::refresh(bool atShow) {
    const Value hero = GetHeroPropertyInfo();
    const Value body = hero.get("body");
    const Value look = GetDataRow("PetConfig", body);
    // A body without a row in PetConfig ends the refresh here, and none of the controls below is
    // touched.
    if (!look.isTable()) return;
    // Level 0 counts as a VIP level and shows the image "VIP0"; only a negative level hides the
    // button, the badge and the label.
    const int64_t vip = hero.get("VIP_level").toInteger();
    for (const char* name : {"vip_btn", "vipBadge", "vipLabel"})
        if (ui::Control* c = elem(name)) c->setVisible(vip >= 0);
    if (ui::Control* badge = elem("vipBadge"); badge && vip >= 0) badge->setImage("VIP" + std::to_string(vip));

    const auto [icon, frame] = PetSystem::getInstance()->getPetIconImage(body.toInteger());
    if (ui::Control* c = elem("headFrame")) c->setImage(PetQualityImage(look.get("Quality").toInteger()));
    if (ui::Control* c = elem("head")) c->setImage(icon);

    // Built by the first refresh of a showing and then kept, so that a HERO_INFO_UPDATE does not
    // reload the model or restart its idle action. The head and its frame are set again on every
    // refresh.
    if (!player_) {
        player_ = Player::New();
        player_->loadModel(look.get("Model").toString());
        player_->changeAction("idle", 1, true);
        player_->setDir(0);
        if (auto* view = elem<ui::ActorViewer>("modelView")) player_->enterViewer(view);
        player_->setPositionXY(0, 0);
    }

    // The marker needs a buff record that is a table and a bless value other than 0.
    const Value buff = VipSystem::getInstance()->GetVipBuff();
    if (ui::Control* c = elem("buff_btn")) c->setVisible(buff.isTable() && buff.get("bless").toInteger() != 0);

    // The line is rich text in which words such as #space are tokens. The name is player text, so
    // it is escaped first; otherwise a name holding such a word would be laid out as markup. At
    // level 45 the line ends in "Lv45".
    WriteRichText(elem("nameLine"),
                  "#little_space" + XmlConverter::escapeTokens(cardTextOf(hero.get("name"))) + "#spaceLv" +
                      std::to_string(hero.get("level").toInteger()),
                  "white", kCardLineFont);
    LoginSystem* login = LoginSystem::getInstance();
    // Without a config record for the last selected server the line is still written, with an
    // empty server name.
    const Value server = login->getServerConfigInfo(login->getLastSelectedServerIndex());
    WriteRichText(elem("idLine"),
                  "#little_spaceID: " + cardTextOf(hero.get("id")) + "#space#space" + Localize_cns("SERVER_NAME") +
                      XmlConverter::escapeTokens(server.isTable() ? cardTextOf(server.get("ServerName")) : std::string()),
                  "white", kCardLineFont);
    // The maximum is only printed, not applied: a stamina of 250 reads 250/1000, and 1200 would
    // read 1200/1000.
    WriteRichText(elem("powerLine"),
                  "#little_space" + Localize_cns("TILI") + std::to_string(hero.get("power").toInteger()) + "/" +
                      std::to_string(kStaminaMax) + Localize_cns("TILI_TIPS"),
                  "white", kCardLineFont);
    fillContactFields(atShow);
}

// The texts are emptied only by a show's refresh; the phone placeholder and the fields' visibility
// follow every refresh.
void ChangeCharacterFrame::fillContactFields(bool atShow) {
    // A property update can arrive while the player is typing, and emptying the boxes then would
    // lose the input.
    for (const CardContactField& f : kCardFields)
        if (auto* edit = elem<ui::Edit>(f.name); edit && atShow) edit->setText("");
    // Replaces the placeholder given in onLoad. The choice depends only on whether the save record
    // exists, not on its value.
    if (auto* phone = elem<ui::Edit>("PHONE"))
        phone->setPlaceholder(Localize_cns(getSaveRecord(opSaveRecordKey::cardPhonePrize).isNil() ? "TIANSHOUJITISHI1"
                                                                                                   : "TIANSHOUJITISHI"));
    // Only the phone row can be visible, and only while GAME_FRESH is false. The other two rows
    // stay hidden with caption and frame, yet their edit boxes still carry the card's texts, which
    // the return handler reads and sends along.
    for (const CardContactField& f : kCardFields) {
        const bool shown = !GAME_FRESH && std::string(f.name) == "PHONE";
        for (const std::string& name : {std::string(f.name), std::string(f.name) + "_title", std::string(f.name) + "_frame"})
            if (ui::Control* c = elem(name)) c->setVisible(shown);
    }
}

void ChangeCharacterFrame::updatePlayerCardInfo(const Value& args) {
    const Value info = args.get("cardInfo");
    // A reply without a card table does not count as an answer, so the return button will send
    // nothing.
    if (!info.isTable()) return;
    replied_ = true;
    // Keeps a missing value apart from an empty one. With "123", nil and "" at 2, 3 and 4, save_qq
    // becomes "123" and is shown, save_wechat stays unset, and save_phone holds an empty text
    // while its box is left alone. An unset value differs from any text, so closing then sends the
    // card even without an edit.
    auto keep = [&](std::optional<std::string>& saved, int at, const char* field) {
        const Value v = info.get(at);
        saved = v.isNil() ? std::nullopt : std::optional<std::string>(cardTextOf(v));
        if (saved && !saved->empty())
            if (auto* edit = elem<ui::Edit>(field)) edit->setText(*saved);
    };
    keep(save_qq, 2, "QQ");
    keep(save_wechat, 3, "WECHAT");
    keep(save_phone, 4, "PHONE");
}

// ---- the appearance choice

void ChangeCharacterFrame::onRecvChampionFirst(const Value& args) {
    isChampionFirst = args.get("isFirst");
    countFirstPlaceReply();
}

void ChangeCharacterFrame::onRecvWuDouFirst(const Value& args) {
    isWuDouFirst = args.get("isFirst");
    countFirstPlaceReply();
}

void ChangeCharacterFrame::onRecvRoleHonorUpdate(const Value&) { pushShowWnd("HonorListFrame"); }

// Every second first-place answer since the last tap opens the selector.
void ChangeCharacterFrame::countFirstPlaceReply() {
    // The first answer makes the count 1 and returns, the second makes it 2 and goes on, whichever
    // of the two contests answers first.
    if (++recvCount % 2 != 0) return;
    auto* selector = WngMrg::getInstance()->getWindow<ModelSelectorFrame>("ModelSelectorFrame");
    if (!selector) return;
    // Both results are handed over before the selector is loaded and shown, so they are in place
    // for either step.
    selector->setChampionAndWudouResult(isChampionFirst, isWuDouFirst);
    selector->loadWnd();
    selector->ShowAction();
    pushShowWnd("ModelSelectorFrame", false);
}

// ---- handlers

void ChangeCharacterFrame::onReturnBtnClick(const Value&) {
    auto text = [this](const char* name) {
        auto* edit = elem<ui::Edit>(name);
        return edit ? edit->text() : std::string();
    };
    const std::string qq = text("QQ"), wechat = text("WECHAT"), phone = text("PHONE");
    // Before this showing's reply nothing is known to compare with, and nothing is sent: a value the
    // card never received is never overwritten.
    const bool changed = replied_ && (!save_qq || *save_qq != qq || !save_wechat || *save_wechat != wechat ||
                                      !save_phone || *save_phone != phone);
    // The message carries all three texts, so changing just the phone number also sends the other
    // two as they stand in their boxes.
    if (changed) sendPlayerSetCard(qq, wechat, phone);
    if (frameAction) frameAction->hideAction();
    else hideWnd();
}

void ChangeCharacterFrame::onClickVip(const Value&) {
    pay_rewards::OpenTopUp(3);
}

void ChangeCharacterFrame::onClickBuff(const Value&) {
    if (auto* buff = WngMrg::getInstance()->getWindow<BuffExplainFrame>("BuffExplainFrame")) {
        buff->SetBuffType(3);
        buff->showWnd();
    }
}

void ChangeCharacterFrame::onClickPowerHelp(const Value&) { Icon_OpenLoadedWindows("PowerExplainFrame"); }

void ChangeCharacterFrame::onClickMyHonor(const Value&) {
    // Only asks for the list. HonorListFrame is pushed by onRecvRoleHonorUpdate, which is
    // registered only while the card is shown.
    sendRoleHonorTitleList(opHonorTitleType::Normal);
}

void ChangeCharacterFrame::onClickChangeModel(const Value&) {
    sendRoleChampionRank();
    sendRoleWudouRank();
    // If an earlier tap got just one answer, the count would still be odd, and the first new
    // answer would open the selector with one old result. Starting from 0 makes the pair belong to
    // this tap.
    recvCount = 0;
}

void ChangeCharacterFrame::onClickHeroUpgrade(const Value&) {
    auto* upgrade = WngMrg::getInstance()->getWindow<HeroUpgradeFrame>("HeroUpgradeFrame");
    if (!upgrade) return;
    upgrade->loadWnd();
    upgrade->ShowAction();
    pushShowWnd("HeroUpgradeFrame", false);
}

void ChangeCharacterFrame::onImeShow(const Value& args) { adjustImePos(args); }

void ChangeCharacterFrame::onImeHide(const Value&) {
    // The origin is the window's resting place, the same position that onHide restores.
    if (mRootFrame) mRootFrame->setPos(0, 0);
}

void ChangeCharacterFrame::openDesignationFrame() {
    if (auto* titles = WngMrg::getInstance()->getWindow("MainDesignationFrame")) titles->showWnd();
}

}  // namespace rpg
