// The welcome text's typing: each step replaces the whole text and holds it for two frames.
#include "interface/login_text.h"

#include <array>
#include <string>

namespace game {

namespace {
// Each finished line carries its own newline, so the next one can simply be appended.
constexpr const char* kWelcome = "Welcome, to the VANTRAXIS.\n";
constexpr const char* kTerms = "By Continuing you agree to our terms & conditions.\n";
constexpr const char* kLogin = "Please login for better game experience.\n";

// The lines already typed stay whole; only the line being typed grows.
const std::array<std::string, 23>& steps() {
  // Built once, on the first call, and in this order, because each prefix contains the one before
  // it and the list uses all three.
  static const std::string welcome = kWelcome;
  static const std::string terms = welcome + kTerms;
  static const std::string login = terms + kLogin;
  static const std::array<std::string, 23> all{
      "He_",
      "Welcome,",
      "Welcome, to",
      "Welcome, to the_",
      "Welcome, to the VANTRAXIS",
      "Welcome, to the VANTRAXIS_",
      welcome + " By_",
      welcome + " By Continuing",
      welcome + " By Continuing you_",
      welcome + " By Continuing you agree",
      welcome + " By Continuing you agree to_",
      welcome + " By Continuing you agree to our.",
      welcome + " By Continuing you agree to our terms_",
      welcome + " By Continuing you agree to our terms & conditions.",
      terms + "Please_",
      terms + "Please login",
      terms + "Please login for_",
      terms + "Please login for better",
      terms + "Please login for better game_",
      terms + "Please login for better game experience.",
      login + "AD 2080_",
      login + "AD 2080",
      login + "AD 2080_",
  };
  // Login keeps reading this list across its waits, so it must outlive the call; being static, it
  // does.
  return all;
}
}  // namespace

void LoginText::start() { startRoutine(Login(), "Login"); }

vx::Routine LoginText::Login() {
  // The finished mark makes a further start of the routine end at once, leaving the text alone.
  if (i == 1) co_return;
  for (const std::string& step : steps()) {
    // Without a widget the steps still run their time and the mark is still set.
    if (text) text->text = step;
    // Two waits per step make the 23 steps last 46 frames.
    co_await vx::EndOfFrame{};
    co_await vx::EndOfFrame{};
  }
  // Set only after the last step has had its two frames.
  i = 1;
}

void LoginText::describe(vx::TypeBuilder<LoginText>& t) {
  t.name("LoginText")
      .field("text", &LoginText::text)
      .field("i", &LoginText::i)
      .op("Login", &LoginText::Login);
}

}  // namespace game
