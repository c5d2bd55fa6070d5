#include "framework/core/Log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>
#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/Pastas.h"
#include "framework/core/TnConfig.h"

using namespace Qt::StringLiterals;

namespace Nutil {

namespace {

// -1: not decided yet (read from the settings on first use); 0 off; 1 on.
std::atomic<int> stepLogging{-1};
std::atomic<int> debugLogging{-1};

bool switchOn(std::atomic<int>& state, const QString& key) {
    int current = state.load();
    if (current < 0) {
        int fromSettings = 0;
        try {
            fromSettings = TnConfig::switchValue(key) ? 1 : 0;
        } catch (...) {
            // no settings folder: the switch stays off
        }
        state.compare_exchange_strong(current, fromSettings);
        current = state.load();
    }
    return current == 1;
}

QMutex& fileMutex() {
    static QMutex mutex;
    return mutex;
}

void rotateIfFull(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.size() < TamanhoMaximoLog) return;
    const auto numbered = [&](int n) { return path + u'.' + QString::number(n); };
    QFile::remove(numbered(ArquivosAntigosLog));
    for (int n = ArquivosAntigosLog - 1; n >= 1; --n) QFile::rename(numbered(n), numbered(n + 1));
    QFile::rename(path, numbered(1));
}

void writeLine(const char* kind, const QString& sender, const QString& text) {
    QString body = text;
    body.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    body.replace(u'\n', u"\n    "_s);
    QString line = QDateTime::currentDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    line += u' ';
    line += QLatin1String(kind);
    line += u' ';
    if (!sender.isEmpty()) line += sender + u": "_s;
    line += body;
    line += u'\n';
    const QByteArray bytes = line.toUtf8();
    try {
        const QString path = logFilePath();
        QMutexLocker lock(&fileMutex());
        rotateIfFull(path);
        // Created owner-only: the log names users and databases.
        const int descriptor = ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0) return;
        ::fchmod(descriptor, S_IRUSR | S_IWUSR);  // a file made by an older version
        [[maybe_unused]] const ssize_t written =
            ::write(descriptor, bytes.constData(), static_cast<size_t>(bytes.size()));
        ::close(descriptor);
    } catch (...) {
        // no folder for the log: nothing to do
    }
}

QString senderName(const QObject* sender) {
    if (!sender) return QString();
    QString name = QString::fromLatin1(sender->metaObject()->className());
    if (!sender->objectName().isEmpty()) name += u'(' + sender->objectName() + u')';
    return name;
}

}  // namespace

QString logFilePath() {
    return PegarDirDados() + u"vorb.log"_s;
}

bool EhLogar() {
    return switchOn(stepLogging, u"Logar"_s);
}
void LigarLogar() {
    stepLogging.store(1);
}
void DesligarLogar() {
    stepLogging.store(0);
}

bool EhLogDebug() {
    return switchOn(debugLogging, u"LogDebug"_s);
}
void setLogDebug(bool on) {
    debugLogging.store(on ? 1 : 0);
}

void Logar(const QString& text) {
    if (EhLogar()) writeLine("PASSO  ", QString(), text);
}

void Logar(const QObject* sender, const QString& text) {
    if (EhLogar()) writeLine("PASSO  ", senderName(sender), text);
}

void Logar(const QString& sender, const QString& text) {
    if (EhLogar()) writeLine("PASSO  ", sender, text);
}

void LogDebug(const QString& text) {
    if (EhLogDebug()) writeLine("DEBUG  ", QString(), text);
}

void LogDebugV(const QVariantList& values) {
    if (!EhLogDebug()) return;
    QStringList pieces;
    pieces.reserve(values.size());
    for (const QVariant& value : values) pieces.append(value.isNull() ? QString() : value.toString());
    writeLine("DEBUG  ", QString(), pieces.join(u'|'));
}

void LogarSumario(const QString& text) {
    writeLine("SUMARIO", QString(), text);
}

}  // namespace Nutil
