#include "books/exit/VorbDMLctoFisSai.h"

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/ServicoArquivoMorto.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/data/AcaoModulo.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/Delta.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/process/TnDMPowerParam.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisSai)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisSai)

using namespace Qt::StringLiterals;

namespace {
QString selecaoLivro() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}
QString u8(const char* texto) {
    return QString::fromUtf8(texto);
}

// The exit declares most of its fields as the entry book does; `de` is the entry's description.
struct Declaracao {
    DescricaoModulo& d;
    const DescricaoModulo& de;
    // The entry's field, under the exit's name, without the entry's handlers (the exit names
    // its own, nomearHandlersDigitacao).
    CampoDescrito& comoEntrada(const char* campo, const char* nome = nullptr) {
        const CampoDescrito* origem = de.procurarCampo(QLatin1String(campo));
        CampoDescrito& copia = d.copiar(*origem, nome ? QLatin1String(nome) : QString());
        for (const QString& evento : TnDefinicao::Eventos())
            if (!origem->definicao().Evento(evento).isEmpty()) copia.Evento(evento, QString());
        return copia;
    }
    void comoEntrada(std::initializer_list<const char*> campos) {
        for (const char* campo : campos) comoEntrada(campo);
    }
};

void declararDocumento(Declaracao& x) {
    DescricaoModulo& d = x.d;
    x.comoEntrada("CODIGOEMPRESA");
    x.comoEntrada("CHAVELCTOFISENT", "CHAVELCTOFISSAI")
        .Dicionario(u"CHAVELCTOFISSAI"_s)
        .NomeSequence(u"DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"_s);
    x.comoEntrada("CODIGOESTAB");
    x.comoEntrada("CODIGOPESSOA")
        .DisplayLabel(u"Cliente"_s)
        .Hint(u8("Informe o código, razão social ou CNPJ/CPF do cliente para este documento fiscal"));
    x.comoEntrada("NUMERONF").Hint(u8("Informe o número inicial do documento fiscal"));
    d.inteiroGrande(u"NUMERONFFINAL"_s)
        .Required(true)
        .DisplayLabel(u8("Número Final"))
        .Hint(u8("Informe o número final do documento fiscal"))
        .DadoEscala(13)
        .MaxLength(13)
        .Colunas(2);
    for (const char* campo : {"ESPECIENF", "SERIENF", "SUBSERIENF"}) x.comoEntrada(campo).Colunas(2);
    x.comoEntrada("DATALCTOFIS")
        .DisplayLabel(u8("Data Escrituração/Serviço"))
        .Hint(u8("Informe a data de escrituração/serviço do documento fiscal"))
        .Colunas(2);
    d.data(u"DATAPRESTACAOSERVICO"_s)
        .DisplayLabel(u8("Data Emissão"))
        .Hint(u8("Informe a data de emissão do documento fiscal"))
        .TipoControle(TnTipoControle::ntcActData)
        .Colunas(2);
    x.comoEntrada("VALORCONTABIL").Hint(u8("Informe o valor contábil Total do documento fiscal")).Colunas(2);
    x.comoEntrada({"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI", "CDMODELO"});
    d.inteiroPequeno(u"CODIGOESTABSCP"_s)
        .DisplayLabel(u"Filial SCP "_s)
        .Dicionario(u"CODIGOESTAB"_s)
        .Required(false)
        .Hint(u"Informe o código da matriz ou filial"_s)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTABSCP"_s)
        .LinkLookupKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s)
        .LinkLookupResultField(u"NomeEstab"_s)
        .LinkDirecionaCadastro(false)
        .MaxLength(4);
    x.comoEntrada("CODIGOTIPODCTOSINTEGRA").DisplayLabel(u"Documento"_s);
    d.inteiroPequeno(u"CODIGOSAT"_s)
        .DisplayLabel(u"Equipamento SAT CF-e"_s)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CodigoEmpresa;CodigoEstab;CodigoSat"_s)
        .LinkLookupCadastro(u"VorbDMEquipamentoSAT"_s)
        .LinkLookupDataSetNome(u"VorbDCEquipamentoSAT"_s)
        .LinkLookupKeyFields(u"CodigoEmpresa;CodigoEstab;CodigoSat"_s)
        .LinkLookupResultField(u"NUMEROSERIESAT"_s)
        .MaxLength(4)
        .Colunas(4);
    x.comoEntrada("CHAVENFEENT", "CHAVENFESAI");
    x.comoEntrada("CHAVENFEENTREF", "CHAVENFESAIREF");
    x.comoEntrada("CHAVENFSEENT", "CHAVENFSESAI");
    x.comoEntrada({"CODIGOHISTFIS", "COMPLHIST", "VLRDESC", "VLRABATNTRIB", "VLRFRETE", "VLRPEDAGIO",
                   "VLRSEGURO", "VLROUTRDESP"});
}

void declararSintegra(Declaracao& x) {
    DescricaoModulo& d = x.d;
    d.decimal(u"ACRESCIMOFINANCEIRO"_s, 18, 2)
        .Required(true)
        .DefaultExpression(u"0"_s)
        .DisplayLabel(u8("Acréscimo Financeiro"))
        .DisplayFormat(u"#,##0.00"_s)
        .DadoEscala(14)
        .DadoPrecisao(2)
        .Hint(u8("Informe o valor do acréscimo financeiro"))
        .Colunas(2);
    d.texto(u"CONTRIBUINTE"_s, 1)
        .Required(true)
        .DefaultExpression(u"'0'"_s)
        .DisplayLabel(u"Contribuinte ICMS"_s)
        .NomesValores({u"Sim=1"_s, u8("Não=0")})
        .Hint(u8("Informe se o destinatário da mercadoria é contribuinte do ICMS"))
        .Colunas(2);
    x.comoEntrada("EMITENTENF").Required(true).DefaultExpression(u"'P'"_s).Colunas(2);
    x.comoEntrada("FINALIDADEOPERACAO");
    d.inteiroPequeno(u"INDICADORPRESENCA"_s)
        .DisplayLabel(u"Indicador de Presença"_s)
        .DisplayWidth(1)
        .NomesValores(
            {u8("Não se Aplica=0"), u8("Operação Presencial=1"),
             u8("Operação não Presencial, pela Internet=2"), u8("Operação não Presencial, Teleatendimento=3"),
             u8("NFC-e em Operação com Entrega a Domicílio=4"),
             u8("Operação Presencial, fora do Estabelecimento=5"), u8("Operação não Presencial, Outros=9")})
        .Colunas(4);
    x.comoEntrada("INDPAGTO").Hint(u"Informe a forma de pagamento"_s);
    x.comoEntrada("MEIOPAGAMENTO").Colunas(4);
    x.comoEntrada("MODALIDADEFRETE");
    x.comoEntrada("TIPOCTE").MaxLength(1);
    x.comoEntrada("CDSITUACAO").DefaultExpression(u"0"_s).Colunas(4);
    x.comoEntrada("IDKROV").Colunas(2);
    x.comoEntrada("SIGLAESTADOORIGEM");
    x.comoEntrada("CODIGOMUNICORIGEM");
    x.comoEntrada("SIGLAESTADODESTINO").Hint(u"Informe o Estado de Destino do documento fiscal"_s);
    x.comoEntrada("CODIGOMUNICDESTINO");
}

void declararControle(Declaracao& x) {
    DescricaoModulo& d = x.d;
    x.comoEntrada({"VERSAONFE", "CANCELADA", "CONCILIADA"});
    d.caractere(u"DESFEITONEGOCIO"_s, 1)
        .Visible(false)
        .DefaultExpression(u"'0'"_s)
        .DisplayLabel(u8("Desfeito Negócio"))
        .NomesValores({u"Sim=1"_s, u8("Não=0")})
        .Hint(u8("Informe SIM para definir este documento fiscal como negócio desfeito"));
    x.comoEntrada("ADICIONALISS");
    d.inteiro(u"CODIGOREDUCAOZ"_s)
        .Visible(false)
        .DisplayLabel(u8("Chave Redução Z"))
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOREDUCAOZ"_s)
        .MaxLength(9);
    x.comoEntrada(
        {"CODIGOUSUARIO", "DATAHORALCTOFIS", "CHAVEORIGEM", "ORIGEMDADO", "SIGLAESTADOFATOGERADOR"});
    d.inteiroPequeno(u"CODIGOMUNICFATOGERADOR"_s).Visible(false).MaxLength(4);
    x.comoEntrada({"FINALIDADEEMISSAONF", "TIPONOTADEBITO", "TIPOENTEGOV", "PERCENTUALREDUCAOALIQGOV",
                   "TIPONOTACREDITO", "INDICADOROPERACAORT", "DESTINATARIORT", "TIPOOPERACAOGOV"});
}

// The typing handlers by field; their methods are registered by RegistrarHandlersDigitacao.
void nomearHandlersDigitacao(DescricaoModulo& d) {
    struct Handler {
        const char* campo;
        const char* evento;
        const char* nome;
    };
    static constexpr Handler handlers[] = {
        {"CHAVELCTOFISSAI", "OnSetText", "nClientDataSetCHAVELCTOFISSAISetText"},
        {"NUMERONF", "OnSetText", "nClientDataSetNUMERONFSetText"},
        {"NUMERONF", "Definicao.OnEnter", "nClientDataSetNUMERONFDefIntEnter"},
        {"NUMERONF", "Definicao.OnExit", "nClientDataSetNUMERONFDefIntExit"},
        {"NUMERONFFINAL", "OnSetText", "nClientDataSetNUMERONFSetText"},
        {"NUMERONFFINAL", "Definicao.OnEnter", "nClientDataSetNUMERONFFINALDefIntEnter"},
        {"DATALCTOFIS", "Definicao.OnEnter", "nClientDataSetDATALCTOFISDefIntEnter"},
        {"DATALCTOFIS", "Definicao.OnExit", "nClientDataSetDATALCTOFISDefIntExit"},
        {"VALORCONTABIL", "OnChange", "nClientDataSetVALORCONTABILChange"},
        {"VALORCONTABIL", "Definicao.OnExit", "nClientDataSetVALORCONTABILDefIntExit"},
        {"BASECALCULOIPI", "Definicao.OnEnter", "nClientDataSetBASECALCULOIPIDefIntEnter"},
        {"BASECALCULOIPI", "Definicao.OnExit", "nClientDataSetBASECALCULOIPIDefIntExit"},
        {"VALORIPI", "Definicao.OnEnter", "nClientDataSetVALORIPIDefIntEnter"},
        {"ISENTASIPI", "Definicao.OnEnter", "nClientDataSetISENTASIPIDefIntEnter"},
        {"OUTRASIPI", "Definicao.OnEnter", "nClientDataSetOUTRASIPIDefIntEnter"},
        {"CODIGOPESSOA", "OnChange", "nClientDataSetCODIGOPESSOAChange"},
        {"CODIGOPESSOA", "Definicao.OnExit", "nClientDataSetCODIGOPESSOADefIntExit"},
        {"CONTRIBUINTE", "Definicao.OnEnter", "nClientDataSetCONTRIBUINTEDefIntEnter"},
        {"CDMODELO", "Definicao.OnEnter", "nClientDataSetCDMODELODefIntEnter"},
        {"CDMODELO", "OnChange", "nClientDataSetCDMODELOChange"},
        {"CDMODELO", "Definicao.OnChange", "nClientDataSetCDMODELODefIntChange"},
        {"CODIGOTIPODCTOSINTEGRA", "Definicao.OnEnter", "nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter"},
        {"SIGLAESTADOORIGEM", "Definicao.OnChange", "nClientDataSetSIGLAESTADOORIGEMDefIntChange"},
        {"SIGLAESTADODESTINO", "Definicao.OnChange", "nClientDataSetSIGLAESTADODESTINODefIntChange"},
        {"CODIGOHISTFIS", "OnSetText", "nClientDataSetCODIGOHISTFISSetText"},
        {"CODIGOHISTFIS", "Definicao.OnEnter", "nClientDataSetCODIGOHISTFISDefIntEnter"},
        {"CODIGOHISTFIS", "Definicao.OnExit", "nClientDataSetCODIGOHISTFISDefIntExit"},
        {"COMPLHIST", "Definicao.OnEnter", "nClientDataSetCOMPLHISTDefIntEnter"},
        {"CODIGOMUNICORIGEM", "OnSetText", "nClientDataSetCODIGOMUNICORIGEMSetText"},
        {"CODIGOMUNICDESTINO", "OnSetText", "nClientDataSetCODIGOMUNICDESTINOSetText"},
        {"CHAVENFESAI", "Definicao.OnEnter", "nClientDataSetCHAVENFESAIDefIntEnter"},
        {"CHAVENFESAI", "Definicao.OnExit", "nClientDataSetCHAVENFESAIDefIntExit"},
        {"CHAVENFESAIREF", "Definicao.OnExit", "nClientDataSetCHAVENFESAIREFDefIntExit"},
        {"CHAVENFSESAI", "Definicao.OnExit", "nClientDatasetCHAVENFSESAIDefIntExit"},
    };
    for (const Handler& h : handlers)
        d.campo(QLatin1String(h.campo)).Evento(QLatin1String(h.evento), QLatin1String(h.nome));
}

// The screen's blocks: the document's number range, dates and value in one row under the
// customer; the IPI values; the groups "Outros" and "SINTEGRA/SPED".
void agruparCampos(DescricaoModulo& d) {
    struct Celula {
        const char* campo;
        const char* coluna;
    };
    static constexpr Celula documento[] = {{"NUMERONF", "Nr. Inicial"},
                                           {"NUMERONFFINAL", "Nr. Final"},
                                           {"ESPECIENF", "Espécie"},
                                           {"SERIENF", "Série"},
                                           {"SUBSERIENF", "Subsérie"},
                                           {"DATALCTOFIS", "Data Escrituração/Serviço"},
                                           {"DATAPRESTACAOSERVICO", "Data Emissão"},
                                           {"VALORCONTABIL", "Valor Contábil"}};
    for (const Celula& c : documento)
        d.campo(QLatin1String(c.campo))
            .GrupoNome(u"BlocoDocumento"_s)
            .GrupoLinha(u"Documento Fiscal"_s)
            .GrupoColuna(u8(c.coluna));
    static constexpr Celula ipi[] = {{"BASECALCULOIPI", "Base Cálculo"},
                                     {"VALORIPI", "Valor Imposto"},
                                     {"ISENTASIPI", "Isentas"},
                                     {"OUTRASIPI", "Outras"}};
    for (const Celula& c : ipi)
        d.campo(QLatin1String(c.campo))
            .GrupoNome(u"BlocoIPI"_s)
            .GrupoLinha(u"IPI"_s)
            .GrupoColuna(u8(c.coluna));
    d.campo(u"BASECALCULOIPI"_s).CaptionSeparador(u"IPI"_s);
    d.campo(u"CODIGOTIPODCTOSINTEGRA"_s).CaptionSeparador(u"Outros"_s);
    d.campo(u"CDMODELO"_s).CaptionSeparador(QString());
    d.campo(u"EMITENTENF"_s).CaptionSeparador(QString());
    d.campo(u"CONTRIBUINTE"_s).CaptionSeparador(u"SINTEGRA/SPED"_s);
}
}  // namespace

void DeclararVorbDMLctoFisSai(DescricaoModulo& d) {
    DescricaoModulo entrada(u"TVorbDMLctoFisEnt"_s);
    DeclararVorbDMLctoFisEnt(entrada);
    d.Tabela(u"LCTOFISSAI"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISSAI"_s)
        .CarregarDetalhesDinamicamente(true)
        .TipoForm(TnTipoForm::ntfCadPersonalizado)
        .Caption(u8("Saídas"))
        .CadCons(u"VorbDCLctoFisSai"_s)
        .Relatorios({u"VorbRRResumoConfLctoFisSai"_s, u"VorbRRLivroSaida"_s, u"VorbRRLivroSaidaGrafico"_s})
        .PodeAlterarChave(false)
        .ChavePrimaria(u"CODIGOEMPRESA;CHAVELCTOFISSAI"_s)
        .Ordem(u"CodigoEmpresa, ChaveLctoFisSai"_s)
        .Atributos(u"*"_s)
        .VerificaSelecao(selecaoLivro());
    Declaracao x{d, entrada};
    declararDocumento(x);
    declararSintegra(x);
    declararControle(x);
    nomearHandlersDigitacao(d);
    agruparCampos(d);
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMLctoFisSai", DeclararVorbDMLctoFisSai);
}  // namespace

void TVorbDMLctoFisSai::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                         const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u8("20 Movimentos\\20 Saídas"))
        .SetCaption(u8("Saídas"))
        .SetMenuIndex(10)
        .SetShortCut(u"Ctrl+Shift+S"_s)
        .SetImageIndex(217)
        .SetCriarHTTP(true)
        .SetOpcaoAdicional(true);
}

QString TVorbDMLctoFisSai::PegarVerificaSelecao() {
    return selecaoLivro();
}

void TVorbDMLctoFisSai::DataModuleCreate() {
    TVorbDMLctoFisLivro::DataModuleCreate();
    RegistrarHandlersDigitacao();
    FProximaChaveLcto = 0;
    FProximoNumeroNF = 0;
    FIncNumeroNF = false;
    FCupomFinal = 0;
    FNumeroReducaoZ = 0;
    FImpCodigoEmpresa = 0;
    FImpCodigoEstab = 0;
    FImpDataInicial = QDate();
    FImpDataFinal = QDate();
    FDataHoraIniFrmCriado = QDateTime::currentDateTime();
    if (Nutil::EhHttpExe()) {
        ConfigurarDefinicoesWeb();
        ConfigurarMeioPagamentoWeb();
    }
}

// The tax grid and the CFOP lines the book created under its name go with it.
void TVorbDMLctoFisSai::DataModuleDestroy() {
    TVorbDMLctoFisLivro::DataModuleDestroy();
    Nutilform::DestruirDM(u"TVorbDMLctoFisImposto"_s, NomeComponente());
    Nutilform::DestruirDM(ClasseLinhasCFOP(), NomeComponente());
}

void TVorbDMLctoFisSai::Refresh() {
    TVorbDMLctoFisLivro::Refresh();
    FProximaChaveLcto = 0;
    FProximoNumeroNF = 0;
    FIncNumeroNF = false;
    FChaveInscrFedEstab.clear();
}

void TVorbDMLctoFisSai::LimparChaveConfig() {
    TVorbDMLctoFisLivro::LimparChaveConfig();
    FChaveAIDF.clear();
    FChaveConfigAnexoRS.clear();
    ControleSPEDFis().LimparChaveConfig();
    if (FDMLctoFisImposto) FDMLctoFisImposto->LimparChaveConfig();
}

void TVorbDMLctoFisSai::nClientDataSetBeforeOpen(TnClientDataSet& dataSet) {
    TVorbDMLctoFisLivro::nClientDataSetBeforeOpen(dataSet);
    if (Importacao()) return;
    TnField& municipio = dataSet.FieldByName(u"CODIGOMUNICORIGEM");
    municipio.SetDisplayWidth(20);
    if (municipio.Definicao()) municipio.Definicao()->SetDisplayWidth(20);
}

// A new document shows its provisional key; the web edition also reads the next number at once,
// the desktop proposes it when the user enters the number.
void TVorbDMLctoFisSai::nClientDataSetAfterInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisLivro::nClientDataSetAfterInsert(dataSet);
    if (!Importacao()) {
        dataSet.FieldByName(u"CHAVELCTOFISSAI").SetValue(ProximaChaveLcto());
        if (Nutil::EhHttpExe()) {
            FProximoNumeroNF = 0;
            dataSet.FieldByName(u"NUMERONF").SetValue(ProximoNumeroNF());
        }
    }
    // A new document takes no defaults from the lines of the one typed before.
    SetSugestoesCFOP(0, 0, {});
    FEstaInserindo = false;
    if (!Importacao()) ChecarConfigurarCampo(dataSet);
}

// An insert given up on an insertion screen gives its provisional key back, and the number it
// was proposed.
void TVorbDMLctoFisSai::nClientDataSetBeforeCancel(TnClientDataSet& dataSet) {
    TVorbDMLctoFisLivro::nClientDataSetBeforeCancel(dataSet);
    if (!GetFormInsercao() || dataSet.State() != TDataSetState::dsInsert) return;
    if (FProximaChaveLcto != 0) --FProximaChaveLcto;
    if (FProximoNumeroNF != 0 && FIncNumeroNF) {
        FIncNumeroNF = false;
        --FProximoNumeroNF;
    }
}

void TVorbDMLctoFisSai::ConfigurarAutoValor(const TnSender& sender) {
    TVorbDMLctoFisLivro::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet()) return;
    TnClientDataSet& cds = sender.DataSet();
    CarimbarDocumento(cds, false);
    if (TnField& emitente = cds.FieldByName(u"EMITENTENF"); emitente.IsNull()) emitente.SetAsString(u"P"_s);
    TnField& tipo = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA");
    TnField& frete = cds.FieldByName(u"MODALIDADEFRETE");
    if (Importacao()) {
        // An imported cancelled document keeps no values.
        if (cds.FieldByName(u"CANCELADA").AsString() == u"1"_s)
            for (const char* campo : {"VALORCONTABIL", "BASECALCULOIPI", "VALORIPI", "ISENTASIPI",
                                      "OUTRASIPI", "ACRESCIMOFINANCEIRO"})
                cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    } else if (FEstaGravando && GetFormInsercao() && !UsaSINTEGRA()) {
        // The insertion screen of an establishment that sends no SINTEGRA files hides the type:
        // the document is stored as "other", which declares no freight.
        tipo.SetAsInteger(99);
        frete.Clear();
    }
    // What the screen keeps closed is not stored.
    if (!Importacao() && Visual() && FEstaGravando && !ManutencaoTela()) {
        for (const char* campo : {"BASECALCULOIPI", "VALORCONTABIL", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
            if (!EdEnabledField(QLatin1String(campo))) cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
        for (const char* campo : {"SIGLAESTADOORIGEM", "CODIGOMUNICORIGEM", "CDMODELO"})
            if (!EdEnabledField(QLatin1String(campo))) cds.FieldByName(QLatin1String(campo)).Clear();
    }
    if (cds.FieldByName(u"CONTRIBUINTE").IsNull() && !cds.FieldByName(u"CODIGOPESSOA").IsNull())
        SetarContribuinte();
    if (FNumeroReducaoZ > 0) cds.FieldByName(u"CODIGOREDUCAOZ").SetAsInteger(FNumeroReducaoZ);
    if (frete.IsNull()) frete.SetAsInteger(9);
    if (tipo.IsNull()) tipo.SetAsInteger(1);
    // A SINTEGRA type that no longer takes an access key, a SAT or an NFS-e loses them.
    if (cds.State() == TDataSetState::dsEdit && !EhOperanteSPED() && tipo.OldValue() != tipo.Value()) {
        const QString t = tipo.AsString();
        if (!QStringList{"55", "57", "67", "99"}.contains(t) &&
            !cds.FieldByName(u"CHAVENFESAI").AsString().isEmpty()) {
            cds.FieldByName(u"CHAVENFESAI").Clear();
            cds.FieldByName(u"CHAVENFESAIREF").Clear();
        }
        if (t != u"59"_s) cds.FieldByName(u"CODIGOSAT").Clear();
        if (t != u"99"_s) cds.FieldByName(u"CHAVENFSESAI").Clear();
    }
}

bool TVorbDMLctoFisSai::UsaSINTEGRA() {
    const int usa = PegarConfigEstabInteger(u"UsaSINTEGRA"_s);
    return usa == 3 || usa == 4;
}

qint64 TVorbDMLctoFisSai::ProximoNumeroNF() {
    if (FProximoNumeroNF != 0) {
        ++FProximoNumeroNF;
        return FProximoNumeroNF;
    }
    const TnClientDataSet& cds = nClientDataSet();
    FProximoNumeroNF = TnDMSQLDataSet::PegarProximoCodigo(
        u"LCTOFISSAI"_s, u"NUMERONFFINAL"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CODIGOESTAB").Value()),
        0, 1);
    return FProximoNumeroNF;
}

// ---- After post ----

void TVorbDMLctoFisSai::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TVorbDMLctoFisLivro::nClientDataSetAfterPost(dataSet);
    RegistrarPeriodoNotaCancelada(dataSet);
    if (FLctoISSCompl) return;
    if (Visual() && !Importacao()) {
        if (const auto& chave = dataSet.FieldByName(u"CHAVELCTOFISSAI").Definicao())
            chave->SetAutoIncrementar(false);
    }
    const bool insercao = FGravandoInsercao;
    FGravandoInsercao = false;
    DepoisGravar(dataSet, insercao);
    if (Nutil::EhHttpExe()) return;
    if (insercao && !Importacao() && !ManutencaoTela()) FTeveInsercao = true;
    // The last coupon of a Reducao Z batch is stored: the batch is complete.
    if (FCupomFinal > 0 && dataSet.FieldByName(u"NUMERONF").AsLargeInt() == FCupomFinal && FFecharTela) {
        FFecharTela();
        return;
    }
    if (Visual() && !Importacao() && !ManutencaoTela()) AbrirDetalhesDocumento();
}

// The period of the cancelled notes stored, for the correction that follows an import.
void TVorbDMLctoFisSai::RegistrarPeriodoNotaCancelada(const TnClientDataSet& dataSet) {
    if (!FNotaCancelada) return;
    FImpCodigoEmpresa = dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger();
    FImpCodigoEstab = dataSet.FieldByName(u"CODIGOESTAB").AsInteger();
    const TnField& data = dataSet.FieldByName(u"DATALCTOFIS");
    const QDate antiga = data.OldValue().isNull() ? data.AsDate() : data.OldValue().toDate();
    if (!FImpDataInicial.isValid() || FImpDataInicial > antiga) FImpDataInicial = antiga;
    if (!FImpDataFinal.isValid() || data.AsDate() > FImpDataFinal) FImpDataFinal = data.AsDate();
}

// ---- Provider hooks ----

namespace {
// Rows that keep their own date and establishment, or that the book itself writes.
const QStringList& tabelasForaDaMudanca() {
    static const QStringList nomes = {"LCTOFISSAICFOP",
                                      "DUPLICATASAI",
                                      "LCTOFISENTSPEDC113",
                                      "LCTOFISENTSPEDC114",
                                      "LCTOFISENTSPEDC116",
                                      "LCTOFISSAICCUSTO",
                                      "LCTOFISSAIEXPENT",
                                      "LCTOFISSAIRETIF",
                                      "LCTOFISSAIREDUCAOZ",
                                      "LCTOFISSAIRETIDOPAGAMENTO",
                                      "LCTOFISSAIVALORISS",
                                      "AUDITORLCTOFISSAIPISCOFINS",
                                      "AUDITORLCTOFISSAIPRODUTO",
                                      "AUDITORLCTOFISSAISUBSTRIBUT",
                                      "ICMSMTLCTOFISSAICOMPLLCTOCTB",
                                      "LCTOFISSAICCUSTOTABCTB",
                                      "RECEBIMENTO",
                                      "EFDCALCULOPAUTAMINIMA",
                                      "LCTOFISSAICFECANC",
                                      "LEI5005CODOBSCFOP",
                                      "TOTALICMSRSREG1923SAI",
                                      "LCTOFISSAIPRODUTOMOTIVO",
                                      "LCTOFISSAIRETIDOPROCJUDADM",
                                      "LCTOFISSAIECREDACDEVOLUCAO",
                                      "LCTOFISSAIEVENTOORIGINAL",
                                      "LCTOFISSAIORIGINALREF",
                                      "LCTOFISSAIPGTOORIGINAL"};
    return nomes;
}

// Moved anyway by the grid maintenance editor.
bool moverNaManutencao(const QString& tabela) {
    static const QStringList nomes = {"LCTOFISSAICFOP", "LCTOFISENTSPEDC114", "LCTOFISENTSPEDC116",
                                      "LCTOFISSAIREDUCAOZ"};
    return nomes.contains(tabela, Qt::CaseInsensitive);
}

// What a cancelled note keeps.
const QStringList& tabelasMantidasNoCancelamento() {
    static const QStringList nomes = {
        "LCTOFISSAICFOP",           "LCTOFISENTSPEDC113",         "LCTOFISENTSPEDC114",
        "LCTOFISENTSPEDC116",       "AUDITORLCTOFISSAIPISCOFINS", "AUDITORLCTOFISSAIPRODUTO",
        "LCTOFISSAIEVENTOORIGINAL", "LCTOFISSAIORIGINALREF",      "LCTOFISSAIPGTOORIGINAL",
        "LCTOFISSAISUBTRIBUT"};
    return nomes;
}

// The kept rows whose values a cancelled note zeroes: the table, the module showing it and its
// value columns.
struct ValoresZerados {
    QString tabela;
    QString modulo;
    QString valores;
};
const QList<ValoresZerados>& valoresZeradosNoCancelamento() {
    static const QList<ValoresZerados> tabelas = {
        {u"LCTOFISSAISUBTRIBUT"_s, u"TVorbDMLctoFisSaiSubTribut"_s,
         u"VALORDESPESA = 0, BASECALCULOSUBTRIBUT = 0, VALORSUBTRIBUT = 0"_s}};
    return tabelas;
}

// The open modules a deleted document's rows leave (the CFOP lines record is the book's own).
QStringList modulosDoDocumento() {
    QStringList modulos;
    for (const char* assunto : {"Compl", "PISCOFINS", "Produto", "SubTribut", "ConFrete", "ECF", "ECFICMS",
                                "ECFISSQN", "Export", "Retido", "AnexoRS", "DetMunicipioOrigem", "CFOPICMSMG",
                                "ComplReducaoZ", "ProdutoICMSMono", "EcredAc"})
        modulos << u"TVorbDMLctoFisSai"_s + QLatin1String(assunto)
                << u"TVorbDCLctoFisSai"_s + QLatin1String(assunto);
    return modulos;
}

const QStringList& assuntosDuplicata() {
    static const QStringList assuntos = {"DuplicataSai", "DuplicataSaiParcela", "DuplicataSaiPgto"};
    return assuntos;
}

QString condicaoDuplicata(const QVariant& empresa, const QVariant& estab, qint64 duplicata) {
    return u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa) + u" and CODIGOESTAB = "_s +
           Nutil::ValorParaSQL(estab) + u" and CHAVEDUPLICATASAI = "_s + Nutil::ValorParaSQL(duplicata);
}

void atualizarModulos(const QString& assunto, const QString& condicao) {
    Nutildb::AtualizarDMRecord(u"TVorbDM"_s + assunto, QString(), condicao);
    Nutildb::AtualizarDMRecord(u"TVorbDC"_s + assunto, QString(), condicao);
}
}  // namespace

// The next key and number count on from the stored ones; the rows that hang on the document
// follow it.
void TVorbDMLctoFisSai::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                          TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                          TUpdateKind updateKind) {
    TVorbDMLctoFisLivro::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind == ukInsert) {
        FProximaChaveLcto = PegarValorDelta(deltaDS, u"CHAVELCTOFISSAI").toLongLong();
        FProximoNumeroNF = PegarValorDelta(deltaDS, u"NUMERONFFINAL").toLongLong();
        FIncNumeroNF = false;
    }
    AtualizarDependentes(deltaDS, updateKind);
}

void TVorbDMLctoFisSai::AtualizarDependentes(TnDelta& deltaDS, TUpdateKind updateKind) {
    const QVariant empresa = PegarValorDelta(deltaDS, u"CODIGOEMPRESA");
    const QVariant estab = PegarValorDelta(deltaDS, u"CODIGOESTAB");
    const QVariant chave = PegarValorDelta(deltaDS, u"CHAVELCTOFISSAI");
    if (updateKind == ukDelete) {
        // The rows are gone from the database already; the open modules lose them too.
        const QString filtro = u"CODIGOEMPRESA = "_s + Nutil::ValorParaFiltro(empresa) +
                               u" and CHAVELCTOFISSAI = "_s + Nutil::ValorParaFiltro(chave);
        Nutildb::ExcluirDMRecord(ClasseLinhasCFOP(), NomeComponente(), filtro);
        for (const QString& modulo : modulosDoDocumento())
            Nutildb::ExcluirDMRecord(modulo, QString(), filtro);
        for (const qint64 duplicata : FChavesDuplicataExcluida)
            for (const QString& assunto : assuntosDuplicata()) {
                Nutildb::ExcluirDMRecord(u"TVorbDM"_s + assunto, QString(),
                                         condicaoDuplicata(empresa, estab, duplicata));
                Nutildb::ExcluirDMRecord(u"TVorbDC"_s + assunto, QString(),
                                         condicaoDuplicata(empresa, estab, duplicata));
            }
        FChavesDuplicataExcluida.clear();
        return;
    }
    if (updateKind != ukModify) return;
    if (ManutencaoTela()) FNotaCancelada = PegarValorDelta(deltaDS, u"CANCELADA").toString() == u"1"_s;
    const QStringList dependentes = Vorbsfuncoes_u::GetListaTabelasDependentesSaida();
    const QString condicao = u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa) +
                             u" and CHAVELCTOFISSAI = "_s + Nutil::ValorParaSQL(chave);
    if (FNotaCancelada) {
        CancelarRegistrosFilhos(dependentes, tabelasMantidasNoCancelamento(), empresa, chave, true);
        for (const ValoresZerados& z : valoresZeradosNoCancelamento()) {
            nDMConexao().ExecuteCommand(u"update "_s + z.tabela + u" set "_s + z.valores + u" where "_s +
                                        condicao);
            Nutildb::AtualizarDMRecord(z.modulo, QString(), condicao);
        }
    }
    if (deltaDS.FieldByName(u"DATALCTOFIS").Changed() || deltaDS.FieldByName(u"CODIGOESTAB").Changed()) {
        const QString set =
            u"DATALCTOFIS = "_s +
            Nutil::ValorParaSQL(PegarValorDelta(deltaDS, u"DATALCTOFIS"), Nutil::SqlLiteralKind::Date) +
            u", CODIGOESTAB = "_s + Nutil::ValorParaSQL(estab);
        AtualizarTabelasDependentes(dependentes, set, condicao, tabelasForaDaMudanca(), moverNaManutencao);
        // The duplicatas follow a change of date; they are found under the establishment they
        // were stored with, so that a change of establishment reaches them too.
        const QVariant estabAnterior = deltaDS.FieldByName(u"CODIGOESTAB").Changed()
                                           ? deltaDS.FieldByName(u"CODIGOESTAB").OldValue()
                                           : estab;
        for (const qint64 duplicata : ChavesDuplicata(empresa, chave)) {
            const QString condicaoDup = condicaoDuplicata(empresa, estabAnterior, duplicata);
            for (const QString& assunto : assuntosDuplicata())
                if (AtualizarTabelaDependente(assunto.toUpper(), set, condicaoDup))
                    atualizarModulos(assunto, condicaoDuplicata(empresa, estab, duplicata));
        }
    }
    if (deltaDS.FieldByName(u"CODIGOPESSOA").Changed()) {
        const QString set =
            u"CODIGOPESSOA = "_s + Nutil::ValorParaSQL(PegarValorDelta(deltaDS, u"CODIGOPESSOA"));
        for (const qint64 duplicata : ChavesDuplicata(empresa, chave)) {
            const QString condicaoDup = condicaoDuplicata(empresa, estab, duplicata);
            if (AtualizarTabelaDependente(u"DUPLICATASAI"_s, set, condicaoDup))
                atualizarModulos(u"DuplicataSai"_s, condicaoDup);
        }
    }
}
