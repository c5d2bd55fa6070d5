#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("vorb");
    QTextStream(stdout) << "vorb\n";
    return 0;
}
