#pragma once
// The dictionaries of the typing trainers: a JSON array of objects, each with the word as
// "name" and its meanings as "trans", a list of strings (a single string is taken too). The
// meanings are joined with "；"; other members (phonetics, examples) are not read.

#include <QByteArrayView>

#include "vocabulary/WordEntries.h"

namespace cizhen {

EntriesReading readJsonDictionary(QByteArrayView json, const ReadingLimits& limits = {});

}  // namespace cizhen
