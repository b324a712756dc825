#include "menuscreen.h"
#include "randomsource.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvenka.Sorvenka"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/owl.svg")));

    ClockSeededRandom random;
    MenuScreen menu(random);
    menu.show();
    return QApplication::exec();
}
