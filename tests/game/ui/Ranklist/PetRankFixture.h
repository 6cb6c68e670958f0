/*
 * Builds the server's side of the pet boards for the tests: ranking answers for two boards with
 * different row layouts, and the pet details that follow a tap on a row. Tests describe rows once
 * as PetRow, and the strongest flag then picks the layout, the event, the tab and the page, so it
 * must be the same in openBoard, giveBoard and cell. A board has to be open before its answer is
 * given, because a hidden page does not hear it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "game/logic/Defines.h"
#include "game/logic/messages/PetRankMessages.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Ranklist/PetRankPages.h"
#include "game/ui/Ranklist/RanklistFixture.h"
#include "game/ui/Ranklist/UnderlingInfoFrame.h"

namespace rpg::test {

// The pet boards over the leaderboard hub: rows as each board's answer lays them out, and pet
// answers as the server sends them.
class PetRankTest : public RanklistTest {
protected:
    // level is the owner's and petLevel the pet's; look is the owner's picture and entry the pet's
    // kind.
    struct PetRow {
        int64_t owner;
        std::string name;
        int64_t look;
        int64_t level;
        int64_t entry;
        std::string petName;
        int64_t petLevel;
        double value;
    };
    static Value row(const PetRow& r, bool strongest) {
        // The two layouts differ in positions 5 to 7: the strongest board has entry, pet name,
        // owner level, and the equipment board has owner level, entry, pet name. The value comes
        // first and the pet's level eighth in both.
        return strongest ? Value::list({r.value, r.owner, r.name, r.look, r.entry, r.petName, r.level, r.petLevel})
                         : Value::list({r.value, r.owner, r.name, r.look, r.level, r.entry, r.petName, r.petLevel});
    }
    static Value board(const std::vector<PetRow>& rows, bool strongest) {
        Value list = Value::table();
        for (const PetRow& r : rows) list.push(row(r, strongest));
        return list;
    }
    // Row 2, for example, is owner 20002 at level 32 with pet "Pet2" of entry 18006 at level 12
    // and value 1000002. Odd rows use entry 301, which equals the look, so they cannot show the
    // two being mixed up.
    static std::vector<PetRow> sampleRows(int n) {
        std::vector<PetRow> rows;
        for (int k = 1; k <= n; ++k)
            rows.push_back({20000 + k, "Owner" + std::to_string(k), 301, 30 + k, k % 2 ? 301 : 18006,
                            "Pet" + std::to_string(k), 10 + k, 1000000.0 + k});
        return rows;
    }
    void giveBoard(const std::vector<PetRow>& rows, bool strongest) {
        deliverServerEvent(strongest ? "RANKLIST_UNDERLING_STRONGEST" : "RANKLIST_UNDERLING_EQUIP_POWER",
                           Value::record({{"ranklist", board(rows, strongest)}}));
    }
    static const char* wnd(bool strongest) { return strongest ? "StrongestUnderling_wnd" : "UnderlingEquip_wnd"; }
    std::string cell(bool strongest, int n, const char* part) {
        return pagePath(wnd(strongest), "rank_list/window" + std::to_string(n) + "/" + part + std::to_string(n));
    }
    PetRankPage* openBoard(bool strongest) {
        openHub();
        pressTab(strongest ? 4 : 5);
        return hub()->pageAs<PetRankPage>(strongest ? "StrongestUnderlingRankWnd" : "UnderlingEquipRankWnd");
    }
    UnderlingInfoFrame* card() { return window<UnderlingInfoFrame>("UnderlingInfoFrame"); }

    // A pet answer: one pet of that entry and name, with the normal skills given and a weapon.
    void givePet(int32_t entry, const std::string& name, std::vector<int32_t> skills = {2001, 2002}) {
        deliverAnswer<G2C_ROLE_PET_LIST_INFO>(opCodes::G2C_ROLE_PET_LIST_INFO, [&](G2C_ROLE_PET_LIST_INFO& m) {
            PetRecordField pet;
            pet.id = 501, pet.entry = entry;
            pet.texts = {{"name", name}};
            pet.numbers = {{"level", 33}, {"combateForce", 1234567}, {"max_hp", 2400}, {"attack", 310},
                           {"defence", 150}, {"activeLevel", 3}};
            // Builds the skill table as text. The default skills give ={[2001]=1, [2002]=1} under
            // the NORMAL key, with the comma put before each skill but the first.
            std::string table = "{[" + std::to_string(petSkillType::NORMAL) + "]={";
            for (size_t i = 0; i < skills.size(); ++i) table += (i ? ", [" : "[") + std::to_string(skills[i]) + "]=1";
            pet.tables = {{"skill_table", table + "}}"}};
            m.pets = {pet};
            // The owner must equal the pet's id, 501, since a piece on an unknown pet makes the
            // whole answer be dropped.
            DetailWornField w{501, "weapon_item", {}};
            w.item.id = 9001, w.item.entry = 5001, w.item.count = 1;
            m.pieces = {w};
        });
    }
    // The name the shown card draws (its displayer's plain text).
    std::string cardName() {
        auto* name = dynamic_cast<ui::RichDisplayer*>(control("UnderlingInfoFrame/infoWnd/petName"));
        // The fallback text keeps a missing control from looking like a card with an empty name.
        return name ? name->plainText() : "<no name>";
    }
};

}  // namespace rpg::test
