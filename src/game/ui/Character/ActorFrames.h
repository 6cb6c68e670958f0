#pragma once
#include <string>

#include "game/logic/kit/XmlConverter.h"
#include "game/logic/scene/SceneActors.h"
#include "game/ui/Common/WndsMap.h"

namespace rpg::ui {
class RichDisplayer;
}

namespace rpg {

// The actors' windows: each actor carries at most one window of each kind above or below it, made
// with `new` on its first use, given the actor's anchor window as root window and deleted with the
// actor (SceneActor::setFrame). The commands below make and feed them; the scene's command
// handlers of the same names (`doCommand`) call them with the actor's record.

// The window of class T the actor carries, made on first use.
template <class T>
T* actorFrame(SceneActor& actor) {
    if (auto* window = dynamic_cast<T*>(actor.getFrame(T::className()))) return window;
    T* window = T::New();
    window->setRootWindow(actor.getAnchorWindow());
    actor.setFrame(T::className(), window);
    return window;
}
// The window of class T the actor carries, or null when it has none yet.
template <class T>
T* actorFrameIfAny(SceneActor& actor) {
    return dynamic_cast<T*>(actor.getFrame(T::className()));
}

// A chat line over the actor for six seconds; a text that is not markup is converted (and so
// escaped). Command "AddChatBubble" {text, isXml}.
void AddChatBubble(SceneActor& actor, const std::string& text, bool isXml = false);
// The light-temple prize line over the actor. Command "SetLTIconRD" {text}.
void SetLTIconRD(SceneActor& actor, const std::string& rdStr);
// The overhead frame's HP bar at a fraction of its length; a fighter's bar hides by itself after
// its update (`side` given), another actor's stays. Command "SetHP" {percent, side}.
void SetActorHP(SceneActor& actor, double percent, int side = 0);
// The name line with its level ("" for none). Command "SetName" {name, level}.
void SetActorName(SceneActor& actor, const std::string& name, const std::string& level = "");
// The player's status bits: the team icon for the captain or a member, else the status icons.
// Command "SetStatus" {status}.
void SetActorStatus(SceneActor& actor, int status);
// A combat result over a fighter (CharacterFightFrame's record). Command "ShowCombatInfo".
void ShowCombatInfo(SceneActor& actor, const Value& numberInfo);
// The hourglass over a waiting actor. Command "ShowHourGlass" {visible}.
void ShowHourGlass(SceneActor& actor, bool visible);
// The award icon under an actor. Command "ShowFightAward" {awardType, itemId}.
void ShowFightAward(SceneActor& actor, const std::string& awardType, const Value& itemId);
// The NPC's offer buttons, shown or refreshed. Command "RefreshNpcHead".
void RefreshNpcHead(NpcActor& npc);

// Clears and refills a rich-text line of an actor's frame through the converter, centred and
// scrolled to its last row.
void writeActorLine(ui::RichDisplayer* line, const std::string& text, const XmlStyle& style);

// The module of the actors' windows: defines their classes, loads their images and installs the
// command handlers above.
const ModuleDesc& actorFramesModule();

}  // namespace rpg
