#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Widgets.h"
#include "game/logic/OpCodes.h"
#include "game/logic/messages/ItemMessages.h"
#include "game/logic/systems/Item.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/ui/Item/ItemBeiBaoFrame/BagPage.h"
#include "launch/ui/UiUtil.h"
#include "support/WindowTest.h"

namespace rpg::test {

// One item of a store answer.
struct BagItem {
    int id = 0;
    int entry = 0;
    int count = 1;
    std::vector<std::pair<std::string, double>> numbers{};
};

// A bag page driven directly, as the bag window drives it: made under a root frame of the test's
// own, its stores filled by real store answers, shown and hidden by hand, its fly-in run over
// explicit 50 ms frames.
class BagPageFixture : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ElemList made;
        ui_util::CreateElem({{.index_type = ui::ControlType::Window, .name = "BagTest", .x = 0, .y = 0, .w = 640,
                              .h = 960}},
                            root(), made, nullptr, root());
        frame_ = made["BagTest"];
        ASSERT_NE(frame_, nullptr);
    }
    void TearDown() override {
        page_.reset();
        if (frame_) ui_util::ReleaseWindow(frame_);
        WindowTest::TearDown();
    }

    template <class P>
    P* make() {
        page_.reset();
        page_ = std::make_unique<P>(nullptr, frame_);
        return static_cast<P*>(page_.get());
    }

    // The whole content of a store, as the server sends it at login.
    void fillStore(int store, const std::vector<BagItem>& items) {
        deliverAnswer<G2C_ITEM_STORE>(opCodes::G2C_ITEM_STORE, [&](G2C_ITEM_STORE& m) {
            m.store = store;
            for (const BagItem& it : items) m.items.push_back(record(it));
        });
    }
    // One item added or changed.
    void update(int store, const BagItem& it, bool gain = false) {
        deliverAnswer<G2C_ITEM_UPDATE>(opCodes::G2C_ITEM_UPDATE, [&](G2C_ITEM_UPDATE& m) {
            m.store = store;
            m.gain = gain ? 1 : 0;
            m.item = record(it);
        });
    }
    void remove(int store, int id) {
        deliverAnswer<G2C_ITEM_DELETE>(opCodes::G2C_ITEM_DELETE, [&](G2C_ITEM_DELETE& m) {
            m.store = store;
            m.id = id;
        });
    }

    // The last request of that id carried these fields.
    using Fields = std::vector<std::pair<std::string, int64_t>>;
    void expectSent(int id, const Fields& fields) {
        const Value sent = lastSent(id);
        ASSERT_TRUE(sent.isTable()) << "request " << id << " was not sent";
        for (const auto& [key, value] : fields) EXPECT_EQ(sent.get(key).toInteger(), value) << key;
    }

    // The ids of the page's list, in display order.
    static std::vector<int64_t> ids(const BagPage* page) {
        std::vector<int64_t> out;
        for (const Item* item : page->list) out.push_back(item->getId());
        return out;
    }
    // The rows shown now (k from 1), as the player sees them.
    static std::vector<int> shownRows(const BagPage* page) {
        std::vector<int> out;
        for (size_t i = 0; i < page->wnd_list.size(); ++i)
            if (page->wnd_list[i]->isVisible()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }
    static std::string title(const BagPage* page, int k, const std::string& part) {
        ui::Control* c = page->rowPart(k, part);
        return c ? c->title() : "<none>";
    }
    // Shows the page and lets its fly-in end.
    void showSettled(BagPage* page) {
        page->onShow();
        frames(static_cast<int>(page->list.size()) + 6, 50);
    }
    // What a settled page shows the player: its frame, a row at rest in its place for each item of
    // its list, in order, with the item's name and icon, no row beyond them, and the counter.
    static void expectShownRows(const BagPage* page, const std::string& counter) {
        SCOPED_TRACE(page->pageName());
        ASSERT_TRUE(page->pageFrame() && page->pageFrame()->isShown());
        ASSERT_GE(page->wnd_list.size(), page->list.size());
        for (size_t i = 0; i < page->wnd_list.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const ui::Control* row = page->wnd_list[i];
            if (i >= page->list.size()) {
                EXPECT_FALSE(row->isShown()) << "row " << k << " has no item";
                continue;
            }
            const Item* item = page->list[i];
            EXPECT_TRUE(row->isShown()) << "row " << k;
            EXPECT_FLOAT_EQ(row->x(), 0) << "row " << k << " is still flying in";
            const ui::Control* name = page->rowPart(k, "name") ? page->rowPart(k, "name") : page->rowPart(k, "tile");
            ASSERT_NE(name, nullptr) << "row " << k;
            EXPECT_TRUE(name->isShown()) << "row " << k;
            EXPECT_EQ(name->title(), item->getName()) << "row " << k;
            if (const ui::Control* icon = page->rowPart(k, "icon")) {
                EXPECT_TRUE(icon->isShown()) << "row " << k;
                EXPECT_EQ(icon->image(), "item_" + item->getRefProperty("Icon").toString()) << "row " << k;
            }
        }
        ASSERT_NE(page->counterLabel(), nullptr);
        EXPECT_TRUE(page->counterLabel()->isShown());
        EXPECT_EQ(page->counterLabel()->title(), counter);
    }

    ui::Control* frame_ = nullptr;
    std::unique_ptr<BagPage> page_;

private:
    static ItemRecordField record(const BagItem& it) {
        ItemRecordField r;
        r.id = it.id;
        r.entry = it.entry;
        r.count = it.count;
        for (const auto& [name, value] : it.numbers) r.numbers.push_back({name, value});
        return r;
    }
};

}  // namespace rpg::test
