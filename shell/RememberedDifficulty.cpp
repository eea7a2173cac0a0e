/*
 * Reads and writes one settings key; the read falls back to level 1 for anything outside practice
 * to hardest, while the write stores whatever it is given, so a bad number is caught at the next
 * read.
 */
#include "shell/RememberedDifficulty.h"

#include "battle/Practice.h"
#include "platform/PlayerSettings.h"

namespace cizhen {

namespace {
const QString kDifficultyKey = QStringLiteral("game/difficulty");
constexpr int kFirstDifficulty = 1;
constexpr int kHardestDifficulty = 3;
}  // namespace

int rememberedDifficulty() {
  bool ok = false;
  const int difficulty = PlayerSettings().value(kDifficultyKey, kFirstDifficulty).toInt(&ok);
  // A settings file edited by hand may hold anything.
  return ok && difficulty >= kPracticeDifficulty && difficulty <= kHardestDifficulty ? difficulty : kFirstDifficulty;
}

void rememberDifficulty(int difficulty) { PlayerSettings().setValue(kDifficultyKey, difficulty); }

}  // namespace cizhen
