#include "game/logic/systems/GuideSystem.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/logic/WindowHooks.h"
#include "game/logic/kit/ButtonMarks.h"
#include "game/logic/EventDefine.h"
#include "game/logic/systems/ItemSystem.h"
#include "game/logic/systems/PetSystem.h"
#include "launch/framework/Event.h"
#include "launch/framework/Log.h"

namespace rpg {

int GuideSystem::FuncIdByName(const std::string& funcIndex) {
    int id = 0;
    const char* end = funcIndex.data() + funcIndex.size();
    if (auto [p, ec] = std::from_chars(funcIndex.data(), end, id); ec == std::errc() && p == end) return id;
    static const std::pair<const char*, int> kBuildings[] = {
        {"hundun", GuideFuncDefine::FIELD_FUNC_HUNDUN},
        {"jingjichang", GuideFuncDefine::FIELD_FUNC_JINGJICHANG},
        {"tiankongzhita", GuideFuncDefine::FIELD_FUNC_TIANKONGZHITA},
        {"yijitansuo", GuideFuncDefine::FIELD_FUNC_RELIC},
    };
    for (const auto& [name, funcId] : kBuildings)
        if (funcIndex == name) return funcId;
    return 0;
}

void GuideSystem::clearState() {
    const std::set<std::string> keys = std::move(btnTips_);
    btnTips_.clear();
    for (const std::string& key : keys) drawBtnTips(key);
    open_.clear(), btnTipIndexes_.clear(), openTips_ = true, animBoxGone_ = Value();
    haveInvestment_ = false;
}

void GuideSystem::showBtnList(const std::string& key) {
    btnTips_.insert(key);
    drawBtnTips(key);
}

void GuideSystem::clearBtnTips(const std::string& key) {
    btnTips_.erase(key);
    drawBtnTips(key);
}

void GuideSystem::bindBtnTips(const std::string& key, ui::Control* rootFrame, ui::Control* button) {
    if (!button) {
        Log::Error("GuideSystem.bindBtnTips %s: no button", key);
        return;
    }
    const std::vector<ui::Control*> bound = btnTipsButtons(key);
    if (std::ranges::find(bound, button) == bound.end())
        tipButtons_.emplace(key, TipButton{ObjectRef(rootFrame), ObjectRef(button)});
    drawBtnTips(key);
}

std::vector<ui::Control*> GuideSystem::btnTipsButtons(const std::string& key) {
    std::vector<ui::Control*> buttons;
    auto [it, end] = tipButtons_.equal_range(key);
    while (it != end) {
        if (ui::Control* button = ui::controlOf(Value(it->second.button))) {
            buttons.push_back(button);
            ++it;
        } else {
            it = tipButtons_.erase(it);
        }
    }
    return buttons;
}

void GuideSystem::drawBtnTips(const std::string& key) {
    const bool shown = hasBtnTips(key);
    auto [it, end] = tipButtons_.equal_range(key);
    while (it != end) {
        ui::Control* button = ui::controlOf(Value(it->second.button));
        if (!button) {
            it = tipButtons_.erase(it);
            continue;
        }
        if (shown) {
            if (ui::Control* dot = UI_AddRedDot(ui::controlOf(Value(it->second.rootFrame)), button))
                dot->setVisible(true);
        } else if (ui::Control* dot = button->findChild(kRedDotName)) dot->setVisible(false);
        ++it;
    }
}

void GuideSystem::setFuncOpen(int funcId, bool open) {
    if (open) open_.insert(funcId);
    else open_.erase(funcId);
}

void GuideSystem::openFuncs(const std::vector<int32_t>& funcIds) {
    bool opened = false;
    for (int32_t id : funcIds) opened = open_.insert(id).second || opened;
    if (opened) FireEvent(EventDefine::GUIDE_FUNC_LIST_UPDATE);
}

void GuideSystem::showGuideStep(const std::string& overlay, const Value& record, const Value& target,
                                const std::string& rootWndName) {
    windowHooks().callWindow(overlay, "setTipsData", Value::list({record, target, rootWndName}));
    windowHooks().openLoadedWindow(overlay);
}

void GuideSystem::hideGuideStep(const std::string& overlay, bool unload) {
    windowHooks().callWindow(overlay, "hideWnd", Value());
    if (unload) windowHooks().callWindow(overlay, "unLoadWnd", Value());
}

Value GuideSystem::callOverlay(const std::string& overlay, const std::string& operation, const Value& args) {
    return windowHooks().callWindow(overlay, operation, args);
}

Value GuideSystem::onAnimBoxDesotry(const Value& arg, bool) {
    animBoxGone_ = arg;
    return Value();
}

ui::Control* UI_GetWindowByInfo(const Value& windowInfo) {
    const std::string root = windowInfo.get("rootWindow").toString();
    if (!windowInfo.get("rootWindow").isText() || root.empty()) return nullptr;
    ui::Control* frame = ui::UiSystem::get().rootWindow()->findChild(root);
    const Value inner = windowInfo.get("windowName");
    if (!frame || !inner.isText() || inner.text().empty()) return frame;
    return frame->findByPath(inner.text());
}

std::pair<bool, Value> GuideSystem::checkPetCanUseGem(int64_t petEntry) const {
    if (!isFuncOpen(GuideFuncDefine::FIELD_FUNC_MODAOSHI)) return {false, Value::table()};
    return usableStones(PetSystem::getInstance()->getPetInfoEntry(petEntry).get("magicStoneActiveList"),
                        ItemSystem::getInstance()->getStore(itemRefStore::Gem)->getItemList());
}

std::pair<bool, Value> GuideSystem::usableStones(const Value& slots, const std::vector<Item*>& stones) {
    Value usable = Value::table();
    if (!slots.isTable()) return {false, usable};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const int subtype = opItemSubType::ITEM_TYPE_MAGIC_STONE_BEGIN + i;
        const Value slot = slots.get(subtype);
        if (!slot.isNumber() || slot.toInteger() != opPetMagicStoneStatus::Active) continue;
        for (const Item* stone : stones)
            if (stone && stone->getRefProperty("subtype").toInteger() == subtype) {
                usable.set(subtype, true);
                any = true;
                break;
            }
    }
    return {any, usable};
}

}  // namespace rpg
