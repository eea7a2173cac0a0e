#pragma once
// Test doubles for the outside effects of the game, shared by the tests, the scenario runner,
// self-play, the benchmarks and the fuzz targets. The recording ones keep what the game asked
// for and return at once; the silent ones keep nothing, for battles played by the thousand.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <utility>

#include "battle/BattleContext.h"
#include "battle/FightReport.h"
#include "network/PeerLink.h"
#include "platform/FileChooser.h"
#include "platform/Notices.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "platform/Voice.h"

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

// Keeps every word it is asked to speak; `notice` is what it answers the first time.
struct RecordingVoice final : Voice {
  QList<QByteArray> spoken;
  QString notice;
  bool enabled = true;
  QString speak(const QByteArray& word) override {
    if (!enabled) return {};
    spoken.append(word);
    return std::exchange(notice, QString());
  }
  QString takeProblem() override { return std::exchange(notice, QString()); }
  void setEnabled(bool on) override { enabled = on; }
  bool isEnabled() const override { return enabled; }
};

// Answers the open-file dialog with the given paths in turn; nothing (cancel) after them.
struct ScriptedFileChooser final : FileChooser {
  std::deque<std::optional<QString>> answers;
  QStringList filters;
  QString suggestion;    // the file the next dialog opens on
  QStringList openedOn;  // for every dialog, the file it opened on (empty for none)
  void suggest(const QString& path) override { suggestion = path; }
  std::optional<QString> chooseFile(QWidget*, const QString& filter) override {
    filters.append(filter);
    openedOn.append(std::exchange(suggestion, QString()));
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

// What the battle window would have shown: its caption, the lines of its text box, its close
// requests, and all of them in the order they came. The fight lines are kept apart: the
// fight's numbers are printed from the state already, and `events` stays what it was before the
// window told its fights.
struct RecordingHooks final : BattleWindowHooks {
  QString caption;
  QStringList notices;
  QStringList fights;  // describeFight of each fight, in order
  int closeRequests = 0;
  QStringList events;  // "caption …", "notice …", "close requested"
  void setCaption(const QString& text) override {
    caption = text;
    events.append(QStringLiteral("caption ") + text);
  }
  void appendNotice(const QString& line) override {
    notices.append(line);
    events.append(QStringLiteral("notice ") + line);
  }
  void reportFight(const FightReport& report) override { fights.append(describeFight(report)); }
  void requestClose() override {
    ++closeRequests;
    events.append(QStringLiteral("close requested"));
  }
};

// The other machine as far as a battle without sockets has one: it keeps what was sent.
struct RecordingPeer final : PeerLink {
  bool connected = true;
  QList<QByteArray> sent;
  bool isConnected() const override { return connected; }
  void send(const QByteArray& message) override { sent.append(message); }
};

struct SilentSound final : SoundPlayer {
  void play(const QString&) override {}
};

struct NoWait final : Pause {
  void wait(int) override {}
};

struct SilentHooks final : BattleWindowHooks {
  void setCaption(const QString&) override {}
  void appendNotice(const QString&) override {}
  void reportFight(const FightReport&) override {}
  void requestClose() override {}
};

}  // namespace cizhen::testing
