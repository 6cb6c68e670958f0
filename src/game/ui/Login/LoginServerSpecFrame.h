#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/Common/BaseWnd.h"

namespace rpg {

// The server list: the last selected server on top, every server of the list below with its state,
// and a refresh button. Choosing a server hands it to the login and goes back to the recent-server
// panel that opened this window.
class LoginServerSpecFrame : public BaseWnd {
    RPG_WINDOW(LoginServerSpecFrame)
public:
    void init(Args&);

    void onLoad() override;
    void onUnLoad() override {}
    void onShow() override;
    void onHide() override;

    void onRecentServerClicked(const Value& args);
    void onServerClicked(const Value& args);
    void onReturnClicked(const Value& args);
    void onRefreshClicked(const Value& args);
    // Rebuilds the top row and the list from the login's server list.
    void onServerListUpdate(const Value& args = Value());

    // Clock time (ms) of the last accepted refresh, -1 for none.
    int64_t lastRefreshTime = -1;

private:
    // The list makes a server's row only when it comes near the view. Rows are named by the
    // server's position in the login's list; records that are no table get no row.
    ui::Control* makeServerRow(int item);
    void fillServerRow(int item);
    int itemOfServer(int position) const;
    std::vector<int> listed_;  // the server position of each list item
};

// The list position a row's name label stands for: "server_" + a position from 1 + "_label2";
// nothing for any other name.
std::optional<int> serverRowPosition(const std::string& labelName);

}  // namespace rpg
