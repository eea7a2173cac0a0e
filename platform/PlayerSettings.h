#pragma once
// The player's settings, kept between runs in ~/.config/cizhen/cizhen.conf (under
// $XDG_CONFIG_HOME when that is set): the remembered word list, the voice switch, the level.

#include <QSettings>

namespace cizhen {

class PlayerSettings : public QSettings {
 public:
  PlayerSettings() : QSettings(QStringLiteral("cizhen"), QStringLiteral("cizhen")) {}
};

}  // namespace cizhen
