// The yardstick for the game's start-up: the least a Qt program with one window showing
// Chinese text loads and does before its first window is drawn. It quits after its first paint
// the same way the game does, so the two are measured alike (bench/startup.sh).

#include <QApplication>
#include <QLabel>

#include "platform/qt/FirstPaintReport.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  cizhen::reportFirstPaintIfAsked(application);
  QLabel label(QStringLiteral("词阵：用英语单词布阵"));
  label.show();
  return application.exec();
}
