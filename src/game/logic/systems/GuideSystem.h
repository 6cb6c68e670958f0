#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"
#include "game/logic/GameSystem.h"

namespace rpg {

class Item;
namespace ui {
class Control;
}

// The tutorial and the functions it opens.
class GuideSystem : public GameSystem {
    RPG_CLASS(GuideSystem)
public:
    // The keys go, and with them the dots of their buttons; the buttons stay named for the keys.
    void clearState() override;

    // Whether the function is open for the hero; `showTip` asks for the closed-function tip, which
    // the tutorial's windows bring.
    bool isFuncOpen(int funcId, bool showTip = false) const { return open_.count(funcId) != 0; }
    // The same for a function as the tables name it (`funcIndex` of CampaignConfig): an id, or the
    // name of a field building ("jingjichang", "tiankongzhita", "hundun", "yijitansuo"); any other
    // name counts as locked.
    bool isFuncOpen(const std::string& funcIndex, bool showTip = false) const {
        const int id = FuncIdByName(funcIndex);
        return id != 0 && isFuncOpen(id, showTip);
    }
    // The function id a table's `funcIndex` names, 0 for none.
    static int FuncIdByName(const std::string& funcIndex);
    // Opens or closes a function (the server's function list; tests set it directly).
    void setFuncOpen(int funcId, bool open);
    // Opens every function of the list the server sent; fires GUIDE_FUNC_LIST_UPDATE when one of
    // them was closed.
    void openFuncs(const std::vector<int32_t>& funcIds);

    // The red-dot tips of buttons, by button key ("beibaoWQ" ...): set one, remove one, ask for one.
    // The buttons a key names carry its dot, the child "btnTips" of kit/ButtonMarks.h, shown while
    // the key is set and hidden once it is cleared.
    void showBtnList(const std::string& key);
    void clearBtnTips(const std::string& key);
    bool hasBtnTips(const std::string& key) const { return btnTips_.count(key) != 0; }
    // Names a button of a key (a window names its tabs and entries when it builds them): the button
    // shows the key's dot at once and follows the key from then on, for as long as it exists.
    // `rootFrame` is the window's, as UI_AddRedDot takes it. A button named twice stands once.
    void bindBtnTips(const std::string& key, ui::Control* rootFrame, ui::Control* button);
    // The buttons that still stand for a key.
    std::vector<ui::Control*> btnTipsButtons(const std::string& key);

    // Whether an owned pet could take a magic stone now, and the usable-stone list: keyed by the
    // subtype of each open, empty slot of the pet's `magicStoneActiveList` for which the stone store
    // holds a stone of that colour. Nothing while the magic-stone function is locked or for a pet the
    // hero does not own.
    std::pair<bool, Value> checkPetCanUseGem(int64_t petEntry) const;
    // The same for one pet's `magicStoneActiveList` against the stones given (the function's lock
    // is the caller's to check).
    static std::pair<bool, Value> usableStones(const Value& slots, const std::vector<Item*>& stones);
    // The red-dot tips of buttons known by an index (4: the pet button): set one, remove one, ask.
    // An index that names a button of a key (4 is the key "pet") is that key's very dot.
    void showBtnTipsByIndex(int index) {
        if (const char* key = keyOfTipIndex(index)) showBtnList(key);
        else btnTipIndexes_.insert(index);
    }
    void clearBtnTipsByIndex(int index) {
        if (const char* key = keyOfTipIndex(index)) clearBtnTips(key);
        else btnTipIndexes_.erase(index);
    }
    bool hasBtnTipsByIndex(int index) const {
        const char* key = keyOfTipIndex(index);
        return key ? hasBtnTips(key) : btnTipIndexes_.count(index) != 0;
    }
    static const char* keyOfTipIndex(int index) { return index == 4 ? "pet" : nullptr; }

    // Whether the tutorial's tip marks are on (windows draw their own marks only then).
    bool isOpenTips() const { return openTips_; }
    void setOpenTips(bool on) { openTips_ = on; }
    // The equipment tip check of the pet screens: whether any tip applies now, and the tips of every
    // owned pet that has one, keyed "petWindow" followed by its entry: by slot key ("equip_wuQi",
    // "equip_yiFu", "equip_touKui", "equip_xieZi", "pet_gem") a record {kind, usability, entry = the
    // piece}. Kinds: 1 a magic stone fits, 2 an empty slot and a piece in the bag that the pet can
    // wear, 4 a better piece than the worn one, 5 such a piece that asks a higher level than the pet
    // has. Usability 1 or 2: the tip applies now (2 for kind 5 while the hero's level reaches the
    // piece's); 3: not yet (the piece asks more than the hero's level too). A pet without tips loses
    // the red dot of its key.
    std::pair<bool, Value> checkEquipment();
    // A pet entry the tutorial wants the pet screen to show, 0 for none.
    int64_t getShowPetEntry() const { return showPetEntry_; }
    void setShowPetEntry(int64_t entry) { showPetEntry_ = entry; }

    // The tutorial's overlays (GuideMaskFrame, GuideTipsFrame, AnimTipsFrame, DramaTipsFrame), driven
    // through the window hooks. A step fills the overlay with `setTipsData` {record, target,
    // rootWndName} (the drama tip takes the record alone) and shows it; a new step on a shown mask or
    // pointer tip takes effect at its next tick, the animated and drama tips take it at their next
    // show. `target` is a control as an object reference, or nil.
    void showGuideStep(const std::string& overlay, const Value& record, const Value& target = Value(),
                       const std::string& rootWndName = "");
    // Ends a step: `hideWnd`, then `unLoadWnd` when asked (only the mask's unload gives the chapter map
    // its swiping back).
    void hideGuideStep(const std::string& overlay, bool unload = false);
    // An operation of an overlay by its name ("onClickTips", "onClickDoModel",
    // "onGameNetFalseEvent"); nil for a window or an operation that is not there (an error line).
    Value callOverlay(const std::string& overlay, const std::string& operation, const Value& args = Value());
    // The animated tip's note that its animation box went with the window holding it: `arg` {window
    // = the overlay}. Kept as the last such note; the answer is nil, and callers ignore it.
    Value onAnimBoxDesotry(const Value& arg, bool destroyed);
    const Value& lastAnimBoxDestroyed() const { return animBoxGone_; }
    // ---- The tutorial's guides (data/data/config/Guide/GuideStepConfig.csv, docs/game-logic-layer.md,
    // "The tutorial's guides"): a guide is the steps of one function of the catalogue, in the order
    // of their ids; the rows of one step show together, through showGuideStep, once the step's
    // window and target are on the screen and nothing else holds it, and the step ends when its
    // `endOn` holds ("shown:Window" or "hidden:Window"). A guide whose last step ends is done: its
    // bit joins the role's newbie record, which goes to the server.
    static constexpr double kGuideTickMs = 100;
    // The server's record of the guides done (the hero record kNewbieRecordKey). A role whose server
    // tells none runs no guide.
    void setNewbieRecord(int64_t record);
    int64_t newbieRecord() const { return newbieRecord_; }
    bool isGuideDone(int64_t funcId) const;
    // Begins the first guide of the table whose function is open and not done, unless one runs
    // (at the entry into the game, and when a guide is done).
    void startGuides();
    // The running guide's function (0 for none), the id of its step's first row, and whether the
    // step is on the screen.
    int64_t runningGuide() const { return guide_; }
    int64_t runningStepId() const;
    bool isStepShown() const { return stepShown_; }
    // The driver's tick; the game's connection failed (the overlays go, the guide stops and begins
    // again at the next entry).
    void onGuideTick(double ms);
    void onGameDisconnect(const Value& args);
    void onHeroEnterGame(const Value& args);
    void registerAnswers() override;

    // Starts a guide by its index, and stores a guide record (the guide logic's; each notes its
    // call until then, DevCommands.h).
    void doGuideByIndex(int64_t index);
    void setGuideRecord(const std::string& key, const std::string& value);

    // The level fund's check: whether it was made, and whether the fund has something for the player
    // now (the welfare answers set it; false until then).
    std::pair<bool, bool> checkHaveInvestment() const { return {true, haveInvestment_}; }
    void setHaveInvestment(bool has) { haveInvestment_ = has; }
    // Stops the arena guide's timer (the guide logic's; the call is noted, DevCommands.h).
    void stopTimerJJC();

    // The welfare hub's tip checks: each gives whether it was made and the tip key to set, or nil
    // for none: "qdjl" while today's sign-in can be taken, "VIPSignIn" while the VIP sign-in's day
    // can be taken now (its event running and the day's top-up reached).
    std::pair<bool, Value> checkHaveDailyGet() const;
    std::pair<bool, Value> checkHaveVIPSignIn() const;
    // The button path list of a tip id: the windows whose buttons the tip marks, each under the
    // window's name with the button it names there (the welfare hub's a tab id); nil for an id
    // that names no buttons.
    Value getButtonPathList(int64_t id) const;
    // The tip ids of the welfare hub's strip and their keys, in the order the hub checks them.
    struct WelfareTip {
        int64_t id;
        const char* key;
    };
    static const std::vector<WelfareTip>& welfareTips();
    // Forgets one button of a key (a strip button that now stands for another page); its dot is
    // left as it is.
    void unbindBtnTips(const std::string& key, ui::Control* button);

private:
    struct GuideRow {
        int64_t id = 0;
        int64_t guide = 0;  // the function whose guide it is
        int64_t step = 0;
        std::string overlay, window, target, endOn;
        Value record;
    };
    // The rows of the current step: [at_, stepEnd()).
    size_t stepEnd() const;
    bool stepReady() const;
    bool stepEnded() const;
    void showStep();
    void hideStep();
    void stopGuide();

    std::vector<GuideRow> rows_;
    size_t at_ = 0;
    int64_t guide_ = 0;
    int64_t newbieRecord_ = 0;
    bool recordKnown_ = false;
    bool stepShown_ = false;
    int guideTimer_ = 0;

    struct TipButton {
        ObjectRef rootFrame;
        ObjectRef button;
    };
    // Puts the key's dot on its buttons, or hides it, and forgets the buttons that are gone.
    void drawBtnTips(const std::string& key);

    Value animBoxGone_;
    std::set<int> open_;
    std::set<std::string> btnTips_;
    std::multimap<std::string, TipButton> tipButtons_;
    std::set<int> btnTipIndexes_;
    int64_t showPetEntry_ = 0;
    bool openTips_ = true;
    bool haveInvestment_ = false;
};

// The control a guide step describes: `rootWindow` names the window that holds it (its root frame
// under the root window), `windowName` the path of the control inside it (none: the window's root
// frame itself). Null when either finds nothing, when the window is not loaded, or for a record
// without `rootWindow`.
ui::Control* UI_GetWindowByInfo(const Value& windowInfo);

}  // namespace rpg
