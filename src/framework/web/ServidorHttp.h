#pragma once

#include <QtHttpServer/QAbstractHttpServer>

class ServicoWeb;

// Puts the web service on the network: HTTP/1.1 with keep-alive, on the loopback address only,
// on the thread (and event loop) that runs the data modules.
class ServidorHttp : public QAbstractHttpServer {
  public:
    explicit ServidorHttp(ServicoWeb& servico, QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 takes a free one. Answers the port, 0 when it cannot listen.
    quint16 Escutar(quint16 porta);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    ServicoWeb& servico_;
};
