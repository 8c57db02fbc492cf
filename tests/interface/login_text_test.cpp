// The welcome text: what each drawn frame shows while it types, and a text already typed.
#include "interface/login_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/world.h"

namespace game {
namespace {

// Records the text as each frame's overlay pass sees it: what the player is shown.
class DrawnText : public vx::Behaviour<DrawnText> {
 public:
  vx::Ref<vx::Text> text;
  std::vector<std::string> frames;
  // Stores a copy of the string on each overlay pass, so later typing cannot alter what was
  // recorded. An empty reference is noted as "<gone>" instead of being followed.
  void onOverlay(vx::Overlay&) override { frames.push_back(text ? text->text : "<gone>"); }
  static void describe(vx::TypeBuilder<DrawnText>& t) { t.name("DrawnText"); }
};

class LoginTextTest : public ::testing::Test {
 protected:
  LoginTextTest() {
    vx::Object& box = world.create("LoginText");
    text = &box.add<vx::Text>();
    text->text = "scene text";
    login = &box.add<LoginText>();
    login->text = *text;
    drawn = &box.add<DrawnText>();
    drawn->text = *text;
  }
  void step(int frames) {
    for (int f = 0; f < frames; ++f) world.frame(1.0f / 60.0f);
  }

  vx::World world;
  vx::Text* text = nullptr;
  LoginText* login = nullptr;
  DrawnText* drawn = nullptr;
};

const std::string kWelcome = "Welcome, to the VANTRAXIS.\n";
// Each of these constants contains the one before it, so a finished line stays on screen while the
// next is typed.
const std::string kTerms = kWelcome + "By Continuing you agree to our terms & conditions.\n";
const std::string kLogin = kTerms + "Please login for better game experience.\n";

TEST_F(LoginTextTest, EachOfTheTwentyThreeStepsIsShownForExactlyTwoFrames) {
  // The "By" steps have a space after the line break that the finished kTerms lacks, so the line
  // shifts left once it is complete.
  const std::vector<std::string> steps{
      "He_",
      "Welcome,",
      "Welcome, to",
      "Welcome, to the_",
      "Welcome, to the VANTRAXIS",
      "Welcome, to the VANTRAXIS_",
      kWelcome + " By_",
      kWelcome + " By Continuing",
      kWelcome + " By Continuing you_",
      kWelcome + " By Continuing you agree",
      kWelcome + " By Continuing you agree to_",
      kWelcome + " By Continuing you agree to our.",
      kWelcome + " By Continuing you agree to our terms_",
      kWelcome + " By Continuing you agree to our terms & conditions.",
      kTerms + "Please_",
      kTerms + "Please login",
      kTerms + "Please login for_",
      kTerms + "Please login for better",
      kTerms + "Please login for better game_",
      kTerms + "Please login for better game experience.",
      kLogin + "AD 2080_",
      kLogin + "AD 2080",
      kLogin + "AD 2080_",
  };
  // Twenty-three steps of two frames each. Dividing the frame index by two finds the step: frames
  // 0 and 1 give step 0, frame 45 gives step 22.
  step(46);
  ASSERT_EQ(drawn->frames.size(), 46u);
  for (std::size_t f = 0; f < drawn->frames.size(); ++f)
    EXPECT_EQ(drawn->frames[f], steps[f / 2]) << "frame " << f + 1;
}

TEST_F(LoginTextTest, AfterFortySixFramesTheTextEndsOnTheCursorAndStaysThere) {
  // Frame 45 is the first of the last step's two, so i is still 0; it turns to 1 with frame 46,
  // and the text is not touched after that.
  step(45);
  EXPECT_EQ(login->i, 0) << "the last step is still being held";
  step(1);
  EXPECT_EQ(login->i, 1);
  EXPECT_EQ(text->text, kLogin + "AD 2080_");
  step(30);
  EXPECT_EQ(text->text, kLogin + "AD 2080_");
}

TEST_F(LoginTextTest, ATextAlreadyTypedKeepsWhatTheSceneGaveIt) {
  // Set before the first frame, so typing never starts. Sixty frames are more than the 46 a full
  // run takes.
  login->i = 1;
  step(60);
  EXPECT_EQ(text->text, "scene text");
  EXPECT_EQ(login->i, 1);
}

TEST_F(LoginTextTest, TypingGoesOnWhenTheWidgetIsGone) {
  // The steps must be counted without a widget to write to, so i still reaches 1 after the same 46
  // frames.
  login->text = nullptr;
  step(46);
  EXPECT_EQ(login->i, 1);
}

}  // namespace
}  // namespace game
