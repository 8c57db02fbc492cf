/*
 * Checks a component that maps named effects to clips and volumes, and a switch that mutes them.
 * The clips are named after their array and slot, so an entry in the world's sound history tells
 * which slot was played. Effects go through the type's registered operations by name, as bindings
 * do, and the table of effects drives the playing, muting and spare-slot tests. The switch tests
 * count frames to follow the message on the label.
 */
#include "presentation/audio_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/type_info.h"
#include "platform/world.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The sound player on its object, with clips named after their array and slot.
class AudioScriptTest : public ::testing::Test {
 protected:
  AudioScriptTest() {
    vx::Object& ship = world.create("Ship");
    ship.add<vx::AudioSource>();
    sounds = &ship.add<AudioScript>();
    // Slots 0 to 12 are filled, including slot 11, which no effect uses. Giving it a clip makes a
    // wrong index show up under its own name.
    for (int i = 0; i < 13; ++i) sounds->Clips.push_back({"Clips" + std::to_string(i)});
    for (int i = 0; i < 3; ++i) {
      sounds->MaxHits.push_back({"MaxHits" + std::to_string(i)});
      sounds->Musics.push_back({"Musics" + std::to_string(i)});
    }
    sounds->text = world.create("Label").add<vx::Text>();
    // Lets set-up finish before the tests call operations on the component.
    world.frame(kFrame);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
  }

  vx::World world;
  AudioScript* sounds = nullptr;
};

struct Effect {
  const char* name;
  const char* clip;
  float volume;
};

// Through the registered operation, as the game's events and the scene's bindings call it.
void play(AudioScript& sounds, const Effect& effect) {
  // The 0 asks for the form without arguments, matching the empty list passed to the call.
  const vx::OperationInfo* op = sounds.typeInfo().operation(effect.name, 0);
  // A failed ASSERT leaves only this helper, not the calling test. A missing operation therefore
  // also shows in the caller as a history that did not grow.
  ASSERT_NE(op, nullptr) << effect.name;
  op->call(sounds, {});
}

// One row for each operation that makes a sound, 17 in all. MissileAdd is left out because it is
// silent, and Clips11 and Musics0 are left out because nothing plays them.
const Effect kEffects[] = {
    {"StarShot", "Clips0", 0.9f},
    {"CloseCall", "Clips1", 0.9f},
    {"Missile", "Clips2", 0.9f},
    {"Notification", "Clips3", 0.9f},
    {"Magnet", "Clips4", 0.9f},
    {"SlowDown", "Clips5", 0.9f},
    {"Hyper", "Clips6", 0.9f},
    {"Rocket", "Clips7", 0.5f},
    {"FireScore", "Clips8", 0.9f},
    {"ImpactLaser", "Clips9", 0.5f},
    {"ImpactEnviroment", "Clips10", 0.5f},
    {"PowerUps", "Clips12", 0.9f},
    {"HighScore", "MaxHits0", 0.9f},
    {"MassDestruction", "MaxHits1", 0.9f},
    {"MaxHit", "MaxHits2", 0.9f},
    {"NoMissile", "Musics1", 0.9f},
    {"CoolDown", "Musics2", 0.5f},
};

TEST_F(AudioScriptTest, EachEffectPlaysItsClipOnceAtItsVolumeThroughTheShipsSource) {
  for (const Effect& effect : kEffects) {
    // The size is taken anew for each effect, so an effect that plays twice or not at all fails
    // under its own name.
    const std::size_t before = world.sound().history().size();
    play(*sounds, effect);
    ASSERT_EQ(world.sound().history().size(), before + 1) << effect.name;
    const vx::SoundEvent& event = world.sound().history().back();
    EXPECT_EQ(event.kind, vx::SoundEvent::Kind::OneShot) << effect.name;
    EXPECT_EQ(event.clip, effect.clip) << effect.name;
    EXPECT_FLOAT_EQ(event.volume, effect.volume) << effect.name;
    EXPECT_EQ(event.source, "Ship") << effect.name;
  }
}

TEST_F(AudioScriptTest, EveryEffectIsSilentWhileEffectsAreSwitchedOff) {
  // The flag reads the opposite way from its name: true mutes the effects.
  sounds->AudioOn = true;
  for (const Effect& effect : kEffects) play(*sounds, effect);
  sounds->MissileAdd();
  EXPECT_TRUE(world.sound().history().empty());
}

TEST_F(AudioScriptTest, ANewMissileIsSilentAndTheSpareSlotsAreNeverPlayed) {
  sounds->MissileAdd();
  for (const Effect& effect : kEffects) play(*sounds, effect);
  for (const vx::SoundEvent& event : world.sound().history()) {
    EXPECT_NE(event.clip, "Clips11");
    EXPECT_NE(event.clip, "Musics0");
  }
  // Exactly as many events as rows, which shows that the MissileAdd call above added none.
  EXPECT_EQ(world.sound().history().size(), std::size(kEffects));
}

TEST_F(AudioScriptTest, TheSwitchFlipsTheEffectsAndSaysSoForTwoSecondsAfterEachPress) {
  sounds->AudioButton();
  EXPECT_TRUE(sounds->AudioOn);
  EXPECT_EQ(sounds->text->text, "Music Off.");
  step(60);
  sounds->AudioButton();
  EXPECT_FALSE(sounds->AudioOn);
  EXPECT_EQ(sounds->text->text, "Music On.");
  // 60 + 60 frames are two seconds from the first press but only one from the second, so "Music
  // On." is wiped after half its time. Presses do not cancel an earlier clear.
  step(60);  // the first press's clear falls due over the second message
  EXPECT_EQ(sounds->text->text, " ");
  // The one event proves two things: effects are audible again after the second press, and the
  // presses themselves made no sound.
  sounds->StarShot();
  EXPECT_EQ(world.sound().history().size(), 1u);
}

TEST_F(AudioScriptTest, TheSwitchMessageStaysWhileTimeIsStopped) {
  sounds->AudioButton();
  world.time().timeScale = 0;
  // Five seconds of frames at scale 0 leave the two-second delay untouched; the 120 frames after
  // the restart use it up.
  step(300);
  EXPECT_EQ(sounds->text->text, "Music Off.");
  world.time().timeScale = 1;
  step(120);
  EXPECT_EQ(sounds->text->text, " ");
}

}  // namespace
}  // namespace game
