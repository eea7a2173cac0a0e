#pragma once
// The word-list window (TForm3): imports word files into the word table.

#include "platform/Form.h"

namespace cizhen {

class TForm3 final : public Form {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
};

}  // namespace cizhen
