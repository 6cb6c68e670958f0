/*
 * Runs the Facebook invitation page: a list of friends to invite and a panel of reward tiers
 * reached by the number of invitations. On show it asks the SDK for the friends and the server for
 * those already invited, and each answer arrives as an event of its own. The friend answer is kept
 * as raw text and decoded on every refresh, while the invite list decides which rows are marked
 * and which tiers are ticked. A tap on a row opens SocialConfirmFrame, and the SDK's result then
 * comes back here to be reported to the server.
 */
#include "game/ui/Friend/SocialFaceBookWindow.h"

#include "core/Format.h"
#include "engine/Json.h"
#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/messages/FriendMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/SdkBridge.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Friend/FriendsFrame.h"
#include "game/ui/Friend/SocialConfirmFrame.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"
#include "launch/framework/LaunchDefine.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using E = ui::UiEvent;
constexpr const char* kFbList = "facebook_friend";
constexpr float kFbTierW = 116, kFbFrame = 90;
// Titles for the moment of building only; initPrizeWindow overwrites them with the num of each
// configured tier.
constexpr int kFbFirstTitles[SocialFaceBookWindow::kTiers] = {1, 5, 10, 30, 50};

std::string panelFb() { return std::string(SocialFaceBookWindow::kPrefix) + "_bg1"; }
std::string countLineFb() { return std::string(SocialFaceBookWindow::kPrefix) + "_countLine"; }
std::string tierBoxFb(int k) { return SocialFaceBookWindow::tierPart("_tier", k); }

// The tiers of InviteFriendPrize in order, the first five at most.
std::vector<Value> prizeTiersFb() {
    // Stops at the first missing key, so the result has no gaps: rows 1, 2 and 4 give two tiers.
    // Element i is therefore always tier i + 1, which the callers rely on.
    std::vector<Value> tiers;
    const Value table = GetDataTable("InviteFriendPrize");
    for (int64_t k = 1; k <= SocialFaceBookWindow::kTiers; ++k) {
        const Value tier = table.get(k);
        if (!tier.isTable()) break;
        tiers.push_back(tier);
    }
    return tiers;
}
}  // namespace

// ---- build

void SocialFaceBookWindow::onCreateFrame() {
    makeList(kFbList, ui::Rect::xywh(5, kListTop, 640, kListH), rowPrefix(), kFbRowH,
             [this](int, const std::string& row) { makeRow(row); },
             [this](int index, const std::string& row) { fillRow(index, row); });
    const std::string bg = panelFb();
    std::vector<ElemInfo> c = {
        {.index_type = T::Label, .name = bg, .x = 5, .y = kPanelY, .w = 640, .h = kPanelH,
         .scale_image = "2jiXuanXiangDi", .visible = false},
        {.index_type = T::RichDisplayer, .name = countLineFb(), .parent = bg, .x = 20, .y = 6, .w = 600, .h = 32,
         .font = "ht_22_lc"},
        {.index_type = T::Label, .name = bg + "_strip", .parent = bg, .x = 10, .y = 40, .w = 620, .h = 184,
         .scale_image = "duiHuanJiangLiDi"},
    };
    for (int k = 1; k <= kTiers; ++k) {
        const std::string box = tierBoxFb(k);
        // Boxes are 116 wide and 120 apart: the first starts at 20, the fifth at 500 and ends at
        // 616, inside the strip that reaches to 630.
        c.push_back({.index_type = T::Window, .name = box, .parent = bg, .x = 20 + static_cast<float>(k - 1) * (kFbTierW + 4),
                     .y = 44, .w = kFbTierW, .h = 178});
        c.push_back({.index_type = T::Label, .name = tierPart("_title", k), .parent = box, .x = 0, .y = 0, .w = kFbTierW,
                     .h = 28, .title = format(Localize_cns("YAOQINGJIANGLI"), kFbFirstTitles[k - 1]),
                     .font = "ht_20_cc", .color = "cyan"});
        // Centred in its box: (116 - 90) / 2 = 13 on either side.
        c.push_back({.index_type = T::Label, .name = tierPart("_kuang", k), .parent = box, .x = (kFbTierW - kFbFrame) / 2,
                     .y = 32, .w = kFbFrame, .h = kFbFrame, .image = "kuang02"});
        c.push_back({.index_type = T::Label, .name = tierPart("_itembg", k), .parent = tierPart("_kuang", k), .x = 0,
                     .y = 0, .w = kFbFrame, .h = kFbFrame, .image = "kuang_1", .touchPassThrough = true});
        // This button takes the tap for the tier, and its name is the key under which
        // initPrizeWindow stores the prize. The count drawn over it lets touches through.
        c.push_back({.index_type = T::Button, .name = tierPart("_item", k), .parent = tierPart("_kuang", k), .x = 5,
                     .y = 5, .w = kFbFrame - 10, .h = kFbFrame - 10, .event_name = E::MouseUp,
                     .fun_index = &SocialFaceBookWindow::onClickItem});
        c.push_back({.index_type = T::Label, .name = tierPart("_count", k), .parent = tierPart("_kuang", k), .x = 0,
                     .y = kFbFrame - 26, .w = kFbFrame - 4, .h = 24, .font = "ht_18_rc_stroke_ublack",
                     .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = tierPart("_name", k), .parent = box, .x = 0, .y = 126,
                     .w = kFbTierW, .h = 24, .font = "ht_18_cc", .touchPassThrough = true});
        c.push_back({.index_type = T::Label, .name = tierPart("_icon", k), .parent = box, .x = kFbTierW - 44, .y = 24,
                     .w = 44, .h = 44, .image = "chengJiuWanCheng", .visible = false, .touchPassThrough = true});
    }
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
    // The line reads zero until the server's invite list brings the real count.
    showRdContent(0);
}

// The invited label starts hidden; fillRow decides between it and an active button.
void SocialFaceBookWindow::makeRow(const std::string& row) {
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = row, .parent = kFbList, .w = kRowW, .h = kFbRowH},
        {.index_type = T::Label, .name = row + "_bg", .parent = row, .x = 0, .y = 0, .w = kRowW, .h = kFbRowH - 5,
         .scale_image = "wuPinhengTiao"},
        {.index_type = T::Label, .name = row + "_frame", .parent = row, .x = 12, .y = 10, .w = 90, .h = 90,
         .image = "kuang_1", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_head", .parent = row + "_frame", .x = 5, .y = 5, .w = 80, .h = 80,
         .image = "pet_3015", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_name", .parent = row, .x = 120, .y = 20, .w = 260, .h = 34,
         .font = "ht_24_lc", .touchPassThrough = true},
        {.index_type = T::Label, .name = row + "_invited", .parent = row, .x = 120, .y = 62, .w = 200, .h = 30,
         .titleKey = "FACEBOOK_YIYAOQING", .font = "ht_20_lc", .color = "red", .visible = false,
         .touchPassThrough = true},
        {.index_type = T::Button, .name = row + "_invite", .parent = row, .x = 440, .y = 25, .w = 140, .h = 60,
         .image = "FB_anNiu", .event_name = E::MouseUp, .fun_index = &SocialFaceBookWindow::onChatBtnClick},
    };
    ui_util::CreateElem(c, mRootFrame, *mElemList, this);
}

void SocialFaceBookWindow::fillRow(int index, const std::string& row) {
    if (index < 1 || index > static_cast<int>(friends_.size())) return;
    const Value& f = friends_[static_cast<size_t>(index - 1)];
    // A name that is not text is shown as empty, and the row stays in the list so that indexes
    // still match friends_.
    const Value friendName = f.get("name");
    const std::string shown = friendName.isText() ? friendName.text() : std::string();
    setTitleOf(row + "_name", shown);
    // Both states are written on each fill, so a row filled again for another friend does not keep
    // the earlier mark or a disabled button.
    const bool done = invited(shown);
    setVisible(row + "_invited", done);
    if (ui::Control* button = elem(row + "_invite")) button->setEnabled(!done);
}

// ---- life

void SocialFaceBookWindow::onShow() {
    setVisible(kFbList, true);
    setVisible(panelFb(), true);
    // The tiers are set up before refresh, which hides the whole panel again while there are no
    // friends to show.
    initPrizeWindow();
    refresh();
    // recvList limits the requests to one round per show; onHide resets it, so the next show asks
    // afresh.
    if (!recvList) applyFBFriend();
}

void SocialFaceBookWindow::onHide() {
    setVisible(kFbList, false);
    setVisible(panelFb(), false);
    // Drops the answers along with the page: until new ones arrive, the next show decodes no
    // friends and marks nobody as invited.
    fbFriendsString.reset();
    recvList = false;
    inviteList.clear();
}

void SocialFaceBookWindow::registerEvent() {
    RegisterEvent(std::string(SdkFunctionDefine::FBInviteFriendsInfo), &SocialFaceBookWindow::onRecvFriendList, this);
    RegisterEvent(std::string(SdkFunctionDefine::FBInvite), &SocialFaceBookWindow::onRecvInviteResult, this);
    RegisterEvent(EventDefine::ROLE_INVITE_LIST, &SocialFaceBookWindow::onRecvInviteList, this);
}

// Takes back the same three pairs that registerEvent set up.
void SocialFaceBookWindow::unRegisterEvent() {
    UnRegisterEvent(std::string(SdkFunctionDefine::FBInviteFriendsInfo), &SocialFaceBookWindow::onRecvFriendList,
                    this);
    UnRegisterEvent(std::string(SdkFunctionDefine::FBInvite), &SocialFaceBookWindow::onRecvInviteResult, this);
    UnRegisterEvent(EventDefine::ROLE_INVITE_LIST, &SocialFaceBookWindow::onRecvInviteList, this);
}

void SocialFaceBookWindow::applyFBFriend() {
    // Set before either request goes out, so an answer that led straight back into onShow would
    // not start a second round.
    recvList = true;
    sendRoleInviteFriendList(opInviteType::faceBook, true);
    sdk_bridge::call(std::string(SdkFunctionDefine::FBInviteFriendsInfo), "");
}

// ---- tiers

void SocialFaceBookWindow::initPrizeWindow() {
    const std::vector<Value> tiers = prizeTiersFb();
    // Boxes beyond the configured tiers are hidden, and those within are shown again, so a change
    // in the table's length works both ways.
    for (int k = 1; k <= kTiers; ++k) setVisible(tierBoxFb(k), k <= static_cast<int>(tiers.size()));
    for (size_t i = 0; i < tiers.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (!hasElem(tierPart("_title", k))) break;
        const Value& tier = tiers[i];
        setTitleOf(tierPart("_title", k), format(Localize_cns("YAOQINGJIANGLI"), tier.get("num").toInteger(0)));
        // The tick is taken off here and comes back only through refreshItemList, once the count
        // is known.
        setVisible(tierPart("_icon", k), false);
        setVisible(tierPart("_name", k), true);
        // A prize is a list of kind, entry id and amount: {"item", 1001, 5} shows the picture of
        // entry 1001 and "x5". A kind other than item or pet leaves the images as they were.
        const Value prize = tier.get("prize");
        const std::string kind = prize.get(1).isText() ? prize.get(1).text() : std::string();
        const int64_t entry = prize.get(2).toInteger(0);
        if (kind == "item") {
            setImageOf(tierPart("_itembg", k), GetItemQualityImageNameByEntryId(entry).image);
            const EntryImageName image = GetItemImageNameByEntryId(entry);
            setImageOf(tierPart("_item", k), image.image);
            setTitleOf(tierPart("_count", k), "x" + prize.get(3).toString());
            if (ui::Control* count = elem(tierPart("_count", k))) {
                const bool captioned = !image.caption.isNil();
                // The count normally sits at 90 - 26 = 64; when the image has a caption it moves
                // up by 25 to 39, and the caption goes into the name label.
                count->setPos(0, kFbFrame - 26 - (captioned ? 25 : 0));
                if (captioned) setTitleOf(tierPart("_name", k), image.caption.toString());
            }
        } else if (kind == "pet") {
            setImageOf(tierPart("_item", k), PetSystem::getInstance()->getPetIconImage(entry).first);
            setImageOf(tierPart("_itembg", k), PetSystem::getInstance()->getPetQualityCase(entry));
        }
        // Keyed by the button's control name, which is what onClickItem receives.
        controlDataList[tierPart("_item", k)] = prize;
        controlDataList[std::string(kPrefix) + std::to_string(k)] = tier;
    }
}

void SocialFaceBookWindow::showRdContent(int64_t count) {
    auto* line = elem<ui::RichDisplayer>(countLineFb());
    if (!line) return;
    line->clear();
    line->addText(XmlConverter::parseText(format(Localize_cns("YINGJINGYAOQING"), count),
                                          {.default_color = "white", .defalut_font = "ht_22_lc"}));
}

// Ticks each tier whose num is at most count and unticks the others: with tiers of 1, 5 and 10 and
// a count of 7, the first two are ticked.
void SocialFaceBookWindow::refreshItemList(int64_t count) {
    showRdContent(count);
    const std::vector<Value> tiers = prizeTiersFb();
    for (size_t i = 0; i < tiers.size(); ++i)
        setVisible(tierPart("_icon", static_cast<int>(i) + 1), tiers[i].get("num").toInteger(0) <= count);
}

// ---- rows

std::vector<Value> SocialFaceBookWindow::decodeFriends() const {
    // Every failure has the same outcome, an empty list: no answer yet, too long, not JSON, not a
    // table, an errorCode inside, or an entry that is not an object. Callers need to handle only
    // that one case.
    if (!fbFriendsString) return {};
    // Checked before decoding, so an oversized answer is never parsed.
    if (fbFriendsString->size() > kMaxAnswerBytes) {
        Log::Error("SocialFaceBookWindow friend list of %d bytes is over the cap, taken as none",
                   static_cast<int64_t>(fbFriendsString->size()));
        return {};
    }
    const std::optional<Value> decoded = engine::decodeJson(*fbFriendsString);
    if (!decoded || !decoded->isTable() || !decoded->get("errorCode").isNil()) return {};
    std::vector<Value> list;
    for (int64_t i = 1; i <= static_cast<int64_t>(decoded->len()); ++i) {
        const Value f = decoded->get(i);
        // A single bad entry discards the entries already collected too, rather than showing part
        // of the list.
        if (!f.isTable()) {
            Log::Error("SocialFaceBookWindow friend list is not a list of objects, taken as none");
            return {};
        }
        list.push_back(f);
    }
    return list;
}

// Compares whole names exactly, since names are what the invite list holds. Friends who share a
// name are marked together.
bool SocialFaceBookWindow::invited(const std::string& friendName) const {
    return std::find(inviteList.begin(), inviteList.end(), friendName) != inviteList.end();
}

void SocialFaceBookWindow::refresh(const Value&) {
    // Decoded before fillList, because fillRow and the invite taps index into friends_.
    friends_ = decodeFriends();
    fillList(kFbList, static_cast<int>(friends_.size()), true);
    if (friends_.empty()) {
        setVisible(panelFb(), false);
        if (FriendsFrame* frame = hub()) frame->playerHeroAction(5);
    } else {
        setVisible(panelFb(), true);
    }
}

// ---- answers

void SocialFaceBookWindow::onRecvFriendList(const Value& args) {
    // Only stores the text; checking and decoding wait for the next refresh.
    fbFriendsString = args.toString();
    if (FriendsFrame* frame = hub()) frame->refreshFrame();
}

void SocialFaceBookWindow::onRecvInviteResult(const Value& args) {
    const std::string result = args.toString();
    if (result == "success") {
        // A success with no remembered name or without a connection is not reported.
        if (inviteName.empty() || !GameNetDispatcher::getInstance()->isConnect()) return;
        sendRoleInviteFriend(opInviteType::faceBook, inviteName, std::string());
    } else if (result == "failed") {
        // A failed invitation forgets the name. Any other result leaves it in place, so a later
        // success can still use it.
        inviteName.clear();
    }
}

void SocialFaceBookWindow::onRecvInviteList(const Value& args) {
    // The same event can carry lists of other invite types; those must not replace this one.
    if (args.get("inviteType").toInteger(0) != opInviteType::faceBook) return;
    inviteList.clear();
    const Value list = args.get("inviteList");
    // Each entry is itself a list with the name first. An entry whose name is not text is left out
    // of the marks but still counts for the tiers: five entries, one of them without a name, give
    // four names and a count of 5.
    for (int64_t i = 1; i <= static_cast<int64_t>(list.len()); ++i)
        if (const Value first = list.get(i).get(1); first.isText()) inviteList.push_back(first.text());
    refresh();
    refreshItemList(static_cast<int64_t>(list.len()));
}

// ---- taps

void SocialFaceBookWindow::onChatBtnClick(const Value& args) {
    const int index = rowOf(args, rowPrefix());
    if (index < 1 || index > static_cast<int>(friends_.size())) return;
    const Value& f = friends_[static_cast<size_t>(index - 1)];
    const std::string gameName = sdk_bridge::setting("GameName", "");
    const std::string friendName = f.get("name").isText() ? f.get("name").text() : std::string();
    // The SDK reads the argument as it stands.
    const std::string argument =
        "text=" + format(Localize_cns("FACEBOOK_SHARE_MIAOSHU"), gameName) + "&ids=" + f.get("id").toString();
    // Remembered before the dialog opens, because the SDK's result is only "success" or "failed"
    // and does not say who was invited.
    inviteName = friendName;
    if (auto* confirm = WngMrg::getInstance()->getWindow<SocialConfirmFrame>("SocialConfirmFrame"))
        confirm->showFrameWithType("fbYaoqing", {argument, friendName});
}

void SocialFaceBookWindow::onClickItem(const Value& args) {
    // A tier that initPrizeWindow has not filled has no entry, so its tap does nothing.
    auto found = controlDataList.find(args.get("name").toString());
    if (found == controlDataList.end()) return;
    pay_rewards::ShowRewardPreview(found->second);
}

}  // namespace rpg
