// The two board controllers through scenarios: the selection state table for both sides, moves
// with their range, rest and site effects, recording for the other machine, and the mended
// cases (a turn full of clicks, an attack from a cell without the mover's unit).

#include <gtest/gtest.h>

#include "support/ScenarioText.h"

namespace cizhen {
namespace {

using testing::lineStartingWith;
using testing::runScenario;

// Own units A at (4,6) and B at (6,6); an enemy E at (5,7), diagonal to A; empty cells around.
struct TableRow {
  const char* name;
  const char* clicks;  // "own"/"enemy" clicks after the setup, ";"-separated "C R"
  // The whole selection line expected after the last click. A cell of -1,-1 means that none was
  // selected so far; deselecting or attacking keeps the last cell.
  const char* selection;
};
// googletest picks this overload by its name and argument type, so a failing case is printed by
// name and not as the struct's raw bytes.
void PrintTo(const TableRow& row, std::ostream* out) { *out << row.name; }

// Mode 0 lets the test click for either side. Both own units share the first placeholder, so
// exchanging the two arguments mirrors the whole setup. A unit line gives side, number, column and
// row, and each unit here carries the word of its own number.
QString setupFor(const QString& own, const QString& enemy) {
  return QStringLiteral("mode 0\nword 0 cat n. 猫\nword 1 dog n. 狗\nword 2 pig n. 猪\n") +
         QStringLiteral("unit %1 0 4 6\nunit %1 1 6 6\nunit %2 2 5 7\n").arg(own, enemy);
}

class StateTableTest : public ::testing::TestWithParam<std::tuple<TableRow, bool>> {};

TEST_P(StateTableTest, ClickGivesTheNextState) {
  const auto& [row, blueMoves] = GetParam();
  const QString own = blueMoves ? QStringLiteral("blue") : QStringLiteral("red");
  const QString enemy = blueMoves ? QStringLiteral("red") : QStringLiteral("blue");
  QString text = setupFor(own, enemy);
  // All clicks are made by the own side, also those on the enemy's cell: "4 6;5 7" becomes "click
  // blue 4 6" and "click blue 5 7" when blue moves.
  for (const QString& click : QString::fromUtf8(row.clicks).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    text += QStringLiteral("click %1 %2\n").arg(own, click.trimmed());
  const QStringList output = runScenario(text);
  EXPECT_EQ(lineStartingWith(output, "selection"), QString::fromUtf8(row.selection)) << text.toStdString();
}

// The two numbers are read together: 0/0 is idle, 1/1 a unit selected, 0/1 a unit just moved, 0/2
// a unit that just attacked. After a move the cell is the unit's new one, and a neighbouring enemy
// can be attacked from there without selecting again: "4 6;4 7;5 7" ends at 0/2 with cell 4,7. A
// selected unit must be deselected before another can be chosen, whereas after a move or an attack
// a click on an own unit selects it at once. The 16 rows run for both colours, and the suffix
// keeps the 32 names distinct.
INSTANTIATE_TEST_SUITE_P(
    BoardControllers, StateTableTest,
    ::testing::Combine(
        ::testing::Values(TableRow{"idle_own_unit_selects", "4 6", "selection unitSelected=1 clickState=1 cell=4,6"},
                          TableRow{"idle_empty_cell_nothing", "3 3", "selection unitSelected=0 clickState=0 cell=-1,-1"},
                          TableRow{"idle_enemy_nothing", "5 7", "selection unitSelected=0 clickState=0 cell=-1,-1"},
                          TableRow{"selected_unit_again_deselects", "4 6;4 6", "selection unitSelected=0 clickState=0 cell=4,6"},
                          TableRow{"selected_other_own_unit_nothing", "4 6;6 6", "selection unitSelected=1 clickState=1 cell=4,6"},
                          TableRow{"selected_empty_in_reach_moves", "4 6;4 5", "selection unitSelected=0 clickState=1 cell=4,5"},
                          TableRow{"selected_enemy_neighbour_fights", "4 6;5 7", "selection unitSelected=0 clickState=2 cell=4,6"},
                          TableRow{"selected_out_of_reach_nothing", "4 6;4 3", "selection unitSelected=1 clickState=1 cell=4,6"},
                          TableRow{"moved_enemy_neighbour_fights", "4 6;4 7;5 7", "selection unitSelected=0 clickState=2 cell=4,7"},
                          TableRow{"moved_own_unit_selects", "4 6;4 5;6 6", "selection unitSelected=1 clickState=1 cell=6,6"},
                          TableRow{"moved_unit_itself_selects", "4 6;4 5;4 5", "selection unitSelected=1 clickState=1 cell=4,5"},
                          TableRow{"moved_empty_cell_nothing", "4 6;4 5;3 5", "selection unitSelected=0 clickState=1 cell=4,5"},
                          TableRow{"attacked_own_unit_selects", "4 6;5 7;6 6", "selection unitSelected=1 clickState=1 cell=6,6"},
                          TableRow{"attacked_empty_cell_idles", "4 6;5 7;3 3", "selection unitSelected=0 clickState=0 cell=4,6"},
                          TableRow{"attacked_enemy_again_idles", "4 6;5 7;5 7", "selection unitSelected=0 clickState=0 cell=4,6"},
                          TableRow{"reselected_after_attack_cannot_attack_again", "4 6;5 7;4 6;5 7",
                                   "selection unitSelected=1 clickState=1 cell=4,6"}),
        ::testing::Bool()),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_blue" : "_red"); });

struct MoveCase {
  const char* name;
  int grade;
  int toColumn, toRow;  // from (5, 6)
  bool moves;
};
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class MoveRangeTest : public ::testing::TestWithParam<MoveCase> {};

// The distance is columns plus rows, so a diagonal step costs 2. The cases pin both sides of the
// limit: grades 0 and 1 reach one cell, grade 2 two and grade 3 three. For grade 3, (5,6) to (7,5)
// is 2 + 1 = 3 and allowed, while (7,4) is 2 + 2 = 4 and refused.
TEST_P(MoveRangeTest, ManhattanDistanceBelowTheRange) {
  const MoveCase& c = GetParam();
  const QStringList output =
      runScenario(QStringLiteral("unit blue 0 5 6 grade=%1\nclick blue 5 6\nclick blue %2 %3\n").arg(c.grade).arg(c.toColumn).arg(c.toRow));
  const QString moved = QStringLiteral("blue 0 word=0 at %1 %2").arg(c.toColumn).arg(c.toRow);
  // A refused move leaves the unit "at 5 6", so the prefix with the target cell does not match;
  // rank, health and actions are left out of the comparison.
  EXPECT_EQ(lineStartingWith(output, "blue 0").startsWith(moved), c.moves) << output.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BoardControllers, MoveRangeTest,
                         ::testing::Values(MoveCase{"grade0_one_cell", 0, 5, 5, true}, MoveCase{"grade0_diagonal", 0, 6, 5, false},
                                           MoveCase{"grade1_one_cell", 1, 4, 6, true}, MoveCase{"grade1_two_cells", 1, 5, 4, false},
                                           MoveCase{"grade2_two_cells", 2, 6, 5, true}, MoveCase{"grade2_three_cells", 2, 5, 3, false},
                                           MoveCase{"grade3_three_cells", 3, 7, 5, true}, MoveCase{"grade3_four_cells", 3, 7, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two red units fill (5,5) and (5,4), the straight way to (5,3), yet the grade 3 unit arrives
// because its distance of 3 is in reach. A path search in the move rule would break this test.
TEST(BoardControllers, NothingBetweenOriginAndTargetIsLookedAt) {
  const QStringList output = runScenario("unit blue 0 5 6 grade=3\nunit red 1 5 5\nunit red 2 5 4\nclick blue 5 6\nclick blue 5 3\n");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 5 3 rank=3 health=100 actions=1");
}

// Attack reach is not move reach: (6,7) is two steps away by the move rule, too far for grade 0,
// but still a neighbour for an attack. The attacker drops from 100 to 70 health, and actions=10
// marks a fight without a move.
TEST(BoardControllers, AGradeZeroUnitAttacksDiagonally) {
  const QStringList output = runScenario("unit blue 0 5 6\nunit red 0 6 7\nclick blue 5 6\nclick blue 6 7\n");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 5 6 rank=0 health=70 actions=10");
}

TEST(BoardControllers, TerrainMakesTheUnitRestButItCanStillAttack) {
  const QStringList output = runScenario(
      "site 5 5 7\nsite 7 6 8\nunit blue 0 5 6\nunit blue 1 7 7\nunit red 0 4 5\n"
      "click blue 5 6\nclick blue 5 5\nclick blue 7 7\nclick blue 7 6\n"
      "click blue 5 5\nclick blue 4 5\n");
  // In the scenario's output, rank is the turns of rest times 100 plus the grade: site 7 gives a
  // rest of 2 and site 8 a rest of 3. The actions add up as 1 for the move and 10 for the fight,
  // so 11 shows that the rest gained by moving did not stop the attack.
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 5 5 rank=200 health=70 actions=11");
  EXPECT_EQ(lineStartingWith(output, "blue 1"), "blue 1 word=1 at 7 6 rank=300 health=100 actions=1");
  // A resting unit stays where it is.
  const QStringList rested = runScenario("unit blue 0 5 6 rest=1\nclick blue 5 6\nclick blue 5 5\n");
  EXPECT_EQ(lineStartingWith(rested, "blue 0"), "blue 0 word=0 at 5 6 rank=100 health=100 actions=0");
}

// After the move to (5,5), three clicks on that cell select, deselect and select the unit again.
// The last click asks for (5,4), which is in reach, but the move already counted in actions=1
// holds the unit back. Reselecting must therefore not clear that count.
TEST(BoardControllers, OneMovePerTurnEvenAfterReselecting) {
  const QStringList output = runScenario(
      "unit blue 0 5 6\nclick blue 5 6\nclick blue 5 5\nclick blue 5 5\nclick blue 5 5\n"
      "click blue 5 5\nclick blue 5 4\n");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 5 5 rank=0 health=100 actions=1");
}

struct SiteCase {
  const char* name;
  const char* side;
  int site;
  // Capturing keeps the tens digit and sets the ones digit to 4 for blue or 2 for red: 65 becomes
  // 64 and 75 becomes 72. Headquarters follow the same rule, so 1 becomes 4 and 33 becomes 32. An
  // own site stays as it is.
  int siteAfter;
  const char* sound;
};
void PrintTo(const SiteCase& c, std::ostream* out) { *out << c.name; }

class SiteEffectTest : public ::testing::TestWithParam<SiteCase> {};

// The unit starts at health 40, so healing shows. The cell's unit code is 62000 for blue unit 0
// and 61000 for red unit 0, both of grade 0.
TEST_P(SiteEffectTest, CaptureOrHealWithItsSound) {
  const SiteCase& c = GetParam();
  const QStringList output = runScenario(
      QStringLiteral("site 5 5 %1\nunit %2 0 5 6 health=40\nclick %2 5 6\nclick %2 5 5\n").arg(c.site).arg(QString::fromUtf8(c.side)));
  EXPECT_EQ(lineStartingWith(output, "cell 5 5"),
            QStringLiteral("cell 5 5 site=%1 unit=%2").arg(c.siteAfter).arg(QString::fromUtf8(c.side) == "blue" ? 62000 : 61000));
  // A capture heals to 100 just as an own site does; a site ending in 7 leaves the health at 40.
  EXPECT_TRUE(lineStartingWith(output, QString::fromUtf8(c.side) + " 0").contains(c.siteAfter % 10 == 7 ? "health=40" : "health=100"));
  EXPECT_EQ(lineStartingWith(output, "sound"), QStringLiteral("sound ") + QString::fromUtf8(c.sound));
}

INSTANTIATE_TEST_SUITE_P(BoardControllers, SiteEffectTest,
                         ::testing::Values(SiteCase{"blue_takes_neutral_town", "blue", 65, 64, "goodbye.wav"},
                                           SiteCase{"blue_takes_red_headquarters", "blue", 1, 4, "goodbye.wav"},
                                           SiteCase{"blue_takes_red_town", "blue", 12, 14, "goodbye.wav"},
                                           SiteCase{"blue_heals_on_own_town", "blue", 44, 44, "putstone.wav"},
                                           SiteCase{"blue_heals_on_own_headquarters", "blue", 33, 33, "putstone.wav"},
                                           SiteCase{"red_takes_neutral_town", "red", 75, 72, "goodbye.wav"},
                                           SiteCase{"red_takes_blue_town", "red", 44, 42, "goodbye.wav"},
                                           SiteCase{"red_takes_blue_headquarters", "red", 33, 32, "goodbye.wav"},
                                           SiteCase{"red_heals_on_own_town", "red", 22, 22, "putstone.wav"},
                                           SiteCase{"terrain_neither_heals_nor_captures", "blue", 7, 7, "putstone.wav"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The record starts with the two bytes 97,98 and takes two more for each click that has an effect:
// column + 5, then row + 5. So (5,6) is written as 10,11 and (5,5) as 10,10. The click on (3,3) is
// out of reach and changes nothing, so it leaves no bytes. Blue's clicks are recorded in mode 1,
// but not in modes 0 and 2.
TEST(BoardControllers, RecordsClicksOnlyInTheModeOfTheLocalSide) {
  const char* moves = "unit blue 0 5 6\nclick blue 5 6\nclick blue 3 3\nclick blue 5 5\n";
  EXPECT_EQ(lineStartingWith(runScenario(QStringLiteral("mode 1\n") + moves), "move"), "move length=6 bytes=97,98,10,11,10,10");
  EXPECT_EQ(lineStartingWith(runScenario(QStringLiteral("mode 0\n") + moves), "move"), "move length=2 bytes=97,98");
  EXPECT_EQ(lineStartingWith(runScenario(QStringLiteral("mode 2\n") + moves), "move"), "move length=2 bytes=97,98");
  // Replayed clicks are the other machine's own record.
  const QStringList replayed = runScenario("mode 1\nunit red 0 5 6\nclick red 5 6 replayed\nclick red 5 7 replayed\n");
  EXPECT_EQ(lineStartingWith(replayed, "move"), "move length=2 bytes=97,98");
  // The replayed clicks did move the unit; the record alone stays at its two leading bytes.
  EXPECT_EQ(lineStartingWith(replayed, "red 0"), "red 0 word=0 at 5 7 rank=0 health=100 actions=1");
  // The red machine takes clicks once the blue machine's first turn end has come.
  const QStringList early = runScenario("mode 2\nunit red 0 5 6\nclick red 5 6\n");
  EXPECT_EQ(lineStartingWith(early, "selection"), "selection unitSelected=0 clickState=0 cell=-1,-1");
  const QStringList red = runScenario("mode 2\nreceive 67 0f 05 07\nunit red 0 5 6\nclick red 5 6\nclick red 5 7\n");
  EXPECT_EQ(lineStartingWith(red, "move"), "move length=6 bytes=97,98,10,11,10,12");
  // The number 4 fits the record's length after the first click: two leading bytes plus one pair.
  EXPECT_EQ(lineStartingWith(red, "notice"), "notice sendt=4");
}

// Selecting a unit that the rules hold back says why; a unit free to act says nothing.
struct RestrictionCase {
  const char* name;
  const char* clicks;  // after "unit blue 0 5 6" (rest as given) and a red unit at (6, 7)
  int rest;
  const char* notice;  // "" for none
};
void PrintTo(const RestrictionCase& c, std::ostream* out) { *out << c.name; }

class RestrictionTest : public ::testing::TestWithParam<RestrictionCase> {};

TEST_P(RestrictionTest, SelectingAHeldBackUnitSaysWhy) {
  const RestrictionCase& c = GetParam();
  const QStringList output =
      runScenario(QStringLiteral("word 0 cat n. 猫\nunit blue 0 5 6 rest=%1\nunit red 1 6 7 health=500\n%2").arg(c.rest).arg(c.clicks));
  // Other notices may appear in the output, so those about the unit are picked out by how they
  // begin. Comparing the whole list also shows that the reason is given once and not repeated.
  const QStringList notices = output.filter(QRegularExpression("^notice 此兵"));
  if (*c.notice == 0)
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
  else
    EXPECT_EQ(notices, QStringList{QStringLiteral("notice ") + QString::fromUtf8(c.notice)});
}

// Units that have acted are clicked once more at the end, because the reason comes on selecting:
// "moved" goes to (5,7) and then clicks (5,7) again. In the deselecting case two clicks yield one
// notice, and the replayed case stays silent in spite of a rest of 3.
INSTANTIATE_TEST_SUITE_P(
    BoardControllers, RestrictionTest,
    ::testing::Values(
        RestrictionCase{"free_unit", "click blue 5 6\n", 0, ""}, RestrictionCase{"resting", "click blue 5 6\n", 2, "此兵休息，2回合后能走"},
        RestrictionCase{"moved", "click blue 5 6\nclick blue 5 7\nclick blue 5 7\n", 0, "此兵本回合已走过"},
        RestrictionCase{"fought", "click blue 5 6\nclick blue 6 7\nclick blue 5 6\n", 0, "此兵本回合已打过"},
        RestrictionCase{"moved_and_fought", "click blue 5 6\nclick blue 5 7\nclick blue 6 7\nclick blue 5 7\n", 0, "此兵本回合已走、已打"},
        RestrictionCase{"said_on_selecting_not_on_deselecting", "click blue 5 6\nclick blue 5 6\n", 1, "此兵休息，1回合后能走"},
        RestrictionCase{"replayed_says_nothing", "click blue 5 6 replayed\n", 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode 1 is needed because the limit is on the recorded clicks of the local side. Forty-four
// clicks take 2 + 44 × 2 = 90 bytes, and the next one must change neither the record nor the
// selection.
TEST(BoardControllers, TheFortyFifthClickOfATurnIsRefused) {
  QString text = "mode 1\nunit blue 0 5 6\n";
  for (int i = 0; i < 45; ++i) text += "click blue 5 6\n";  // select, deselect, ... 45 effective clicks
  const QStringList output = runScenario(text);
  // The trailing space ends the number, so a longer one that begins with 90 would not match.
  EXPECT_TRUE(lineStartingWith(output, "move").startsWith("move length=90 "));
  EXPECT_TRUE(output.contains("notice 本回合步数已满，请按pass"));
  EXPECT_TRUE(output.contains("notice sendt=90"));
  // 44 clicks leave the unit deselected; the refused 45th does not select it.
  EXPECT_EQ(lineStartingWith(output, "selection"), "selection unitSelected=0 clickState=0 cell=5,6");
}

// Placing red unit 2 on (5,5) puts it where the moved blue unit stood, while the selection still
// says "moved, at 5,5". The click on the neighbour (6,6) would normally be an attack; it must be
// dropped, with red unit 1 unharmed and the state left at clickState 1.
TEST(BoardControllers, NoAttackFromACellWithoutTheMoversUnit) {
  // The selected cell (left by a turn end with clickState 1) now holds an enemy unit.
  const QStringList fromEnemy = runScenario(
      "unit blue 0 5 6\nunit red 1 6 6\nclick blue 5 6\nclick blue 5 5\n"  // moved: clickState 1 at (5,5)
      "unit red 2 5 5\nclick blue 6 6\n");
  EXPECT_EQ(lineStartingWith(fromEnemy, "red 1"), "red 1 word=1 at 6 6 rank=0 health=100 actions=0");
  EXPECT_EQ(lineStartingWith(fromEnemy, "selection"), "selection unitSelected=0 clickState=1 cell=5,5");
}

// The blue unit moves by replayed clicks, so the record stays at its two leading bytes. Its target
// cell holds 62300 for this grade 3 unit, whereas the site tests find 62000 for blue unit 0 of
// grade 0.
TEST(BoardControllers, AConcealedUnitMovesOutOfSightOnTheSecondMoversBoard) {
  const QStringList output = runScenario("mode 2\nunit blue 0 5 6 grade=3\nclick blue 5 6 replayed\nclick blue 5 4 replayed\n");
  EXPECT_EQ(lineStartingWith(output, "cell 5 4"), "cell 5 4 site=0 unit=62300");
  EXPECT_EQ(lineStartingWith(output, "move"), "move length=2 bytes=97,98");
}

// Attacks reach the eight neighbours of the selected unit and no further: an enemy anywhere on
// the ring two cells away, straight or slanting, is out of reach, for either side's unit, while
// the same enemy next to it is fought.
TEST(BoardControllers, AnAttackReachesTheEightNeighboursOnly) {
  for (const QString& own : {QStringLiteral("blue"), QStringLiteral("red")}) {
    const QString enemy = own == "blue" ? QStringLiteral("red") : QStringLiteral("blue");
    // The offsets cover the 5 × 5 block around (5,6), columns 3 to 7 and rows 4 to 8. Without the
    // centre, where the own unit stands, that is 24 scenarios for each side: 8 neighbours and 16
    // cells of the outer ring.
    for (int dRow = -2; dRow <= 2; ++dRow)
      for (int dColumn = -2; dColumn <= 2; ++dColumn) {
        if (dRow == 0 && dColumn == 0) continue;
        // A square of at most 1 means an offset of -1, 0 or 1; an offset of -2 gives 4 and puts
        // the cell on the ring.
        const bool neighbour = dRow * dRow <= 1 && dColumn * dColumn <= 1;
        const QString enemyCell = QStringLiteral("%1 %2").arg(5 + dColumn).arg(6 + dRow);
        const QStringList output = runScenario(QStringLiteral("word 0 cat n. 猫\nword 1 dog n. 狗\nunit %1 0 5 6\nunit %2 1 %3\n"
                                                              "click %1 5 6\nclick %1 %3\n")
                                                   .arg(own, enemy, enemyCell));
        const std::string where = (own + " unit at 5 6, enemy at " + enemyCell).toStdString();
        const QString enemyLine = lineStartingWith(output, enemy + " 1");
        const QString ownLine = lineStartingWith(output, own + " 0");
        if (neighbour) {
          // Any change of the enemy's health counts as a fight, since the amount is not what is
          // tested here. The attacker must show 10 and not 11, because it attacks without moving.
          EXPECT_FALSE(enemyLine.contains("health=100 ")) << where;
          EXPECT_TRUE(ownLine.endsWith("actions=10")) << where;
          EXPECT_EQ(lineStartingWith(output, "selection"), "selection unitSelected=0 clickState=2 cell=5,6") << where;
        } else {
          // Out of reach, the click must be neither an attack nor a move: both units keep their
          // cells, full health and no actions, and the own unit stays selected.
          EXPECT_EQ(enemyLine, enemy + " 1 word=1 at " + enemyCell + " rank=0 health=100 actions=0") << where;
          EXPECT_EQ(ownLine, own + " 0 word=0 at 5 6 rank=0 health=100 actions=0") << where;
          EXPECT_EQ(lineStartingWith(output, "selection"), "selection unitSelected=1 clickState=1 cell=5,6") << where;
          EXPECT_FALSE(output.contains("sound white4.wav")) << where;
        }
      }
  }
}

}  // namespace
}  // namespace cizhen
