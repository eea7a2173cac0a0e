#pragma once
// The game's widget style: Qt's Fusion, except that the arrow a menu bar shows when its menus do
// not fit is read from Qt's pictures the first time it is drawn. Qt reads it when the bar is
// made, and that first reading of a picture loads Qt's image plugins, a few milliseconds before
// the start window can show, for an arrow its menu bar never shows.

#include <QProxyStyle>

namespace cizhen {

class GameStyle final : public QProxyStyle {
  Q_OBJECT
 public:
  GameStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};

}  // namespace cizhen
