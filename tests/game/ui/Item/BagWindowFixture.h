#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/ui/Item/ItemBeiBaoFrame.h"
#include "game/ui/Item/ItemHintFixture.h"

namespace rpg::test {

// The bag window over stores filled by store answers; the grow-out and the run-in run over explicit
// frames of 20 ms.
class BagWindowFixture : public ItemHintFixture {
protected:
    // One store answer: the store holds exactly these (id, entry) items.
    void fillStore(int store, std::initializer_list<std::pair<int, int>> items) {
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = store;
            for (const auto& [id, entry] : items) {
                ItemRecordField r;
                r.id = id;
                r.entry = entry;
                r.count = 1;
                m.items.push_back(r);
            }
        });
    }
    void emptyStores() {
        for (int store : {itemRefStore::DaoJu, itemRefStore::Equip, itemRefStore::YingHun, itemRefStore::PetEquip,
                          itemRefStore::Material, itemRefStore::JinPin})
            fillStore(store, {});
    }

    ItemBeiBaoFrame* bag() { return window<ItemBeiBaoFrame>("ItemBeiBaoFrame"); }
    ui::Control* part(const std::string& name) { return bag()->mElemList[name]; }
    bool partShown(const std::string& name) {
        ui::Control* c = part(name);
        return c && c->isShown();
    }
    bool checked(const std::string& name) {
        auto* box = dynamic_cast<ui::CheckBox*>(part(name));
        return box && box->isChecked();
    }

    // Opens the bag the way the menus do and lets it grow out.
    void openBag(int index = 1) {
        bag()->loadWnd();
        bag()->SHOW_Action(index);
        frames(12, 20);
    }
    void closeBag() {
        ASSERT_TRUE(tap("ItemBeiBaoFrame/return").ok);
        frames(12, 20);
        ASSERT_FALSE(bag()->isVisible());
    }
    void tapTab(const std::string& name) {
        auto r = tap("ItemBeiBaoFrame/" + name);
        ASSERT_TRUE(r.ok) << name << ": " << r.reason;
    }
    // The mascot's run-in, over its 1000 ms.
    void runIn() { frames(50, 20); }
};

}  // namespace rpg::test
