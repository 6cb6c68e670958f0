#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Value.h"
#include "game/logic/systems/Item.h"
#include "game/ui/Common/BaseWnd.h"
#include "game/ui/Common/MsgSystem.h"

namespace rpg {

class FrameExplodeAction;

// The god-stone furnace: the god stones of MagicStoneSmeltConfig by their order, each owned, to be
// unlocked with a book held, or not owned; the selected one's formula (up to three material slots)
// and the fire button, which burns the slots and sends the smelt when the burn ends. A held book
// is offered for use on its row; after a smelt the smelted stone's book is used as soon as it is
// gained while the furnace is shown.
class GemStoveFrame : public BaseWnd, public DialogCallBackTarget {
    RPG_WINDOW(GemStoveFrame)
public:
    static constexpr int kSlots = 3;
    static constexpr float kRowH = 120, kRowPitch = 125, kSlotStep = 110;
    static constexpr const char* kBurn = "moDaoShi_rongZhu";

    void init(Args&);
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // What the furnace shows, for tests.
    int64_t selectEntry() const { return selectEntry_; }
    int rowCount() const { return static_cast<int>(godGemList_.size()); }
    // The state of row i: 0 none, 1 owned, 2 can unlock, 3 not owned.
    int rowState(int i) const;
    const std::vector<int>& visibleAnimBox() const { return visibleAnimBox_; }
    bool needToUse() const { return needToUse_; }
    int64_t targetItemEntry() const { return targetItemEntry_; }

    // Handlers.
    void onSelectOperation(const Value& args);
    void onMaterialInfo(const Value& args);
    void onClickSetFire(const Value& args);
    void readyToSetFire(const Value& args);
    void onclose(const Value& args);
    void DialogCallBack(bool result, const Value& userData) override;

    // Events.
    void onRefresh(const Value& args = Value());
    void onItemGain(const Value& args);

    static std::string row(int i, const std::string& part = "");
    static std::string slot(int k, const std::string& part = "");

private:
    void createFrame();
    void refreshGemState();
    void refreshFormula();
    void stopBurn();
    void fastRotateFinish();
    Value selectedRecord() const;

    std::vector<Value> godGemList_;
    std::map<std::string, int64_t> nameToEntry_;
    std::map<int, int> states_;
    int64_t selectEntry_ = 0;
    std::map<std::string, int64_t> nameToMaterialEntry_;
    std::map<int64_t, int64_t> entryToCount_;
    std::map<std::string, Value> unlockItem_;
    std::map<int64_t, int64_t> unlockBookEntryId_;
    std::vector<int> visibleAnimBox_;
    bool bBlock_ = false;
    bool needToUse_ = false;
    int64_t targetItemEntry_ = 0;
    FrameExplodeAction* explode_ = nullptr;
};

}  // namespace rpg
