/*
 * Builds and fills a pop-up card for one pet of another player. underlingCardControls describes
 * the layout, onLoad joins it to the window template, and each show runs refreshLayer, which
 * redraws from the collection stored beforehand by setList. The pet shown is the front of petList,
 * and the redraw steps combine its record with rows of the data tables. Two maps filled during the
 * redraw, labelNameToSkillId and equipList, let the tap handlers find what a touched picture
 * stands for. The model is created when first needed and given up again on hide and on unload.
 */
#include "game/ui/Ranklist/UnderlingInfoFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Pet/AwakePreviewFrame.h"
#include "game/ui/Pet/AwakeSkillHintFrame.h"
#include "game/ui/Common/PetLooks.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

using T = ui::ControlType;
using E = ui::UiEvent;

constexpr float kCardStarY = 372, kCardStarSize = 40, kCardStarPitch = 46;
// The stats take two lines, at 526 and 568. The second is 36 high and ends at 604, 8 above the
// equipment row, so moving one of these values means checking the other.
constexpr float kCardStatsY = 526, kCardEquipY = 612, kCardEquipSize = 86, kCardEquipPitch = 130;

// The worn slots, left to right, with their silhouettes.
struct WornSlot {
    // Key under which the pet's record holds the piece; refreshAwakeSkill reads it.
    const char* field;
    // Picture laid under the piece in the same square. It depends on the slot alone, so a redraw
    // for another pet leaves it as it is.
    const char* silhouette;
};
// Slot k on the card is entry k - 1 here. The array size is kEquipSlots: extra entries do not
// compile, while raising the constant without adding an entry leaves null pointers in the last
// one.
constexpr WornSlot kWornSlots[UnderlingInfoFrame::kEquipSlots] = {
    {"weapon_item", "Wu_wuQi"}, {"cloth_item", "Wu_kuiJia"}, {"cap_item", "Wu_touKui"}, {"shoe_item", "Wu_xueZi"}};

// Control names count from 1, so "star" and 3 give "star3". Creating a control and looking it up
// both pass through here and must use the same part text.
std::string cardPart(const char* part, int k) { return part + std::to_string(k); }

// A number of the record as the card writes it: a text as it stands, a number with all its digits.
std::string cardText(const Value& v) { return v.isText() ? v.text() : v.isNumber() ? v.toString() : std::string(); }

// Matches exact values, not bands: 18 gives the middle text, while 17 or 20 falls to the default
// and leaves the range label empty.
std::string cardRange(int64_t scope) {
    switch (scope) {
        case 13: return Localize_cns("DISTANCE_NEAR");
        case 18: return Localize_cns("DISTANCE_MID");
        case 25: return Localize_cns("DISTANCE_FAR");
        default: return {};
    }
}

// The widest laid-out row, or 0 when there are none. The name control is created as wide as the
// card, so its own width says nothing about the text in it.
float cardNameWidth(const ui::RichDisplayer* box) {
    float width = 0;
    for (const auto& row : box->rows()) width = std::max(width, row.width);
    return width;
}

// Without a key the label starts with an empty title for refreshLayer to fill. With one, the title
// is unset and titleKey names the text, which suits captions that are the same for each pet.
ElemInfo cardLabel(const std::string& name, float x, float y, float w, float h, const char* font, const char* color,
               const char* key = nullptr) {
    ElemInfo e{.index_type = T::Label, .name = name, .parent = "infoWnd", .x = x, .y = y, .w = w, .h = h,
               .title = "", .font = font, .color = color, .touchPassThrough = true};
    if (key) {
        e.title.reset();
        e.titleKey = key;
    }
    return e;
}

std::vector<ElemInfo> underlingCardControls() {
    // infoWnd leads the list and the controls after it name it as their parent. It sits at 0, 0,
    // so positions inside it are also positions on the card.
    std::vector<ElemInfo> c = {
        {.index_type = T::Window, .name = "infoWnd", .x = 0, .y = 0, .w = UnderlingInfoFrame::kWidth,
         .h = UnderlingInfoFrame::kHeight - 90, .touchPassThrough = true},
        {.index_type = T::ImageBox, .name = "pinZhi", .parent = "infoWnd", .x = 254,
         .y = UnderlingInfoFrame::kNameY - UnderlingInfoFrame::kPlateAbove, .w = 132,
         .h = UnderlingInfoFrame::kPlateHeight, .touchPassThrough = true},
        {.index_type = T::RichDisplayer, .name = "petName", .parent = "infoWnd", .x = 0,
         .y = UnderlingInfoFrame::kNameY, .w = UnderlingInfoFrame::kWidth, .h = 32, .touchPassThrough = true},
        {.index_type = T::Label, .name = "modelBg", .parent = "infoWnd", .x = 170, .y = 148, .w = 300, .h = 216,
         .scale_image = "moXingDi", .touchPassThrough = true},
        {.index_type = T::Label, .name = "shadow", .parent = "infoWnd", .x = 250, .y = 320, .w = 140, .h = 40,
         .scale_image = "yinYing", .touchPassThrough = true},
        {.index_type = T::ActorViewer, .name = "petView", .parent = "infoWnd", .x = 170, .y = 140, .w = 300, .h = 220,
         .touchPassThrough = true},
    };
    // Centres the row from pitch and size: (640 - 46 * 4 - 40) / 2 = 208. The stars start at 208,
    // 254, 300, 346 and 392, and the last ends at 432, again 208 from the edge.
    const float starLeft = (UnderlingInfoFrame::kWidth - kCardStarPitch * (UnderlingInfoFrame::kStars - 1) - kCardStarSize) / 2;
    for (int k = 1; k <= UnderlingInfoFrame::kStars; ++k) {
        const float x = starLeft + kCardStarPitch * static_cast<float>(k - 1);
        c.push_back({.index_type = T::ImageBox, .name = cardPart("starBg", k), .parent = "infoWnd", .x = x, .y = kCardStarY,
                     .w = kCardStarSize, .h = kCardStarSize, .image = "jueXingXing_Di", .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = cardPart("star", k), .parent = "infoWnd", .x = x, .y = kCardStarY,
                     .w = kCardStarSize, .h = kCardStarSize, .image = "jueXingXing", .visible = false,
                     .touchPassThrough = true});
    }
    for (int k = 1; k <= UnderlingInfoFrame::kSkillSlots; ++k) {
        // A starting place only. refreshSkill shows the slots in use and moves them so that the
        // row is centred for their number.
        const float x = 20 + 114 * static_cast<float>(k - 1);
        c.push_back({.index_type = T::ImageBox, .name = cardPart("skillFrame", k), .parent = "infoWnd", .x = x,
                     .y = UnderlingInfoFrame::kSkillY, .w = 100, .h = 100, .image = k == 1 ? "kuang03" : "kuang02",
                     .visible = false, .touchPassThrough = true});
        c.push_back({.index_type = T::ImageBox, .name = cardPart("skill", k), .parent = "infoWnd", .x = x,
                     .y = UnderlingInfoFrame::kSkillY, .w = UnderlingInfoFrame::kSkillW,
                     .h = UnderlingInfoFrame::kSkillW, .image = "kuang_wuPin", .event_name = E::Click,
                     .fun_index = &UnderlingInfoFrame::onTouchSkillInfo, .visible = false});
    }
    const std::vector<ElemInfo> stats = {
        {.index_type = T::ImageBox, .name = "petType", .parent = "infoWnd", .x = 40, .y = kCardStatsY, .w = 40, .h = 40,
         .touchPassThrough = true},
        cardLabel("petLevel", 86, kCardStatsY, 110, 40, "ht_24_lc", "white"),
        cardLabel("zhanLiTitle", 200, kCardStatsY, 70, 40, "ht_22_lc", "darksalmon", "ZHANLI"),
        cardLabel("zhanLi", 270, kCardStatsY, 120, 40, "ht_22_lc", "navajowhite"),
        cardLabel("rangeTitle", 400, kCardStatsY, 110, 40, "ht_22_lc", "darksalmon", "ATTACK_RANGE"),
        cardLabel("range", 510, kCardStatsY, 100, 40, "ht_22_lc", "navajowhite"),
        cardLabel("hpTitle", 40, kCardStatsY + 42, 110, 36, "ht_20_lc", "darksalmon", "SHENGMINGSHANGXIAN"),
        cardLabel("hp", 150, kCardStatsY + 42, 90, 36, "ht_20_lc", "navajowhite"),
        cardLabel("attackTitle", 250, kCardStatsY + 42, 70, 36, "ht_20_lc", "darksalmon", "SHANGHAI"),
        cardLabel("attack", 320, kCardStatsY + 42, 90, 36, "ht_20_lc", "navajowhite"),
        cardLabel("defenceTitle", 420, kCardStatsY + 42, 70, 36, "ht_20_lc", "darksalmon", "HUJIA"),
        cardLabel("defence", 490, kCardStatsY + 42, 110, 36, "ht_20_lc", "navajowhite"),
    };
    c.insert(c.end(), stats.begin(), stats.end());
    // The 3 is the number of gaps, kEquipSlots - 1, and has to change with that constant. Now it
    // gives (640 - 390 - 86) / 2 = 82, so the boxes start at 82, 212, 342 and 472.
    const float equipLeft = (UnderlingInfoFrame::kWidth - kCardEquipPitch * 3 - kCardEquipSize) / 2;
    for (int k = 1; k <= UnderlingInfoFrame::kEquipSlots; ++k) {
        const float x = equipLeft + kCardEquipPitch * static_cast<float>(k - 1);
        // The pictures of a slot share one square. Just the one built with taps set has a handler
        // and keeps its touches; the others let them pass, otherwise a layer could swallow the tap
        // meant for the piece.
        const auto box = [&](const std::string& name, const char* image, bool taps) {
            return ElemInfo{.index_type = T::ImageBox, .name = name, .parent = "infoWnd", .x = x, .y = kCardEquipY,
                            .w = kCardEquipSize, .h = kCardEquipSize, .image = image,
                            .event_name = taps ? E::MouseUp : E::None,
                            .fun_index = taps ? EventHandler(&UnderlingInfoFrame::onEquipClick) : EventHandler{},
                            .touchPassThrough = !taps};
        };
        c.push_back(box(cardPart("equipBg", k), "kuang_wuPin", false));
        c.push_back(box(cardPart("equipShape", k), kWornSlots[k - 1].silhouette, false));
        c.push_back(box(cardPart("equipQuality", k), "_kuang_3", false));
        c.push_back(box(cardPart("equip", k), "", true));
        c.push_back({.index_type = T::Label, .name = cardPart("enhance", k), .parent = "infoWnd", .x = x - 4,
                     .y = kCardEquipY - 4, .w = 34, .h = 26, .title = "", .font = "ht_18_cc_stroke_ublack",
                     .color = "white", .scale_image = "jiaoBiao", .visible = false, .touchPassThrough = true});
    }
    return c;
}

}  // namespace

WindowDesc UnderlingInfoFrame::describe() {
    return {.path = "Ranklist/UnderlingInfoFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE,
            .controls = underlingCardControls()};
}

// ---- life

void UnderlingInfoFrame::onLoad() {
    mElemList = ui_util::SetLookAndFeelWindow("Wnd/template12", mRootFrame, kWidth, kHeight);
    mRootFrame->setAlign(ui::Align::Center, 0, 0);
    mRootFrame->setLayer(ui::Layer::Top);
    if (ui::Control* title = mElemList["title"]) title->setTitle(Localize_cns("BUXIA"));
    if (ui::Control* back = mElemList["return"])
        ui_util::SubscribeEvent(back, E::MouseUp, &UnderlingInfoFrame::onReturn, this);
    if (ui::Control* caption = mElemList["return_title"]) caption->setTitle(Localize_cns("BUTTON_CLOSE") + "       ");
    // The close caption's button is the card's only way out.
    if (ui::Control* corner = mElemList["close_btn"]) corner->setVisible(false);
    // The loops below look up controls from underlingCardControls, so they have to come after this
    // call. The lookups above it use the parts returned by the template.
    createControls();
    for (int k = 1; k <= kStars; ++k) {
        if (ui::Control* place = elem(cardPart("starBg", k))) place->setImage("jueXingXing_Di");
        if (ui::Control* star = elem(cardPart("star", k))) star->setImage("jueXingXing");
    }
    for (int k = 1; k <= kSkillSlots; ++k)
        if (ui::Control* frame = elem(cardPart("skillFrame", k))) frame->setImage(k == 1 ? "kuang03" : "kuang02");
    for (int k = 1; k <= kEquipSlots; ++k) {
        if (ui::Control* back = elem(cardPart("equipBg", k))) back->setImage("kuang_wuPin");
        if (ui::Control* shape = elem(cardPart("equipShape", k))) shape->setImage(kWornSlots[k - 1].silhouette);
    }
}

// The model may already be gone through onHide; dropModel returns at once in that case, so the two
// calls do not delete it twice.
void UnderlingInfoFrame::onUnLoad() { dropModel(); }

void UnderlingInfoFrame::onShow() {
    BaseWnd::onShow();
    mRootFrame->setVisible(true);
    mRootFrame->setModal(true);
    // Draws from whatever setList stored last, so the collection has to be handed over before the
    // window is shown.
    refreshLayer();
}

// Drops the modal state along with the model. The next show finds model_ null and refreshModel
// creates a fresh one.
void UnderlingInfoFrame::onHide() {
    if (mRootFrame) mRootFrame->setModal(false);
    dropModel();
    BaseWnd::onHide();
}

void UnderlingInfoFrame::setList(const Value& list) { otherPetList = list; }

// ---- handlers

void UnderlingInfoFrame::onReturn(const Value&) { hideWnd(); }

// The number at the end of the control's name is the slot: a tap on "skill2" looks up key 2 in
// labelNameToSkillId. A slot without a skill, or a skill without a table row, ends here without a
// tip. The last argument of showTips is true for the first slot alone, the one with its own frame
// picture.
void UnderlingInfoFrame::onTouchSkillInfo(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    const std::optional<int> k = tapped ? ui_util::NameEndNumber(tapped->name()) : std::nullopt;
    if (!k) return;
    auto it = labelNameToSkillId.find(*k);
    if (it == labelNameToSkillId.end()) return;
    const Value row = GetDataRow("SkillInfoConfig", it->second);
    if (!row.isTable()) return;
    if (auto* tip = WngMrg::getInstance()->getWindow<AwakeSkillHintFrame>("AwakeSkillHintFrame"))
        tip->showTips(cardText(row.get("Name")), "skill_" + cardText(row.get("Icon")), cardText(row.get("readme")), false,
                      *k == 1);
}

// equipList is keyed by control name and holds worn pieces only, so a tap on an empty slot finds
// no entry and does nothing.
void UnderlingInfoFrame::onEquipClick(const Value& args) {
    const ui::Control* tapped = ui::controlOf(args["window"]);
    if (!tapped) return;
    auto it = equipList.find(tapped->name());
    if (it == equipList.end() || it->second.isNil()) return;
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", it->second}}));
    // Called after showItemHint, so that the button is hidden on the hint just opened and the
    // viewer can only look at the piece.
    WngMrg::getInstance()->callWindow("ItemHintFrame", "hideDealButton");
}

void UnderlingInfoFrame::onTouchAwakeSkillInfo(const Value&) {
    // Rebuilds the list from otherPetList, so this works even if the card has not been drawn since
    // setList. The preview gets its pet and its mode before it is pushed, because it needs them
    // when it shows.
    rebuildPetList();
    if (petList.empty()) return;
    auto* preview = WngMrg::getInstance()->getWindow<AwakePreviewFrame>("AwakePreviewFrame");
    if (!preview) return;
    const Value& record = petList.front();
    preview->setPetEntry(record.get("entry"));
    preview->setPetId(record.get("id"));
    preview->setOpenType(1);
    preview->setNextLevel(0);
    preview->setPetOwnType(2);
    preview->setOtherPetDate(record);
    pushShowWnd("AwakePreviewFrame");
}

// ---- redraw

void UnderlingInfoFrame::rebuildPetList() {
    // Keeps the entries that are tables, in the order the collection yields them; the first
    // becomes the pet shown. Anything but a table as the collection leaves the list empty, which
    // callers must test before using front().
    petList.clear();
    if (!otherPetList.isTable()) return;
    for (const auto& [key, record] : *otherPetList.tablePtr())
        if (record.isTable()) petList.push_back(record);
}

void UnderlingInfoFrame::refreshLayer() {
    rebuildPetList();
    // Emptied before the early return below, so that with no pet to show a tap cannot open the tip
    // of an earlier one.
    labelNameToSkillId.clear();
    equipList.clear();
    if (petList.empty()) {
        Log::Error("UnderlingInfoFrame.refreshLayer otherPetList is not Exsit");
        return;
    }
    const Value& record = petList.front();
    const Value config = GetDataRow("PetConfig", record.get("entry"));
    if (ui::Control* type = elem("petType")) type->setImage(pet_look::typeIcon(config.get("Type").toInteger()));
    if (ui::Control* level = elem("petLevel")) level->setTitle("LV  " + cardText(record.get("level")));
    if (ui::Control* force = elem("zhanLi")) force->setTitle(MakeLongNumberShort(record.get("combateForce")));
    if (ui::Control* range = elem("range")) range->setTitle(cardRange(config.get("AttackScope").toInteger()));
    // The first pair spells out its type, which lets the bare braces after it take the same one.
    // The hp label shows the record's max_hp.
    for (const auto& [name, field] : {std::pair{"hp", "max_hp"}, {"attack", "attack"}, {"defence", "defence"}})
        if (ui::Control* value = elem(name)) value->setTitle(cardText(record.get(field)));
    refreshName(record, config);
    refreshModel(config);
    const int64_t stage = record.get("activeLevel").toInteger();
    if (stage > kStars)
        Log::Error("UnderlingInfoFrame: pet %d awakening stage %d past the %d stars, drawn as %d",
                   record.get("id").toInteger(), stage, kStars, kStars);
    // Sets each star both ways, so a lower stage hides stars lit by an earlier pet. Stage 3 lights
    // stars 1 to 3, stage 0 none, and stage 7 all five after the error line above.
    for (int k = 1; k <= kStars; ++k)
        if (ui::Control* star = elem(cardPart("star", k))) star->setVisible(k <= stage);
    refreshSkill();
    refreshAwakeSkill();
}

void UnderlingInfoFrame::refreshName(const Value& record, const Value& config) {
    auto* name = elem<ui::RichDisplayer>("petName");
    ui::Control* plate = elem("pinZhi");
    if (!name || !plate) return;
    const int64_t quality = config.get("Quality").toInteger();
    // Cleared first, so that the name of the previous pet is not measured and shown with the new
    // one.
    name->clear();
    // Another player's name: its "#" tokens show as typed.
    name->addText(XmlConverter::parseText(
        XmlConverter::escapeTokens(cardText(record.get("name"))),
        {.default_color = pet_look::quality(quality).color, .defalut_font = "ht_24_cc", .no_change_font = true}));
    // The control is moved, not resized, so that its text lands in the middle: 200 wide gives left
    // 220. The plate is then 200 + 2 * 26 = 252 wide at x 194. A name 40 wide starts at 300, and
    // kMinNameWidth holds the plate at 132, at x 254; both share the centre 320.
    const float width = cardNameWidth(name);
    const float left = (kWidth - width) / 2;
    name->setPos(left, kNameY);
    const float inner = std::max(width, kMinNameWidth) + 2 * kPlateSide;
    plate->setImage(pet_look::plate(quality, config.get("special").toInteger()));
    plate->setSize(inner, kPlateHeight);
    plate->setPos(left + width / 2 - inner / 2, kNameY - kPlateAbove);
}

void UnderlingInfoFrame::refreshModel(const Value& config) {
    (void)config;
    // One model serves successive redraws, and loadModel gives it the current pet's looks. petList
    // must not be empty here, as its front is read without a test; refreshLayer has checked that.
    if (!model_) model_ = Player::New();
    model_->loadModel(PetSystem::getInstance()->getPetModel(petList.front().get("entry").toInteger()));
    model_->changeAction("idle", 1, true);
    model_->setDirection(0);
    if (auto* viewer = elem<ui::ActorViewer>("petView")) model_->enterViewer(viewer);
    model_->setViewerPos(0, 0);
}

void UnderlingInfoFrame::dropModel() {
    if (!model_) return;
    // Taken out of the viewer before it is deleted, so the viewer is not left with a dead model.
    // The pointer is cleared afterwards because refreshModel and a second dropModel both test it.
    if (auto* viewer = elem<ui::ActorViewer>("petView")) model_->leaveViewer(viewer);
    Delete(model_);
    model_ = nullptr;
}

void UnderlingInfoFrame::refreshSkill() {
    // Resets all the slots first, since the new pet may have fewer skills than the last.
    for (int k = 1; k <= kSkillSlots; ++k) {
        if (ui::Control* frame = elem(cardPart("skillFrame", k))) frame->setVisible(false);
        if (ui::Control* icon = elem(cardPart("skill", k))) {
            icon->setVisible(false);
            icon->setImage("kuang_wuPin");
        }
    }
    labelNameToSkillId.clear();
    if (petList.empty()) return;
    const std::vector<int64_t> ids = PetSystem::getNormalSkillsByIntimate(petList.front());
    int shownSlots = 0;
    for (int64_t id : ids) {
        const Value row = GetDataRow("SkillInfoConfig", id);
        // An id without a table row ends the row of skills, so ids behind it are not shown either.
        // This test precedes the slot limit: a fifth id is reported only if it has a row.
        if (!row.isTable()) break;
        if (shownSlots == kSkillSlots) {
            Log::Error("UnderlingInfoFrame: pet %d has more than %d normal skills, the rest not drawn",
                       petList.front().get("id").toInteger(), kSkillSlots);
            break;
        }
        const int k = ++shownSlots;
        if (ui::Control* frame = elem(cardPart("skillFrame", k))) frame->setVisible(true);
        if (ui::Control* icon = elem(cardPart("skill", k))) {
            icon->setImage("skill_" + cardText(row.get("Icon")));
            icon->setVisible(true);
        }
        labelNameToSkillId[k] = id;
    }
    if (shownSlots == 0) return;
    const float n = static_cast<float>(shownSlots);
    // Centres the slots in use: one icon starts at 273, two at 216, three at 159 and four at 102,
    // with 114 from one to the next.
    const float first = std::floor((kWidth - kSkillW * n - kSkillGap * (n - 1)) / 2);
    for (int k = 1; k <= shownSlots; ++k) {
        const float x = first + (kSkillW + kSkillGap) * static_cast<float>(k - 1);
        if (ui::Control* icon = elem(cardPart("skill", k))) icon->setPos(x, kSkillY);
        // The frames are 100 wide and the icons 94. The first frame moves 3 left and 3 up so that
        // its border is even around the icon; the others share their icon's top left corner.
        if (ui::Control* frame = elem(cardPart("skillFrame", k)))
            frame->setPos(k == 1 ? x - 3 : x, k == 1 ? kSkillY - 3 : kSkillY);
    }
}

void UnderlingInfoFrame::refreshAwakeSkill() {
    equipList.clear();
    if (petList.empty()) return;
    const Value& record = petList.front();
    for (int k = 1; k <= kEquipSlots; ++k) {
        ui::Control* quality = elem(cardPart("equipQuality", k));
        ui::Control* icon = elem(cardPart("equip", k));
        ui::Control* badge = elem(cardPart("enhance", k));
        const Value piece = record.get(kWornSlots[k - 1].field);
        const Item* item = Item::from(piece);
        // An empty slot gets back the plain quality frame and loses its badge, which may be left
        // from the pet drawn before. It also stays out of equipList, so it has no tip.
        if (!item) {
            if (quality) quality->setImage("_kuang_3");
            if (icon) icon->setImage("");
            if (badge) badge->setVisible(false);
            continue;
        }
        const Value entry = item->getProperty("entry");
        if (quality) quality->setImage(GetItemQualityImageNameByEntryId(entry).image);
        if (icon) {
            icon->setImage("item_" + cardText(GetDataRow("ItemConfig", entry).get("Icon")));
            // Stores the whole piece under the control's name, for example "equip1", which is the
            // key onEquipClick looks up.
            equipList[icon->name()] = piece;
        }
        // A piece without an enhance level is badged "1"; any other level is written as it stands.
        const Value enhance = item->getPropertyInfo().get("enhance_level");
        if (badge) {
            badge->setTitle(enhance.isNil() ? "1" : cardText(enhance));
            badge->setVisible(true);
        }
    }
}

}  // namespace rpg
