#pragma once
#include <map>
#include <string>

#include "core/Value.h"
#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The mail reader: one mail with its body, date and attachments (four slots and a money line) and
// the claim button. A mail with nothing (left) to claim is removed as the reader draws it; after a
// claim the reader closes at the next MAIL_READ.
class MailFrame : public BaseWnd {
    RPG_WINDOW(MailFrame)
public:
    static constexpr int kSlots = 4;

    void init(Args& args);
    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void Setmail(const Value& mail);
    void onRefresh(const Value& args = Value());
    void setcontext();
    void onClean();
    void ongetItem(const Value& args);
    void close_wnd(const Value& args);
    void onClickItem(const Value& args);
    static bool isAccessoy(const Value& mail);

    Value mail;
    Value mail_list;
    bool isgive = false;
    std::map<std::string, Value> controlDataTable;

private:
    void fillSlots();
    void sendRemove() const;
};

}  // namespace rpg
