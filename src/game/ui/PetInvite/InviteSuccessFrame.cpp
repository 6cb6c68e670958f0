#include "game/ui/PetInvite/InviteSuccessFrame.h"

namespace rpg {

WindowDesc InviteSuccessFrame::describe() {
    return {.path = "PetInvite/InviteSuccessFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void InviteSuccessFrame::setResult(const Value& p, bool asPieces) {
    recordCall("setResult", Value::list({p, asPieces}));
    pet = p;
    pieces = asPieces;
}

void InviteSuccessFrame::setDirectionFrame(int d, bool withReset) {
    recordCall("setDirectionFrame", Value::list({d, withReset}));
    direction = d;
    reset = withReset;
}

void InviteSuccessFrame::setCloseType(int type) {
    recordCall("setCloseType", Value::list({type}));
    closeType = type;
}

void InviteSuccessFrame::setCloseToDo(int toDo) {
    recordCall("setCloseToDo", Value::list({toDo}));
    closeToDo = toDo;
}

Value InviteSuccessFrame::layerCall(const std::string& operation, const Value& args) {
    auto field = [&args](const char* name, int64_t index) {
        const Value v = args.get(name);
        return v.isNil() ? args.get(index) : v;
    };
    if (operation == "setResult") {
        setResult(field("pet", 1), field("isPieces", 2).truthy());
    } else if (operation == "setDirectionFrame") {
        setDirectionFrame(static_cast<int>(field("direction", 1).toInteger()), field("reset", 2).truthy());
    } else if (operation == "showGotPet") {
        setResult(field("pet", 1), field("isPieces", 2).truthy());
        setDirectionFrame(static_cast<int>(field("direction", 3).toInteger()));
        showWnd();
    } else {
        return BaseWnd::layerCall(operation, args);
    }
    return Value(true);
}

}  // namespace rpg
