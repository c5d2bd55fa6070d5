#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <memory>

#include "framework/web/ConfigWeb.h"

// One HTTP request as the web service reads it (header names in lower case).
struct PedidoWeb {
    QByteArray metodo;  // "GET", "POST" ...
    QString caminho;    // decoded path, "/api/menu"
    QUrlQuery consulta;
    QHash<QByteArray, QByteArray> cabecalhos;
    QByteArray corpo;
};

// A response that stays open: the server sends its events (server-sent events, text/event-stream)
// as they come and closes the connection at the end.
class CanalEventos {
  public:
    virtual ~CanalEventos() = default;
    // Sends one event as written ("event: ...\ndata: ...\n\n"); false when the peer is gone.
    virtual bool Enviar(const QByteArray& evento) = 0;
    virtual void Fechar() = 0;
};

struct RespostaWeb {
    int status = 200;
    QByteArray tipo = "application/json";
    QByteArray corpo;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    // Set for a stream of events: the server sends the headers, then hands the open connection
    // to it (the body is not sent).
    std::function<void(std::shared_ptr<CanalEventos> canal)> fluxo;
};

// The web edition's service: every route of the HTTP executable, independent of the socket that
// carries it (ServidorHttp puts it on the network; the tests and the benchmark call it too).
// Runs on the thread of the data modules, one request at a time. See docs/web-edition.md for the
// routes and their JSON.
//
// Errors always answer JSON, {"Erro": text} plus "Campo" (the field to correct) or "Parametro":
//   400 malformed request, 401 no session, 403 no right or a bad anti-forgery token, 404 unknown
//   route, class or routine, 405 wrong method, 413 body too large, 422 refused by the system's
//   rules (nothing written), 429 too many refused log-ins, 503 busy with a process run,
//   500 an unexpected failure (logged; the answer carries no detail).
class ServicoWeb {
  public:
    explicit ServicoWeb(const ConfigWeb& config = ConfigWeb());
    ~ServicoWeb();
    ServicoWeb(const ServicoWeb&) = delete;
    ServicoWeb& operator=(const ServicoWeb&) = delete;

    RespostaWeb Atender(const PedidoWeb& pedido);

    // Ends every session (their modules are destroyed).
    void EncerrarSessoes();
    int QuantidadeSessoes() const;
    qint64 LimiteCorpo() const;

    // The cookie that carries the session.
    static const QByteArray NomeCookie;
    // The header that carries the anti-forgery token.
    static const QByteArray CabecalhoCsrf;

  private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
