#pragma once
// Small helpers that place a control at its fixed pixel place, with its font and text colour.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

namespace cizhen {

struct ControlLook {
  QFont font;
  QColor textColor;  // invalid: the style's own colour
};

// Places `control` under its object name at `geometry` and gives it `look`; returns it.
template <class Control>
Control* place(Control* control, const char* objectName, QRect geometry, const ControlLook& look = {}) {
  control->setObjectName(QString::fromLatin1(objectName));
  control->setGeometry(geometry);
  control->setFont(look.font);
  if (look.textColor.isValid()) {
    // A control that rests (the quiz's buttons during a wait) keeps the style's grey.
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(group, role, look.textColor);
    control->setPalette(palette);
  }
  return control;
}

// Text colours the layouts name.
inline const QColor kAqua{0, 255, 255};
inline const QColor kLime{0, 255, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlack{0, 0, 0};

}  // namespace cizhen
