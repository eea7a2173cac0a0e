#include "platform/sound/QtSoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/DataFiles.h"

namespace cizhen {

void QtSoundPlayer::play(const QString& fileName) { playFile(findDataFile(fileName)); }

void QtSoundPlayer::playFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return;  // no sound is better than a stopped game
  effect_.stop();
  effect_.setSource(QUrl::fromLocalFile(path));
  effect_.play();
}

}  // namespace cizhen
