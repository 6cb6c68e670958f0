/*
 * Shows the prayer rewards and count that the welfare activity holds, and sends the prayer
 * request. Slots 1 to 3 form the strip and slot 4 is the bonus; names, positions and slotTips all
 * follow this numbering. onShow requests the data, and each UPDATE_WELFARE runs onRefresh, which
 * rebuilds the slots and their tips from the current record. A click on a slot is traced back
 * through the control's name to its entry in slotTips.
 */
#include "game/ui/Activity/Welfare/PrayWindow.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/DataTables.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/Requests.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Activity/Welfare/WelfarePrizeSlots.h"
#include "game/ui/Common/PayRewards.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
constexpr float kPraySlotSize = 90, kPrayStripY = 400, kPrayBonusY = 250;

std::string praySlotName(int i) { return "pray_slot" + std::to_string(i); }
// Puts the count 26 above the slot's lower edge: 250 + 90 - 26 = 314 for the bonus slot, and 400 +
// 90 - 26 = 464 for the strip.
float praySlotCountY(int i) { return (i == 4 ? kPrayBonusY : kPrayStripY) + kPraySlotSize - 26; }
}  // namespace

WindowDesc PrayWindow::describe() {
    return {.path = "Activity/Welfare/PrayWindow", .group = NO_ENTRY};
}

void PrayWindow::attach(WelfareGetFrame*, ui::Control* hubFrame, ui::Control*) {
    frame = hubFrame;
    pray_wnd = welfare_ui::MakePanel(*this, frame, "pray_wnd");
    std::vector<ElemInfo> c{
        {.index_type = T::Label, .name = "pray_pic", .x = 20, .y = 0, .w = 600, .h = 360, .image = "nvWangDaoGao"},
        {.index_type = T::RichDisplayer, .name = "pray_desc", .x = 30, .y = 10, .w = 330, .h = 200},
        {.index_type = T::Label, .name = "pray_caption", .x = 20, .y = kPrayStripY - 36, .w = 300, .h = 30, .titleKey = "PRAY4",
         .font = "ht_22_lc", .color = "oldlace"},
    };
    pay_rewards::AddSlot(c, "", praySlotName(4), 470, kPrayBonusY, kPraySlotSize, &PrayWindow::onOpenTips, true);
    // The strip slots stand 190 apart, at x 60, 250 and 440.
    for (int i = 1; i <= 3; ++i)
        pay_rewards::AddSlot(c, "", praySlotName(i), 60 + static_cast<float>(i - 1) * 190, kPrayStripY, kPraySlotSize,
                             &PrayWindow::onOpenTips, true);
    c.push_back({.index_type = T::Label, .name = "pray_count_caption", .x = 20, .y = 540, .w = 200, .h = 40,
                 .titleKey = "PRAY7", .font = "ht_22_lc", .color = "oldlace"});
    c.push_back({.index_type = T::RichDisplayer, .name = "pray_count", .x = 220, .y = 540, .w = 200, .h = 40});
    c.push_back({.index_type = T::Button, .name = "pray_btn", .x = 440, .y = 525, .w = 170, .h = 70, .titleKey = "PRAY3",
                 .font = "ht_24_cc_stroke_saddlebrown", .color = "white", .scale_image = "anNiu7",
                 .event_name = ui::UiEvent::MouseUp, .fun_index = &PrayWindow::onSendMessage});
    ui_util::CreateElem(c, frame, mElemList, this, pray_wnd);
    welfare_ui::WriteRich(elem("pray_desc"), Localize_cns("PRAY1"), "navajowhite", "ht_20_lc",
                          ui::TEXT_LEFT | ui::TEXT_TOP);
    // Stays off until a refresh reports that a prayer can be made.
    elem("pray_btn")->setEnabled(false);
    // Gives the vector its full size at once, so a click before the first refresh finds an empty
    // entry and not an index out of range.
    slotTips.assign(kSlots, Value());
}

void PrayWindow::onShow() {
    if (pray_wnd) pray_wnd->setVisible(true);
    sendBareRequest(opCodes::C2G_ATTENDANCE_INFO, true);
    // Removing the handler first keeps a second onShow without an onHide between from leaving it
    // registered twice. This takes the place of a registered flag.
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &PrayWindow::onRefresh, this);
    RegisterEvent(EventDefine::UPDATE_WELFARE, &PrayWindow::onRefresh, this);
}

void PrayWindow::onHide() {
    if (pray_wnd) pray_wnd->setVisible(false);
    UnRegisterEvent(EventDefine::UPDATE_WELFARE, &PrayWindow::onRefresh, this);
}

void PrayWindow::onRefresh(const Value&) {
    WelfareActivity* welfare = welfare_ui::activity();
    // Without a welfare activity the record is an empty value, which leads to the disabled button
    // and the branch with empty frames.
    warhorn_list = welfare ? welfare->GetPary() : Value();
    elem("pray_btn")->setEnabled(warhorn_list.get("status").toInteger() == 1);
    welfare_ui::WriteRich(elem("pray_count"), format(Localize_cns("PRAY5"), warhorn_list.get("count").toInteger()),
                          "oldlace", "ht_20_cc_stroke_ublack", ui::TEXT_CENTER);
    // Contents and tips of the previous record go first, since the new one may fill fewer slots.
    for (int i = 1; i <= kSlots; ++i) welfare_ui::ResetPrizeSlot(*this, praySlotName(i), praySlotCountY(i));
    slotTips.assign(kSlots, Value());
    const welfare_ui::PrizeOrder order{.petsBeforeItems = false, .xCounts = true, .materialNames = true};
    const Value prize1 = warhorn_list.get("prize1");
    if (!prize1.isTable()) {
        // Three empty frames; the bonus slot stays empty too.
        for (int i = 1; i <= kSlots; ++i) {
            pay_rewards::ShowSlot(*this, praySlotName(i), false);
            elem(praySlotName(i) + "_frame")->setVisible(i <= 3);
        }
    } else {
        std::vector<Value> tips;
        welfare_ui::PrizeOrder strip = order;
        // The count height differs between strip and bonus, so each fill gets its own copy of the
        // shared order. Slot 1 stands for all three strip slots, which have the same height.
        strip.countY = praySlotCountY(1);
        welfare_ui::FillPrizeRecord(*this, {praySlotName(1), praySlotName(2), praySlotName(3)}, prize1, strip, tips, "PrayWindow");
        // The strip's tips must be copied out before the next fill, because the same vector is
        // handed over again for the bonus slot.
        for (size_t i = 0; i < tips.size(); ++i) slotTips[i] = tips[i];
        welfare_ui::PrizeOrder bonus = order;
        bonus.countY = praySlotCountY(4);
        welfare_ui::FillPrizeRecord(*this, {praySlotName(4)}, warhorn_list.get("prize2"), bonus, tips, "PrayWindow");
        // Index 3 belongs to slot 4, as slots count from 1 and the vector from 0.
        slotTips[3] = tips[0];
        elem(praySlotName(4) + "_frame")->setVisible(true);
    }
    welfare_ui::UpdateHubTips();
}

// Changes nothing on the page; the button and the count move only with the next onRefresh.
void PrayWindow::onSendMessage(const Value&) { sendBareRequest(opCodes::C2G_ATTENDANCE_DAY); }

void PrayWindow::onOpenTips(const Value& args) {
    const std::string name = args.get("name").toString();
    // Cuts the part after the last underscore and reads the slot number before it: a name such as
    // "pray_slot2_frame" becomes "pray_slot2", which gives 2 and the tip at index 1. A name with
    // no number there, or one outside 1 to 4, is ignored.
    const std::optional<int> i = ui_util::NameEndNumber(name.substr(0, name.rfind('_')));
    if (!i || *i < 1 || *i > kSlots) return;
    welfare_ui::ShowPrizeTips(slotTips[static_cast<size_t>(*i) - 1]);
}

}  // namespace rpg
