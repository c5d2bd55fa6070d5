#include "cfop/assessment/VorbDMTotaisApuracao.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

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
    return d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOOPERACAOFIS"_s);
}

CampoDescrito& campoCFOP(DescricaoModulo& d) {
    return d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s);
}

CampoDescrito& campoData(DescricaoModulo& d, const QString& nome, const QString& rotulo) {
    return d.data(nome).Required(true).Dicionario(u"DICDATA"_s).DisplayLabel(rotulo);
}

CampoDescrito& campoValorTotal(DescricaoModulo& d, const QString& rotulo) {
    return d.decimal(u"VALORTOTAL"_s, 18, 2).Required(true).DisplayLabel(rotulo).DisplayFormat(u"#,##0.00"_s);
}

QString ordemDaChave(const QString& chave) {
    QStringList colunas = chave.split(u';', Qt::SkipEmptyParts);
    for (QString& coluna : colunas) coluna = u"T_T."_s + coluna.trimmed();
    return u"ORDER BY "_s + colunas.join(u", "_s);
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
    campoData(d, u"DATATOTAL"_s, rotuloData);
    campoValorTotal(d, rotuloValor);
}

// The detail of a total per CFOP: its DATATOTAL links it to the total row.
void declararDetalhe(DescricaoModulo& d, const QString& tabela, const QString& caption) {
    const QString chave = u"CODIGOEMPRESA;CODIGOOPERACAOFIS;DATATOTAL;CODIGOESTAB;CODIGOCFOP"_s;
    d.Tabela(tabela)
        .ChavePrimaria(chave)
        .OrderBy(ordemDaChave(chave))
        .Caption(caption)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    campoOperacao(d);
    campoData(d, u"DATATOTAL"_s, u"Data Total"_s);
    d.campoEstab();
    campoCFOP(d);
    campoValorTotal(d, u"Valor Total"_s);
}

const QString chaveEmpresaPrimeiro = u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATATOTAL"_s;

const RegistroDescricaoModulo totalIPI("TVorbDMTotalIPI", [](DescricaoModulo& d) {
    declararTotal(d, u"TOTALIPI"_s, u"CODIGOESTAB;CODIGOEMPRESA;CODIGOOPERACAOFIS;DATATOTAL"_s,
                  u"Total IPI"_s, u"Data"_s, u"Valor"_s);
});
const RegistroDescricaoModulo totalIPIDet("TVorbDMTotalIPIDet", [](DescricaoModulo& d) {
    declararDetalhe(d, u"TOTALIPIDET"_s, u"Total IPI Detalhe"_s);
});
const RegistroDescricaoModulo totalISSQN("TVorbDMTotalISSQN", [](DescricaoModulo& d) {
    declararTotal(d, u"TOTALISSQN"_s, chaveEmpresaPrimeiro, u"Total ISSQN"_s, u"Data"_s, u"Valor"_s);
});
const RegistroDescricaoModulo totalISSQNDet("TVorbDMTotalISSQNDet", [](DescricaoModulo& d) {
    declararDetalhe(d, u"TOTALISSQNDET"_s, u"Total ISSQN Detalhe"_s);
});
const RegistroDescricaoModulo totalICMSOutros("TVorbDMTotalICMSOutros", [](DescricaoModulo& d) {
    declararTotal(d, u"TOTALICMSOUTROS"_s, chaveEmpresaPrimeiro, u"Total ICMS Outros Estados"_s,
                  u"Data Total"_s, u"Valor Total"_s);
});
const RegistroDescricaoModulo totalICMSOutrosDet("TVorbDMTotalICMSOutrosDet", [](DescricaoModulo& d) {
    declararDetalhe(d, u"TOTALICMSOUTROSDET"_s, u"Total ICMS Outros Estados Detalhe"_s);
});

const RegistroDescricaoModulo totalSubTribut("TVorbDMTotalSubTribut", [](DescricaoModulo& d) {
    d.Tabela(u"TOTALSUBTRIBUT"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;SIGLAESTADO;CODIGOOPERACAOFIS;DATAINICIAL"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.SIGLAESTADO, "
            "T_T.CODIGOOPERACAOFIS, T_T.DATAINICIAL"_s)
        .Caption(u"Total Substituição Tributária"_s)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    d.caractere(u"SIGLAESTADO"_s, 2).Required(true).Dicionario(u"SIGLAESTADO"_s);
    campoOperacao(d);
    campoData(d, u"DATAINICIAL"_s, u"Data Inicial"_s);
    campoData(d, u"DATAFINAL"_s, u"Data Final"_s);
    campoValorTotal(d, u"Valor Total"_s);
});

const RegistroDescricaoModulo totalCFOP("TVorbDMTotalCFOP", [](DescricaoModulo& d) {
    d.Tabela(u"TOTALCFOP"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP;CODIGOOPERACAOFIS;TIPOIMPOSTO;DATAINICIAL"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP, "
            "T_T.CODIGOOPERACAOFIS, T_T.TIPOIMPOSTO, T_T.DATAINICIAL"_s)
        .Caption(u"Total CFOP"_s)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    campoCFOP(d);
    campoOperacao(d);
    d.inteiroPequeno(u"TIPOIMPOSTO"_s).Required(true).DisplayLabel(u"Tipo Imposto"_s);
    campoData(d, u"DATAINICIAL"_s, u"Data Inicial"_s);
    campoData(d, u"DATAFINAL"_s, u"Data Final"_s);
    campoValorTotal(d, u"Valor Total"_s);
});

}  // namespace
