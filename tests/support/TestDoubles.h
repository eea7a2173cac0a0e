#pragma once
// Test doubles for the outside effects: they record what the game asked for and return at once.

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <utility>

#include "platform/FileChooser.h"
#include "support/QtPrinters.h"
#include "platform/Notices.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"

namespace cizhen::testing {

struct RecordingNotices final : Notices {
  struct Box {
    QString text;
    QString caption;
  };
  QList<Box> messages;
  QStringList errors;
  QList<Box> questions;
  bool answerYes = false;  // what the player answers to every question
  void messageBox(const QString& text, const QString& caption) override { messages.append({text, caption}); }
  void errorBox(const QString& text) override { errors.append(text); }
  bool question(const QString& text, const QString& caption) override {
    questions.append({text, caption});
    return answerYes;
  }
};

struct RecordingPause final : Pause {
  long long totalMilliseconds = 0;
  int calls = 0;
  void wait(int milliseconds) override {
    totalMilliseconds += milliseconds;
    ++calls;
  }
};

struct RecordingSoundPlayer final : SoundPlayer {
  QStringList played;
  void play(const QString& fileName) override { played.append(fileName); }
};

// Answers the open-file dialog with the given paths in turn; nothing (cancel) after them.
struct ScriptedFileChooser final : FileChooser {
  std::deque<std::optional<QString>> answers;
  QStringList filters;
  std::optional<QString> chooseFile(QWidget*, const QString& filter) override {
    filters.append(filter);
    std::optional<QString> answer;
    if (!answers.empty()) {
      answer = std::move(answers.front());
      answers.pop_front();
    }
    return answer;
  }
};

// Hands out the given 31-bit values in order, then zeros.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<std::uint32_t> values = {}) : values_(std::move(values)) {}
  void push(std::uint32_t value) { values_.push_back(value); }

 protected:
  std::uint32_t next31() override {
    if (values_.empty()) return 0;
    const std::uint32_t value = values_.front();
    values_.pop_front();
    return value;
  }

 private:
  std::deque<std::uint32_t> values_;
};

// What the standard error box of the tests' application object was asked to show.
RecordingNotices& applicationNotices();

}  // namespace cizhen::testing
