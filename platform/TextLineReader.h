#pragma once
// Reads a text file the way the game has always read its word files and "help.txt": line by
// line, at most 99 bytes a read. A longer physical line goes on in the next read.

#include <QByteArray>
#include <QString>
#include <optional>

namespace cizhen {

class TextLineReader {
 public:
  static constexpr qsizetype kReadLimit = 99;

  explicit TextLineReader(QByteArray content) : content_(std::move(content)) {}

  // The whole file, or nothing when it cannot be opened.
  static std::optional<QByteArray> readFile(const QString& path);

  // Next line without its line end ("\n" or "\r\n"); false at the end of the text.
  // A text that ends with a line end yields no empty line after it.
  bool next(QByteArray& line);

 private:
  QByteArray content_;
  qsizetype position_ = 0;
};

}  // namespace cizhen
