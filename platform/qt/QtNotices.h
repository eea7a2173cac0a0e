#pragma once
// Message boxes as the player sees them.

#include <QPointer>
#include <QWidget>

#include "platform/Notices.h"

namespace cizhen {

class QtNotices final : public Notices {
 public:
  void messageBox(const QString& text, const QString& caption) override;
  void errorBox(const QString& text) override;
  bool question(const QString& text, const QString& caption) override;
};

}  // namespace cizhen
