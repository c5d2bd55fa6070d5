#include "framework/fiscal/EsquemaOpcao.h"

#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace vorb::fiscal {

namespace {

void padraoSeHouver(DefinicaoTabela& tabela, const QVariant& valor) {
    if (valor.isValid()) tabela.padrao(valor);
}

}  // namespace

DefinicaoTabela& DeclararTabelaOpcao(EsquemaBanco& esquema, const TabelaOpcao& opcao, bool flagNaChave) {
    const QString empresa = u"CODIGOEMPRESA"_s;
    const QString estab = u"CODIGOESTAB"_s;
    DefinicaoTabela& tabela = esquema.tabela(opcao.tabela);
    tabela.inteiroPequeno(empresa).obrigatoria();
    if (opcao.porEstabelecimento) tabela.inteiroPequeno(estab).obrigatoria();
    tabela.data(opcao.colunaData).obrigatoria().flag(opcao.colunaFlag).obrigatoria().padrao(true);

    QStringList chave{empresa};
    if (opcao.porEstabelecimento) chave << estab;
    chave << opcao.colunaData;
    if (flagNaChave) chave << opcao.colunaFlag;
    tabela.chavePrimaria(chave);
    if (opcao.porEstabelecimento)
        tabela.chaveEstrangeira(u"FK%1ESTAB"_s.arg(opcao.tabela), {empresa, estab}, u"ESTAB"_s, {},
                                AcaoExclusao::Cascata);
    else
        tabela.chaveEstrangeira(u"FK%1EMPRESA"_s.arg(opcao.tabela), {empresa}, u"EMPRESA"_s, {},
                                AcaoExclusao::Cascata);
    return tabela;
}

DefinicaoTabela& DeclararTabelaOpcaoICMS(EsquemaBanco& esquema, const QString& uf,
                                         const PadroesOpcaoICMS& padroes) {
    const QString sufixo = uf.trimmed().toUpper();
    DefinicaoTabela& tabela = DeclararTabelaOpcao(esquema, TabelaOpcaoICMS(sufixo));
    tabela.inteiroPequeno(u"REGIMEAPURACAO"_s);
    padraoSeHouver(tabela, padroes.regimeApuracao);
    tabela.inteiroPequeno(u"PORTEEMPRESA"_s);
    padraoSeHouver(tabela, padroes.porteEmpresa);
    tabela.inteiroPequeno(u"TIPOESTABELECIMENTO"_s)
        .padrao(1)
        .inteiroPequeno(u"PERIODOAPUICMS"_s + sufixo)
        .padrao(3);
    for (const char* imposto : {"ICMS", "DIFA", "SUBTRIBUT", "DIFAL", "FCP"}) {
        tabela.impostoEVariacao(QLatin1String(imposto));
    }
    if (padroes.observacao) tabela.texto(u"OBSERVOPCAOICMS"_s + sufixo, 100);
    return tabela;
}

}  // namespace vorb::fiscal
