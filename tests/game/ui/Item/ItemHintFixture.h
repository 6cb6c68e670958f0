#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/ItemHintFrame/ItemHintFrame.h"
#include "support/WindowTest.h"

namespace rpg::test {

// The item tips opened the way every opener does: items come from store answers, the opening goes
// through ItemSystem:showItemHint, and the slide is run over explicit frames.
// The fields of an item as a store answer carries them.
struct ItemFields {
    std::vector<std::pair<std::string, double>> numbers{};
    std::vector<std::pair<std::string, std::string>> tables{};
    int store = itemRefStore::Equip;
    int count = 1;
};

class ItemHintFixture : public WindowTest {
protected:
    using Fields = ItemFields;

    // An item of the hero's stores, delivered as the server sends it.
    Item* owned(int id, int entry, const Fields& f = Fields()) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = f.store;
            m.item.id = id;
            m.item.entry = entry;
            m.item.count = f.count;
            for (const auto& [name, value] : f.numbers) m.item.numbers.push_back({name, value});
            for (const auto& [name, text] : f.tables) m.item.tables.push_back({name, text});
        });
        return ItemSystem::getInstance()->getItemById(id);
    }

    ItemHintFrame* hint() { return window<ItemHintFrame>("ItemHintFrame"); }

    // Opens the tips with an opening record and lets the slide end.
    void open(Value record, int slideFrames = 12) {
        ItemSystem::getInstance()->showItemHint(record);
        frames(slideFrames, 20);
    }
    void open(Item* item, Value extra = Value::table()) {
        extra.set("logicItem", Value(static_cast<Object*>(item)));
        open(extra);
    }

    bool shown() { return wm().isVisible("ItemHintFrame"); }
    ui::Control* elem(const std::string& name) { return hint()->mElemList[name]; }

    // The titles of the shown pool labels, in pool order.
    std::vector<std::string> labelTitles() {
        std::vector<std::string> out;
        for (int i = 1; i <= ItemHintFrame::kPoolSize; ++i) {
            ui::Control* l = elem("label" + std::to_string(i));
            if (l && l->isVisible() && !l->title().empty()) out.push_back(l->title());
        }
        return out;
    }
    // The shown label with that title, or null.
    ui::Control* labelTitled(const std::string& title) {
        for (int i = 1; i <= ItemHintFrame::kPoolSize; ++i) {
            ui::Control* l = elem("label" + std::to_string(i));
            if (l && l->isVisible() && l->title() == title) return l;
        }
        return nullptr;
    }
    bool hasLabel(const std::string& title) { return labelTitled(title) != nullptr; }
    bool hasLabelImage(const std::string& image) {
        for (int i = 1; i <= ItemHintFrame::kPoolSize; ++i) {
            ui::Control* l = elem("label" + std::to_string(i));
            if (l && l->isVisible() && l->image() == image) return true;
        }
        return false;
    }
    // The plain text of the shown rich texts, joined.
    std::string richText() {
        std::string out;
        for (int i = 1; i <= ItemHintFrame::kPoolSize; ++i) {
            auto* t = dynamic_cast<ui::RichDisplayer*>(elem("txt" + std::to_string(i)));
            if (t && t->isVisible()) out += t->plainText() + "\n";
        }
        return out;
    }
    int visiblePoolLabels() {
        int n = 0;
        for (int i = 1; i <= ItemHintFrame::kPoolSize; ++i) {
            ui::Control* l = elem("label" + std::to_string(i));
            n += l && l->isVisible();
        }
        return n;
    }

    // How many controls stand under a control, itself included.
    static int controlCount(const ui::Control* c) {
        int n = 1;
        for (const ui::Control* child : c->children()) n += controlCount(child);
        return n;
    }
};

}  // namespace rpg::test
