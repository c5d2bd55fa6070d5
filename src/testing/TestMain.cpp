#include <gmock/gmock.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

// A test program that links the framework's screens defines this to make a QApplication;
// every other test program runs on a QCoreApplication.
__attribute__((weak)) std::unique_ptr<QCoreApplication> vorbCriarAplicacaoDeTeste(int& argc, char** argv);

// Every test area shares this main: the Qt application object must exist before any
// database driver, settings file or widget is touched.
int main(int argc, char** argv) {
    // Test programs run in parallel: each keeps its settings and data folders to itself, so that a
    // switch one test turns on in its settings file never reaches a test of another program.
    const QTemporaryDir pastas(QDir::tempPath() + u"/vorb-test-home.XXXXXX"_s);
    if (pastas.isValid()) {
        qputenv("XDG_CONFIG_HOME", pastas.filePath(u"config"_s).toUtf8());
        qputenv("XDG_DATA_HOME", pastas.filePath(u"data"_s).toUtf8());
    }
    std::unique_ptr<QCoreApplication> app = vorbCriarAplicacaoDeTeste
                                                ? vorbCriarAplicacaoDeTeste(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setOrganizationName("VorbTests");
    QCoreApplication::setApplicationName("vorb-tests");
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
