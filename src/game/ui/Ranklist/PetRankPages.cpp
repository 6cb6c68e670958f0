/*
 * Fills the shared row list with pets and their owners for two boards that differ only by a
 * PetBoard record. A show registers the handlers, then asks for the board; the answer lands in
 * onUpdateWnd, which stores the list, notes per row what a tap will need, and has the base class
 * redraw. The base calls addCustomCell when it makes a row and setList when it fills one. Taps
 * come back as onClickPlayerHead or onClickRow with a row number counted from 1, the key shared by
 * the list and the three maps.
 */
#include "game/ui/Ranklist/PetRankPages.h"

#include "core/Format.h"
#include "engine/ui/Control.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/GameNet.h"
#include "game/logic/OpCodes.h"
#include "game/logic/TipServices.h"
#include "game/logic/kit/NumberText.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/messages/RankMessages.h"
#include "game/logic/systems/HudActivities.h"
#include "game/ui/Common/WngMrg.h"
#include "game/ui/Ranklist/UnderlingInfoFrame.h"
#include "launch/framework/Event.h"

namespace rpg {

namespace {
using T = ui::ControlType;
using Column = RankRowsPage::Column;

// The columns abut: the pet name runs from 365 to 515, where the value starts. Header and rows
// share these numbers, so a change moves both.
constexpr float kPetNameX = 365, kPetNameW = 150, kPetValueX = 515, kPetValueW = 105, kPetOwnerW = 140;

// The eight numbers follow PetBoard's field order, not the row's. Here the owner's level is read
// at 7, the pet's entry at 5 and its name at 6; the board below has them at 5, 6 and 7.
const PetBoard kStrongestPets{"StrongestUnderling_wnd", configRankType::RANK_PET_MAX_FROCE,
                          EventDefine::RANKLIST_UNDERLING_STRONGEST, "BTN_LABEL_UNDERLING_RANK_4", true,
                          1, 2, 3, 4, 7, 5, 6, 8};
const PetBoard kPetEquipPower{"UnderlingEquip_wnd", configRankType::RANK_EQUIP_FORCE,
                           EventDefine::RANKLIST_UNDERLING_EQUIP_POWER, "BTN_LABEL_UNDERLING_EQUIP_POWER_RANK", false,
                           1, 2, 3, 4, 5, 6, 7, 8};

std::vector<Column> petHeader(const PetBoard& b) {
    return {{"BTN_LABEL_UNDERLING_RANK_1", 10, 100},
            {"BTN_LABEL_UNDERLING_RANK_2", 110, 250},
            {"BTN_LABEL_UNDERLING_RANK_3", kPetNameX, kPetNameW},
            {b.valueKey, kPetValueX, kPetValueW}};
}

// Looks up with find, as indexing the map would add an empty entry for a name the row doesn't
// have.
ui::Control* petPart(RankRowsPage::Cell& c, const char* part, int n) {
    auto it = c.extra.find(rank_page::named(part, n));
    return it == c.extra.end() ? nullptr : it->second;
}
}  // namespace

StrongestUnderlingRankWnd::StrongestUnderlingRankWnd(ui::Control* frame) : PetRankPage(frame, kStrongestPets) {}
UnderlingEquipRankWnd::UnderlingEquipRankWnd(ui::Control* frame) : PetRankPage(frame, kPetEquipPower) {}

PetRankPage::PetRankPage(ui::Control* rootFrame, const PetBoard& board)
    : RankRowsPage(rootFrame, board.wnd, kTopUnderStrip, petHeader(board), false, Tapped::Both), board_(board) {}

// Covers a page destroyed while still shown, whose handlers would otherwise keep pointing at it.
PetRankPage::~PetRankPage() { listen(false); }

// Each registration needs its twin with the same event, method and object, or a hidden page would
// go on reacting.
void PetRankPage::listen(bool on) {
    if (on) {
        RegisterEvent(board_.event, &PetRankPage::onUpdateWnd, this);
        RegisterEvent(EventDefine::OTHER_PET_INFO, &PetRankPage::onOpenUnderlingFrame, this);
    } else {
        UnRegisterEvent(board_.event, &PetRankPage::onUpdateWnd, this);
        UnRegisterEvent(EventDefine::OTHER_PET_INFO, &PetRankPage::onOpenUnderlingFrame, this);
    }
}

void PetRankPage::showWnd() {
    // Handlers go in before the request, so the answer can't come while nobody listens.
    listen(true);
    sendRankRequire();
    RankTabPage::showWnd();
}

void PetRankPage::hideWnd() {
    listen(false);
    RankTabPage::hideWnd();
}

void PetRankPage::sendRankRequire() {
    sendRoleRank(board_.rankType, 1);
}

void PetRankPage::sendUnderlingInfoRequire(int index) {
    auto id = rankRoleIdList.find(index);
    auto entry = entryIdList.find(index);
    // A row that no answer has filled has no ids, and nothing is sent.
    if (id == rankRoleIdList.end() || entry == entryIdList.end()) return;
    sendRolePetListInfo(id->second, {entry->second});
}

Value PetRankPage::at(const Value& row, int position) const { return row.get(static_cast<int64_t>(position)); }

void PetRankPage::onUpdateWnd(const Value& args) {
    const Value list = args.get("ranklist");
    // An answer without a table becomes an empty list, which shows no rows.
    list_ = list.isTable() ? list : Value::table();
    // What a tap reads is written for every row of the answer; rows past a shorter answer keep theirs
    // but are hidden and take no taps.
    for (size_t k = 1; k <= list_.len(); ++k) {
        const Value row = list_.get(static_cast<int64_t>(k));
        const int n = static_cast<int>(k);
        controlDataTable[n] = rank_page::shownText(at(row, board_.name));
        rankRoleIdList[n] = at(row, board_.id).toInteger();
        entryIdList[n] = at(row, board_.entry).toInteger();
    }
    // Last, because the redraw reads list_ through setList.
    refreshRows(static_cast<int>(list_.len()));
}

void PetRankPage::addCustomCell(int n, std::vector<ElemInfo>& controls) {
    const std::string row = rowName(n);
    // The owner's labels start at 220 and are 200 wide, which would reach 420 and run into the pet
    // column at 365; at 140 they end at 360.
    for (ElemInfo& c : controls)
        if (c.name == rank_page::named("name", n) || c.name == rank_page::named("level", n)) c.w = kPetOwnerW;
    auto label = [&](const char* part, float x, float y, float w, const char* font, const char* color) {
        return ElemInfo{.index_type = T::Label, .name = rank_page::named(part, n), .parent = row, .x = x, .y = y,
                        .w = w, .h = 34, .title = "", .font = font, .color = color};
    };
    controls.push_back(label("petname", kPetNameX, 24, kPetNameW, "ht_22_cc", "ublack"));
    controls.push_back(label("petlevel", kPetNameX, 66, kPetNameW, "ht_20_cc", "saddlebrown"));
    controls.push_back(label("value", kPetValueX, 44, kPetValueW, "ht_24_cc", "ublack"));
}

void PetRankPage::setList(int n, Cell& c) {
    const Value row = list_.get(static_cast<int64_t>(n));
    rank_page::setHead(c.headFrame, c.head, at(row, board_.look).toInteger());
    if (c.name) c.name->setTitle(rank_page::shownText(at(row, board_.name)));
    if (c.level) c.level->setTitle("Lv." + rank_page::shownText(at(row, board_.level)));
    if (ui::Control* pet = petPart(c, "petname", n))
        pet->setTitle(format(Localize_cns("PANEL_TYPENAME"), rank_page::shownText(at(row, board_.petName))));
    if (ui::Control* petLevel = petPart(c, "petlevel", n))
        petLevel->setTitle("Lv." + rank_page::shownText(at(row, board_.petLevel)));
    const Value value = at(row, board_.value);
    if (ui::Control* shown = petPart(c, "value", n))
        shown->setTitle(board_.shortValue ? MakeLongNumberShort(value) : rank_page::shownText(value));
}

void PetRankPage::onClickPlayerHead(int n) {
    auto it = controlDataTable.find(n);
    // An owner without a name can't be looked up, since the card is asked for by name.
    if (it == controlDataTable.end() || it->second.empty()) return;
    UI_OpenPlayerInfoFrameByInfo(Value(it->second), 3);
}

void PetRankPage::onClickRow(int n) { sendUnderlingInfoRequire(n); }

void PetRankPage::onOpenUnderlingFrame(const Value& args) {
    const Value pets = args.get("otherPetInfo");
    if (!pets.isTable() || pets.tablePtr()->empty()) return;
    auto* card = WngMrg::getInstance()->getWindow<UnderlingInfoFrame>("UnderlingInfoFrame");
    if (!card) return;
    card->setList(pets);
    card->showWnd();
}

}  // namespace rpg
