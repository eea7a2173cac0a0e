#pragma once
// The player's settings, kept between runs in ~/.config/cizhen/cizhen.conf (under
// $XDG_CONFIG_HOME when that is set): the remembered word list, the voice switch, the level.
//
// The file is opened only when it is a regular file (or there is none yet): a FIFO in its place
// would hold the game before its first window for ever, a device or a folder is no settings
// file. Then the settings of this run are kept in memory, from the defaults on, and the player
// is told once. A write that fails is told once too.

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

namespace cizhen {

class Notices;

class PlayerSettings {
 public:
  PlayerSettings();
  ~PlayerSettings();

  QVariant value(const QString& key, const QVariant& fallback = {}) const;
  // Written to the file at once.
  void setValue(const QString& key, const QVariant& value);
  void clear();

  // Where the settings are kept.
  static QString filePath();
  // What the player has not been told yet about the settings file: that it was not read, or
  // that a write failed, each once a run. Empty when all is well or told already.
  static QString untoldProblem();

 private:
  void written();

  std::unique_ptr<QSettings> file_;  // none when the file is not a regular file
};

// Shows PlayerSettings::untoldProblem() in a message box, when there is one.
void tellSettingsProblem(Notices& notices);

}  // namespace cizhen
