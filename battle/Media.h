#pragma once
// The battle's pictures and sounds, by the bare file names the game has always used.

#include <QStringList>

#include "battle/BoardPictures.h"

namespace cizhen {

namespace sounds {
inline const QString kNewGame = QStringLiteral("newgame.wav");
inline const QString kMove = QStringLiteral("putstone.wav");
inline const QString kDeath = QStringLiteral("goodbye.wav");
inline const QString kHit = QStringLiteral("white4.wav");
inline const QString kBlackWins = QStringLiteral("blackwin.wav");
inline const QString kWhiteWins = QStringLiteral("whitewin.wav");
}  // namespace sounds

// Loads the sixteen pictures, replacing those of an earlier game. A picture that cannot be
// loaded stays empty (nothing is drawn for it); its file name is returned. For a screen of 2
// (or 4, ...) device pixels to a logical one, each picture's double-size version
// (Bitmap1@2x.bmp) is taken where it lies next to the plain one; the canvas enlarges the rest.
QStringList loadPictures(BoardPictures& pictures, double devicePixelRatio = 1.0);

// The sound files that cannot be found.
QStringList missingSounds();

}  // namespace cizhen
