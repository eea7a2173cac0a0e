#pragma once
// The XML vocabulary files of the KDE trainers (KVTML).
//
// Version 2 names its languages first, each an <identifier id="..."> with a <name> and a
// <locale>, then holds an <entry> a word with a <translation id="..."><text> for each
// language. Version 1 holds an <e> a word, with the original in <o> and its translations in
// <t>; the first <e> names their languages in "l" attributes.
//
// The word comes from the English language where one is named (locale or "l" beginning with
// "en", or the name English), otherwise from the first; its meaning from the language after it.

#include <QByteArrayView>

#include "vocabulary/WordEntries.h"

namespace cizhen {

EntriesReading readKvtml(QByteArrayView xml, const ReadingLimits& limits = {});

}  // namespace cizhen
