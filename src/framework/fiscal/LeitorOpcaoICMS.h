#pragma once

#include "framework/fiscal/LeitorOpcao.h"

// The common part of the ICMS option readers of the states (OPCAOICMS<UF>): the columns every
// state's table has. A state's reader adds the getters of its own columns.
class LeitorOpcaoICMS : public LeitorOpcao {
  public:
    explicit LeitorOpcaoICMS(const QString& uf, const QStringList& colunasEstado = {});

    const QString& Estado() const { return uf_; }
    bool EhOptanteICMS() { return EhOptante(); }
    int GetRegimeApuracao() { return inteiro(QStringLiteral("REGIMEAPURACAO")); }
    int GetPorteEmpresa() { return inteiro(QStringLiteral("PORTEEMPRESA")); }
    // 1 single, 2 centralised, 3 centralising (most states).
    int GetTipoEstabelecimento() { return inteiro(QStringLiteral("TIPOESTABELECIMENTO")); }
    // 1 ten days, 2 fortnight, 3 month, 4 quarter, 7 week.
    int GetPeriodoApuracao();
    int GetCodigoImpostoICMS() { return inteiro(QStringLiteral("CODIGOIMPOSTOICMS")); }
    int GetVariacaoImpostoICMS() { return inteiro(QStringLiteral("VARIACAOIMPOSTOICMS")); }
    int GetCodigoImpostoDIFA() { return inteiro(QStringLiteral("CODIGOIMPOSTODIFA")); }
    int GetVariacaoImpostoDIFA() { return inteiro(QStringLiteral("VARIACAOIMPOSTODIFA")); }
    int GetCodigoImpostoSubTribut() { return inteiro(QStringLiteral("CODIGOIMPOSTOSUBTRIBUT")); }
    int GetVariacaoImpostoSubTribut() { return inteiro(QStringLiteral("VARIACAOIMPOSTOSUBTRIBUT")); }
    int GetCodigoImpostoDIFAL() { return inteiro(QStringLiteral("CODIGOIMPOSTODIFAL")); }
    int GetVariacaoImpostoDIFAL() { return inteiro(QStringLiteral("VARIACAOIMPOSTODIFAL")); }
    int GetCodigoImpostoFCP() { return inteiro(QStringLiteral("CODIGOIMPOSTOFCP")); }
    int GetVariacaoImpostoFCP() { return inteiro(QStringLiteral("VARIACAOIMPOSTOFCP")); }

  private:
    QString uf_;
};
