#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Object.h"
#include "core/Value.h"
#include "game/logic/systems/CampaignSystem.h"

namespace rpg {

// Opening the formation editor (the Campaign folder's EmbattleFrame) by its registered name, for the
// windows of other folders that send the player to it with their callbacks.
namespace embattle {

// (listener, current array type, a copy of the working list), after a confirm.
using ConfirmCallback = std::function<void(Object* listener, int arrayType, PetArray list)>;
// (listener, current array type), after a return.
using ReturnCallback = std::function<void(Object* listener, int arrayType)>;
// (listener, pet entry) -> a pet state record {visible, enable, message}, or nil to leave it out.
using StateCallback = std::function<Value(Object* listener, int64_t entry)>;
// Asked first at a confirm: true lets it go on; it shows its own tip when it refuses.
using VetoCallback = std::function<bool()>;

// What one opening hands the editor: the editor's operation "showWithListener" or "showWithArray"
// takes it as its argument.
struct Opening : Object {
    Object* listener = nullptr;
    ConfirmCallback onConfirm;
    ReturnCallback onReturn;
    StateCallback onState;
    VetoCallback onVeto;
    int arrayType = 0;
    std::optional<PetArray> array;
    std::optional<std::string> tips;
    bool refresh = false;
};

// EmbattleFrame::showWithListener, by name; false when no editor is registered.
bool showWithListener(Object* obj = nullptr, ConfirmCallback onConfirm = {}, ReturnCallback onReturn = {},
                      int arrayType = 0, StateCallback onState = {}, VetoCallback onVeto = {});
// EmbattleFrame::showWithArray, by name; false when no editor is registered.
bool showWithArray(std::optional<PetArray> array, Object* obj = nullptr, ConfirmCallback onConfirm = {},
                   ReturnCallback onReturn = {}, StateCallback onState = {},
                   std::optional<std::string> tips = std::nullopt, bool refresh = false);
// The editor's working list (EmbattleFrame::getCurPetArrayList): empty while it is hidden.
PetArray currentList();

}  // namespace embattle
}  // namespace rpg
