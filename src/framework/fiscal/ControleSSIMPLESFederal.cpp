#include "framework/fiscal/ControleSSIMPLESFederal.h"

namespace {

const vorb::fiscal::TabelaOpcao tabelaSimples{QStringLiteral("OPCAOSSIMPLESFEDERAL"),
                                              QStringLiteral("APURASSIMPLESFEDERAL"),
                                              QStringLiteral("DATASSIMPLESFEDERAL"), false};

}  // namespace

TnUtilSSimplesFederal::TnUtilSSimplesFederal()
    : LeitorOpcao(
          tabelaSimples,
          {QStringLiteral("BENEFICIOICMS"), QStringLiteral("TIPOAPURACAO"), QStringLiteral("TIPOEMPRESA"),
           QStringLiteral("REGIMEAPURACAO"), QStringLiteral("CODIGOIMPOSTO"),
           QStringLiteral("VARIACAOIMPOSTO"), QStringLiteral("ICMSFIXO"), QStringLiteral("VALORICMS"),
           QStringLiteral("ISSQNFIXO"), QStringLiteral("VALORISSQN"), QStringLiteral("CALCULARFATORR"),
           QStringLiteral("REGIMESSIMPLES"), QStringLiteral("IMPOSTOSFPA"), QStringLiteral("TIPOLOGIN")}) {}

QDate TnUtilSSimplesFederal::ProcurarDataOpcao(const QDate& data, bool* encontrou) {
    int codigo = 0;
    int variacao = 0;
    bool achou = false;
    const QDate dataOpcao = ProcurarDataOpcao(data, codigo, variacao, achou);
    if (encontrou) *encontrou = achou;
    return dataOpcao;
}

QDate TnUtilSSimplesFederal::ProcurarDataOpcao(const QDate& data, int& codigoImposto, int& variacaoImposto,
                                               bool& encontrou) {
    const auto linha = vorb::fiscal::LerOpcaoVigente(
        tabelaSimples, {GetCodigoEmpresa(), 0, data},
        {tabelaSimples.colunaData, QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO")});
    encontrou = linha.has_value();
    codigoImposto = linha ? linha->inteiro(QStringLiteral("CODIGOIMPOSTO")) : 0;
    variacaoImposto = linha ? linha->inteiro(QStringLiteral("VARIACAOIMPOSTO")) : 0;
    return linha ? linha->data(tabelaSimples.colunaData) : QDate();
}

int TnUtilSSimplesFederal::PegarUltimoRegimeApuracao() {
    const int regime = inteiro(QStringLiteral("REGIMEAPURACAO"));
    return regime == 0 ? 1 : regime;
}

TnUtilSSimplesFederal& ControleSSIMPLESFederal() {
    return LeitorCompartilhado<TnUtilSSimplesFederal>::instancia();
}

void ControleSSIMPLESFederalDestroy() {
    LeitorCompartilhado<TnUtilSSimplesFederal>::destruir();
}
