#include <QApplication>
#include <memory>

#include "framework/ui/Icones.h"

// The screen tests need a QApplication; without a display they draw off screen.
std::unique_ptr<QCoreApplication> vorbCriarAplicacaoDeTeste(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    vorb::icons::configurarTemaIcones();
    return app;
}
