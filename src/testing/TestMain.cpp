#include <QCoreApplication>
#include <gmock/gmock.h>

// Every test area shares this main: the Qt application object must exist before any
// database driver or settings file is touched.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("VorbTests");
    QCoreApplication::setApplicationName("vorb-tests");
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
