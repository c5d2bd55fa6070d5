#pragma once

// A small HTTP/1.1 client with keep-alive for the web tests and the benchmark: it talks to a
// server that runs on the same thread, so it waits in a local event loop (never a blocking wait
// that would keep the server from answering).

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QTcpSocket>
#include <QTimer>

struct RespostaHttp {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;  // names in lower case
    QByteArray corpo;

    QByteArray cabecalho(const QByteArray& nome) const {
        for (const auto& [n, v] : cabecalhos)
            if (n == nome) return v;
        return QByteArray();
    }
    QJsonObject json() const { return QJsonDocument::fromJson(corpo).object(); }
    // The body as any JSON value (a routine may answer a number, a text or null).
    QJsonValue valor() const { return QJsonDocument::fromJson("[" + corpo + "]").array().first(); }
};

class ClienteHttpLocal {
  public:
    explicit ClienteHttpLocal(quint16 porta) : porta_(porta) {}

    // Sends one request on the kept connection (opened again when the server closed it); the
    // session cookie and the anti-forgery token are sent once known. Status 0: no answer in time.
    RespostaHttp enviar(const QByteArray& metodo, const QByteArray& caminho,
                        const QByteArray& corpo = QByteArray(),
                        const QList<QPair<QByteArray, QByteArray>>& extras = {}) {
        if (socket_.state() != QAbstractSocket::ConnectedState) {
            socket_.abort();
            socket_.connectToHost(QHostAddress::LocalHost, porta_);
            if (!esperar([&] { return socket_.state() == QAbstractSocket::ConnectedState; })) return {};
        }
        QByteArray pedido =
            metodo + ' ' + caminho + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n";
        if (!cookie.isEmpty()) pedido += "Cookie: " + cookie + "\r\n";
        if (!csrf.isEmpty()) pedido += "X-CSRF-Token: " + csrf + "\r\n";
        for (const auto& [nome, valor] : extras) pedido += nome + ": " + valor + "\r\n";
        if (!corpo.isEmpty() || metodo == "POST")
            pedido +=
                "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                "\r\n";
        pedido += "\r\n" + corpo;
        buffer_.clear();
        socket_.write(pedido);
        RespostaHttp resposta;
        const bool completa = esperar([&] { return ler(resposta); });
        if (!completa) return {};
        for (const auto& [nome, valor] : resposta.cabecalhos)
            if (nome == "set-cookie") cookie = valor.split(';').first();
        return resposta;
    }
    RespostaHttp get(const QByteArray& caminho) { return enviar("GET", caminho); }
    RespostaHttp post(const QByteArray& caminho, const QJsonObject& corpo) {
        return enviar("POST", caminho, QJsonDocument(corpo).toJson(QJsonDocument::Compact));
    }
    // Logs in and keeps the cookie and the token.
    RespostaHttp entrar(const QString& usuario, const QString& senha) {
        RespostaHttp r = post("/api/login", QJsonObject{{"usuario", usuario}, {"senha", senha}});
        csrf = r.json().value("Csrf").toString().toLatin1();
        return r;
    }

    QByteArray cookie;
    QByteArray csrf;

  private:
    template <class Condicao>
    bool esperar(Condicao pronto, int milissegundos = 30000) {
        QElapsedTimer relogio;
        relogio.start();
        while (!pronto()) {
            if (relogio.elapsed() > milissegundos) return false;
            QEventLoop laco;
            QTimer::singleShot(5, &laco, &QEventLoop::quit);
            QObject::connect(&socket_, &QTcpSocket::readyRead, &laco, &QEventLoop::quit);
            QObject::connect(&socket_, &QTcpSocket::connected, &laco, &QEventLoop::quit);
            laco.exec();
        }
        return true;
    }

    // Whether a whole answer is in; fills it.
    bool ler(RespostaHttp& resposta) {
        buffer_ += socket_.readAll();
        const qsizetype fimCabecalhos = buffer_.indexOf("\r\n\r\n");
        if (fimCabecalhos < 0) return false;
        const QList<QByteArray> linhas = buffer_.left(fimCabecalhos).split('\n');
        qsizetype tamanho = 0;
        resposta = RespostaHttp();
        resposta.status = linhas.first().split(' ').value(1).toInt();
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const qsizetype doisPontos = linhas[i].indexOf(':');
            if (doisPontos < 0) continue;
            const QByteArray nome = linhas[i].left(doisPontos).trimmed().toLower();
            const QByteArray valor = linhas[i].mid(doisPontos + 1).trimmed();
            resposta.cabecalhos.append({nome, valor});
            if (nome == "content-length") tamanho = valor.toLongLong();
        }
        if (buffer_.size() < fimCabecalhos + 4 + tamanho) return false;
        resposta.corpo = buffer_.mid(fimCabecalhos + 4, tamanho);
        buffer_.remove(0, fimCabecalhos + 4 + tamanho);
        return true;
    }

    quint16 porta_;
    QTcpSocket socket_;
    QByteArray buffer_;
};

// A stream of server-sent events on a connection of its own: the GET is sent at once, and what
// arrives is read while the event loop runs (also inside a process run, between its steps).
class FluxoHttpLocal {
  public:
    FluxoHttpLocal(quint16 porta, const QByteArray& caminho, const QByteArray& cookie) {
        socket_.connectToHost(QHostAddress::LocalHost, porta);
        socket_.write("GET " + caminho +
                      " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\nCookie: " + cookie +
                      "\r\n\r\n");
    }
    // Reads until what arrived holds `texto`, the server closed the connection or the time ran out.
    bool esperar(const QByteArray& texto, int milissegundos = 30000) {
        QElapsedTimer relogio;
        relogio.start();
        for (;;) {
            lido_ += socket_.readAll();
            if (lido_.contains(texto)) return true;
            if (relogio.elapsed() > milissegundos ||
                (socket_.state() == QAbstractSocket::UnconnectedState && !socket_.bytesAvailable()))
                return false;
            QEventLoop laco;
            QTimer::singleShot(5, &laco, &QEventLoop::quit);
            QObject::connect(&socket_, &QTcpSocket::readyRead, &laco, &QEventLoop::quit);
            QObject::connect(&socket_, &QTcpSocket::disconnected, &laco, &QEventLoop::quit);
            laco.exec();
        }
    }
    // Reads until the server closes the connection; false when it did not in time.
    bool esperarFim(int milissegundos = 30000) {
        esperar("\x01nunca", milissegundos);
        return socket_.state() == QAbstractSocket::UnconnectedState;
    }
    const QByteArray& Lido() const { return lido_; }

  private:
    QTcpSocket socket_;
    QByteArray lido_;
};
