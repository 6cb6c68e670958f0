#pragma once
#include <cstdint>
#include <vector>

namespace rpg {

// The tournaments' request bodies as plain records: the client's message classes
// (TournamentMessages.h) take their fields from them, and the local game server reads the same.

// C2G_WUDOU_APPLY, C2G_WUDOUTEAM_APPLY: 1 withdraws the registration, 0 registers.
struct TournamentApplyBody {
    template <class V>
    void fields(V& v) {
        v("isApply", isApply);
    }
    int32_t isApply = 0;
};

// The bet requests: the entrant bet on (a role id, or a team's id).
struct TournamentBetBody {
    template <class V>
    void fields(V& v) {
        v("roleId", roleId);
    }
    int64_t roleId = 0;
};

// One filled slot of a formation: its number (1 to 6) and the pet entry in it.
struct TournamentQueueSlot {
    template <class V>
    void fields(V& v) {
        v("slot", slot);
        v("entry", entry);
    }
    int32_t slot = 0;
    int32_t entry = 0;
};

// C2G_WUDOU_SET_READY: the confirmed formation, empty slots left out.
struct TournamentReadyBody {
    template <class V>
    void fields(V& v) {
        v("queue", queue);
    }
    std::vector<TournamentQueueSlot> queue;
};

// C2G_WUDOUTEAM_SET_READY: the team's ready mark.
struct TournamentTeamReadyBody {
    template <class V>
    void fields(V& v) {
        v("ready", ready);
    }
    int32_t ready = 0;
};

}  // namespace rpg
