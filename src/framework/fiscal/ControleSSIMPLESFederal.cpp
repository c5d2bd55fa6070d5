#include "framework/fiscal/ControleSSIMPLESFederal.h"

using namespace Qt::StringLiterals;

namespace {

const vorb::fiscal::TabelaOpcao tabelaSimples{u"OPCAOSSIMPLESFEDERAL"_s, u"APURASSIMPLESFEDERAL"_s,
                                              u"DATASSIMPLESFEDERAL"_s, false};

}  // namespace

TnUtilSSimplesFederal::TnUtilSSimplesFederal()
    : LeitorOpcao(
          tabelaSimples,
          {u"BENEFICIOICMS"_s, u"TIPOAPURACAO"_s, u"TIPOEMPRESA"_s, u"REGIMEAPURACAO"_s, u"CODIGOIMPOSTO"_s,
           u"VARIACAOIMPOSTO"_s, u"ICMSFIXO"_s, u"VALORICMS"_s, u"ISSQNFIXO"_s, u"VALORISSQN"_s,
           u"CALCULARFATORR"_s, u"REGIMESSIMPLES"_s, u"IMPOSTOSFPA"_s, u"TIPOLOGIN"_s}) {}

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
    const auto linha =
        vorb::fiscal::LerOpcaoVigente(tabelaSimples, {GetCodigoEmpresa(), 0, data},
                                      {tabelaSimples.colunaData, u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s});
    encontrou = linha.has_value();
    codigoImposto = linha ? linha->inteiro(u"CODIGOIMPOSTO"_s) : 0;
    variacaoImposto = linha ? linha->inteiro(u"VARIACAOIMPOSTO"_s) : 0;
    return linha ? linha->data(tabelaSimples.colunaData) : QDate();
}

int TnUtilSSimplesFederal::PegarUltimoRegimeApuracao() {
    const int regime = inteiro(u"REGIMEAPURACAO"_s);
    return regime == 0 ? 1 : regime;
}

TnUtilSSimplesFederal& ControleSSIMPLESFederal() {
    return LeitorCompartilhado<TnUtilSSimplesFederal>::instancia();
}

void ControleSSIMPLESFederalDestroy() {
    LeitorCompartilhado<TnUtilSSimplesFederal>::destruir();
}
