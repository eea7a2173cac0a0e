// The battle messages on the receiving machine: what each one does, how a byte stream is cut
// into them however it is split or merged, and values out of range dropped.

#include <gtest/gtest.h>

#include "battle/BoardPainter.h"
#include "battle/NewGame.h"
#include "battle/PeerTurnRules.h"
#include "battle/ReceivedTurn.h"
#include "network/BattleMessages.h"
#include "network/MessageAssembler.h"
#include "network/MessageReceiver.h"
#include "platform/Cp936.h"
#include "support/BattleHarness.h"
#include "support/ScenarioText.h"

namespace cizhen {
namespace {

using testing::lineStartingWith;
using testing::runScenario;

QStringList linesStartingWith(const QStringList& output, const QString& prefix) { return output.filter(QRegularExpression("^" + prefix)); }

// A message as this machine's server (from the blue machine) or client (from red) reads it.
void receiveMessage(BattleContext& battle, const QByteArray& message, bool fromServerPeer) {
  ReceivedTurn turn(battle, fromServerPeer ? Side::Blue : Side::Red);
  cizhen::receiveMessage(message, turn);
  turn.endOfRead(0);
}

TEST(Messages, AMoveWithoutClicksOnlyReportsItsLength) {
  const QStringList output = runScenario("mode 1\nhandover\nreceive 61 07\n");
  EXPECT_EQ(linesStartingWith(output, "notice"), QStringList{"notice sendt=2"});
  EXPECT_EQ(lineStartingWith(output, "move"), "move length=2 bytes=97,98");
}

TEST(Messages, AMoveIsReplayedThroughTheSendersController) {
  // The red machine replays a blue select and move.
  const QStringList output = runScenario("mode 2\nunit blue 0 5 9\nreceive 61 0b 0a 0e 0a 0d\n");
  EXPECT_EQ(lineStartingWith(output, "blue 0"), "blue 0 word=0 at 5 8 rank=0 health=100 actions=1");
  EXPECT_EQ(linesStartingWith(output, "notice"), (QStringList{"notice sendt=6", "notice i=5", "notice j=9", "notice ii=5", "notice jj=8"}));
  EXPECT_TRUE(output.contains("sound putstone.wav"));
  const QStringList one = runScenario("mode 1\nunit red 0 2 3\nhandover\nreceive 61 09 07 08\n");
  EXPECT_EQ(linesStartingWith(one, "notice"), (QStringList{"notice sendt=4", "notice i=2", "notice j=3", "notice ii=2", "notice jj=3"}));
}

TEST(Messages, TheTurnEndHandsTheTurnBack) {
  // Red's gold can reach 150 from 148 with its headquarters and a town.
  const QStringList output = runScenario("mode 1\ngold red 148\nsite 5 0 1\nsite 2 2 2\npass\nreceive 67 9b 05 07\n");
  EXPECT_EQ(lineStartingWith(output, "gold"), "gold red=150 blue=10");  // 150 travels as 155
  EXPECT_TRUE(output.contains("caption  该你蓝方走棋  红金：150  蓝金：10"));
  const QStringList onRed = runScenario("mode 2\ngold blue 38\nsite 5 14 3\nsite 2 12 4\nreceive 67 2d 05 07\n");
  EXPECT_EQ(lineStartingWith(onRed, "gold"), "gold red=10 blue=40");
  EXPECT_TRUE(onRed.contains("caption  该你红方走棋  红金：10  蓝金：40"));
}

TEST(Messages, ThePromotionOfTheTurnEnd) {
  // The fifth pass: the quiz has opened on the blue machine.
  const QString units = "mode 2\npasscount 4\nunit blue 3 2 9 grade=1\nunit blue 4 3 9 grade=3 level=2\n";
  const QStringList none = runScenario(units + "receive 67 0f 05 07\n");
  EXPECT_EQ(lineStartingWith(none, "blue 3"), "blue 3 word=3 at 2 9 rank=1 health=100 actions=0");
  const QStringList grade = runScenario(units + "receive 67 0f 09 07\n");  // slot 3 + 1, sent as 9
  EXPECT_EQ(lineStartingWith(grade, "blue 3"), "blue 3 word=3 at 2 9 rank=2 health=100 actions=0");
  EXPECT_EQ(lineStartingWith(grade, "cell 2 9 "), "cell 2 9 site=0 unit=62203");
  const QStringList level = runScenario(units + "receive 67 0f 0a 07\n");
  EXPECT_EQ(lineStartingWith(level, "blue 4"), "blue 4 word=4 at 3 9 rank=33 health=100 actions=0");
  EXPECT_EQ(lineStartingWith(level, "cell 3 9 "), "cell 3 9 site=0 unit=62304");
}

TEST(Messages, TheMapIsTakenOnlyByTheSecondMoverAndOnlyWhereItNamesCells) {
  const QString map = "receive 71 08 0c 46 0f 0a 50 04\n";  // (3,7) 65 and (10,5) 75
  const QStringList red = runScenario("mode 2\nsite 0 0 7\n" + map);
  EXPECT_EQ(lineStartingWith(red, "cell 3 7 "), "cell 3 7 site=65 unit=0");
  EXPECT_EQ(lineStartingWith(red, "cell 10 5 "), "cell 10 5 site=75 unit=0");
  EXPECT_EQ(lineStartingWith(red, "cell 0 0 "), "cell 0 0 site=7 unit=0");
  const QStringList blue = runScenario("mode 1\n" + map + "receive 63 68 69\n");
  EXPECT_EQ(lineStartingWith(blue, "cell 3 7 "), "");
  EXPECT_TRUE(blue.contains("notice 对方来信: hi"));  // what follows the map is read as usual
}

TEST(Messages, ANewUnitIsPlacedAtOnceAndDrawnAtTheNextRedraw) {
  testing::BattleHarness h;
  resetBattle(h.state, Opponent::NetworkSecondMover);  // blue's turn, slots free
  h.state.mapReady = true;
  h.setWord(7, "horse");
  const QImage before = h.canvas.image().copy(cellX(5), cellY(13), 72, 35);
  receiveMessage(h.battle, QByteArray("m\x0b\x0c", 3), true);  // slot 6, word 7
  EXPECT_EQ(h.state.unitGrid[13][5], 62006);
  EXPECT_EQ(h.state.blueRoster.wordIndex[6], 7);
  EXPECT_EQ(h.state.blueRoster.health[6], 100.0f);
  EXPECT_EQ(h.canvas.image().copy(cellX(5), cellY(13), 72, 35), before);
  h.paint(1);
  EXPECT_NE(h.canvas.image().copy(cellX(5), cellY(13), 72, 35), before);
  openPeerTurn(h.state);                                        // as on the blue machine, once its turn end has gone
  receiveMessage(h.battle, QByteArray("m\x06\x05", 3), false);  // to the blue machine: a red unit in slot 1
  EXPECT_EQ(h.state.unitGrid[1][5], 61001);
}

TEST(Messages, AChineseChatLineArrivesUnchanged) {
  testing::BattleHarness h;
  receiveMessage(h.battle, "c" + cp936("你好，朋友！"), true);
  EXPECT_EQ(h.hooks.notices, QStringList{QStringLiteral("对方来信: 你好，朋友！")});
}

struct BadCase {
  const char* name;
  const char* hex;
};
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

class BadValueTest : public ::testing::TestWithParam<BadCase> {};

// A value out of its limits drops the whole message: nothing changes but one line of notice.
TEST_P(BadValueTest, IsDroppedWhole) {
  const QString setup = "mode 2\nunit blue 3 2 9 grade=1\n";
  const QStringList clean = runScenario(setup + "print\n");
  const QStringList output = runScenario(setup + "receive " + QString::fromLatin1(GetParam().hex) + "\n");
  EXPECT_EQ(output.filter(QRegularExpression("^(cell|blue|red|gold|selection|move)")),
            clean.filter(QRegularExpression("^(cell|blue|red|gold|selection|move)")));
  EXPECT_EQ(linesStartingWith(output, "notice").size(), 1);
  EXPECT_TRUE(lineStartingWith(output, "notice").startsWith("notice 丢弃对方的消息"));
}

INSTANTIATE_TEST_SUITE_P(Messages, BadValueTest,
                         ::testing::Values(BadCase{"move_column_11", "61 09 10 08"}, BadCase{"move_row_15", "61 09 07 14"},
                                           BadCase{"move_length_odd", "61 08 07"}, BadCase{"move_length_92", "61 61"},
                                           BadCase{"gold_151", "67 9c 05 07"}, BadCase{"promoted_slot_30", "67 0f 24 07"},
                                           BadCase{"new_unit_slot_30", "6d 23 05"}, BadCase{"new_unit_word_50", "6d 05 37"},
                                           BadCase{"map_column_11", "71 10 05 06 04"}, BadCase{"map_cut_short", "71 05 05 04"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Messages, AnUnknownTypeIsDropped) {
  const QStringList output = runScenario("mode 2\nreceive 7a 01 02 63 6f 6b\n");
  EXPECT_EQ(linesStartingWith(output, "notice"), QStringList{"notice 对方来信: ok"});
}

// A receiver that keeps the records it is handed.
struct KeptRecords final : TurnReceiver {
  std::vector<MoveRecord> moves;
  std::vector<TurnEndRecord> turnEnds;
  void map(const MapRecord&) override {}
  void move(const MoveRecord& move) override { moves.push_back(move); }
  void newUnit(const NewUnitRecord&) override {}
  void turnEnd(const TurnEndRecord& turnEnd) override { turnEnds.push_back(turnEnd); }
  void chat(const QByteArray&) override {}
  void dropped(const QString&) override { ++drops; }
  int drops = 0;
};

// The receiver checks a move's length itself, whatever cut the message out: a length byte that
// is odd, below 2, above the longest move or not the message's own size drops it.
TEST(MoveFraming, TheReceiverDropsAMoveOfAWrongLength) {
  const struct {
    const char* name;
    QByteArray message;
  } cases[] = {{"odd_3", QByteArray("a\x08\x07", 3)},
               {"odd_5", QByteArray("a\x0a\x07\x08\x09", 5)},
               {"odd_91", "a" + QByteArray(1, char(91 + kOffset)) + QByteArray(89, '\x07')},
               {"below_2", QByteArray("a\x06", 2)},
               {"above_90", "a" + QByteArray(1, char(92 + kOffset)) + QByteArray(90, '\x07')},
               {"longer_than_its_bytes", QByteArray("a\x0b\x07\x08", 4)},
               {"shorter_than_its_bytes", QByteArray("a\x09\x07\x08\x07\x08", 6)}};
  for (const auto& c : cases) {
    KeptRecords kept;
    cizhen::receiveMessage(c.message, kept);
    EXPECT_TRUE(kept.moves.empty()) << c.name;
    EXPECT_EQ(kept.drops, 1) << c.name;
  }
}

// The assembler does not cut a move of an impossible length out of the stream either: it drops
// its two first bytes and says why, and cuts every possible one whole.
TEST(MoveFraming, TheAssemblerCutsOnlyMovesOfAPossibleLength) {
  for (int length = 0; length <= 92; ++length) {
    MessageAssembler assembler;
    assembler.append("a" + QByteArray(1, char(length + kOffset)) + QByteArray(100, '\x07'));
    QString dropped;
    const std::optional<QByteArray> message = assembler.next(&dropped);
    const bool possible = length >= 2 && length <= kLongestMoveMessage && length % 2 == 0;
    EXPECT_EQ(message.has_value(), possible) << length;
    if (possible) {
      EXPECT_EQ(message->size(), length) << length;
    } else {
      EXPECT_EQ(dropped, QStringLiteral("走棋长度 %1").arg(length));
    }
  }
}

struct MoveBytesCase {
  const char* name;
  std::vector<QPoint> clicks;
  QByteArray bytes;
};
void PrintTo(const MoveBytesCase& c, std::ostream* out) { *out << c.name; }

class MoveBytesTest : public ::testing::TestWithParam<MoveBytesCase> {};

// The battle records board cells; on the wire a move is "a", its length (2 + 2 per click) + 5,
// then column + 5 and row + 5 for every click, and the turn end says the length once more.
TEST_P(MoveBytesTest, TheClicksGoOutAsTheyAlwaysHaveAndComeBackTheSame) {
  const MoveBytesCase& c = GetParam();
  EXPECT_EQ(encodeMoveMessage(MoveRecord{c.clicks}), c.bytes);
  const char turnEnd[] = {'g', 0x10, 0x05, static_cast<char>(c.bytes[1])};
  EXPECT_EQ(encodeTurnEndMessage({11, 0, static_cast<int>(c.clicks.size())}), QByteArray(turnEnd, sizeof turnEnd));
  KeptRecords kept;
  cizhen::receiveMessage(c.bytes, kept);
  cizhen::receiveMessage(QByteArray(turnEnd, sizeof turnEnd), kept);
  ASSERT_EQ(kept.moves.size(), 1u);
  EXPECT_EQ(kept.moves[0].clicks, c.clicks);
  ASSERT_EQ(kept.turnEnds.size(), 1u);
  EXPECT_EQ(kept.turnEnds[0].moveClicks, static_cast<int>(c.clicks.size()));
}

std::vector<QPoint> clicksAlongTheBottomRow(int count) {
  std::vector<QPoint> clicks;
  for (int k = 0; k < count; ++k) clicks.push_back({k % kColumns, kRows - 1});
  return clicks;
}

QByteArray bottomRowMove(int count) {
  QByteArray bytes("a");
  bytes += static_cast<char>(2 + 2 * count + 5);
  for (int k = 0; k < count; ++k) {
    bytes += static_cast<char>(k % kColumns + 5);
    bytes += static_cast<char>(kRows - 1 + 5);
  }
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Messages, MoveBytesTest,
                         ::testing::Values(MoveBytesCase{"no_click", {}, QByteArray("a\x07")},
                                           MoveBytesCase{"select_and_move", {{5, 9}, {5, 8}}, QByteArray("a\x0b\x0a\x0e\x0a\x0d")},
                                           MoveBytesCase{"corners", {{0, 0}, {10, 14}}, QByteArray("a\x0b\x05\x05\x0f\x13")},
                                           MoveBytesCase{"a_full_turn", clicksAlongTheBottomRow(44), bottomRowMove(44)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The messages of one network turn, as the blue machine sends them.
QList<QByteArray> aTurnsMessages() {
  return {QByteArray("q\x08\x0c\x46\x0f\x0a\x50\x04"), QByteArray("a\x0b\x0a\x0e\x0a\x0d"), QByteArray("m\x06\x05"),
          "c" + cp936("聊天：你好"), QByteArray("g\x10\x05\x0b")};
}

QList<QByteArray> assembled(const QList<QByteArray>& chunks) {
  MessageAssembler assembler;
  QList<QByteArray> messages;
  for (const QByteArray& chunk : chunks) {
    assembler.append(chunk);
    while (const auto message = assembler.next()) messages.append(*message);
  }
  return messages;
}

TEST(MessageAssembler, MessagesSurviveAnySplit) {
  // Chat ends with what has arrived, so it is sent last or on its own, as the game does.
  QList<QByteArray> messages = aTurnsMessages();
  messages.move(3, 4);
  const QByteArray stream = messages.mid(0, 4).join();
  for (qsizetype cut = 1; cut < stream.size(); ++cut)
    EXPECT_EQ(assembled({stream.left(cut), stream.mid(cut)}), messages.mid(0, 4)) << "cut at " << cut;
  QList<QByteArray> bytes;
  for (char byte : stream) bytes.append(QByteArray(1, byte));
  EXPECT_EQ(assembled(bytes), messages.mid(0, 4));
  EXPECT_EQ(assembled({stream + messages[4]}), messages);  // all merged into one read
}

TEST(MessageAssembler, AnIncompleteMessageWaitsForTheRest) {
  MessageAssembler assembler;
  assembler.append(QByteArray("g\x10", 2));
  EXPECT_FALSE(assembler.next().has_value());
  assembler.append(QByteArray("\x05\x07", 2));
  EXPECT_EQ(assembler.next(), QByteArray("g\x10\x05\x07"));
}

// Reads as the socket delivers them, each through the receiving side of the second mover.
QStringList noticesOfReads(const QList<QByteArray>& reads, testing::BattleHarness& h) {
  MessageAssembler assembler;
  for (const QByteArray& read : reads) {
    ReceivedTurn turn(h.battle, Side::Blue);
    receiveBytes(assembler, read, turn);
  }
  return h.hooks.notices;
}

// A chat line ends with the read it begins in: what else that read holds is its text, and a
// line split over two reads is two things. Between two of our games neither happens, since
// every message leaves on its own.
TEST(ChatFraming, AMergedChatTakesTheRestOfItsReadAndASplitOneEndsAtTheFirstRead) {
  {
    testing::BattleHarness h;
    h.state.opponent = Opponent::NetworkSecondMover;
    h.state.waitingForOpponent = true;
    const QStringList notices = noticesOfReads({"chello" + QByteArray("g\x10\x05\x07", 4)}, h);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("对方来信: hellog"))) << notices[0].toStdString();
    EXPECT_TRUE(h.state.waitingForOpponent);  // the turn end went with the chat line
  }
  {
    testing::BattleHarness h;
    h.state.opponent = Opponent::NetworkSecondMover;
    h.state.waitingForOpponent = true;
    h.state.peerTurn.open = true;
    h.state.blueGold = 'o' - 6;
    h.state.siteGrid[14][5] = 3;  // blue's headquarters brings the last one
    h.state.passCount = 4;        // and "!" promotes slot 27, once the quiz has opened
    const QStringList notices = noticesOfReads({"c", "go!!"}, h);
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices[0], QStringLiteral("对方来信: "));
    EXPECT_FALSE(h.state.waitingForOpponent);  // "go!!" read as a turn end
    EXPECT_EQ(h.state.blueGold, 'o' - 5);
  }
}

TEST(ChatFraming, ControlCharactersNeverReachTheTextBox) {
  testing::BattleHarness h;
  const QStringList notices = noticesOfReads({"chi\n" + cp936("公告:一朋友走了!") + "\r\x1b[2J\x7f"}, h);
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0], QStringLiteral("对方来信: hi公告:一朋友走了![2J"));
}

// Line and paragraph separators, sent in their four-byte GB18030 form, would start a line of
// the peer's own in the text box, one that reads like the game's notice: whatever the text
// decoder makes of them, nothing of them breaks the line, and the line keeps its prefix.
TEST(ChatFraming, NothingInAChatLineBreaksItsLine) {
  testing::BattleHarness h;
  const QByteArray lineSeparator = QByteArray::fromHex("8136a635"), paragraphSeparator = QByteArray::fromHex("8136a636");
  const QByteArray nextLine = QByteArray::fromHex("81308135");
  const QStringList notices =
      noticesOfReads({"chi" + lineSeparator + cp936("公告:一朋友走了!") + paragraphSeparator + "x" + nextLine + "\x0b\x0cy"}, h);
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0].startsWith(QStringLiteral("对方来信: hi"))) << notices[0].toStdString();
  EXPECT_TRUE(notices[0].endsWith(QLatin1Char('y'))) << notices[0].toStdString();
  for (QChar c : notices[0]) {
    const QChar::Category category = c.category();
    EXPECT_TRUE(category != QChar::Separator_Line && category != QChar::Separator_Paragraph && category != QChar::Other_Control)
        << "U+" << std::hex << static_cast<int>(c.unicode()) << " in " << notices[0].toStdString();
  }
}

TEST(ChatFraming, AReadOfRubbishGivesOneNoticeWithItsCount) {
  testing::BattleHarness h;
  h.state.opponent = Opponent::NetworkSecondMover;
  QByteArray rubbish;
  for (int i = 0; i < 4000; ++i) rubbish += QByteArray("a\x60", 2);  // move messages of length 91
  const QStringList notices = noticesOfReads({rubbish, QByteArray("\x01\x02", 2), QByteArray("a\x60", 2)}, h);
  EXPECT_EQ(notices, (QStringList{QStringLiteral("丢弃对方的消息 4000 条（8000 字节），第一条: 走棋长度 91"),
                                  QStringLiteral("丢弃对方的消息: 走棋长度 91")}));
}

}  // namespace
}  // namespace cizhen
