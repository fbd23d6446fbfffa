#pragma once

// Marks an English sentence that a window says in the adult's language: Qt's
// lupdate finds it by this name, and the window looks it up by its text. Code
// without Qt says the sentence as it stands. Spelled as Qt spells it, so that
// the two may meet in one file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
