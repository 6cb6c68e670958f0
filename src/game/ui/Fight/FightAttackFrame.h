#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

class AlphaAction;
class MoveAction;

// Loads the image and animation sets of the award text, the damage counter and the cut-in once.
void loadFightCutinArt();

// The ultimate cut-in: over the whole screen the screen dims, a band of light sweeps in, the
// fighter's attack picture slides in with its ultimate's title and effects, light rays and feathers
// fly, and it fades out. Cut-ins that arrive meanwhile wait in a queue and play in turn. Made when
// the manager starts, it hears COMBAT_FIGHT_SHOW_SKILL for its whole life; it fires
// COMBAT_FIGHT_ATTACK_BIGIN at each show and COMBAT_FIGHT_ATTACK_FINISH at each hide.
class FightAttackFrame : public BaseWnd {
    RPG_WINDOW(FightAttackFrame)
public:
    static constexpr int kTickMs = 200;
    // The nominal times of the cut-in, each played at animTimeScale.
    static constexpr double kFadeAtMs = 2000;
    static constexpr double kOverAtMs = 2400;
    static constexpr double kFadeMs = 200;
    static constexpr double kShadeMs = 200;
    static constexpr double kBannerMs = 200;
    static constexpr double kPictureMs = 1500;
    static constexpr double kSnowMs = 1800;
    static constexpr double kFeatherLegMs = 900;
    // The picture's pace: it covers all but the last 45 points in the first tenth of its time.
    static constexpr double kPaceSplit = 0.1;
    static constexpr float kPaceShort = 45;
    static constexpr float kPictureW = 679;
    static constexpr float kPictureH = 983;
    static constexpr float kBannerW = 640;

    // The decorations, each started once per cut-in.
    enum Decoration { Snow1, Snow2, Feather1, Feather2, Feather3, kDecorations };

    struct SkillEntry {
        int64_t skillId;
        int64_t entryId;
    };

    void init(Args& args);
    void destory();
    void onLoad() override;
    void onUnLoad() override;
    void onShow() override;
    void onHide() override;

    // Queues the cut-in of {skillId, entryId}; `stay` asks for stay mode (no fade, no close but by a
    // tap). The stay flag is taken at every call, whether the skill is queued or not.
    void onShowSkill(const Value& args, bool stay = false);
    // The operation "onShowSkill" {skillId, entryId, stay}: onShowSkill, for a caller by name.
    Value layerCall(const std::string& operation, const Value& args) override;
    void onShowSkillEvent(const Value& args) { onShowSkill(args, false); }
    // A tap anywhere: closes it in stay mode.
    void onClickFrame(const Value& args);
    // The 200 ms tick, given the milliseconds since the last.
    void tick(double elapsed);
    // The custom pace of the attack picture (the position controller's calculation event).
    void onOriginalPicPositionCal(const Value& args);
    void onPictureMoved(const Value& args);
    void onShadeIn();
    void onBannerIn();
    void onFeatherLeg(Object* action);

    std::deque<SkillEntry> skillList;
    bool showing = false;
    double time = 0;
    bool stay = false;
    int timeId = 0;
    double animTimeScale = 2.0 / 7.0;
    std::array<bool, kDecorations> hasActionBegin{};

private:
    double scaled(double ms) const { return ms * animTimeScale; }
    void refreshFrame(const SkillEntry& entry);
    void refreshEffects(const Value& art, bool cover);
    void resetFrameData();
    void startDecorations();
    void stopMotion();
    void dropEffect(int index);
    void makeActions();
    void deleteActions();
    void stopTick();

    AlphaAction* fade_ = nullptr;
    AlphaAction* shade_ = nullptr;
    MoveAction* banner_ = nullptr;
    std::array<MoveAction*, kDecorations> firstLeg_{};
    std::array<MoveAction*, 3> secondLeg_{};
    int64_t pictureId_ = 0;
    // The turn and scale controllers of the feathers' legs.
    std::vector<int64_t> featherTurns_;
    std::array<ObjectRef, 2> effects_;
};

}  // namespace rpg
