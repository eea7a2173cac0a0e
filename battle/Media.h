#pragma once
// The battle's pictures and sounds, by the bare file names the game has always used.

#include <QImage>
#include <QStringList>

#include "battle/BattleState.h"

namespace cizhen {

namespace sounds {
inline const QString kNewGame = QStringLiteral("newgame.wav");
inline const QString kMove = QStringLiteral("putstone.wav");
inline const QString kDeath = QStringLiteral("goodbye.wav");
inline const QString kHit = QStringLiteral("white4.wav");
inline const QString kBlackWins = QStringLiteral("blackwin.wav");
inline const QString kWhiteWins = QStringLiteral("whitewin.wav");
}  // namespace sounds

// Loads the sixteen pictures into the state, replacing those of an earlier game. A picture
// that cannot be loaded stays empty (nothing is drawn for it); its file name is returned.
QStringList loadPictures(BattleState& state);

// The sound files that cannot be found.
QStringList missingSounds();

// The picture of a site code's kind digit, or nullptr for plain ground and unknown digits.
const QImage* sitePicture(const BattleState& state, int siteCode);
// The picture of a unit image code (610 to 613, 620 to 623), or nullptr.
const QImage* unitPicture(const BattleState& state, int imageCode);

}  // namespace cizhen
