/*
 * Supplies the shared base for the hero window tests. The helpers find controls by path, and the
 * two text readers return a marker such as "<no control ...>" when the path is wrong, so a
 * mismatch prints the path instead of crashing. Other helpers feed in what the windows read: card
 * replies as server events, soul cards through the item store, and save records through the hero
 * record.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Widgets.h"
#include "game/logic/Defines.h"
#include "game/logic/EventDefine.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/HeroProfileMessages.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/MainMenu/ChangeCharacterFrame.h"
#include "game/ui/MainMenu/MenuWindowTest.h"

namespace rpg::test {

// The hero card and the windows it opens, over the sample hero (id 10001, level 30, look 18000).
class HeroProfileTest : public MenuWindowTest {
protected:
    ChangeCharacterFrame* card() { return window<ChangeCharacterFrame>("ChangeCharacterFrame"); }
    void openCard() {
        card()->showWnd();
        settle();
    }
    std::string title(const std::string& path) {
        ui::Control* c = control(path);
        return c ? c->title() : "<no control " + path + ">";
    }
    std::string rich(const std::string& path) {
        auto* box = dynamic_cast<ui::RichDisplayer*>(control(path));
        return box ? box->plainText() : "<no rich text " + path + ">";
    }
    // Null when the field is missing or is not an edit box, so a test must check it before use.
    ui::Edit* edit(const std::string& field) { return dynamic_cast<ui::Edit*>(control("ChangeCharacterFrame/" + field)); }
    bool visible(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isVisible();
    }
    void cardReply(const Value& info) { deliverServerEvent("PLAYER_CARD_GET", Value::record({{"cardInfo", info}})); }
    // Soul cards of the hero by grade (1 gray ... 5 gold), each an item of its own with id 700 + grade.
    static void heroCards(std::vector<std::pair<int, int64_t>> stacks) {
        // The stack {1, 5} becomes id 701, entry 30006, count 5.
        std::vector<Value> items;
        for (auto [grade, count] : stacks)
            items.push_back(Value::record({{"id", 700 + grade}, {"entry", 30005 + grade}, {"count", count}}));
        ItemSystem::getInstance()->setStoreItems(itemRefStore::YingHun, items);
    }
    void saveRecord(int key, const Value& value) {
        // The value sits in a one-element list under its key, and an empty Value is wrapped the
        // same way.
        Value records = Value::table();
        records.set(key, Value::list({value}));
        updateHero(Value::record({{"saveRecord", records}}));
    }
};

}  // namespace rpg::test
