#pragma once
#include <string>

namespace rpg {

// Asks the player with `msg` whether to go back to the login (an OK-only dialog when `okOnly`: the
// way back is the only way on); on yes it closes the game connection and enters the login state
// (22). No gives the game back untouched.
void ConfirmRetryLogin(const std::string& msg, bool okOnly);

// The way back itself, without a question.
void RetryLogin();

}  // namespace rpg
