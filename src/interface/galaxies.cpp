// The galaxy table and the objective lines drawn from it.
#include "interface/galaxies.h"

namespace game::galaxies {

namespace {

using E = Event;
using M = Measure;

// Choices made where the lines and the counting once disagreed:
// - Galaxy 7, Second: the line counts down from 5, so the objective is met at 5 as well and its
//   tick never shows before the objective really is met. The galaxy still completes at the
//   eighth kaboom, which its First objective needs.
// - Galaxy 10, First: the line counts down from 25 droid ships, so 25 meets it too (the droids
//   read the same number through droidShipTarget).
// - Galaxy 1, Second: "Use Kryptonite x 1" is met by a revive only, not by the run's first star,
//   so the line asks for exactly what meets it.
constexpr std::array<Galaxy, kCount> kGalaxies{{
    {"Galaxy: Milky Way",
     {{{E::Star, M::Stars, 100, 1, "•Collect ", true, " Stars.", "•Collect Stars x 0"},
       {E::Kill, M::yCounter, 5, 2, "•Destroy Asteroids/Planets x ", true, ".",
        "•Destroy Asteroids/Planets 0."},
       {E::Kill, M::Destruction, 5000, 3, "•Destruction score : ", true, "",
        "•Destruction score: 0."}}}},
    {"Galaxy: Andromeda",
     {{{E::Kryptonite, M::zCounter, 2, 1, "•Collect Kryptonite x ", true, "",
        "•Collect Kryptonite x 0."},
       {E::Revive, M::yCounter, 1, 2, "•Use Kryptonite x 1", false, "", "•Use Kryptonite x 0"},
       {E::DroidShip, M::XCounter, 2, 3, "•Destroy Droidships x", true, ".",
        "•Destroy Droidships x 0."}}}},
    {"Galaxy: Whirlpool",
     {{{E::DarkMatter, M::XCounter, 2, 1, "•Collect Dark Matter x", true, ".",
        "•Collect Dark Matter x 0."},
       {E::Star, M::Stars, 500, 2, "•Collect ", true, " Stars.", "•Collect Stars x 0."},
       {E::Kill, M::Destruction, 25000, 3, "•Destruction ", true, "", "•Destruction x 0"}}}},
    {"Galaxy: Triangulum",
     {{{E::Magnet, M::XCounter, 5, 1, "•Collect Magnet x", true, ".", "•Collect Magnet x 0."},
       {E::Kaboom, M::yCounter, 2, 2, "•Collect Kaboom x", true, ".", "•Collect Kaboom x 0."},
       {E::Kill, M::zCounter, 20, 3, "•Destroy Planets/Asteroids x", true, ".",
        "•Destroy Planets/Asteroids x 0."}}}},
    {"Galaxy: Messier",
     {{{E::Shield, M::XCounter, 4, 3, "•\tCollect Shield x", true, " Times.",
        "•\tCollect Shield 0 Times."},
       {E::HyperVelocity, M::yCounter, 6, 1, "•Collect HyperVelocity x", true, ".",
        "•Collect HyperVelocity x 0."},
       {E::Kill, M::Destruction, 100000, 2, "•Destruction score : ", true, "",
        "•Destruction score : 0."}}}},
    {"Galaxy: Sombrero",
     {{{E::DarkMatter, M::XCounter, 4, 1, "•Collect Dark Matter x ", true, ".",
        "•Collect Dark Matter x  0."},
       {E::Kaboom, M::yCounter, 2, 2, "•Use Kaboom x", true, ".", "•Use Kaboom x 0."},
       {E::DroidShip, M::zCounter, 20, 3, "•Destroy Droidships x", true, ".",
        "•Destroy Droidships x 0."}}}},
    {"Galaxy: Magellanic",
     {{{E::StarRecord, M::StarRecord, 0, 1, "•Beat Your High Star ", true, "",
        "•Bravo!You Did it Again"},
       {E::Kaboom, M::yCounter, 4, 2, "•Collect Kaboom x", true, ".", "•Collect Kaboom x 0."},
       {E::Kaboom, M::zCounter, 4, 3, "•Use Kaboom x", true, ".", "•Use Kaboom x 0."}}}},
    {"Galaxy: PinWheels",
     {{{E::Kaboom, M::XCounter, 8, 1, "•Use Kaboom x", true, ".", "•Use Kaboom x 0."},
       {E::Kaboom, M::yCounter, 5, 2, "•Collect Kaboom x", true, ".", "•Collect Kaboom x 0."},
       {E::Kill, M::Destruction, 250000, 3, "•Destruction x ", true, ".", "•Destruction x 0."}}}},
    {"Galaxy: Centaurus A",
     {{{E::DroidShip, M::XCounter, 25, 1, "•Destroy Droid Ships x ", true, ".",
        "•Destroy Droid Ships x  0."},
       {E::Shield, M::yCounter, 6, 2, "•Collect Sheild x ", true, " times.",
        "•Collect Sheild 0 Times."},
       {E::DestructionRecord, M::DestructionRecord, 0, 3, "•Beat your Max Destruction ", true, "",
        "•Take a Bow! You went Lethal again."}}}},
    {"Galaxy: Black Eye",
     {{{E::StarRecord, M::StarRecord, 0, 1, "•Beat your Highest Star ", true, "",
        "•Bravo! You did it Again."},
       {E::Kaboom, M::yCounter, 10, 2, "•Collect Kaboom x", true, ".", "•Collect Kaboom x 0."},
       {E::Magnet, M::zCounter, 20, 3, "•Collect Magnet x", true, ".", "•Collect Magnet x 0."}}}},
    {"Galaxy: Sagittarius",
     {{{E::DroidShip, M::XCounter, 25, 2, "•Destroy Droid Ships x ", true, ".",
        "•Destroy Droid Ships x  0."},
       {E::HyperVelocity, M::yCounter, 20, 3, "•Collect HyperVelocity x", true, ".",
        "•Collect HyperVelocity x 0."},
       {E::Kill, M::Destruction, 500000, 1, "•Destruction ", true, "", "•Destruction x 0."}}}},
    {"Galaxy: Cirinus",
     {{{E::StarRecord, M::StarRecord, 0, 1, "•Beat your High Star ", true, "",
        "•Bravo! You did it again."},
       {E::Kill, M::zCounter, 500, 3, "•Destroy Asteroids/Planets x", true, ".",
        "•Destroy Asteroids/Planets x 0."},
       {E::DestructionRecord, M::DestructionRecord, 0, 2, "•Beat your Max Destruction ", true, "",
        "•Take a Bow! You went Lethal again."}}}},
}};

}  // namespace

// Valid indices are 0 to 11. Callers holding an index from elsewhere ask this first, as
// droidShipTarget does.
bool isGalaxy(std::int32_t index) { return index >= 0 && index < kCount; }

// Does no range check: a negative index would become a huge one in the cast and read outside the
// table. The reference stays valid for the whole program, since the table is constant.
const Galaxy& galaxy(std::int32_t index) { return kGalaxies[static_cast<std::size_t>(index)]; }

// Looks the number up in the objective itself, so the droids and the displayed line cannot drift
// apart when the table changes.
std::int32_t droidShipTarget(std::int32_t index) {
  // An index outside the table is answered with 0 and never reaches galaxy().
  if (!isGalaxy(index)) return 0;
  for (const Objective& objective : galaxy(index).objectives) {
    // The first match is enough, as no galaxy in the table has two droid-ship objectives. Galaxy 1
    // gives 2 from its Third objective, galaxy 5 gives 20.
    if (objective.event == Event::DroidShip) return objective.target;
  }
  // Galaxy 0, for example, asks only for stars and kills and ends here.
  return 0;
}

// The single source for both the number shown and the done test. The result may be negative once a
// counter passes its target: 5200 destruction against 5000 gives -200.
std::int32_t remaining(const Objective& objective, const Progress& progress) {
  // There is no default, so a compiler can warn when a new Measure has no case here.
  switch (objective.measure) {
    case Measure::XCounter:
      // The counters are general-purpose: what xCounter counts depends on the galaxy, dark matter
      // in galaxy 2 and magnets in galaxy 3. A Progress therefore only makes sense with objectives
      // of the galaxy it was counted in.
      return objective.target - progress.xCounter;
    case Measure::yCounter:
      return objective.target - progress.yCounter;
    case Measure::zCounter:
      return objective.target - progress.zCounter;
    case Measure::Stars:
      // With 40 stars against galaxy 0's target of 100, 60 remain.
      return objective.target - progress.score;
    case Measure::Destruction:
      return objective.target - progress.destruction;
    case Measure::StarRecord:
      // The table's target of 0 plays no part for records. A high score of 300 and 250 stars in
      // this run leave 50. The high score has to be the one from before the run: if it rose along
      // with the stars, the difference would stop measuring progress.
      return progress.highScore - progress.score;
    case Measure::DestructionRecord:
      // The same difference for destruction, with previousKills as the record to beat.
      return progress.previousKills - progress.destruction;
  }
  // Reached only by a value that is no named Measure; showsDone would then report it as done.
  return 0;
}

bool showsDone(const Objective& objective, const Progress& progress) {
  // Testing below 1, not equal to 0, keeps a line done when one event carries the total past its
  // target.
  return remaining(objective, progress) < 1;
}

std::string lineText(const Objective& objective, const Progress& progress) {
  // The done text is complete in itself, so neither head, number nor tail is added. This also
  // keeps zero and negative remainders out of the open text.
  if (showsDone(objective, progress)) return objective.done;
  std::string text = objective.openHead;
  // Galaxy 7's Second objective with three kaboom counted gives "•Collect Kaboom x" + "2" + "."
  // for the target of 5. Galaxy 1's Second has the flag off, because its "x 1" is already part of
  // the head. Spacing comes entirely from the table's head and tail.
  if (objective.showsRemaining) text += std::to_string(remaining(objective, progress));
  return text + objective.openTail;
}

}  // namespace game::galaxies
