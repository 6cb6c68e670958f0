/*
 * Checks a small chat strip that lives inside another window: messages come in through the chat,
 * the viewer drops those of other channels or of blacklisted senders, keeps the newest four and
 * draws them as rich text. It starts from what the chat heard before it was made and goes on
 * listening while hidden. A tap on a link in the text sends a request for the linked object. The
 * fixture owns the viewer and deletes it, which also ends its listening and removes its controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Colors.h"
#include "engine/ui/RichText.h"
#include "game/logic/DataTables.h"
#include "game/logic/OpCodes.h"
#include "game/logic/kit/XmlConverter.h"
#include "game/logic/systems/FriendSystem.h"
#include "game/ui/Common/ChannelMrg.h"
#include "game/ui/Chat/ChatWindowFixture.h"
#include "game/ui/Common/UIChatViewer.h"
#include "support/Snapshot.h"

namespace rpg::test {
namespace {

using namespace channelType;

// A link is written between two of these marks as fields split by semicolons. In "2;20001;77;Axe"
// the request takes 2 as the kind, 20001 as the player and 77 as the object's id.
const std::string kMark(1, LinkSign);

// A full-screen window of the top layer (a tournament room) with the strip at x 5, y 80.
class UIChatViewerTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        // The list sits in a singleton, so it is emptied before each test instead of relying on
        // what an earlier one left.
        FriendSystem::getInstance()->setBlackList({});
        room = ui::UiSystem::get().createFrame("WarfareHouseFrame", nullptr);
        room->setSize(640, 960);
        room->setLayer(ui::Layer::Top);
    }
    void TearDown() override {
        // Null when a test made no viewer or has deleted it itself. Such a test must set the
        // pointer to null, or the viewer would be deleted twice.
        if (viewer) Delete(viewer);
        ChatWindowFixture::TearDown();
    }
    // New fills elems with the strip's named controls, so rd() and bg() can be used only after
    // this call.
    void make() { viewer = UIChatViewer::New(&owner, room, elems, 5, 80); }
    ui::RichDisplayer* rd() { return elems.get<ui::RichDisplayer>("chatViewerRd"); }
    ui::Control* bg() { return elems["chatViewerBg"]; }
    std::vector<std::string> kept() {
        std::vector<std::string> out;
        for (const Value& m : viewer->messages()) out.push_back(m["data"].toString());
        return out;
    }
    // Aims at the middle of the first area of the newest link, turned from the text's own
    // coordinates into the screen's. A failed assertion leaves only this helper, not the calling
    // test.
    void tapLastLink() {
        ASSERT_FALSE(rd()->links().empty());
        const ui::Rect area = rd()->links().back().areas.front();
        const ui::Point at = rd()->localToScreen({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
        ui::UiSystem::get().tap(at.x, at.y);
    }

    Object owner;
    ui::Control* room = nullptr;
    UIChatViewer* viewer = nullptr;
    ElemList elems;
};

TEST_F(UIChatViewerTest, ItStartsWithWhatTheChatHeardAndKeepsTheNewestFour) {
    receive(message(WORLD, 20001, "before1"));
    receive(message(SYSTEM, 0, "not a strip channel"));
    receive(message(TEAM, 20002, "before2"));
    make();
    EXPECT_EQ(kept(), (std::vector<std::string>{"before1", "before2"}));
    ASSERT_TRUE(bg()->isShown());
    EXPECT_FLOAT_EQ(elems["chatViewer"]->x(), 5);
    EXPECT_FLOAT_EQ(elems["chatViewer"]->y(), 80);
    EXPECT_EQ(rd()->rowCount(), 2u);
    EXPECT_EQ(ui::colorText(rd()->rows()[1].runs.back().color), "deepskyblue") << "the team's colour";

    // Four more: the oldest give way, and the band shows the newest four rows.
    for (const char* d : {"m1", "m2", "m3"}) receive(message(FACTION, 20003, d));
    // 300 letters do not fit on one row, so four messages give more than four rows. That separates
    // the limit on messages kept from the limit on rows shown.
    receive(message(UNION, 20004, std::string(300, 'w')));
    EXPECT_EQ(kept(), (std::vector<std::string>{"m1", "m2", "m3", std::string(300, 'w')}));
    const auto& rows = rd()->rows();
    ASSERT_GT(rows.size(), 4u);
    // Measured from the top of the fourth row from the end to the bottom of the last one; the
    // background is 4 taller than that.
    const float newestFour = rows.back().y + rows.back().height - rows[rows.size() - 4].y;
    EXPECT_FLOAT_EQ(bg()->height(), newestFour + 4);
    EXPECT_FLOAT_EQ(rd()->scrollOffset(), rd()->maxScroll());
    snapshotIfRequested("UIChatViewer_strip");

    // The scripted world lines come too; a voice shows its mark and is never played here.
    deliver(EventDefine::CHAT_RECV_CHANNEL_MSG_EX, Value::record({{"packet", message(WORLD, 0, "hi", "Drawn")}}));
    EXPECT_EQ(kept().back(), "hi");
    // Even with automatic playing switched on, the strip keeps the voice mark as its text and not
    // the raw "7001".
    GameSound::get().setAutoVoiceStatus(true);
    receive(with(message(TEAM, 20001, "7001"), "MsgType", 6));
    EXPECT_EQ(kept().back(), Localize_cns("VOICE_MARK"));
}

TEST_F(UIChatViewerTest, TheBlacklistHoldsForAllButTheTeam) {
    FriendSystem::getInstance()->setBlackList({30003});
    make();
    struct Case {
        int channel;
        bool shown;
    };
    for (const Case& c : {Case{TEAM, true}, Case{WORLD, false}, Case{FACTION, false}, Case{UNION, false}}) {
        // The count can tell a shown message only while fewer than four are kept. At most one gets
        // through here, so the limit is never reached.
        const size_t before = viewer->messages().size();
        receive(message(c.channel, 30003, "x"));
        EXPECT_EQ(viewer->messages().size(), before + (c.shown ? 1 : 0)) << "channel " << c.channel;
    }
}

TEST_F(UIChatViewerTest, ItemAndPetLinksAskForTheLinkedObject) {
    make();
    receive(message(WORLD, 20001, "see " + kMark + "2;20001;77;Axe" + kMark));
    ASSERT_EQ(rd()->links().size(), 1u);
    tapLastLink();
    Value ask = lastSent(opCodes::C2G_CHANNEL_PET_ITEM);
    EXPECT_EQ(ask["playerId"].toInteger(), 20001);
    EXPECT_EQ(ask["uId"].toInteger(), 77);
    EXPECT_EQ(ask["rage"].toInteger(), 2);
    // The kind is not passed on as it stands: 3 in the link asks with rage 1, while 2 asked with
    // rage 2.
    receive(message(TEAM, 20002, kMark + "3;20002;55;Cat" + kMark));
    tapLastLink();
    EXPECT_EQ(lastSent(opCodes::C2G_CHANNEL_PET_ITEM)["rage"].toInteger(), 1);
    // A sender's name is text, never a link.
    clearSent();
    // The marks sit in the sender's name this time. Were they read as a link, the count would be
    // 3.
    receive(message(WORLD, 20001, "plain", "Bo" + kMark + "2;1;1;x" + kMark));
    EXPECT_EQ(rd()->links().size(), 2u) << "the two links of the messages before";
}

TEST_F(UIChatViewerTest, ItShowsWithItsWindowAndGoesWithItsDelete) {
    make();
    receive(message(WORLD, 20001, "m"));
    viewer->setVisible(false);
    EXPECT_FALSE(bg()->isShown());
    receive(message(WORLD, 20001, "heard while hidden"));
    viewer->setVisible(true);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(kept().back(), "heard while hidden");

    // A reference that turns null when its control is gone, so it can still be asked after the
    // delete.
    ObjectRef strip(elems["chatViewer"]);
    EXPECT_EQ(registrationsOf(viewer).size(), 2u);
    Delete(viewer);
    viewer = nullptr;
    frames(1, 16);
    EXPECT_EQ(strip.get(), nullptr) << "its controls go with it";
    receive(message(WORLD, 20001, "after"));  // nobody listens any more

    // Without a root frame there is no strip, and the chat goes on without it.
    expectErrorLine("UIChatViewer.New");
    ElemList none;
    // Without a parent the viewer object is still made, but with no strip and no entries in the
    // list. Showing it must do nothing, and TearDown deletes it like the other.
    viewer = UIChatViewer::New(&owner, nullptr, none, 5, 80);
    EXPECT_EQ(viewer->strip(), nullptr);
    EXPECT_EQ(none.size(), 0u);
    viewer->setVisible(true);
    EXPECT_FALSE(viewer->isVisible());
}

}  // namespace
}  // namespace rpg::test
