#include "framework/fiscal/EsquemaOpcao.h"

#include "framework/db/Esquema.h"

namespace vorb::fiscal {

namespace {

void padraoSeHouver(DefinicaoTabela& tabela, const QVariant& valor) {
    if (valor.isValid()) tabela.padrao(valor);
}

}  // namespace

DefinicaoTabela& DeclararTabelaOpcao(EsquemaBanco& esquema, const TabelaOpcao& opcao, bool flagNaChave) {
    const QString empresa = QStringLiteral("CODIGOEMPRESA");
    const QString estab = QStringLiteral("CODIGOESTAB");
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
        tabela.chaveEstrangeira(QStringLiteral("FK%1ESTAB").arg(opcao.tabela), {empresa, estab},
                                QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
    else
        tabela.chaveEstrangeira(QStringLiteral("FK%1EMPRESA").arg(opcao.tabela), {empresa},
                                QStringLiteral("EMPRESA"), {}, AcaoExclusao::Cascata);
    return tabela;
}

DefinicaoTabela& DeclararTabelaOpcaoICMS(EsquemaBanco& esquema, const QString& uf,
                                         const PadroesOpcaoICMS& padroes) {
    const QString sufixo = uf.trimmed().toUpper();
    DefinicaoTabela& tabela = DeclararTabelaOpcao(esquema, TabelaOpcaoICMS(sufixo));
    tabela.inteiroPequeno(QStringLiteral("REGIMEAPURACAO"));
    padraoSeHouver(tabela, padroes.regimeApuracao);
    tabela.inteiroPequeno(QStringLiteral("PORTEEMPRESA"));
    padraoSeHouver(tabela, padroes.porteEmpresa);
    tabela.inteiroPequeno(QStringLiteral("TIPOESTABELECIMENTO"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("PERIODOAPUICMS") + sufixo)
        .padrao(3);
    for (const char* imposto : {"ICMS", "DIFA", "SUBTRIBUT", "DIFAL", "FCP"}) {
        tabela.impostoEVariacao(QLatin1String(imposto));
    }
    if (padroes.observacao) tabela.texto(QStringLiteral("OBSERVOPCAOICMS") + sufixo, 100);
    return tabela;
}

}  // namespace vorb::fiscal
