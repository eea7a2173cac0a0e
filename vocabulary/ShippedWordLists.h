#pragma once
// The word lists that ship with the game, named by their title lines ("小学英语词汇",
// "初中英语词汇" ...), so that a learner picks a list by what it is, never by a file name.

#include <QString>
#include <QStringList>
#include <vector>

namespace cizhen {

struct ShippedWordList {
  QString path;
  QString title;  // the file's first line; its file name when that line is empty
};

// The lists in the "words" folder of the data folder: the school lists first, from primary
// school up (`schoolOrder`: file names without ".txt"), then the others by file name. Empty
// when the folder is missing.
std::vector<ShippedWordList> shippedWordLists(const QStringList& schoolOrder = {QStringLiteral("primary"), QStringLiteral("junior"),
                                                                                QStringLiteral("senior"), QStringLiteral("cet4"),
                                                                                QStringLiteral("cet6")});

// A word file's title as the player reads it: its first line, GB2312 or UTF-8, trimmed; at
// most kLongestTitle characters are read of it.
QString wordFileTitle(const QString& path);
inline constexpr int kLongestTitle = 40;

}  // namespace cizhen
