// The yardstick of the start-up benchmark: a Qt program that shows one empty
// dialog of the main dialog's size and does nothing else.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Bare"));
  dialog.resize(384, 463);
  dialog.show();
  return app.exec();
}
