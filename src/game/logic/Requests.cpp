/*
 * Sends a registered message by its id alone, after checking that it exists and has no fields to
 * fill.
 */
#include "game/logic/Requests.h"

#include "core/Value.h"

namespace rpg {

bool sendBareRequest(int id, bool waitAnswer) {
    MessageBase* message = GetMessage(id);
    if (!message) {
        Log::Error("request %d has no message, not sent", id);
        return false;
    }
    Value fields = message->fieldRecord();
    // A record that is not a table, or an empty one, counts as having no fields.
    if (fields.isTable() && fields.tablePtr()->size() != 0) {
        Log::Error("%s carries fields, not sent as a bare request", message->classname().c_str());
        return false;
    }
    SendGameMessage(message, waitAnswer);
    return true;
}

}  // namespace rpg
