#pragma once
#include <optional>
#include <string>

#include "core/Value.h"
#include "game/logic/kit/Actions.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/ItemHintListeners.h"
#include "launch/ui/UiUtil.h"

namespace rpg {

class Item;

namespace ui {
class Control;
}

// The item tips: the one window that describes a single item. Openers hand a record to
// ItemSystem:showItemHint, which loads the window, hands every key of the record to its setter (an
// absent key clearing its field) and calls showItemInfo. The window builds the content record
// (itemData), lays the item out with the goods or the equipment sections, shows the quick paths into
// the equipment upgrades for the player's own orange pieces, and slides in from the left; closing
// slides it out to the right. Every control comes from the pools made at load: an opening makes none.
class ItemHintFrame : public BaseWnd {
    RPG_WINDOW(ItemHintFrame)
public:
    static constexpr int kPoolSize = 40;      // labels `label1`.. and rich texts `txt1`..
    static constexpr double kSlideMs = 200;
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 685;      // the normal window
    static constexpr float kTallHeight = 960;  // orange and legend pieces of the six slots
    static constexpr float kPanelW = 590;
    static constexpr float kPanelH = 470;
    static constexpr float kTallPanelH = 660;
    static constexpr float kShortPanelH = 360;  // unidentified piece with a slot title

    // A quick path into an equipment upgrade: shown for the player's own orange pieces once its gate
    // holds (a hero level when unlockLevel is not 0, a cleared stage when unlockCampagin is not 0).
    struct QuickPath {
        const char* name;
        const char* captionKey;
        const char* icon;
        int unlockLevel;
        int unlockCampagin;
    };
    static const QuickPath kQuickPaths[4];

    // A slot's style: only the members given are applied (initLabel, initRichDisplayer).
    struct SlotStyle {
        std::optional<std::string> name{};
        std::optional<std::string> color{};
        std::optional<std::string> font{};
        std::optional<float> x{}, y{}, w{}, h{};
        std::optional<std::string> image{};
    };

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // The opening service drives the window by operation name: "loadWnd", each setter by its name
    // (arguments as a list where a setter takes two), "showItemInfo", "onDeactivate"; and for an
    // opener that trims the shown tips, "hideDealButton" and "hideLocation" (the item's place line).
    Value layerCall(const std::string& operation, const Value& args) override;

    // ---- the opening record's setters: they store, nothing shows until showItemInfo
    // Loads the window and hands every key of an opening record to its setter (absent keys clear).
    void setOpeningRecord(const Value& dataList);
    void setLogicItem(const Value& logicItem, const Value& source = Value());
    void setPetInfo(const Value& info) { petInfo = info; }
    void setShowBtnList(const Value& list) { nameList = list; }
    void setSpaceXY(const Value& x, const Value& y);
    void setSuperFrame(const Value& frame);
    void setInorgeLocation(const Value& inorge) { ingoreLocation = inorge.truthy(); }
    void setUseCloseFunc(bool on) { useCloseFunc = on; }
    void setActivate(const Value& on) { activate = on; }
    void setShowStyle(const Value& style) { showStyle = style.isNil() ? Value(1) : style; }

    // Lays out the stored item and shows the window, centred (the argument is not used).
    void showItemInfo(const Value& item = Value());
    // Hides the window at once; for the toolkit or an opener when the tips lose activation.
    void onDeactivate(const Value& args = Value());
    // The deal (sell-to-market) button, `useItem1`.
    ui::Control* getDealButton() const;

    // ---- the bottom slots' actions (ItemHintButtons.cpp)
    // The sell action of `useItem1`: the trading post's sell window on the item's page, then the
    // tips hide at once.
    void Opensellwnd(const Value& args = Value());
    // The identify request of `useItem4`: C2G_EQUIP_IDENTIFY with the shown item's id.
    void sendmessage(const Value& args = Value());
    // The opener's buttons of `nameList` in the first slots, when the opener listens for them.
    void setNameListButtons();
    // A tap on one of the first three slots: the opener's button when `nameList` put one there,
    // else the slot's own action (the sell window for the first).
    void onUseButton(const Value& args);
    // Whether the shown item is the hero's own (another player's piece from a chat link is not).
    bool isHeroItem() const;
    // Whether the opening leaves the item to act on: no source and, for the sell button, no petInfo.
    bool offersSell() const;
    bool offersIdentify() const;

    // ---- for the section layouts
    ui::Control* initLabel(int labelIndex, const SlotStyle& style);
    // Fills the rich text `txt<labelIndex>` and returns the y below its text (stored in style.y).
    float initRichDisplayer(int labelIndex, SlotStyle& style, std::optional<float> rowDistance = {});
    // The page reset: label titles and images cleared, the icon and where-to-get label hidden.
    void onclean();
    // Shows the quick paths whose gates hold, packed from the left of their row; returns the x of
    // the close button.
    float refreshQuickPathBtn();

    // ---- handlers
    void onQuickPathBtnClick(const Value& args);
    void HideAction(const Value& args = Value());
    void OnClickClose();
    void onIdentifySuccess(const Value& args);
    void onItemUpdate(const Value& args);

    // ---- the layouts (ItemHintSections.cpp)
    void set_frame_elem();
    void setMedecineInfo();
    void setEquipInfo();
    void makeEquipPreviewData(Item* logicItem);

    // ---- state
    Item* item() const;
    ObjectRef logicItem;
    std::string show_source;  // "shop", or empty: the player's own item
    bool hasSource = false;
    Value petInfo;
    Value nameList;
    ObjectRef superFrame;
    float frame_x = 0, frame_y = 0;
    bool ingoreLocation = false;
    bool useCloseFunc = false;
    Value activate;  // unset: the window takes the activation
    Value showStyle = Value(1);
    Value itemData;

private:
    // One run of a layout: the next label (from the second), the next rich text and the flow position.
    struct Cursor {
        int label = 2;
        int txt = 1;
        float y = 0;
        bool overflowed = false;
    };
    int takeLabel(Cursor& c);
    int takeTxt(Cursor& c);
    ui::Control* line(Cursor& c, SlotStyle style);
    float block(Cursor& c, SlotStyle style, std::optional<float> rowDistance = {});
    void commonStart();
    // The window's size for a layout: window and background, inner panel, and the bottom rows.
    void sizeWindow(float height, float panelH);
    void whereToGet(const Value& quality, float y);
    float initPreviewEquip(Cursor& c);
    float initIdentityEquip(Cursor& c);
    float initNoIdentityEquip(Cursor& c);
    float nameLine(Cursor& c);
    float stoneLines(Cursor& c);
    float promoteLine(Cursor& c);
    float legendSet(Cursor& c);
    float fairySet(Cursor& c, const Value& effect);
    // Shows a bottom slot with its caption, beside the close button at the window's foot.
    ui::Control* showSlot(int slot, const char* captionKey);
    void setSellButton();
    void setIdentifyButton();

    FrameSlides slides_;
    float height_ = kHeight;
};

}  // namespace rpg
