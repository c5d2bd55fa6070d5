#pragma once

#include <QtHttpServer/QAbstractHttpServer>

class ServicoWeb;
struct RespostaWeb;

// Puts the web service on the network: HTTP/1.1 with keep-alive, on the loopback address only,
// on the thread (and event loop) that runs the data modules. An event stream keeps its
// connection and is written between the run's steps, without holding the thread.
class ServidorHttp : public QAbstractHttpServer {
  public:
    explicit ServidorHttp(ServicoWeb& servico, QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one. Answers the port, 0 when it cannot listen.
    quint16 Escutar(quint16 porta);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    void abrirFluxo(const RespostaWeb& resposta, QTcpSocket* socket);

    ServicoWeb& servico_;
};
