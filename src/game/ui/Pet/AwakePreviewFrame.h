#pragma once
#include "game/ui/Common/StandInWnd.h"

namespace rpg {

// Stand-in of the awakening preview, recording the calls it gets until the window itself is built.
// Its setters take effect at its next showing.
class AwakePreviewFrame : public StandInWnd {
    RPG_WINDOW(AwakePreviewFrame)
public:
    // The pet entry whose next awakening step the preview shows.
    void setPetEntry(const Value& entry);
    // The owned pet (by uid) whose level and awakening step the preview reads.
    void setPetId(const Value& petId);
    // 1 a preview (the model idles), 2 after an awakening (the model attacks, leaving opens the
    // linkages the awakening activated).
    void setOpenType(int openType);
    // Stored only.
    void setNextLevel(int nextLevel);
    // The facing of the preview's model (0 or 2).
    void setPetDir(int dir);

    Value petEntry;
    Value petId;
    int openType = 1;
    int nextLevel = 0;
    int petDir = 0;
};

}  // namespace rpg
