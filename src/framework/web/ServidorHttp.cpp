#include "framework/web/ServidorHttp.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>

#include "framework/web/ServicoWeb.h"

ServidorHttp::ServidorHttp(ServicoWeb& servico, QObject* parent)
    : QAbstractHttpServer(parent), servico_(servico) {}

quint16 ServidorHttp::Escutar(quint16 porta) {
    return listen(QHostAddress::LocalHost, porta);
}

bool ServidorHttp::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    PedidoWeb pedido;
    switch (request.method()) {
        case QHttpServerRequest::Method::Get:
            pedido.metodo = "GET";
            break;
        case QHttpServerRequest::Method::Post:
            pedido.metodo = "POST";
            break;
        case QHttpServerRequest::Method::Put:
            pedido.metodo = "PUT";
            break;
        case QHttpServerRequest::Method::Delete:
            pedido.metodo = "DELETE";
            break;
        case QHttpServerRequest::Method::Head:
            pedido.metodo = "HEAD";
            break;
        default:
            pedido.metodo = "OTHER";
            break;
    }
    pedido.caminho = request.url().path(QUrl::FullyDecoded);
    pedido.consulta = request.query();
    for (const auto& [nome, valor] : request.headers()) pedido.cabecalhos.insert(nome.toLower(), valor);
    pedido.corpo = request.body();
    const RespostaWeb resposta = servico_.Atender(pedido);
    if (resposta.fluxo) {
        abrirFluxo(resposta, socket);
        return true;
    }

    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(resposta.status));
    responder.writeHeader("Content-Type", resposta.tipo);
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("X-Frame-Options", "DENY");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeHeader("Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'");
    if (resposta.tipo.startsWith("application/json")) responder.writeHeader("Cache-Control", "no-store");
    for (const auto& [nome, valor] : resposta.cabecalhos) responder.writeHeader(nome, valor);
    responder.writeHeader("Content-Length", QByteArray::number(resposta.corpo.size()));
    responder.writeBody(resposta.corpo);
    return true;
}

namespace {

// An event stream on the request's connection: written as the events come; a connection the
// peer closed takes no more.
class CanalSocket : public CanalEventos {
  public:
    explicit CanalSocket(QTcpSocket* socket) : socket_(socket) {}
    bool Enviar(const QByteArray& evento) override {
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
        return socket_->write(evento) == evento.size();
    }
    void Fechar() override {
        if (socket_) socket_->disconnectFromHost();
    }

  private:
    QPointer<QTcpSocket> socket_;
};

}  // namespace

// The headers of an event stream: no length, the connection closes at its end.
void ServidorHttp::abrirFluxo(const RespostaWeb& resposta, QTcpSocket* socket) {
    QByteArray cabecalhos = "HTTP/1.1 200 OK\r\nContent-Type: " + resposta.tipo +
                            "\r\nConnection: close\r\nX-Content-Type-Options: nosniff\r\n";
    for (const auto& [nome, valor] : resposta.cabecalhos) cabecalhos += nome + ": " + valor + "\r\n";
    socket->write(cabecalhos + "\r\n");
    resposta.fluxo(std::make_shared<CanalSocket>(socket));
}

void ServidorHttp::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}
