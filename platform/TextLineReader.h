#pragma once
// Reads a text file the way the game has always read its word files and "help.txt": line by
// line, at most 99 bytes a read, in text mode. A longer physical line goes on in the next read;
// a Ctrl-Z byte (0x1a) ends the text, as text mode on the game's first platform had it, so the
// end-of-file mark an old DOS editor leaves is no line. A file is read as its lines are asked
// for, never whole, and only a regular file is opened.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/RegularFile.h"
#include "platform/TextSurvey.h"

namespace cizhen {

class TextLineReader {
 public:
  static constexpr qsizetype kReadLimit = 99;
  static constexpr char kEndOfText = 0x1a;  // Ctrl-Z

  // Where a read of kReadLimit bytes may end. Word files are cut at the byte, as they always
  // were; a text shown as it stands is cut between characters, so that no CP936 double-byte
  // character is split over two lines.
  enum class Cut { AtByte, BetweenCharacters };

  // The next bytes of the text, empty when there are no more.
  using Source = std::function<QByteArray()>;

  explicit TextLineReader(QByteArray content, Cut cut = Cut::AtByte);
  explicit TextLineReader(Source source, Cut cut = Cut::AtByte);

  // Next line without its line end ("\n" or "\r\n"); false at the end of the text.
  // A text that ends with a line end yields no empty line after it.
  bool next(QByteArray& line);

 private:
  void fillAhead();
  void take(QByteArray bytes);
  qsizetype readLength(qsizetype available) const;

  Source source_;
  Cut cut_;
  QByteArray buffer_;
  qsizetype position_ = 0;
  bool ended_ = false;  // no bytes will follow those in buffer_
};

// A text file opened for reading line by line, or why it was not opened.
struct TextFile {
  enum class Problem {
    None,
    CannotOpen,
    NotARegularFile,
    TooLarge,
    NotText,     // it holds a NUL byte (see facts.nulAt)
    BrokenUtf8,  // marked UTF-8, and it is not (see facts.brokenUtf8At)
  };

  Problem problem = Problem::None;
  TextFacts facts;                      // what the text's bytes showed, once the file was opened
  std::optional<TextLineReader> lines;  // set exactly when problem is None
};

// Opens the file at `path`, a regular file of at most `maxBytes` bytes (a link to one is
// followed), and reads its lines as CP936. The whole text is weighed first (TextSurvey): a file
// that shows itself UTF-8 is converted as it is read, one whose line ends are carriage returns
// alone has them read as line ends, and one with no right reading (a NUL byte, broken UTF-8
// after a byte-order mark) is refused. A FIFO, a device or a folder is refused without blocking.
TextFile openTextFile(const QString& path, qint64 maxBytes, TextLineReader::Cut cut = TextLineReader::Cut::AtByte);

// A text file's content already in memory, judged and converted exactly as openTextFile reads a
// file: `cp936` is its text up to the first Ctrl-Z, empty when the problem is NotText or
// BrokenUtf8.
struct TextContent {
  TextFile::Problem problem = TextFile::Problem::None;
  TextFacts facts;
  QByteArray cp936;
};
TextContent readTextContent(QByteArrayView fileContent);

// The text of readTextContent alone.
QByteArray textFileAsCp936(const QByteArray& fileContent);

}  // namespace cizhen
