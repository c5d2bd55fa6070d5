#include "books/entry/VorbDMLctoFisEnt.h"

#include <QDateTime>

#include "books/entry/VorbDMLctoFisEntCFOP.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/app/ServicoArquivoMorto.h"
#include "framework/core/Errors.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Session.h"
#include "framework/data/AcaoModulo.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/Delta.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEnt)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEnt)

namespace {
// Functions, not globals: the lookup twin declares its fields from another unit while the
// program starts.
QString selecaoLivro() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}
QString formatoValor() {
    return QStringLiteral("#,##0.00");
}

QString hint(const char* texto) {
    return QString::fromUtf8(texto);
}
QString rotulo(const char* texto) {
    return QString::fromUtf8(texto);
}

void declararValores(DescricaoModulo& d) {
    d.decimal(QStringLiteral("VALORCONTABIL"), 18, 2)
        .Required(true)
        .DisplayLabel(rotulo("Valor Contábil"))
        .DisplayFormat(formatoValor())
        .DadoEscala(14)
        .DadoPrecisao(2)
        .Hint(hint("Informe o valor contábil total do documento fiscal"))
        .Colunas(4);
    const auto ipi = [&d](const char* campo, const char* label, const char* texto) {
        d.decimal(QLatin1String(campo), 18, 2)
            .Required(true)
            .DisplayLabel(rotulo(label))
            .DisplayFormat(formatoValor())
            .DisplayWidth(15)
            .DadoEscala(14)
            .DadoPrecisao(2)
            .MaxLength(16)
            .Hint(hint(texto))
            .Colunas(3);
    };
    ipi("BASECALCULOIPI", "Base Cálculo IPI", "Informe o valor para base de cálculo de IPI");
    ipi("VALORIPI", "Valor IPI", "Informe o valor IPI");
    ipi("ISENTASIPI", "Isentas IPI", "Informe o valor para isentas IPI");
    ipi("OUTRASIPI", "Outras IPI", "Informe o valor para outras IPI");
    const auto funrural = [&d](const char* campo, const char* label, const char* texto,
                               const QString& expressao) -> CampoDescrito& {
        return d.decimal(QLatin1String(campo), 18, 2)
            .Required(true)
            .DisplayLabel(rotulo(label))
            .DisplayFormat(formatoValor())
            .DisplayWidth(15)
            .DadoEscala(14)
            .DadoPrecisao(4)
            .MaxLength(16)
            .Hint(hint(texto))
            .Colunas(4)
            .ExpressaoValue(expressao)
            .PermiteAlterarValorCloud(true);
    };
    funrural("BASECALCULOFUNRURAL", "Base Cálculo FunRural",
             "Informe o valor para base de cálculo de FunRural", QStringLiteral("0"));
    d.decimal(QStringLiteral("ALIQFUNRURAL"), 9, 2)
        .Required(true)
        .DisplayLabel(rotulo("Alíquota FunRural"))
        .DisplayFormat(QStringLiteral("##0.00"))
        .MinValue(0)
        .MaxValue(100)
        .DadoEscala(5)
        .DadoPrecisao(4)
        .MaxLength(6)
        .Colunas(4)
        .Hint(hint("Informe a alíquota de FunRural"))
        .ExpressaoValue(QStringLiteral("0"))
        .PermiteAlterarValorCloud(true);
    funrural("VALORFUNRURAL", "Valor FunRural", "Informe o valor FunRural",
             QStringLiteral("EXTERNO(\"VALORPELABASEALIQUOTA\", [BASECALCULOFUNRURAL, ALIQFUNRURAL])"));
}

void declararDocumento(DescricaoModulo& d) {
    d.campoEmpresa().LinkKeyFields(QStringLiteral("CODIGOEMPRESA")).MaxLength(4);
    d.inteiroGrande(QStringLiteral("CHAVELCTOFISENT"))
        .Required(true)
        .Dicionario(QStringLiteral("CHAVELCTOFISENT"))
        .AutoIncrementar(true)
        .NomeSequence(QStringLiteral("DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)"))
        .DadoEscala(10)
        .Colunas(2);
    d.campoEstab().LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB")).MaxLength(4);
    d.inteiro(QStringLiteral("CODIGOPESSOA"))
        .Required(true)
        .DisplayLabel(rotulo("Fornecedor"))
        .Dicionario(QStringLiteral("CODIGOPESSOA"))
        .Hint(hint("Informe o código, razão social ou CNPJ/CPF do fornecedor para este documento fiscal"))
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("CODIGOPESSOA"))
        .LinkLookupResultField(QStringLiteral("NOMEPESSOA;INSCRFEDERAL;SIGLAESTADO"))
        .MaxLength(9)
        .Colunas(6);
    d.inteiroGrande(QStringLiteral("NUMERONF"))
        .Required(true)
        .DisplayLabel(rotulo("Número"))
        .Hint(hint("Informe o número do documento fiscal"))
        .DadoEscala(13)
        .MaxLength(13)
        .Colunas(2);
    d.texto(QStringLiteral("ESPECIENF"), 8)
        .Required(true)
        .DisplayLabel(rotulo("Espécie"))
        .UpperCase(true)
        .Hint(hint("Informe a espécie do documento fiscal"))
        .Colunas(2);
    d.texto(QStringLiteral("SERIENF"), 4)
        .DisplayLabel(rotulo("Série"))
        .UpperCase(true)
        .Hint(hint("Informe a série do documento fiscal"))
        .Colunas(1);
    d.texto(QStringLiteral("SUBSERIENF"), 3)
        .DisplayLabel(rotulo("Subsérie"))
        .UpperCase(true)
        .Hint(hint("Informe a subsérie do documento fiscal"))
        .Colunas(1);
    d.data(QStringLiteral("DATALCTOFIS"))
        .Required(true)
        .DisplayLabel(rotulo("Data Escrituração"))
        .Hint(hint("Informe a data de escrituração do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .Colunas(3);
    d.data(QStringLiteral("DATAENTRADA"))
        .DisplayLabel(rotulo("Data Entrada"))
        .Hint(hint("Informe a data de entrada do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .ExpressaoVisible(
            QStringLiteral(" EXTERNO(\"UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO\" , [CODIGOEMPRESA])"));
    d.data(QStringLiteral("DATAEMISSAO"))
        .Required(true)
        .DisplayLabel(rotulo("Data Emissão"))
        .Hint(hint("Informe a data de emissão do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .Colunas(3)
        .ExpressaoValue(QStringLiteral(
            "IF(VAZIO(DATAEMISSAO), IF(EXTERNO(\"UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO\" , "
            "[CODIGOEMPRESA]), "
            "DATAENTRADA,  IF(NOT(VAZIO(DATALCTOFIS)), DATALCTOFIS, DATAEMISSAO) ),  DATAEMISSAO)\r\n\r\n"))
        .ForcarValor(true)
        .PermiteAlterarValorCloud(true);
    declararValores(d);
}

void declararDetalhesDocumento(DescricaoModulo& d) {
    d.texto(QStringLiteral("CDMODELO"), 2)
        .Dicionario(QStringLiteral("CDMODELOSPED"))
        .LinkKeyFields(QStringLiteral("CDMODELO"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .LinkKeyFields(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .MaxLength(4)
        .Colunas(4);
    d.texto(QStringLiteral("CHAVENFEENT"), 44).DisplayLabel(rotulo("Chave de Acesso")).Colunas(4);
    d.texto(QStringLiteral("CHAVENFEENTREF"), 44).DisplayLabel(rotulo("Chave de Acesso Ref.")).Colunas(4);
    d.texto(QStringLiteral("CHAVENFSEENT"), 50)
        .DisplayLabel(rotulo("Chave de Acesso NFS-e"))
        .DisplayWidth(50)
        .Colunas(4)
        .ExpressaoEnabled(QStringLiteral("IGUAL (CDMODELO, 99)"));
    d.inteiroPequeno(QStringLiteral("CODIGOHISTFIS"))
        .Dicionario(QStringLiteral("CODIGOHISTFIS"))
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("CODIGOHISTFIS"))
        .MaxLength(4)
        .Colunas(4);
    d.texto(QStringLiteral("COMPLHIST"), 2000)
        .DisplayLabel(rotulo("Complemento"))
        .DisplayWidth(2000)
        .Hint(hint("Informe um complemento da observação quando necessário"))
        .Colunas(4);
    for (const auto& [campo, label] :
         {std::pair{"VLRDESC", "Valor desconto"}, std::pair{"VLRABATNTRIB", "Abatimento não tributado"},
          std::pair{"VLRFRETE", "Valor Frete"}, std::pair{"VLRPEDAGIO", "Valor Pedágio"},
          std::pair{"VLRSEGURO", "Valor Seguro"}, std::pair{"VLROUTRDESP", "Valor outras despesas"}})
        d.decimal(QLatin1String(campo), 18, 2)
            .DisplayLabel(rotulo(label))
            .DisplayFormat(formatoValor())
            .DadoEscala(15)
            .DadoPrecisao(2)
            .Colunas(2);
    d.texto(QStringLiteral("EMITENTENF"), 1)
        .DisplayLabel(rotulo("Emitente NF"))
        .DefaultExpression(QStringLiteral("'T'"))
        .NomesValores({rotulo("Próprio=P"), QStringLiteral("Terceiro=T")})
        .MaxLength(1)
        .Colunas(4)
        .Hint(hint("Informe o tipo de emitente do documento fiscal"));
    d.texto(QStringLiteral("FINALIDADEOPERACAO"), 1)
        .Required(true)
        .DisplayLabel(rotulo("Finalidade Operação"))
        .DefaultExpression(QStringLiteral("'0'"))
        .NomesValores({QStringLiteral("Normal=0"), QStringLiteral("Consumidor Final=1")})
        .Hint(hint("Informe qual a Finalidade de Operação"))
        .Colunas(4);
    d.texto(QStringLiteral("INDPAGTO"), 1)
        .DisplayLabel(rotulo("Pagamento"))
        .NomesValores({QStringLiteral("A Vista=0"), QStringLiteral("A Prazo=1"), QStringLiteral("Outros=2"),
                       QStringLiteral("Sem Pagamento=9")})
        .Hint(hint("Informe a forma de pagamento "))
        .ExpressaoRequired(
            QStringLiteral(" EXTERNO(\"DEFINIROBRIGATORIEDADECAMPOPAGAMENTO\" , [CODIGOEMPRESA])"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("MEIOPAGAMENTO"))
        .Required(true)
        .Dicionario(QStringLiteral("MEIOPAGAMENTO"))
        .Alignment(TnAlinhamento::Esquerda)
        .MaxLength(4)
        .Colunas(2);
    d.inteiroPequeno(QStringLiteral("MODALIDADEFRETE"))
        .DisplayLabel(rotulo("Modalidade Frete"))
        .DefaultExpression(QStringLiteral("9"))
        .Alignment(TnAlinhamento::Esquerda)
        .NomesValores({QStringLiteral("Por conta de terceiros=0"), QStringLiteral("CIF=1"),
                       QStringLiteral("FOB=2"), rotulo("Transporte Próprio por conta do Remetente=3"),
                       rotulo("Transporte Próprio por conta do Destinatário=4"),
                       QStringLiteral("Sem frete=9")})
        .Hint(hint("Informe a modalidade de frete quando conhecimento de frete"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("TIPOCTE"))
        .DisplayLabel(rotulo("Tipo do CT-e ou BP-e"))
        .Dicionario(QStringLiteral("DICTIPOCTE"))
        .Hint(hint("Informe o Tipo do CT-e ou BP-e."))
        .ExpressaoEnabled(
            QStringLiteral("OR([IGUAL ( CDMODELO , 57 ), IGUAL ( CDMODELO , 67), IGUAL ( CDMODELO, 63 )])"))
        .Colunas(4);
    d.inteiroPequeno(QStringLiteral("CDSITUACAO"))
        .Dicionario(QStringLiteral("CDSITUACAOSPED"))
        .Alignment(TnAlinhamento::Esquerda)
        .MaxLength(4)
        .Colunas(2);
    for (const auto& [sufixo, nome] : {std::pair{"ORIGEM", "origem"}, std::pair{"DESTINO", "destino"}}) {
        const QString estado = QStringLiteral("SIGLAESTADO") + QLatin1String(sufixo);
        const QString municipio = QStringLiteral("CODIGOMUNIC") + QLatin1String(sufixo);
        const QString tipo = QLatin1String(nome);
        const QString titulo = tipo.left(1).toUpper() + tipo.mid(1);
        d.texto(estado, 2)
            .DisplayLabel(QStringLiteral("Estado ") + titulo)
            .Dicionario(QStringLiteral("SIGLAESTADO"))
            .Hint(QStringLiteral("Informe o Estado de %1 do documento fiscal").arg(tipo))
            .LinkKeyFields(estado)
            .Colunas(2);
        d.inteiroPequeno(municipio)
            .DisplayLabel(rotulo("Município ") + titulo)
            .Dicionario(QStringLiteral("CODIGOMUNIC"))
            .Hint(rotulo("Informe o código do município de %1 do documento fiscal").arg(tipo))
            .LinkKeyFields(estado + QLatin1Char(';') + municipio)
            .LinkLookupKeyFields(QStringLiteral("SIGLAESTADO;CODIGOMUNIC"))
            .MaxLength(4)
            .Colunas(4);
    }
}

void declararControle(DescricaoModulo& d) {
    d.texto(QStringLiteral("VERSAONFE"), 4)
        .DisplayLabel(rotulo("Versão NF-e"))
        .Visible(false)
        .NomesValores({QStringLiteral("3.10=3.10"), QStringLiteral("4.00=4.00")});
    d.inteiro(QStringLiteral("IDKROV"))
        .DisplayLabel(rotulo("Código KROV"))
        .Enabled(false)
        .ExpressaoEnabled(QStringLiteral("false"))
        .MaxLength(9)
        .Colunas(4);
    for (const auto& [campo, label, texto] :
         {std::tuple{"CANCELADA", "Cancelado",
                     "Informe SIM para definir este documento fiscal como cancelado"},
          std::tuple{"CONCILIADA", "Conciliado",
                     "Informe SIM para definir este documento fiscal como conciliado"}})
        d.texto(QLatin1String(campo), 1)
            .Required(true)
            .DisplayLabel(rotulo(label))
            .Visible(false)
            .DefaultExpression(QStringLiteral("'0'"))
            .NomesValores({QStringLiteral("Sim=1"), rotulo("Não=0")})
            .Hint(hint(texto));
    d.texto(QStringLiteral("ADICIONALISS"), 50)
        .DisplayLabel(rotulo("Informações Adicionais ISS"))
        .Visible(false)
        .Hint(hint("Informações adicionais do ISS para arquivos magnéticos"));
    d.inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .Dicionario(QStringLiteral("CODIGOUSUARIO"))
        .Visible(false)
        .Importar(false);
    d.dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .Required(true)
        .DisplayLabel(rotulo("Data/Hora Lançamento"))
        .Visible(false)
        .Importar(false);
    d.texto(QStringLiteral("CHAVEORIGEM"), 25)
        .DisplayLabel(rotulo("Chave Origem Lançamento"))
        .Visible(false)
        .Hint(hint("Chave de Origem do Lançamento"));
    d.inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .Dicionario(QStringLiteral("ORIGEMDADO"))
        .Visible(false)
        .Importar(false);
}

// The place of the taxable event and the tax-reform data: edited on the document's tax-reform
// screen, carried hidden so that they travel with the row.
void declararReformaTributaria(DescricaoModulo& d) {
    d.texto(QStringLiteral("SIGLAESTADOFATOGERADOR"), 2).Visible(false);
    d.inteiro(QStringLiteral("CODIGOMUNICFATOGERADOR"))
        .Dicionario(QStringLiteral("CODIGOMUNICIPIO"))
        .Visible(false)
        .LinkKeyFields(QStringLiteral("SIGLAESTADOFATOGERADOR;CODIGOMUNICFATOGERADOR"))
        .LinkLookupKeyFields(QStringLiteral("SIGLAESTADO;CODIGOMUNIC"))
        .LinkDirecionaCadastro(false)
        .MaxLength(9);
    for (const char* campo : {"FINALIDADEEMISSAONF", "TIPONOTADEBITO", "TIPOENTEGOV"})
        d.texto(QLatin1String(campo), 1).Visible(false);
    d.decimal(QStringLiteral("PERCENTUALREDUCAOALIQGOV"), 18, 2).Visible(false);
    d.texto(QStringLiteral("TIPONOTACREDITO"), 1).Visible(false);
    d.texto(QStringLiteral("INDICADOROPERACAORT"), 6).Visible(false);
    d.inteiro(QStringLiteral("DESTINATARIORT"))
        .Visible(false)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(QStringLiteral("DESTINATARIORT"))
        .LinkLookupCadastro(QStringLiteral("HaskDMPessoa"))
        .LinkLookupDataSetNome(QStringLiteral("HaskDCPessoa"))
        .LinkLookupKeyFields(QStringLiteral("CODIGOPESSOA"))
        .LinkLookupResultField(QStringLiteral("NomePessoa"))
        .MaxLength(9);
    d.texto(QStringLiteral("TIPOOPERACAOGOV"), 1).Visible(false);
}
}  // namespace

namespace {
// The screen's blocks and groups: the document's numbers, dates and value in one row under the
// supplier; the IPI and FunRural values as a matrix; then the groups "Outros" and "SINTEGRA/SPED".
void agruparCampos(DescricaoModulo& d) {
    struct Celula {
        const char* campo;
        const char* coluna;
    };
    static constexpr Celula documento[] = {{"NUMERONF", "Número"},
                                           {"ESPECIENF", "Espécie"},
                                           {"SERIENF", "Série"},
                                           {"SUBSERIENF", "Subsérie"},
                                           {"DATALCTOFIS", "Data Escrituração"},
                                           {"DATAENTRADA", "Data Entrada"},
                                           {"DATAEMISSAO", "Data Emissão"},
                                           {"VALORCONTABIL", "Valor Contábil"}};
    for (const Celula& c : documento)
        d.campo(QLatin1String(c.campo))
            .GrupoNome(QStringLiteral("BlocoDocumento"))
            .GrupoLinha(QStringLiteral("Documento Fiscal"))
            .GrupoColuna(QString::fromUtf8(c.coluna));
    static constexpr Celula ipi[] = {{"BASECALCULOIPI", "Base Cálculo"},
                                     {"VALORIPI", "Valor Imposto"},
                                     {"ISENTASIPI", "Isentas"},
                                     {"OUTRASIPI", "Outras"}};
    static constexpr Celula funrural[] = {{"BASECALCULOFUNRURAL", "Base Cálculo"},
                                          {"ALIQFUNRURAL", "Alíquota"},
                                          {"VALORFUNRURAL", "Valor Imposto"}};
    const auto bloco = [&d](const auto& celulas, const QString& linha) {
        for (const Celula& c : celulas)
            d.campo(QLatin1String(c.campo))
                .GrupoNome(QStringLiteral("BlocoIPI"))
                .GrupoLinha(linha)
                .GrupoColuna(QString::fromUtf8(c.coluna));
    };
    bloco(ipi, QStringLiteral("IPI"));
    bloco(funrural, QStringLiteral("FunRural"));
    d.campo(QStringLiteral("BASECALCULOIPI")).CaptionSeparador(QStringLiteral("IPI / FunRural"));
    d.campo(QStringLiteral("CDMODELO")).CaptionSeparador(QStringLiteral("Outros"));
    d.campo(QStringLiteral("EMITENTENF")).CaptionSeparador(QStringLiteral("SINTEGRA/SPED"));
}

// The typing handlers by field; their methods are registered by RegistrarHandlersDigitacao.
// "Def" events are the screen control's enter, exit and change.
void nomearHandlersDigitacao(DescricaoModulo& d) {
    struct Handler {
        const char* campo;
        const char* evento;
        const char* nome;
    };
    static constexpr Handler handlers[] = {
        {"CHAVELCTOFISENT", "OnSetText", "nClientDataSetCHAVELCTOFISENTSetText"},
        {"NUMERONF", "OnSetText", "nClientDataSetNUMERONFSetText"},
        {"DATALCTOFIS", "Definicao.OnEnter", "nClientDataSetDATALCTOFISDefIntEnter"},
        {"DATALCTOFIS", "Definicao.OnExit", "nClientDataSetDATALCTOFISDefIntExit"},
        {"CDMODELO", "Definicao.OnChange", "nClientDataSetCDMODELODefIntChange"},
        {"DATAENTRADA", "Definicao.OnEnter", "nClientDatasetDATAENTRADADefIntEnter"},
        {"VALORCONTABIL", "OnChange", "nClientDataSetVALORCONTABILChange"},
        {"VALORCONTABIL", "Definicao.OnExit", "nClientDataSetVALORCONTABILDefIntExit"},
        {"BASECALCULOIPI", "Definicao.OnEnter", "nClientDataSetBASECALCULOIPIDefIntEnter"},
        {"BASECALCULOIPI", "Definicao.OnExit", "nClientDataSetBASECALCULOIPIDefIntExit"},
        {"VALORIPI", "Definicao.OnEnter", "nClientDataSetVALORIPIDefIntEnter"},
        {"ISENTASIPI", "Definicao.OnEnter", "nClientDataSetISENTASIPIDefIntEnter"},
        {"OUTRASIPI", "Definicao.OnEnter", "nClientDataSetOUTRASIPIDefIntEnter"},
        {"BASECALCULOFUNRURAL", "Definicao.OnEnter", "nClientDataSetBASECALCULOFUNRURALDefIntEnter"},
        {"BASECALCULOFUNRURAL", "Definicao.OnExit", "nClientDataSetBASECALCULOFUNRURALDefIntExit"},
        {"BASECALCULOFUNRURAL", "OnChange", "nClientDataSetBASECALCULOFUNRURALChange"},
        {"ALIQFUNRURAL", "OnChange", "nClientDataSetALIQFUNRURALChange"},
        {"VALORFUNRURAL", "Definicao.OnEnter", "nClientDataSetVALORFUNRURALDefIntEnter"},
        {"CODIGOPESSOA", "OnChange", "nClientDataSetCODIGOPESSOAChange"},
        {"CDMODELO", "Definicao.OnEnter", "nClientDataSetCDMODELODefIntEnter"},
        {"CDMODELO", "OnChange", "nClientDataSetCDMODELOChange"},
        {"CODIGOTIPODCTOSINTEGRA", "Definicao.OnEnter", "nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter"},
        {"CODIGOTIPODCTOSINTEGRA", "OnChange", "nClientDataSetCODIGOTIPODCTOSINTEGRAChange"},
        {"CODIGOHISTFIS", "OnSetText", "nClientDataSetCODIGOHISTFISSetText"},
        {"CODIGOHISTFIS", "Definicao.OnEnter", "nClientDataSetCODIGOHISTFISDefIntEnter"},
        {"CODIGOHISTFIS", "Definicao.OnExit", "nClientDataSetCODIGOHISTFISDefIntExit"},
        {"COMPLHIST", "Definicao.OnEnter", "nClientDataSetCOMPLHISTDefIntEnter"},
        {"CHAVENFEENT", "Definicao.OnEnter", "nClientDataSetCHAVENFEENTDefIntEnter"},
        {"CHAVENFEENT", "Definicao.OnExit", "nClientDataSetCHAVENFEENTDefIntExit"},
        {"CHAVENFEENTREF", "Definicao.OnExit", "nClientDataSetCHAVENFEENTREFDefIntExit"},
        {"CHAVENFSEENT", "Definicao.OnExit", "nClientDatasetCHAVENFSEENTDefIntExit"},
        {"SIGLAESTADOORIGEM", "Definicao.OnChange", "nClientDataSetSIGLAESTADOORIGEMDefIntChange"},
        {"SIGLAESTADODESTINO", "Definicao.OnChange", "nClientDataSetSIGLAESTADODESTINODefIntChange"},
    };
    for (const Handler& h : handlers)
        if (d.procurarCampo(QLatin1String(h.campo)))
            d.campo(QLatin1String(h.campo)).Evento(QLatin1String(h.evento), QLatin1String(h.nome));
}
}  // namespace

void DeclararVorbDMLctoFisEnt(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("LCTOFISENT"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISENT"))
        .CarregarDetalhesDinamicamente(true)
        .TipoForm(TnTipoForm::ntfCadPersonalizado)
        .Caption(QStringLiteral("Entradas"))
        .CadCons(QStringLiteral("VorbDCLctoFisEnt"))
        .Relatorios({QStringLiteral("VorbRRResumoConfLctoFisEnt"), QStringLiteral("VorbRRLivroEntrada"),
                     QStringLiteral("VorbRRLivroEntradaGrafico")})
        .PodeAlterarChave(false)
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT"))
        .Ordem(QStringLiteral("CodigoEmpresa, ChaveLctoFisEnt"))
        .Atributos(QStringLiteral("*"))
        .VerificaSelecao(selecaoLivro());
    declararDocumento(d);
    declararDetalhesDocumento(d);
    declararControle(d);
    declararReformaTributaria(d);
    nomearHandlersDigitacao(d);
    agruparCampos(d);
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMLctoFisEnt", DeclararVorbDMLctoFisEnt);
}  // namespace

void TVorbDMLctoFisEnt::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                         const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("20 Movimentos\\10 Entradas"))
        .SetCaption(QStringLiteral("Entradas"))
        .SetMenuIndex(10)
        .SetShortCut(QStringLiteral("Ctrl+Shift+E"))
        .SetImageIndex(100)
        .SetCriarHTTP(true)
        .SetOpcaoAdicional(true);
    // Rights of the typists, granted per user by the administration; no menu entry of their own.
    vorb::actions::declararDireitos(
        lista, QStringLiteral("20 Movimentos\\10 Entradas"),
        {{"DireitoLctoConferencia", "Usuário confere Lançamentos Fiscais ao sair dos Lançamentos"},
         {"DireitoLctoSemChaveAcesso", "Usuário pode gravar lançamentos com Chave de Acesso inválida"}});
}

QString TVorbDMLctoFisEnt::PegarVerificaSelecao() {
    return selecaoLivro();
}

void TVorbDMLctoFisEnt::DataModuleCreate() {
    TVorbDMLctoFisDigCFOP::DataModuleCreate();
    RegistrarHandlersDigitacao();
    FProximaChaveLcto = 0;
    FAutomatico = false;
    FOptanteIPI = false;
    FChaveOptanteIPI.clear();
    FPodeSetarFocoPessoa = true;
    // The screen sets its own opening time; a book without one confers from its creation.
    FDataHoraIniFrmCriado = QDateTime::currentDateTime();
}

// The tax grid and the CFOP lines the book created under its name go with it.
void TVorbDMLctoFisEnt::DataModuleDestroy() {
    TVorbDMLctoFisDigCFOP::DataModuleDestroy();
    Nutilform::DestruirDM(QStringLiteral("TVorbDMLctoFisImposto"), NomeComponente());
    Nutilform::DestruirDM(QStringLiteral("TVorbDMLctoFisEntCFOP"), NomeComponente());
}

void TVorbDMLctoFisEnt::Refresh() {
    TVorbDMLctoFisDigCFOP::Refresh();
    FProximaChaveLcto = 0;
    FChaveControlaPatrimonio.clear();
}

void TVorbDMLctoFisEnt::LimparChaveConfig() {
    TVorbDMLctoFisDigCFOP::LimparChaveConfig();
    FChaveOptanteIPI.clear();
    FChaveInscrFedEstab.clear();
    ControleSPEDFis().LimparChaveConfig();
    if (FDMLctoFisImposto) FDMLctoFisImposto->LimparChaveConfig();
}

void TVorbDMLctoFisEnt::nClientDataSetAfterInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetAfterInsert(dataSet);
    if (Importacao()) {
        FEstaInserindo = false;
        return;
    }
    dataSet.FieldByName(u"CHAVELCTOFISENT").SetValue(ProximaChaveLcto());
    // A new document takes no defaults from the lines of the one typed before.
    SetSugestoesCFOP(0, 0, {});
    FEstaInserindo = false;
    // The field rules held back while the row was created apply to it now.
    ChecarConfigurarCampo(dataSet);
}

// An insert given up on an insertion screen gives its provisional key back.
void TVorbDMLctoFisEnt::nClientDataSetBeforeCancel(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetBeforeCancel(dataSet);
    if (GetFormInsercao() && dataSet.State() == TDataSetState::dsInsert && FProximaChaveLcto != 0)
        --FProximaChaveLcto;
}

void TVorbDMLctoFisEnt::ConfigurarAutoValor(const TnSender& sender) {
    TVorbDMLctoFisDigCFOP::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet()) return;
    TnClientDataSet& cds = sender.DataSet();
    CarimbarDocumento(cds, FAutomatico);
    // An imported cancelled document keeps no values.
    if (Importacao()) {
        if (cds.FieldByName(u"CANCELADA").AsString() == QLatin1String("1"))
            for (const char* campo : {"VALORCONTABIL", "BASECALCULOIPI", "VALORIPI", "ISENTASIPI",
                                      "OUTRASIPI", "BASECALCULOFUNRURAL", "ALIQFUNRURAL", "VALORFUNRURAL"})
                cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    } else if (FEstaGravando && GetFormInsercao() && !UsaSINTEGRA()) {
        // The insertion screen of an establishment that sends no SINTEGRA files hides the type:
        // the document is stored as "other" from a third party, with a freight modality only for
        // a freight bill.
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(99);
        cds.FieldByName(u"EMITENTENF").SetAsString(QStringLiteral("T"));
        cds.FieldByName(u"MODALIDADEFRETE").Clear();
    }
    // What the screen keeps closed is not stored.
    if (!Importacao() && Visual() && FEstaGravando && !ManutencaoTela()) {
        for (const char* campo : {"BASECALCULOIPI", "VALORCONTABIL", "VALORIPI", "ISENTASIPI", "OUTRASIPI",
                                  "BASECALCULOFUNRURAL", "ALIQFUNRURAL", "VALORFUNRURAL"})
            if (!EdEnabledField(QLatin1String(campo))) cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
        for (const char* campo : {"SIGLAESTADOORIGEM", "CDMODELO"})
            if (!EdEnabledField(QLatin1String(campo))) cds.FieldByName(QLatin1String(campo)).Clear();
    }
    if (TnField& frete = cds.FieldByName(u"MODALIDADEFRETE"); frete.IsNull()) frete.SetAsInteger(9);
}

// The next provisional key counts on from the key the document was stored with.
void TVorbDMLctoFisEnt::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                          TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                          TUpdateKind updateKind) {
    TVorbDMLctoFisDigCFOP::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind == ukInsert) FProximaChaveLcto = PegarValorDelta(deltaDS, u"CHAVELCTOFISENT").toLongLong();
    AtualizarDependentesGravacao(deltaDS, updateKind);
}

bool TVorbDMLctoFisEnt::UsaSINTEGRA() {
    const int usa = PegarConfigEstabInteger(QStringLiteral("UsaSINTEGRA"));
    FUsaSINTEGRA = usa == 2 || usa == 4;
    return FUsaSINTEGRA;
}

bool TVorbDMLctoFisEnt::OptanteIPI() {
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    const QVariant estab = cds.FieldByName(u"CODIGOESTAB").Value();
    const QDate data = Ntipos::gDataInicialAtivo;
    const QString chave = empresa.toString() + QLatin1Char(';') + estab.toString() + QLatin1Char(';') +
                          data.toString(QStringLiteral("dd/MM/yyyy"));
    if (chave == FChaveOptanteIPI) return FOptanteIPI;
    FOptanteIPI = false;
    if (data.isValid()) {
        const auto cursor = nDMConexao().ExecuteQuery(
            QStringLiteral("select APURAIPI from OPCAOIPI where ") +
            Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa) +
            QStringLiteral(" and ") +
            Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), estab) +
            QStringLiteral(" and DATAIPI <= ") + Nutil::ValorParaSQL(data) +
            QStringLiteral(" order by DATAIPI, APURAIPI"));
        while (cursor->next()) FOptanteIPI = cursor->value(0).toString() == QLatin1String("1");
    }
    FChaveOptanteIPI = chave;
    return FOptanteIPI;
}

bool TVorbDMLctoFisEnt::ControlaPatrimonio() {
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    const QString chave = empresa.toString() + QLatin1Char(';') + cds.FieldByName(u"CODIGOESTAB").AsString();
    if (chave == FChaveControlaPatrimonio) return FControlaPatrimonio;
    FChaveControlaPatrimonio = chave;
    FControlaPatrimonio = false;
    // The fixed-asset module keeps its exercise there; without that module nothing is controlled.
    if (!EsquemaRegistrado().definicao(QStringLiteral("CFGEMPRESAPAT"))) return false;
    const QVariantList exercicio =
        TnDMSQLDataSet::PegarValorCampo(
            QStringLiteral("CFGEMPRESAPAT"), QStringLiteral("DATAINICIALEXERC,DATAFINALEXERC"),
            Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa))
            .toList();
    const QDate data = cds.FieldByName(u"DATALCTOFIS").AsDate();
    if (exercicio.size() != 2 || exercicio[0].isNull() || !data.isValid()) return false;
    FControlaPatrimonio = data >= exercicio[0].toDate() && data <= exercicio[1].toDate();
    return FControlaPatrimonio;
}

QDate TVorbDMLctoFisEnt::dataSelecao(const QString& parametro, QDate& guardada) {
    if (guardada.isValid() || Importacao()) return guardada;
    if (const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(parametro))
        guardada = param->AsDate();
    return guardada;
}

QDate TVorbDMLctoFisEnt::GetDataInicialSelecao() {
    return dataSelecao(QStringLiteral("DataLctoFis_MAIORIGUAL"), FDataInicialSelecao);
}

QDate TVorbDMLctoFisEnt::GetDataFinalSelecao() {
    return dataSelecao(QStringLiteral("DataLctoFis_MENORIGUAL"), FDataFinalSelecao);
}

void TVorbDMLctoFisEnt::AoGravarLinhaImposto(TVorbDMLctoFisImposto& linha) {
    // The document's fields follow the lines' CFOPs (IPI, FunRural, transport).
    if (FManutencao || linha.ManutencaoCFOP()) return;
    FPodeSetarFocoPessoa = false;
    try {
        ChecarConfigurarCampo(nClientDataSet());
    } catch (...) {
        FPodeSetarFocoPessoa = true;
        throw;
    }
    FPodeSetarFocoPessoa = true;
}

TVorbDMLctoFisEntCFOP* TVorbDMLctoFisEnt::PegarDMLctoFisEntCFOP() {
    return dynamic_cast<TVorbDMLctoFisEntCFOP*>(PegarDMLctoFisCFOP());
}

// A stored document on its screen keeps its tax lines in step with the grid.
void TVorbDMLctoFisEnt::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetAfterPost(dataSet);
    if (Visual() && !Importacao()) {
        if (const auto& chave = dataSet.FieldByName(u"CHAVELCTOFISENT").Definicao())
            chave->SetAutoIncrementar(false);
    }
    const bool insercao = FGravandoInsercao;
    FGravandoInsercao = false;
    DepoisGravar(dataSet);
    // The screen offers the conference of what was typed on it when it closes.
    if (insercao && Visual() && !Importacao() && !ManutencaoTela()) FTeveInsercao = true;
    if (Visual() && !Importacao() && !ManutencaoTela()) AbrirDetalhesDocumento();
}
