#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

#include "framework/runner/Nutilprojeto.h"

class TnFraProgresso;

// A log-in of the web edition: the user, the selection of company, establishment and period,
// the anti-forgery token every request after the log-in carries, and the data modules the
// session opened (each session has instances of its own, named after its number).
struct SessaoWeb {
    QByteArray id;    // the cookie's value
    QByteArray csrf;  // the X-CSRF-Token header's value
    // The session's name in the request store (TnUtilRequestTemp): random, and no secret.
    QString chaveRequest;
    int numero = 0;
    int usuario = 0;
    QString nomeUsuario;
    bool administrador = false;
    std::optional<Nutilprojeto::SelecaoProjeto> selecao;
    QDateTime expira;
    QSet<QString> modulos;  // classes opened, upper case

    // The instance name of this session's modules.
    QString Instancia() const { return QStringLiteral("Web%1").arg(numero); }
};

// The sessions of the server. Tokens are 32 random bytes from the system's secure generator,
// written in hexadecimal. A session lives `duracaoMinutos` from its last request.
class SessoesWeb {
  public:
    explicit SessoesWeb(int duracaoMinutos);
    ~SessoesWeb();

    SessaoWeb& Criar(int usuario, const QString& nome, bool administrador);
    // The live session of the cookie's value, its expiry pushed forward; null when none or expired.
    SessaoWeb* Encontrar(const QByteArray& id);
    // Ends a session: its modules are destroyed.
    void Encerrar(const QByteArray& id);
    // Ends every expired session.
    void LimparExpiradas();
    void EncerrarTodas();
    int Quantidade() const { return static_cast<int>(sessoes_.size()); }
    int DuracaoMinutos() const { return duracaoMinutos_; }

    // Whether two tokens are equal, in a time that does not depend on where they differ.
    static bool TokensIguais(const QByteArray& a, const QByteArray& b);
    static QByteArray NovoToken();

  private:
    void destruirModulos(SessaoWeb& sessao);

    int duracaoMinutos_;
    int proximoNumero_ = 1;
    QHash<QByteArray, std::shared_ptr<SessaoWeb>> sessoes_;
};
