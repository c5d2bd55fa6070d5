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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEnt)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEnt)

namespace {
// Functions, not globals: the lookup twin declares its fields from another unit while the
// program starts.
QString selecaoLivro() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}
QString formatoValor() {
    return u"#,##0.00"_s;
}

QString hint(const char* texto) {
    return QString::fromUtf8(texto);
}
QString rotulo(const char* texto) {
    return QString::fromUtf8(texto);
}

void declararValores(DescricaoModulo& d) {
    d.decimal(u"VALORCONTABIL"_s, 18, 2)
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
             "Informe o valor para base de cálculo de FunRural", u"0"_s);
    d.decimal(u"ALIQFUNRURAL"_s, 9, 2)
        .Required(true)
        .DisplayLabel(rotulo("Alíquota FunRural"))
        .DisplayFormat(u"##0.00"_s)
        .MinValue(0)
        .MaxValue(100)
        .DadoEscala(5)
        .DadoPrecisao(4)
        .MaxLength(6)
        .Colunas(4)
        .Hint(hint("Informe a alíquota de FunRural"))
        .ExpressaoValue(u"0"_s)
        .PermiteAlterarValorCloud(true);
    funrural("VALORFUNRURAL", "Valor FunRural", "Informe o valor FunRural",
             u"EXTERNO(\"VALORPELABASEALIQUOTA\", [BASECALCULOFUNRURAL, ALIQFUNRURAL])"_s);
}

void declararDocumento(DescricaoModulo& d) {
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s).MaxLength(4);
    d.inteiroGrande(u"CHAVELCTOFISENT"_s)
        .Required(true)
        .Dicionario(u"CHAVELCTOFISENT"_s)
        .AutoIncrementar(true)
        .NomeSequence(u"DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)"_s)
        .DadoEscala(10)
        .Colunas(2);
    d.campoEstab().LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s).MaxLength(4);
    d.inteiro(u"CODIGOPESSOA"_s)
        .Required(true)
        .DisplayLabel(rotulo("Fornecedor"))
        .Dicionario(u"CODIGOPESSOA"_s)
        .Hint(hint("Informe o código, razão social ou CNPJ/CPF do fornecedor para este documento fiscal"))
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOPESSOA"_s)
        .LinkLookupResultField(u"NOMEPESSOA;INSCRFEDERAL;SIGLAESTADO"_s)
        .MaxLength(9)
        .Colunas(6);
    d.inteiroGrande(u"NUMERONF"_s)
        .Required(true)
        .DisplayLabel(rotulo("Número"))
        .Hint(hint("Informe o número do documento fiscal"))
        .DadoEscala(13)
        .MaxLength(13)
        .Colunas(2);
    d.texto(u"ESPECIENF"_s, 8)
        .Required(true)
        .DisplayLabel(rotulo("Espécie"))
        .UpperCase(true)
        .Hint(hint("Informe a espécie do documento fiscal"))
        .Colunas(2);
    d.texto(u"SERIENF"_s, 4)
        .DisplayLabel(rotulo("Série"))
        .UpperCase(true)
        .Hint(hint("Informe a série do documento fiscal"))
        .Colunas(1);
    d.texto(u"SUBSERIENF"_s, 3)
        .DisplayLabel(rotulo("Subsérie"))
        .UpperCase(true)
        .Hint(hint("Informe a subsérie do documento fiscal"))
        .Colunas(1);
    d.data(u"DATALCTOFIS"_s)
        .Required(true)
        .DisplayLabel(rotulo("Data Escrituração"))
        .Hint(hint("Informe a data de escrituração do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .Colunas(3);
    d.data(u"DATAENTRADA"_s)
        .DisplayLabel(rotulo("Data Entrada"))
        .Hint(hint("Informe a data de entrada do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .ExpressaoVisible(u" EXTERNO(\"UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO\" , [CODIGOEMPRESA])"_s);
    d.data(u"DATAEMISSAO"_s)
        .Required(true)
        .DisplayLabel(rotulo("Data Emissão"))
        .Hint(hint("Informe a data de emissão do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .Colunas(3)
        .ExpressaoValue(
            u"IF(VAZIO(DATAEMISSAO), IF(EXTERNO(\"UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO\" , "
            "[CODIGOEMPRESA]), "
            "DATAENTRADA,  IF(NOT(VAZIO(DATALCTOFIS)), DATALCTOFIS, DATAEMISSAO) ),  DATAEMISSAO)\r\n\r\n"_s)
        .ForcarValor(true)
        .PermiteAlterarValorCloud(true);
    declararValores(d);
}

void declararDetalhesDocumento(DescricaoModulo& d) {
    d.texto(u"CDMODELO"_s, 2).Dicionario(u"CDMODELOSPED"_s).LinkKeyFields(u"CDMODELO"_s).Colunas(4);
    d.inteiroPequeno(u"CODIGOTIPODCTOSINTEGRA"_s)
        .Required(true)
        .Dicionario(u"CODIGOTIPODCTOSINTEGRA"_s)
        .LinkKeyFields(u"CODIGOTIPODCTOSINTEGRA"_s)
        .MaxLength(4)
        .Colunas(4);
    d.texto(u"CHAVENFEENT"_s, 44).DisplayLabel(rotulo("Chave de Acesso")).Colunas(4);
    d.texto(u"CHAVENFEENTREF"_s, 44).DisplayLabel(rotulo("Chave de Acesso Ref.")).Colunas(4);
    d.texto(u"CHAVENFSEENT"_s, 50)
        .DisplayLabel(rotulo("Chave de Acesso NFS-e"))
        .DisplayWidth(50)
        .Colunas(4)
        .ExpressaoEnabled(u"IGUAL (CDMODELO, 99)"_s);
    d.inteiroPequeno(u"CODIGOHISTFIS"_s)
        .Dicionario(u"CODIGOHISTFIS"_s)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOHISTFIS"_s)
        .MaxLength(4)
        .Colunas(4);
    d.texto(u"COMPLHIST"_s, 2000)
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
    d.texto(u"EMITENTENF"_s, 1)
        .DisplayLabel(rotulo("Emitente NF"))
        .DefaultExpression(u"'T'"_s)
        .NomesValores({rotulo("Próprio=P"), u"Terceiro=T"_s})
        .MaxLength(1)
        .Colunas(4)
        .Hint(hint("Informe o tipo de emitente do documento fiscal"));
    d.texto(u"FINALIDADEOPERACAO"_s, 1)
        .Required(true)
        .DisplayLabel(rotulo("Finalidade Operação"))
        .DefaultExpression(u"'0'"_s)
        .NomesValores({u"Normal=0"_s, u"Consumidor Final=1"_s})
        .Hint(hint("Informe qual a Finalidade de Operação"))
        .Colunas(4);
    d.texto(u"INDPAGTO"_s, 1)
        .DisplayLabel(rotulo("Pagamento"))
        .NomesValores({u"A Vista=0"_s, u"A Prazo=1"_s, u"Outros=2"_s, u"Sem Pagamento=9"_s})
        .Hint(hint("Informe a forma de pagamento "))
        .ExpressaoRequired(u" EXTERNO(\"DEFINIROBRIGATORIEDADECAMPOPAGAMENTO\" , [CODIGOEMPRESA])"_s)
        .Colunas(4);
    d.inteiroPequeno(u"MEIOPAGAMENTO"_s)
        .Required(true)
        .Dicionario(u"MEIOPAGAMENTO"_s)
        .Alignment(TnAlinhamento::Esquerda)
        .MaxLength(4)
        .Colunas(2);
    d.inteiroPequeno(u"MODALIDADEFRETE"_s)
        .DisplayLabel(rotulo("Modalidade Frete"))
        .DefaultExpression(u"9"_s)
        .Alignment(TnAlinhamento::Esquerda)
        .NomesValores({u"Por conta de terceiros=0"_s, u"CIF=1"_s, u"FOB=2"_s,
                       rotulo("Transporte Próprio por conta do Remetente=3"),
                       rotulo("Transporte Próprio por conta do Destinatário=4"), u"Sem frete=9"_s})
        .Hint(hint("Informe a modalidade de frete quando conhecimento de frete"))
        .Colunas(4);
    d.inteiroPequeno(u"TIPOCTE"_s)
        .DisplayLabel(rotulo("Tipo do CT-e ou BP-e"))
        .Dicionario(u"DICTIPOCTE"_s)
        .Hint(hint("Informe o Tipo do CT-e ou BP-e."))
        .ExpressaoEnabled(u"OR([IGUAL ( CDMODELO , 57 ), IGUAL ( CDMODELO , 67), IGUAL ( CDMODELO, 63 )])"_s)
        .Colunas(4);
    d.inteiroPequeno(u"CDSITUACAO"_s)
        .Dicionario(u"CDSITUACAOSPED"_s)
        .Alignment(TnAlinhamento::Esquerda)
        .MaxLength(4)
        .Colunas(2);
    for (const auto& [sufixo, nome] : {std::pair{"ORIGEM", "origem"}, std::pair{"DESTINO", "destino"}}) {
        const QString estado = u"SIGLAESTADO"_s + QLatin1String(sufixo);
        const QString municipio = u"CODIGOMUNIC"_s + QLatin1String(sufixo);
        const QString tipo = QLatin1String(nome);
        const QString titulo = tipo.left(1).toUpper() + tipo.mid(1);
        d.texto(estado, 2)
            .DisplayLabel(u"Estado "_s + titulo)
            .Dicionario(u"SIGLAESTADO"_s)
            .Hint(u"Informe o Estado de %1 do documento fiscal"_s.arg(tipo))
            .LinkKeyFields(estado)
            .Colunas(2);
        d.inteiroPequeno(municipio)
            .DisplayLabel(rotulo("Município ") + titulo)
            .Dicionario(u"CODIGOMUNIC"_s)
            .Hint(rotulo("Informe o código do município de %1 do documento fiscal").arg(tipo))
            .LinkKeyFields(estado + u';' + municipio)
            .LinkLookupKeyFields(u"SIGLAESTADO;CODIGOMUNIC"_s)
            .MaxLength(4)
            .Colunas(4);
    }
}

void declararControle(DescricaoModulo& d) {
    d.texto(u"VERSAONFE"_s, 4)
        .DisplayLabel(rotulo("Versão NF-e"))
        .Visible(false)
        .NomesValores({u"3.10=3.10"_s, u"4.00=4.00"_s});
    d.inteiro(u"IDKROV"_s)
        .DisplayLabel(rotulo("Código KROV"))
        .Enabled(false)
        .ExpressaoEnabled(u"false"_s)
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
            .DefaultExpression(u"'0'"_s)
            .NomesValores({u"Sim=1"_s, rotulo("Não=0")})
            .Hint(hint(texto));
    d.texto(u"ADICIONALISS"_s, 50)
        .DisplayLabel(rotulo("Informações Adicionais ISS"))
        .Visible(false)
        .Hint(hint("Informações adicionais do ISS para arquivos magnéticos"));
    d.inteiroPequeno(u"CODIGOUSUARIO"_s).Dicionario(u"CODIGOUSUARIO"_s).Visible(false).Importar(false);
    d.dataHora(u"DATAHORALCTOFIS"_s)
        .Required(true)
        .DisplayLabel(rotulo("Data/Hora Lançamento"))
        .Visible(false)
        .Importar(false);
    d.texto(u"CHAVEORIGEM"_s, 25)
        .DisplayLabel(rotulo("Chave Origem Lançamento"))
        .Visible(false)
        .Hint(hint("Chave de Origem do Lançamento"));
    d.inteiroPequeno(u"ORIGEMDADO"_s).Dicionario(u"ORIGEMDADO"_s).Visible(false).Importar(false);
}

// The place of the taxable event and the tax-reform data: edited on the document's tax-reform
// screen, carried hidden so that they travel with the row.
void declararReformaTributaria(DescricaoModulo& d) {
    d.texto(u"SIGLAESTADOFATOGERADOR"_s, 2).Visible(false);
    d.inteiro(u"CODIGOMUNICFATOGERADOR"_s)
        .Dicionario(u"CODIGOMUNICIPIO"_s)
        .Visible(false)
        .LinkKeyFields(u"SIGLAESTADOFATOGERADOR;CODIGOMUNICFATOGERADOR"_s)
        .LinkLookupKeyFields(u"SIGLAESTADO;CODIGOMUNIC"_s)
        .LinkDirecionaCadastro(false)
        .MaxLength(9);
    for (const char* campo : {"FINALIDADEEMISSAONF", "TIPONOTADEBITO", "TIPOENTEGOV"})
        d.texto(QLatin1String(campo), 1).Visible(false);
    d.decimal(u"PERCENTUALREDUCAOALIQGOV"_s, 18, 2).Visible(false);
    d.texto(u"TIPONOTACREDITO"_s, 1).Visible(false);
    d.texto(u"INDICADOROPERACAORT"_s, 6).Visible(false);
    d.inteiro(u"DESTINATARIORT"_s)
        .Visible(false)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(u"DESTINATARIORT"_s)
        .LinkLookupCadastro(u"HaskDMPessoa"_s)
        .LinkLookupDataSetNome(u"HaskDCPessoa"_s)
        .LinkLookupKeyFields(u"CODIGOPESSOA"_s)
        .LinkLookupResultField(u"NomePessoa"_s)
        .MaxLength(9);
    d.texto(u"TIPOOPERACAOGOV"_s, 1).Visible(false);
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
            .GrupoNome(u"BlocoDocumento"_s)
            .GrupoLinha(u"Documento Fiscal"_s)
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
                .GrupoNome(u"BlocoIPI"_s)
                .GrupoLinha(linha)
                .GrupoColuna(QString::fromUtf8(c.coluna));
    };
    bloco(ipi, u"IPI"_s);
    bloco(funrural, u"FunRural"_s);
    d.campo(u"BASECALCULOIPI"_s).CaptionSeparador(u"IPI / FunRural"_s);
    d.campo(u"CDMODELO"_s).CaptionSeparador(u"Outros"_s);
    d.campo(u"EMITENTENF"_s).CaptionSeparador(u"SINTEGRA/SPED"_s);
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
    d.Tabela(u"LCTOFISENT"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISENT"_s)
        .CarregarDetalhesDinamicamente(true)
        .TipoForm(TnTipoForm::ntfCadPersonalizado)
        .Caption(u"Entradas"_s)
        .CadCons(u"VorbDCLctoFisEnt"_s)
        .Relatorios(
            {u"VorbRRResumoConfLctoFisEnt"_s, u"VorbRRLivroEntrada"_s, u"VorbRRLivroEntradaGrafico"_s})
        .PodeAlterarChave(false)
        .ChavePrimaria(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s)
        .Ordem(u"CodigoEmpresa, ChaveLctoFisEnt"_s)
        .Atributos(u"*"_s)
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
        .SetCategory(u"20 Movimentos\\10 Entradas"_s)
        .SetCaption(u"Entradas"_s)
        .SetMenuIndex(10)
        .SetShortCut(u"Ctrl+Shift+E"_s)
        .SetImageIndex(100)
        .SetCriarHTTP(true)
        .SetOpcaoAdicional(true);
    // Rights of the typists, granted per user by the administration; no menu entry of their own.
    vorb::actions::declararDireitos(
        lista, u"20 Movimentos\\10 Entradas"_s,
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
    Nutilform::DestruirDM(u"TVorbDMLctoFisImposto"_s, NomeComponente());
    Nutilform::DestruirDM(u"TVorbDMLctoFisEntCFOP"_s, NomeComponente());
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
        if (cds.FieldByName(u"CANCELADA").AsString() == u"1"_s)
            for (const char* campo : {"VALORCONTABIL", "BASECALCULOIPI", "VALORIPI", "ISENTASIPI",
                                      "OUTRASIPI", "BASECALCULOFUNRURAL", "ALIQFUNRURAL", "VALORFUNRURAL"})
                cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    } else if (FEstaGravando && GetFormInsercao() && !UsaSINTEGRA()) {
        // The insertion screen of an establishment that sends no SINTEGRA files hides the type:
        // the document is stored as "other" from a third party, with a freight modality only for
        // a freight bill.
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(99);
        cds.FieldByName(u"EMITENTENF").SetAsString(u"T"_s);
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
    const int usa = PegarConfigEstabInteger(u"UsaSINTEGRA"_s);
    FUsaSINTEGRA = usa == 2 || usa == 4;
    return FUsaSINTEGRA;
}

bool TVorbDMLctoFisEnt::OptanteIPI() {
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    const QVariant estab = cds.FieldByName(u"CODIGOESTAB").Value();
    const QDate data = Ntipos::gDataInicialAtivo;
    const QString chave =
        empresa.toString() + u';' + estab.toString() + u';' + data.toString(u"dd/MM/yyyy"_s);
    if (chave == FChaveOptanteIPI) return FOptanteIPI;
    FOptanteIPI = false;
    if (data.isValid()) {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select APURAIPI from OPCAOIPI where "_s +
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) + u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab) + u" and DATAIPI <= "_s +
            Nutil::ValorParaSQL(data) + u" order by DATAIPI, APURAIPI"_s);
        while (cursor->next()) FOptanteIPI = cursor->value(0).toString() == u"1"_s;
    }
    FChaveOptanteIPI = chave;
    return FOptanteIPI;
}

bool TVorbDMLctoFisEnt::ControlaPatrimonio() {
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    const QString chave = empresa.toString() + u';' + cds.FieldByName(u"CODIGOESTAB").AsString();
    if (chave == FChaveControlaPatrimonio) return FControlaPatrimonio;
    FChaveControlaPatrimonio = chave;
    FControlaPatrimonio = false;
    // The fixed-asset module keeps its exercise there; without that module nothing is controlled.
    if (!EsquemaRegistrado().definicao(u"CFGEMPRESAPAT"_s)) return false;
    const QVariantList exercicio =
        TnDMSQLDataSet::PegarValorCampo(u"CFGEMPRESAPAT"_s, u"DATAINICIALEXERC,DATAFINALEXERC"_s,
                                        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa))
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
    return dataSelecao(u"DataLctoFis_MAIORIGUAL"_s, FDataInicialSelecao);
}

QDate TVorbDMLctoFisEnt::GetDataFinalSelecao() {
    return dataSelecao(u"DataLctoFis_MENORIGUAL"_s, FDataFinalSelecao);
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
