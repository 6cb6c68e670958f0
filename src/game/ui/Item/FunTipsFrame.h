#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The item-source guide: opened by a window that finds the hero lacking an item, a level or a piece
// of equipment, it lists the ways of getting it (one button per approach of `FunTipsConfig`) and
// jumps to the screen of a tapped one. The windows that opened it are hidden per opening (a level)
// and come back when the guide closes by its return button or when a marked jump's screen closes.
// It stays loaded for the run: unloading forgets every level.
class FunTipsFrame : public BaseWnd {
    RPG_WINDOW(FunTipsFrame)
public:
    // One button: its kind and, for stage kinds, the stage (and the last stage of "copyCard").
    struct Approach {
        std::string kind;
        Value value;
        Value last;
    };
    // What a click leaves behind.
    enum class Outcome { Hide, StayOpen, Hidden };

    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;
    // The operation "open" {request, callers, qualityIndex, goal}: open, then setNeedItemFinish with
    // a goal given; and "setIsOpenCopyCard" (flag). For the windows that reach the guide by name
    // (item_guide, Common/ItemGuide.h).
    Value layerCall(const std::string& operation, const Value& args) override;

    // Opens the guide for a request ({"item", entry [, quality [, petUid]]}, {"pet_level", petUid,
    // targetLevel, itemUid}, {"equipment", slot} or {kind}); `callers` is a window name, a list of
    // names or nil; `qualityIndex` an `opEquipQuality` value or nil.
    void SHOW_Action(const Value& request, const Value& callers = Value(), const Value& qualityIndex = Value());
    // The guide of the window manager loaded and shown on a request, as SHOW_Action takes it; the
    // guide, or null when the manager has none.
    static FunTipsFrame* open(const Value& request, const Value& callers = Value(),
                              const Value& qualityIndex = Value());
    // The item goal {entry, needCount, quality} of the open request.
    void setNeedItemFinish(const Value& goal);
    void setIsOpenCopyCard(bool flag) { isOpenCopyCard = flag; }
    // The chapter of the running walk to a campaign area, or nil.
    Value getOpenChapterId() const { return saveMouseDownEvent; }

    void onClickReturn(const Value& args);
    void onClickBtn(const Value& args);
    void onUIHide(const Value& args);
    void onUIShow(const Value& args);
    void onCombatEnd(const Value& args);
    void onRootMouseDown(const Value& args);
    void onSlideFinish(const Value& args);

    // The walk to the current map's campaign area (the chapter map when the hero stands in it).
    void goToCampaignArea();
    // The fixed order of the approach kinds.
    static const std::vector<std::string>& kindOrder();
    static std::string buttonName(size_t index) { return "btn" + std::to_string(index); }
    // Buttons stand this far apart in the list.
    static constexpr float kButtonStep = 100;

    // What the open request left: its kind, its entry or pet uid, its quality, the slot
    // of the last "equipment" request, the target level and item of a "pet_level" request, the
    // quality index last given, the buttons in order, the current level (0 with none open), the
    // caller windows hidden by a level (the current one by default), whether the current level
    // handed control back, the copy-card flag and the item goal.
    const std::string& getEvent() const { return event; }
    const Value& getEventId() const { return eventId; }
    const Value& getQuality() const { return quality; }
    const std::string& getEqType() const { return eqType; }
    const Value& getSaveItemUseLevel() const { return saveItemUseLevel; }
    const Value& getSaveItemUID() const { return saveItemUID; }
    const Value& getQualityIndex() const { return quality_index; }
    const std::vector<Approach>& getButtons() const { return btn_event; }
    int getShowIndex() const { return showIndex; }
    std::vector<std::string> getLevelCallers() const { return getLevelCallers(showIndex); }
    std::vector<std::string> getLevelCallers(int level) const;
    bool getLevelCallBack() const;
    bool getIsOpenCopyCard() const { return isOpenCopyCard; }
    const Value& getNeedItemFinish() const { return saveItemFinishList; }

private:
    // ---- state ----
    std::string event;
    Value eventId = 0;
    Value quality;
    std::string eqType;
    Value saveItemUseLevel;
    Value saveItemUID;
    Value quality_index;
    std::string itemTips;
    Value lisent_list = Value::table();
    std::vector<Approach> btn_event;
    int showIndex = 0;
    std::map<int, std::vector<std::string>> callFrame;
    std::map<int, bool> saveValueList;  // per level: isCallBack
    bool isFuntips = false;
    bool isOpenCopyCard = false;
    Value saveItemFinishList;
    Value saveMouseDownEvent;
    int ClickBtnIndex = 0;
    bool clickClose = false;

    void BuildList(const Value& request);
    void readRequest(const Value& request);
    Value chooseApproaches();
    void pickStages();
    void buildButtons();
    void refreshButton(size_t index, const Approach& approach);
    void refreshHeader();
    void refreshItemHeader(const Value& item);
    void closeGuide(bool mark);
    void showCallers();
    void markLevel(bool callBack) { saveValueList[showIndex] = callBack; }
    bool levelCallBack() { return saveValueList[showIndex]; }
    void checkGoalOnChapterMap();
    bool checkGoalAfterFight();
    bool goalReached() const;
    void startWalkWatch(const Value& chapterId);
    void stopWalkWatch();
    void stopSlides();

    std::string label(const Approach& a) const;
    bool enabled(const Approach& a) const;
    Outcome click(const Approach& a);
    Outcome clickChaosWorld();
    Outcome clickCopyCard(const Approach& a);
    Outcome clickPushedPage(const std::string& page, const std::string& titleKey);
    void clickMake();
    void clickPetLevel();
    void clickSkyTower();
    void clickLegionDungeon();

    int64_t slideIn_ = 0;
    int64_t slideOut_ = 0;
    size_t madeButtons_ = 0;
};

}  // namespace rpg
