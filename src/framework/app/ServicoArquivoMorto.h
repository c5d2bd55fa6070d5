#pragma once

#include <QDate>
#include <QString>

// The archive of closed periods: work on an archived period of a company is refused. Until the
// archive exists no period is archived, so every check passes.
class TServicoArquivoMorto {
  public:
    // Whether the companies' period (an inclusion list such as "1;3..5") holds archived data.
    bool EstaArquivado(const QString& codigosEmpresa, const QDate& inicial, const QDate& final) const;

    // Raise EnError when the date, or the range, lies in an archived period of the company.
    void VerificaPeriodo(int codigoEmpresa, const QDate& data) const;
    void VerificaIntervaloPeriodo(const QString& codigosEmpresa, const QDate& inicial,
                                  const QDate& final) const;
};

// The archive service of the process.
TServicoArquivoMorto& ServicoArquivoMorto();
