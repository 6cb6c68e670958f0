/*
 * Connects scene commands to the windows that actors carry. Loading the module defines the window
 * classes, makes sure their images and animations are present, and installs one handler per
 * command. A handler finds the SceneActor behind the scene's actor, unpacks the argument record
 * and calls the function of the same purpose below. That function gets the actor's window through
 * actorFrame, which makes it on first use, and passes the values on.
 */
#include "game/ui/Character/ActorFrames.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/logic/Defines.h"
#include "game/ui/Character/CharacterFightFrame.h"
#include "game/ui/Character/CharacterUpperFrame.h"
#include "game/ui/Character/ChatBubbleFrame.h"
#include "game/ui/Character/CharacterBottomFrame.h"
#include "game/ui/Character/HourGlassFrame.h"
#include "game/ui/Character/NpcHeadFrame.h"
#include "game/ui/Common/WindowDesc.h"

namespace rpg {

namespace {
// The overhead frame, made and shown on first use.
CharacterUpperFrame* upperFrame(SceneActor& actor) {
    auto* frame = actorFrame<CharacterUpperFrame>(actor);
    // A frame hidden since its last use is shown again too, so the setters below always work on a
    // frame that showWnd has been called for.
    if (!frame->isVisible()) frame->showWnd();
    return frame;
}

void installCommands() {
    scene::Scene& scene = scene::Scene::get();
    auto on = [&scene](std::string_view name, auto fn) {
        // fn is captured by value because the handler stays in the scene after installCommands has
        // returned. A command for an actor with no SceneActor behind it is dropped silently.
        scene.setCommandHandler(std::string(name), [fn](scene::Actor& actor, const Value& args) {
            if (SceneActor* owner = sceneActorOf(actor)) fn(*owner, args);
        });
    };
    on(ActorCommand::AddChatBubble, [](SceneActor& a, const Value& args) {
        AddChatBubble(a, args["text"].toString(), args["isXml"].asBool());
    });
    on(ActorCommand::SetLTIconRD, [](SceneActor& a, const Value& args) { SetLTIconRD(a, args["text"].toString()); });
    on("SetHP", [](SceneActor& a, const Value& args) {
        SetActorHP(a, args["percent"].toNumber(), static_cast<int>(args["side"].toInteger()));
    });
    on("SetName", [](SceneActor& a, const Value& args) {
        SetActorName(a, args["name"].toString(), args["level"].isNil() ? "" : args["level"].toString());
    });
    on("SetStatus", [](SceneActor& a, const Value& args) {
        SetActorStatus(a, static_cast<int>(args["status"].toInteger()));
    });
    on("ShowCombatInfo", [](SceneActor& a, const Value& args) { ShowCombatInfo(a, args); });
    on("ShowHourGlass", [](SceneActor& a, const Value& args) { ShowHourGlass(a, args["visible"].truthy()); });
    on("ShowFightAward", [](SceneActor& a, const Value& args) {
        ShowFightAward(a, args["awardType"].toString(), args["itemId"]);
    });
    on("RefreshNpcHead", [](SceneActor& a, const Value&) {
        // Only an NpcActor has this window, so the command does nothing on other kinds of actor.
        if (auto* npc = dynamic_cast<NpcActor*>(&a)) RefreshNpcHead(*npc);
    });
}

void loadActorFramesModule() {
    loadWindowModule<CharacterUpperFrame>();
    loadWindowModule<CharacterFightFrame>();
    loadWindowModule<ChatBubbleFrame>();
    loadWindowModule<HourGlassFrame>();
    loadWindowModule<CharacterBottomFrame>();
    loadWindowModule<NpcHeadFrame>();
    ui::UiSystem& ui = ui::UiSystem::get();
    // One known name stands for the whole file here and in the next line: if it is present, the
    // file is not loaded again.
    if (!ui.images().has("xueTiao2_duiYou")) ui.images().loadFile("ui/character.xml");
    if (!ui.anims().has("hourglass")) ui.anims().loadFile("ui/character_anims.xml");
    // Comes last, so that the window classes and images are in place before a command can ask for
    // them.
    installCommands();
}
}  // namespace

// The line is used without a null test, so the caller must pass an existing control. Clearing
// first makes the text replace the old content instead of adding to it.
void writeActorLine(ui::RichDisplayer* line, const std::string& text, const XmlStyle& style) {
    line->clear();
    line->setDisplayFlags(ui::TEXT_HCENTER);
    line->addText(XmlConverter::parseText(text, style));
    line->scrollToLastRow();
}

void AddChatBubble(SceneActor& actor, const std::string& text, bool isXml) {
    actorFrame<ChatBubbleFrame>(actor)->setShowMsg(text, &actor, isXml);
}

void SetLTIconRD(SceneActor& actor, const std::string& rdStr) { upperFrame(actor)->setIconRd(Value(rdStr)); }

void SetActorHP(SceneActor& actor, double percent, int side) {
    CharacterUpperFrame* frame = upperFrame(actor);
    // A side other than 0 means a fighter. The return keeps its bar away from
    // setHpSlotVisible(true), which would leave it standing.
    if (side) {
        frame->showCombatAutoHpSlot(percent, side);
        return;
    }
    frame->setHpSlot(percent);
    frame->setHpSlotVisible(true);
}

void SetActorName(SceneActor& actor, const std::string& name, const std::string& level) {
    // The name is stored on the actor as well as written to its frame.
    actor.setName(name);
    upperFrame(actor)->setNameTitle(Value(name), Value(level));
}

void SetActorStatus(SceneActor& actor, int status) {
    CharacterUpperFrame* frame = upperFrame(actor);
    using namespace opStatusType;
    // The order decides when both bits are set: STATUS_TYPE_TEAM wins and the captain icon is
    // shown. The status icons are fed only when neither bit is set, with the whole status value
    // passed on.
    if (status & STATUS_TYPE_TEAM) frame->setCaptainIconVisible(true);
    else if (status & STATUS_TYPE_TEAMMATE) frame->setTeammateIconVisible(true);
    else frame->setCaptainIconVisible(false);
    if (!(status & (STATUS_TYPE_TEAM | STATUS_TYPE_TEAMMATE)))
        frame->setMoreIcon(true, Value::record({{"status", Value(static_cast<int64_t>(status))}}));
}

void ShowCombatInfo(SceneActor& actor, const Value& numberInfo) {
    actorFrame<CharacterFightFrame>(actor)->showCombatInfo(numberInfo);
}

void ShowHourGlass(SceneActor& actor, bool visible) {
    auto* glass = actorFrame<HourGlassFrame>(actor);
    // The owner is set before the window can be shown. A call with visible false also makes the
    // window if the actor has none yet, but leaves it hidden.
    glass->setOwner(&actor);
    if (visible) glass->showWnd();
    else if (glass->isVisible()) glass->hideWnd();
}

void ShowFightAward(SceneActor& actor, const std::string& awardType, const Value& itemId) {
    actorFrame<CharacterBottomFrame>(actor)->showFightAward(&actor, awardType, itemId);
}

void RefreshNpcHead(NpcActor& npc) {
    auto* head = actorFrame<NpcHeadFrame>(npc);
    // The owner must be known before the refresh, which is given no NPC of its own.
    head->setNpcOwner(&npc);
    head->refreshWindow();
}

const ModuleDesc& actorFramesModule() {
    // Built on the first call; later calls return the same object, so the reference may be kept.
    static const ModuleDesc module{.path = "Character/ActorFrames", .load = &loadActorFramesModule};
    return module;
}

}  // namespace rpg
