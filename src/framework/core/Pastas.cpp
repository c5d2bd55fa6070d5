#include "framework/core/Pastas.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include "framework/core/Errors.h"
#include "framework/core/Session.h"

using namespace Qt::StringLiterals;

namespace Nutil {

namespace {

enum class Folder { Temp, Settings, Data };

struct FolderState {
    QMutex mutex;
    QString root;
    QString cached[3];
};

FolderState& folderState() {
    static FolderState state;
    return state;
}

QString standardLocation(Folder folder) {
    switch (folder) {
        case Folder::Settings:
            return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        case Folder::Data:
            return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        case Folder::Temp:
            return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/temp"_s;
    }
    return QString();
}

QString rootLocation(const QString& root, Folder folder) {
    switch (folder) {
        case Folder::Settings:
            return root + u"/settings"_s;
        case Folder::Data:
            return root + u"/data"_s;
        case Folder::Temp:
            return root + u"/temp"_s;
    }
    return QString();
}

QString folder(Folder which) {
    FolderState& state = folderState();
    QMutexLocker lock(&state.mutex);
    QString& cached = state.cached[static_cast<int>(which)];
    // Recreated when someone removed it since (a cleaned temporary folder).
    if (!cached.isEmpty() && QDir(cached).exists()) return cached;
    QString path = state.root.isEmpty() ? standardLocation(which) : rootLocation(state.root, which);
    path = QDir::cleanPath(path);
    if (!QDir().mkpath(path)) throw EnError(u"Não foi possível criar a pasta %1."_s.arg(path));
    cached = path + u'/';
    return cached;
}

}  // namespace

QString PegarDirTemp() {
    return folder(Folder::Temp);
}

QString PegarDirInis() {
    return folder(Folder::Settings);
}

QString PegarDirDados() {
    return folder(Folder::Data);
}

QString PegarArquivoConfiguracao() {
    return PegarDirInis() + u"vorb.ini"_s;
}

QString PegarArquivoLembrancas() {
    return PegarDirInis() + u"vorb-lembrancas.ini"_s;
}

QString PegarSectionUsuario(const QString& name) {
    QString section = name + u'_' + QString::number(codigoUsuarioLogado());
    static const QString forbidden = u"/\\:*?\"<>|"_s;
    for (QChar& c : section) {
        if (forbidden.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    }
    return section;
}

void setFolderRoot(const QString& root) {
    FolderState& state = folderState();
    QMutexLocker lock(&state.mutex);
    state.root = root.isEmpty() ? QString() : QDir::cleanPath(root);
    for (QString& cached : state.cached) cached.clear();
}

QString folderRoot() {
    FolderState& state = folderState();
    QMutexLocker lock(&state.mutex);
    return state.root;
}

}  // namespace Nutil
