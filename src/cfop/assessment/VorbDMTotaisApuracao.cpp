#include "cfop/assessment/VorbDMTotaisApuracao.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDMTotalIPI)
VORB_REGISTRAR_ACOES(TVorbDMTotalIPI)
VORB_REGISTRAR_CLASSE(TVorbDMTotalIPIDet)
VORB_REGISTRAR_ACOES(TVorbDMTotalIPIDet)
VORB_REGISTRAR_CLASSE(TVorbDMTotalISSQN)
VORB_REGISTRAR_ACOES(TVorbDMTotalISSQN)
VORB_REGISTRAR_CLASSE(TVorbDMTotalISSQNDet)
VORB_REGISTRAR_ACOES(TVorbDMTotalISSQNDet)
VORB_REGISTRAR_CLASSE(TVorbDMTotalICMSOutros)
VORB_REGISTRAR_ACOES(TVorbDMTotalICMSOutros)
VORB_REGISTRAR_CLASSE(TVorbDMTotalICMSOutrosDet)
VORB_REGISTRAR_ACOES(TVorbDMTotalICMSOutrosDet)
VORB_REGISTRAR_CLASSE(TVorbDMTotalSubTribut)
VORB_REGISTRAR_ACOES(TVorbDMTotalSubTribut)
VORB_REGISTRAR_CLASSE(TVorbDMTotalCFOP)
VORB_REGISTRAR_ACOES(TVorbDMTotalCFOP)

void TVorbDMTabelaApuracao::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcaoOculta(lista, onExecute, modulos, classe);
}

namespace vorb::assessment {

CampoDescrito& campoOperacao(DescricaoModulo& d) {
    return d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"));
}

CampoDescrito& campoCFOP(DescricaoModulo& d) {
    return d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"));
}

CampoDescrito& campoData(DescricaoModulo& d, const QString& nome, const QString& rotulo) {
    return d.data(nome).Required(true).Dicionario(QStringLiteral("DICDATA")).DisplayLabel(rotulo);
}

CampoDescrito& campoValorTotal(DescricaoModulo& d, const QString& rotulo) {
    return d.decimal(QStringLiteral("VALORTOTAL"), 18, 2)
        .Required(true)
        .DisplayLabel(rotulo)
        .DisplayFormat(QStringLiteral("#,##0.00"));
}

QString ordemDaChave(const QString& chave) {
    QStringList colunas = chave.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& coluna : colunas) coluna = QStringLiteral("T_T.") + coluna.trimmed();
    return QStringLiteral("ORDER BY ") + colunas.join(QStringLiteral(", "));
}

}  // namespace vorb::assessment

namespace {

using namespace vorb::assessment;

// A total per line and date, keyed by company first (IPI reads establishment first).
void declararTotal(DescricaoModulo& d, const QString& tabela, const QString& chave, const QString& caption,
                   const QString& rotuloData, const QString& rotuloValor) {
    d.Tabela(tabela)
        .ChavePrimaria(chave)
        .OrderBy(ordemDaChave(chave))
        .Caption(caption)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    campoOperacao(d);
    campoData(d, QStringLiteral("DATATOTAL"), rotuloData);
    campoValorTotal(d, rotuloValor);
}

// The detail of a total per CFOP: its DATATOTAL links it to the total row.
void declararDetalhe(DescricaoModulo& d, const QString& tabela, const QString& caption) {
    const QString chave = QStringLiteral("CODIGOEMPRESA;CODIGOOPERACAOFIS;DATATOTAL;CODIGOESTAB;CODIGOCFOP");
    d.Tabela(tabela)
        .ChavePrimaria(chave)
        .OrderBy(ordemDaChave(chave))
        .Caption(caption)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    campoOperacao(d);
    campoData(d, QStringLiteral("DATATOTAL"), QStringLiteral("Data Total"));
    d.campoEstab();
    campoCFOP(d);
    campoValorTotal(d, QStringLiteral("Valor Total"));
}

const QString chaveEmpresaPrimeiro = QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATATOTAL");

const RegistroDescricaoModulo totalIPI("TVorbDMTotalIPI", [](DescricaoModulo& d) {
    declararTotal(d, QStringLiteral("TOTALIPI"),
                  QStringLiteral("CODIGOESTAB;CODIGOEMPRESA;CODIGOOPERACAOFIS;DATATOTAL"),
                  QStringLiteral("Total IPI"), QStringLiteral("Data"), QStringLiteral("Valor"));
});
const RegistroDescricaoModulo totalIPIDet("TVorbDMTotalIPIDet", [](DescricaoModulo& d) {
    declararDetalhe(d, QStringLiteral("TOTALIPIDET"), QStringLiteral("Total IPI Detalhe"));
});
const RegistroDescricaoModulo totalISSQN("TVorbDMTotalISSQN", [](DescricaoModulo& d) {
    declararTotal(d, QStringLiteral("TOTALISSQN"), chaveEmpresaPrimeiro, QStringLiteral("Total ISSQN"),
                  QStringLiteral("Data"), QStringLiteral("Valor"));
});
const RegistroDescricaoModulo totalISSQNDet("TVorbDMTotalISSQNDet", [](DescricaoModulo& d) {
    declararDetalhe(d, QStringLiteral("TOTALISSQNDET"), QStringLiteral("Total ISSQN Detalhe"));
});
const RegistroDescricaoModulo totalICMSOutros("TVorbDMTotalICMSOutros", [](DescricaoModulo& d) {
    declararTotal(d, QStringLiteral("TOTALICMSOUTROS"), chaveEmpresaPrimeiro,
                  QStringLiteral("Total ICMS Outros Estados"), QStringLiteral("Data Total"),
                  QStringLiteral("Valor Total"));
});
const RegistroDescricaoModulo totalICMSOutrosDet("TVorbDMTotalICMSOutrosDet", [](DescricaoModulo& d) {
    declararDetalhe(d, QStringLiteral("TOTALICMSOUTROSDET"),
                    QStringLiteral("Total ICMS Outros Estados Detalhe"));
});

const RegistroDescricaoModulo totalSubTribut("TVorbDMTotalSubTribut", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TOTALSUBTRIBUT"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;SIGLAESTADO;CODIGOOPERACAOFIS;DATAINICIAL"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.SIGLAESTADO, "
                                "T_T.CODIGOOPERACAOFIS, T_T.DATAINICIAL"))
        .Caption(QStringLiteral("Total Substituição Tributária"))
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    d.caractere(QStringLiteral("SIGLAESTADO"), 2).Required(true).Dicionario(QStringLiteral("SIGLAESTADO"));
    campoOperacao(d);
    campoData(d, QStringLiteral("DATAINICIAL"), QStringLiteral("Data Inicial"));
    campoData(d, QStringLiteral("DATAFINAL"), QStringLiteral("Data Final"));
    campoValorTotal(d, QStringLiteral("Valor Total"));
});

const RegistroDescricaoModulo totalCFOP("TVorbDMTotalCFOP", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TOTALCFOP"))
        .ChavePrimaria(
            QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP;CODIGOOPERACAOFIS;TIPOIMPOSTO;DATAINICIAL"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP, "
                                "T_T.CODIGOOPERACAOFIS, T_T.TIPOIMPOSTO, T_T.DATAINICIAL"))
        .Caption(QStringLiteral("Total CFOP"))
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    campoCFOP(d);
    campoOperacao(d);
    d.inteiroPequeno(QStringLiteral("TIPOIMPOSTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo Imposto"));
    campoData(d, QStringLiteral("DATAINICIAL"), QStringLiteral("Data Inicial"));
    campoData(d, QStringLiteral("DATAFINAL"), QStringLiteral("Data Final"));
    campoValorTotal(d, QStringLiteral("Valor Total"));
});

}  // namespace
