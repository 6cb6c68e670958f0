#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/systems/EquipUpgrade.h"
#include "game/logic/systems/PetSystem.h"
#include "game/ui/Common/ConfirmFrame.h"
#include "game/ui/Common/MsgSystem.h"
#include "game/ui/Item/FunTipsFrame.h"
#include "game/ui/Item/ItemHintFixture.h"

namespace rpg::test {

// The upgrade windows of one legend piece, driven as a player does: pieces and materials come as
// store answers, windows open as their callers open them, slides run over explicit frames, and the
// guide, the tips and the confirm dialog are read where the player sees them.
class EquipUpgradeFixture : public ItemHintFixture {
protected:
    // The legend pieces of the sample tables: a grade-3 weapon, grade-3 shoes and a grade-2 gown.
    static constexpr int kBlade = 5002, kBoots = 5103, kGown = 5201;
    static constexpr int kDust = 7301, kOre = 7002, kSilver = 7004;

    Item* legend(int id, int entry, Fields f = Fields()) {
        f.numbers.push_back({"equip_quality", 103});
        return owned(id, entry, f);
    }
    Item* material(int id, int entry, int count) {
        return owned(id, entry, {.store = entry >= 40000 ? itemRefStore::DaoJu : itemRefStore::Material, .count = count});
    }
    void hero(double level, double cash, double diamonds = 10000, double powder = 1000) {
        setUpHero(Value::record({{"level", level}, {"store_cash", cash}, {"gold", diamonds}, {"legend_powder", powder}}));
    }
    void pet(int entry, int level) {
        PetSystem::getInstance()->setPetList(Value::record({{"901", Value::record({{"entry", entry}, {"level", level}})}}));
    }
    void slide() { frames(12, 20); }
    // A powder box gained, as the server announces one.
    void gainBox(int id, int count) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = itemRefStore::DaoJu;
            m.gain = 1;
            m.item.id = id;
            m.item.entry = static_cast<int32_t>(equip_items::PowderBox);
            m.item.count = count;
        });
    }

    FunTipsFrame* guide() { return window<FunTipsFrame>("FunTipsFrame"); }
    bool guideShown() { return wm().isVisible("FunTipsFrame"); }
    // The guide's request as {kind, entry, quality}.
    Value guideRequest() {
        FunTipsFrame* g = guide();
        return Value::list({g->getEvent(), g->getEventId(), g->getQuality()});
    }
    std::vector<std::string> guideCallers() { return guide()->getLevelCallers(); }
    void closeGuide() {
        frames(5, 50);  // the guide slides in first
        ASSERT_TRUE(tap("FunTipsFrame/return").ok);
        frames(15, 20);
    }

    // How many floating tips read the text of a key.
    static int tips(const std::string& key) {
        const std::vector<std::string> all = tagTexts();
        return static_cast<int>(std::count(all.begin(), all.end(), Localize_cns(key)));
    }
    // The plain text of a rich-text control or the title of any other, at a path.
    std::string text(const std::string& path) {
        ui::Control* c = control(path);
        if (auto* rich = dynamic_cast<ui::RichDisplayer*>(c)) {
            std::string plain = rich->plainText();
            std::erase(plain, '\n');
            return plain;
        }
        return c ? c->title() : "<no " + path + ">";
    }
    bool visible(const std::string& path) {
        ui::Control* c = control(path);
        return c && c->isShown();
    }
    ConfirmFrame* dialog() { return MsgSystem::getInstance()->confirmDialog; }
    bool dialogShown() { return dialog() && dialog()->isVisible(); }
    std::string dialogText() {
        auto* t = dialogShown() ? dynamic_cast<ui::RichDisplayer*>(dialog()->mElemList["text"]) : nullptr;
        std::string plain = t ? t->plainText() : "";
        std::erase(plain, '\n');
        return plain;
    }
    void answer(bool yes) {
        ASSERT_TRUE(tap(yes ? "ConfirmFrame/ok" : "ConfirmFrame/cancel").ok);
        frames(5, 20);
    }
};

}  // namespace rpg::test
