#pragma once
// The quiz window (TForm6): four-choice questions on the meanings of the words.

#include "platform/Form.h"

namespace cizhen {

class TForm6 final : public Form {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace cizhen
