#include "game/ui/Pet/AwakePreviewFrame.h"

namespace rpg {

WindowDesc AwakePreviewFrame::describe() {
    return {.path = "Pet/AwakePreviewFrame", .group = PRECEDURE_GAME, .mode = LOAD_RECYCLE_STATE};
}

void AwakePreviewFrame::setPetEntry(const Value& entry) {
    recordCall("setPetEntry", Value::list({entry}));
    petEntry = entry;
}

void AwakePreviewFrame::setPetId(const Value& id) {
    recordCall("setPetId", Value::list({id}));
    petId = id;
}

void AwakePreviewFrame::setOpenType(int type) {
    recordCall("setOpenType", Value::list({type}));
    openType = type;
}

void AwakePreviewFrame::setNextLevel(int level) {
    recordCall("setNextLevel", Value::list({level}));
    nextLevel = level;
}

void AwakePreviewFrame::setPetDir(int dir) {
    recordCall("setPetDir", Value::list({dir}));
    petDir = dir;
}

}  // namespace rpg
