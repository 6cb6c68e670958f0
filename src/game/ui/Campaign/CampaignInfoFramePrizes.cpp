/*
 * Fills the prize part of the stage sheet: the first-prize box, the row of drops and the line
 * naming the first clearer. refreshPrizes chooses the sources by mode and calls the drawing
 * methods; in "petTask" mode it draws nothing. While drawing, each icon's entry and quality, or
 * its bare prize kind, is stored in controlDataTable under the icon's control name, and
 * onClickPrize reads it back by that name to build a preview. The first-clearer record likewise
 * leaves videoId and roleId behind for onClickVideo. clearPrizes has to run before a new stage is
 * drawn, because the drawing methods show controls but never hide those left from before.
 */
#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/Defines.h"
#include "game/logic/systems/CampaignSystem.h"
#include "game/logic/systems/FightSystem.h"
#include "game/logic/systems/HudActivities.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/MapActivities.h"
#include "game/ui/Activity/SkyTower/SkyTowerFrame.h"
#include "game/ui/Campaign/CampaignInfoFrame.h"
#include "game/ui/Common/WngMrg.h"
#include "launch/framework/Log.h"

namespace rpg {

namespace {

constexpr float kScreenW = 640, kSlotW = 92;
// Offsets of a cell's frame and icon from the top left corner of its slot, so both follow when
// refreshDrops moves the slot.
constexpr float kFrameDx = 6, kFrameDy = 5, kIconDx = 10, kIconDy = 9;

// The item a prize kind previews, 10007 for a number that is no kind.
int64_t kindPreviewEntry(int64_t kind) {
    switch (kind) {
        case CampaignPrizeType::MONEY: return 50001;
        case CampaignPrizeType::YUANBAO: return 50002;
        case CampaignPrizeType::EQUIP: return 50003;
        case CampaignPrizeType::POWER: return 50004;
        default: return 10007;
    }
}

// The icon image of a prize kind: that of the item it previews; "item_10003" for a number that is no kind.
std::string CampaignPrizeImage(int64_t kind) {
    // The fallback is deliberately two different items: an unknown kind previews entry 10007 but
    // wears the picture "item_10003". A known kind uses one entry for both, so MONEY gives
    // "item_50001".
    const int64_t entry = kindPreviewEntry(kind);
    return entry == 10007 ? "item_10003" : "item_" + std::to_string(entry);
}

void setTitle(ui::Control* c, const std::string& text) {
    if (c) c->setTitle(text);
}
void setShown(ui::Control* c, bool shown) {
    if (c) c->setVisible(shown);
}

}  // namespace

// Hiding firstPrizeBg matters beyond its looks: refreshFirstPrize only ever shows the box, and
// refreshPrizes reads its visibility to decide whether the drops lose 150 of their width. The
// entries in controlDataTable are left alone here.
void CampaignInfoFrame::clearPrizes() {
    for (int i = 1; i <= kDropCells; ++i)
        for (const char* part : {"slot", "frame", "icon"}) {
            setShown(elem(dropName(i, part)), false);
            if (std::string(part) == "icon")
                if (ui::Control* icon = elem(dropName(i, part))) icon->setImage("");
        }
    setShown(elem("firstPrizeBg"), false);
}

void CampaignInfoFrame::drawItemIcon(const std::string& icon, const Value& entry) {
    ui::Control* box = elem(icon);
    if (!box) return;
    const EntryImageName image = GetItemImageNameByEntryId(entry);
    box->setImage(image.image);
    // The caption's name is derived from the icon's: "drop2_icon" loses its last four letters and
    // becomes "drop2_caption". The first prize does not follow that pattern and is named outright.
    setTitle(elem(icon == "firstPrizeIcon" ? "firstPrizeCaption" : icon.substr(0, icon.size() - 4) + "caption"),
             image.caption.isNil() ? "" : image.caption.toString());
}

// The legend picture depends on the template's own quality and equipStar, not on the quality
// passed in. Other items, and legends whose row has no picture, take the frame of the passed
// quality, with White standing in when that quality has no image.
std::string CampaignInfoFrame::qualityFrame(const Value& entry, int quality) const {
    const Value item = ItemSystem::getInstance()->getItemTemplateInfo(entry);
    if (item.get("quality").toInteger() == opEquipQuality::Orange && !item.get("equipStar").isNil()) {
        const std::string legend = GetDataRow("LegendQualityImage", item.get("equipStar")).get("image").text();
        if (!legend.empty()) return legend;
    }
    const std::string frame = EquipQualityImage(quality);
    return frame.empty() ? EquipQualityImage(opEquipQuality::White) : frame;
}

void CampaignInfoFrame::refreshPrizes(const Value& record) {
    float reserved = 0;
    if (showType == "campaign") {
        // The first prize goes before the drops, because whether its box is visible decides how
        // much width the row may use.
        refreshFirstPrize(record);
        if (ui::Control* box = elem("firstPrizeBg"); box && box->isVisible()) reserved = kFirstPrizeW;
        refreshDrops(record.get("prize"), reserved);
        refreshFirstClearer();
    } else if (skyTower()) {
        const Value info = param.get("skyTowerInfo");
        auto* hub = WngMrg::getInstance()->getWindow<SkyTowerFrame>("SkyTowerFrame");
        // Without the tower window there is no saved choice, and the list falls back to
        // prizePlrItem.
        const bool petExp = hub && hub->getSavePrizeType() == opSkyTowerRewardChoose::petExp;
        const Value source = info.get(petExp ? "prizeItem" : "prizePlrItem");
        Value list = Value::table();
        // Element 1 of each prize is its entry, and zero entries are dropped. The entry is pushed
        // as text on purpose: refreshDrops reads a number as a prize kind and a text as an item.
        for (size_t i = 1; i <= source.len(); ++i)
            if (const Value entry = source.get(static_cast<int64_t>(i)).get(1); entry.toInteger() != 0)
                list.push(Value(entry.toString()));
        refreshDrops(list, 0);
        refreshFirstClearer();
    }
}

void CampaignInfoFrame::refreshFirstPrize(const Value& record) {
    CampaignSystem* c = CampaignSystem::getInstance();
    Value prize = c->getChampionFirstPrize(curCampaignId);
    std::string title = "FIRST_PASS_PRIZE";
    // Clearing the stage takes away the first-clear prize, but the star prize below replaces
    // whatever is left while the stage has fewer than 3 stars. A stage cleared with 2 stars
    // therefore still shows its star prize, and one with 3 stars shows no box.
    if (c->isCampaignPass(curCampaignId)) prize = Value();
    const Value star = record.get("starItem").get(1);
    if (star.isTable() && c->getCampaignStarLevel(curCampaignId).first < 3) {
        prize = star;
        title = "CAMPAIGN_SANXINGJIANGLI";
    }
    if (!prize.isTable()) return;
    const Value entry = prize.get(1);
    const int64_t count = prize.get(2).toInteger();
    const int quality = static_cast<int>(prize.get(3).toInteger(opEquipQuality::White));
    setShown(elem("firstPrizeBg"), true);
    setTitle(elem("firstPrizeTitle"), Localize_cns(title));
    drawItemIcon("firstPrizeIcon", entry);
    setShown(elem("firstPrizeCount"), count > 1);
    setTitle(elem("firstPrizeCount"), count > 1 ? "x" + std::to_string(count) : "");
    if (ui::Control* frame = elem("firstPrizeFrame")) frame->setImage(qualityFrame(entry, quality));
    // onClickPrize finds the preview under this control name, as a list of entry and quality.
    controlDataTable["firstPrizeIcon"] = Value::list({entry, quality});
}

void CampaignInfoFrame::refreshDrops(const Value& list, float reserved) {
    // A drop that is no number and no item text takes no cell.
    std::vector<Value> drops;
    for (size_t i = 1; i <= list.len(); ++i) {
        const Value drop = list.get(static_cast<int64_t>(i));
        if (drop.isNumber() || drop.isText()) drops.push_back(drop);
        else Log::Error("CampaignInfoFrame: drop %d of stage %d is no prize: %s", static_cast<int>(i), curCampaignId,
                        drop.toString().c_str());
    }
    const int n = static_cast<int>(drops.size());
    // The gap shrinks as drops are added, and the row is centred in the width left over. With 3
    // drops and 150 reserved the gap is 55 - 24 = 31, the row is 3 * 92 + 2 * 31 = 338 wide and
    // starts at (640 - 150 - 338) / 2 = 76, so the cells stand at x 76, 199 and 322.
    const float gap = 55 - 8.0f * n;
    const float first = (kScreenW - reserved - kSlotW * n - (n > 0 ? gap * (n - 1) : 0)) / 2;
    for (int i = 1; i <= n && i <= kDropCells; ++i) {
        const float x = first + (kSlotW + gap) * (i - 1);
        ui::Control* slot = elem(dropName(i, "slot"));
        ui::Control* frame = elem(dropName(i, "frame"));
        ui::Control* icon = elem(dropName(i, "icon"));
        if (!slot || !frame || !icon) continue;
        // Only x is computed; the row keeps the height at which the slot was laid out.
        const float y = slot->y();
        slot->setPos(x, y);
        frame->setPos(x + kFrameDx, y + kFrameDy);
        icon->setPos(x + kIconDx, y + kIconDy);
        for (ui::Control* c : {slot, frame, icon}) c->setVisible(true);
        const Value drop = drops[i - 1];
        const std::string name = dropName(i, "icon");
        // A number is a prize kind. It is stored bare, not as a list, which is how onClickPrize
        // tells it from an item.
        if (drop.isNumber()) {
            icon->setImage(CampaignPrizeImage(drop.toInteger()));
            setTitle(elem(dropName(i, "caption")), "");
            frame->setImage(EquipQualityImage(opEquipQuality::White));
            controlDataTable[name] = Value(drop.toInteger());
            continue;
        }
        const std::string text = drop.text();
        // The text is "entry_quality" or just "entry": "50003_2" gives entry 50003 and quality 2,
        // while "50003" has no underscore, is taken whole and starts as White.
        const size_t cut = text.find('_');
        const Value entry(static_cast<int64_t>(Value(text.substr(0, cut)).toInteger()));
        int quality = cut == std::string::npos ? opEquipQuality::White
                                               : static_cast<int>(Value(text.substr(cut + 1)).toInteger());
        const EntryImageName image = GetItemImageNameByEntryId(entry);
        // A quality that comes with the item's image outranks the one written in the drop text.
        if (!image.quality.isNil()) quality = static_cast<int>(image.quality.toInteger());
        drawItemIcon(name, entry);
        frame->setImage(qualityFrame(entry, quality));
        controlDataTable[name] = Value::list({entry, quality});
    }
}

// The tower hides the video button until somebody has entered the floor first, while the campaign
// keeps it visible and merely disables it. In both modes the text names the first player if there
// is one, and otherwise what the first one stands to win.
void CampaignInfoFrame::refreshFirstClearer() {
    ui::Control* text = elem("firstPassText");
    ui::Control* video = elem("videoBtn");
    if (!text || !video) return;
    if (skyTower()) {
        SkyTowerActivity* activity = GetActivityAs<SkyTowerActivity>(ActivityDefine::SkyTower);
        // A missing activity is treated like a floor without a first player, and further down like
        // one without prizes.
        const Value player = activity ? activity->GetFirstFloorEnterPlayer() : Value();
        if (!player.isNil()) {
            text->setTitle(format(Localize_cns("FAST_PASS_PALYER"), player.get(2).toString()));
            video->setVisible(true);
            return;
        }
        video->setVisible(false);
        const Value prizes = activity ? activity->GetSetverFirstFloorEnterPrize() : Value();
        if (!prizes.isTable()) {
            text->setTitle(Localize_cns("NO_FIRST_PRIZE"));
            return;
        }
        std::string line = Localize_cns("FIRST_PASS_SERVER_GET");
        const size_t count = prizes.len();
        for (size_t i = 1; i <= count && i <= 3; ++i) {
            const Value prize = prizes.get(static_cast<int64_t>(i));
            const std::string type = prize.get("type").toString();
            const std::string name = type == "diamond" ? Localize_cns("JING_SHI")
                                     : type == "gold"  ? Localize_cns("JINBI")
                                                       : ItemSystem::getInstance()->getItemTemplateInfo(prize.get("entry")).get("name").toString();
            // Each prize adds its name, "x" and its number, and at most three are listed. Diamond
            // and gold have fixed localized names; other types are looked up by entry in the item
            // templates.
            line += name + "x" + prize.get("num").toString() + (i < count ? "," : "");
        }
        text->setTitle(line);
        return;
    }
    CampaignSystem* c = CampaignSystem::getInstance();
    video->setVisible(true);
    const Value first = c->getFirstPass(curCampaignId);
    // The record holds the player's name, the video id and the role id in that order.
    if (first.isTable()) {
        video->setEnabled(true);
        text->setTitle(format(Localize_cns("FAST_PASS_PALYER"), first.get(1).toString()));
        videoId = first.get(2);
        roleId = first.get(3);
        return;
    }
    video->setEnabled(false);
    const Value prize = c->getCampaignServerFirstPrize(curCampaignId);
    text->setTitle(prize.isNil() ? format(Localize_cns("FAST_PASS_PALYER"), Localize_cns("NONE"))
                                 : format(Localize_cns("FAST_PASS_PALYER_PRIZE"), prize.toString()));
}

void CampaignInfoFrame::onFirstPassUpdate(const Value& args) {
    // News about another stage must not overwrite the text and video of the one on the sheet.
    if (args.get("campaignId").toInteger() != curCampaignId) return;
    if (ui::Control* video = elem("videoBtn")) video->setEnabled(true);
    setTitle(elem("firstPassText"), format(Localize_cns("FAST_PASS_PALYER"), args.get("name").toString()));
    videoId = args.get("videoId");
    roleId = args.get("roleId");
}

void CampaignInfoFrame::onClickPrize(const Value& args) {
    auto found = controlDataTable.find(args.get("name").toString());
    if (found == controlDataTable.end()) return;
    const Value key = found->second;
    Value entry = key.get(1);
    Value quality = key.get(2);
    // A bare kind has no entry or quality of its own, so both are set here: MONEY previews entry
    // 50001 in White.
    if (key.isNumber()) entry = Value(kindPreviewEntry(key.toInteger())), quality = Value(opEquipQuality::White);
    ItemPtr preview = Item::New(Value::record({{"entry", entry}, {"equip_quality", quality}}));
    if (!preview) return;
    // Whether the entry is equipment is known only once the item exists, so equipment is built a
    // second time with equip_preview set.
    if (preview->isEquip())
        preview = Item::New(Value::record({{"entry", entry}, {"equip_quality", quality}, {"equip_preview", 1}}));
    ItemSystem::getInstance()->showItemHint(Value::record({{"logicItem", Value(static_cast<Object*>(preview.get()))},
                                                           {"petInfo", Value()},
                                                           {"source", "shop"},
                                                           {"spaceX", args.get("x")},
                                                           {"spaceY", args.get("y")}}));
}

void CampaignInfoFrame::onClickVideo(const Value&) {
    // Until a first clearer's record has been received there is no video to ask for.
    if (videoId.isNil()) return;
    GetFightVideo(videoId, roleId);
}

}  // namespace rpg
