#pragma once
// Qt's own words (the file dialog's "Look in", "Open", "Cancel", a message box's buttons, the
// right-click menu of a text box) in Chinese, whatever language the machine is set to: the
// game speaks to Chinese learners, and its own texts are Chinese already.

class QCoreApplication;
class QTranslator;

namespace cizhen {

// Loads Qt's Simplified Chinese translations into the application, before the first dialog
// opens, and makes Chinese (China) the default locale. Returns the translator, which the
// application owns, or nullptr when the translations are not installed (the dialogs then stay
// English).
QTranslator* installChineseTranslations(QCoreApplication& application);

}  // namespace cizhen
