#include "framework/core/Session.h"

#include <QMutex>
#include <QMutexLocker>

namespace Nutil {

namespace {

struct LoggedUser {
    QMutex mutex;
    int code = 0;
    QString name;
};

LoggedUser& loggedUser() {
    static LoggedUser user;
    return user;
}

}  // namespace

void setUsuarioLogado(int codigo, const QString& nome) {
    LoggedUser& user = loggedUser();
    QMutexLocker lock(&user.mutex);
    user.code = codigo;
    user.name = nome;
}

int codigoUsuarioLogado() {
    LoggedUser& user = loggedUser();
    QMutexLocker lock(&user.mutex);
    return user.code;
}

QString nomeUsuarioLogado() {
    LoggedUser& user = loggedUser();
    QMutexLocker lock(&user.mutex);
    return user.name;
}

}  // namespace Nutil
