#include "framework/web/ServidorHttp.h"

#include <QHostAddress>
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

void ServidorHttp::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}
