#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

#include "framework/expr/FieldExpressionFunctions.h"

// The fiscal functions that field definitions, process parameters and program code call through
// EXTERNO / EXTERNOSEMCACHE ("PEGARCONFIGCFOP", "EHOPTANTESIMPLES" ...). Every operation takes its
// arguments as texts (an argument the call leaves out reads as empty text) and answers one value;
// the library keeps no state and no cache of its own.
//
// How the functions are organised:
// - This header declares every operation of the library, one per function, grouped by family.
// - Each family defines its operations in a file of its own (VorbFieldExpressions<Family>.cpp) and
//   registers them there, with a static table handed to vorb::field_expressions_registry::registrar:
//
//     namespace {
//     const int registradas = vorb::field_expressions_registry::registrar({
//         {"PEGARESTADOESTAB", &TVorbFieldExpressions::PEGARESTADOESTAB, "PEGARESTADOESTAB"},
//         {"LIMPARSTRING", &TVorbFieldExpressions::LIMPARSTRING},
//     });
//     }
//
//   The name is registered in upper case (the engine matches names ignoring case); the third
//   entry, when present, is the name the call log line is written under.
// - A family whose file is not built yet is simply not registered: its operations stay declared
//   but undefined, so nothing may take their address until their file defines them.
// - Argument readers and SQL literal helpers that the families share live in
//   VorbFieldExpressionsComum.h.
class TVorbFieldExpressions : public TnBaseFieldExpressions {
  public:
    using Operacao = QVariant (TVorbFieldExpressions::*)(const QStringList&);

    ~TVorbFieldExpressions() override = default;

    // Document and item lookups: VorbFieldExpressionsDocumentos.cpp
    QVariant PEGARVALORLCTOFISSAI(const QStringList& _AParams);
    QVariant PEGARVALORLCTOFISENTREF(const QStringList& _AParams);
    QVariant PEGARVALORLCTOFISENT(const QStringList& _AParams);
    QVariant PEGARVALORLCTOFISENTENUM(const QStringList& _AParams);
    QVariant PEGARVALORCAMPOLCTOFISENT(const QStringList& _AParams);
    QVariant PEGARNUMEROENTDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARNUMEROSAIDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARSERIEENTDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARSEQPRODUTOENTDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARCODIGOPRODUTOENTDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARCODIGOPRODUTOLCTOENT(const QStringList& _AParams);
    QVariant PEGARCODIGOPRODUTOLCTOSAI(const QStringList& _AParams);
    QVariant UNIDADEMEDIDAPRODUTO(const QStringList& _AParams);
    QVariant GETMINCODIGOCFOP(const QStringList& _AParams);
    QVariant EHMODELONOTAENERGIAELETRICAENT(const QStringList& _AParams);
    QVariant EHMODELONOTAENERGIAELETRICASAI(const QStringList& _AParams);
    QVariant PEGARCODIGOOUTEMP(const QStringList& _AParams);
    QVariant BUSCARPESSOAPRODUTORRURAL(const QStringList& _AParams);
    QVariant VERIFICALCTONAOINTEGRADO(const QStringList& _AParams);

    // Configuration and master-data lookups: VorbFieldExpressionsConfiguracao.cpp
    QVariant PEGARCONFIGCFOP(const QStringList& _AParams);
    QVariant LCTOFISSAIAPURAIRPJ(const QStringList& _AParams);
    QVariant LCTOFISSAIAPURAIRRF(const QStringList& _AParams);
    QVariant LCTOFISSAIAPURAISSQN(const QStringList& _AParams);
    QVariant LCTOFISSAIAPURAINSS(const QStringList& _AParams);
    QVariant LCTOFISSAIAPURAPISCOFINSCSLL(const QStringList& _AParams);
    QVariant PEGARCODIGOATIVIDADE(const QStringList& _AParams);
    QVariant PEGARDATAVENCIMENTOIMPOSTO(const QStringList& _AParams);
    QVariant PEGARDIREITO(const QStringList& _AParams);
    QVariant PEGARMASCARAINSCRESTAD(const QStringList& _AParams);
    QVariant PREENCHERMASCARAINSCRESTAD(const QStringList& _AParams);
    QVariant PEGARMASCARAINSCRMUNIC(const QStringList& _AParams);
    QVariant PEGARESTADOESTAB(const QStringList& _AParams);
    QVariant PEGARESTADOESTABSELECAO(const QStringList& _AParams);
    QVariant PEGAREMBASAMENTOLEGAL(const QStringList& _AParams);
    QVariant VERSAOLEIAUTEEFDREINF(const QStringList& _AParams);
    QVariant GETDATAANTOPCAOEFD(const QStringList& _AParams);
    QVariant VERIFICATABELACONTABILVALORADICIONAL(const QStringList& _AParams);
    QVariant TEMNCMRELACIMPSELETTIVO(const QStringList& _AParams);
    QVariant PEGARCODIGOESTABSCP(const QStringList& _AParams);
    QVariant LIMPARSTRING(const QStringList& _AParams);
    QVariant VERIFICARMULTIPLASELECAO(const QStringList& _AParams);

    // Option, regime and enabling tests: a family file of its own
    QVariant TEMAPURACAOIRRFSAIDA(const QStringList& _AParams);
    QVariant TIPOSERVICOEHOPTANTEICMSDF(const QStringList& _AParams);
    QVariant LANCAACRESCIMOFINANCEIRO(const QStringList& _AParams);
    QVariant APURAEFDREINF(const QStringList& _AParams);
    QVariant EHOPTANTECIAP(const QStringList& _AParams);
    QVariant EHOPTANTEDRCST(const QStringList& _AParams);
    QVariant EHOPTANTEPRODEPE(const QStringList& _AParams);
    QVariant EHOPTANTESIMPLES(const QStringList& _AParams);
    QVariant EHPERIODO(const QStringList& _AParams);
    QVariant EMPRESAAPURAIPI(const QStringList& _AParams);
    QVariant HABILITAFORMARECDEBITOSCP(const QStringList& _AParams);
    QVariant UTILIZAAUTCODIGOSPR(const QStringList& _AParams);
    QVariant HABILITARCODIGOAJUSTE(const QStringList& _AParams);
    QVariant HABILITARCODIGOAJUSTEAMDEBESPECIAL(const QStringList& _AParams);
    QVariant HABILITARINFCOMPL0450(const QStringList& _AParams);
    QVariant HABILITAROBRIGACAOICMS(const QStringList& _AParams);
    QVariant HABILITAVALOROUTROSCOMPLEMENTAR(const QStringList& _AParams);
    QVariant EHOUTRASOPERACOESICMSSC(const QStringList& _AParams);
    QVariant UTILIZACONTROLEGERENCIAL(const QStringList& _AParams);
    QVariant UTILIZAESCRITURACAODOCUMENTOEXTEMPORANEO(const QStringList& _AParams);
    QVariant PEGARSIGLAESTADOOPERACAO(const QStringList& _AParams);
    QVariant PEGARSIGLAESTADOOPERACOES(const QStringList& _AParams);

    // Tax and value calculations: a family file of its own
    QVariant VALORPELABASEALIQUOTA(const QStringList& _AParams);
    QVariant LCTOFISSAIFUNRURALVALORFUNRURAL(const QStringList& _AParams);
    QVariant CALCULARVALORPISFOLHA(const QStringList& _AParams);
    QVariant CALCULABASEDECALCULO(const QStringList& _AParams);
    QVariant CALCULABASEDECALCULOMENSAL(const QStringList& _AParams);
    QVariant CALCULARBASECALCULOPAGAMENTOBENEF(const QStringList& _AParams);
    QVariant CALCULARDATALIMITE(const QStringList& _AParams);
    QVariant CALCULARVALORESDETALHAMENTORT(const QStringList& _AParams);
    QVariant CALCULARBASEIBSCBSRT(const QStringList& _AParams);
    QVariant CALCULARVALORIMPOSTOCOMPLEMENTAR(const QStringList& _AParams);
    QVariant AQUISICAOPRODUTORRURAL(const QStringList& _AParams);

    // Reduction Z and duplicata totals: a family file of its own
    QVariant PEGARVENDALIQUIDA(const QStringList& _AParams);
    QVariant PEGARTOTALGERAL(const QStringList& _AParams);
    QVariant PEGARTOTALVALORPAGODUPLICATAENTPGTO(const QStringList& _AParams);
    QVariant PEGARTOTALVALORPAGODUPLICATASAIPGTO(const QStringList& _AParams);

    // Document header lookups: VorbFieldExpressionsCabecalho.cpp
    QVariant PEGARFORNECEDORDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARSUBSERIEENTDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARDATAENTDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARCLIENTEDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARSERIESAIDOCUMENTO(const QStringList& _AParams);
    QVariant PEGARDATASAIDOCUMENTO(const QStringList& _AParams);
    QVariant VALIDARCDMODELOFISCAL62ENT(const QStringList& _AParams);
    QVariant VALIDARCDMODELOFISCAL62SAI(const QStringList& _AParams);
    QVariant PEGARCDMODELOENT(const QStringList& _AParams);
    QVariant PEGARCDMODELOSAI(const QStringList& _AParams);
    QVariant CARREGARCAPANOTAISS(const QStringList& _AParams);
    QVariant PEGARCDMODELO(const QStringList& _AParams);
    QVariant PEGARCAMPOSCABECALHO(const QStringList& _AParams);
    QVariant VALIDADATAVENDAINTERNASIMPLESNACIONAL(const QStringList& _AParams);
    QVariant PEGARCAMPOSADIANTAMENTO(const QStringList& _AParams);
    QVariant PEGARDATALCTOFISMAIOR(const QStringList& _AParams);

    // Duplicata lookups: VorbFieldExpressionsDuplicatas.cpp
    QVariant PEGARVALORPARCELADUPLICATAENT(const QStringList& _AParams);
    QVariant PEGARVALORPARCELADUPLICATASAI(const QStringList& _AParams);
    QVariant PEGARDADOSDUPLICATAENTENUM(const QStringList& _AParams);
    QVariant PEGARDADOSDUPLICATASAIENUM(const QStringList& _AParams);
    QVariant PEGARDADOSDUPLICATAENTPARCELAENUM(const QStringList& _AParams);
    QVariant PEGARDADOSDUPLICATASAIPARCELAENUM(const QStringList& _AParams);
    QVariant PEGARVALORTARIFAESTAB(const QStringList& _AParams);

    // Counter, real-estate, DIMOB and withheld-tax lookups: a family file of its own
    QVariant CALCULARPERCRECRECEB(const QStringList& _AParams);
    QVariant CALCULARVLRECACUM(const QStringList& _AParams);
    QVariant PEGARCUPOMINICIAL(const QStringList& _AParams);
    QVariant PEGARCONTADORREDUCAOZ(const QStringList& _AParams);
    QVariant PEGARCONTADORREINICIOOPERACAO(const QStringList& _AParams);
    QVariant PEGARBASEINSS(const QStringList& _AParams);
    QVariant PEGARALIQUOTAEMPREENDIMENTO(const QStringList& _AParams);
    QVariant PEGARDATADEMAISDOC(const QStringList& _AParams);
    QVariant PEGARUNIDIMOBILIARIA(const QStringList& _AParams);
    QVariant PEGARVALORLCTOFISSAIDIMOB(const QStringList& _AParams);
    QVariant PEGARTIPOINSCRPESSOA(const QStringList& _AParams);
    QVariant PEGARVALORIRRFPJDIMOB(const QStringList& _AParams);

    // Tax classification and PIS/COFINS adjustment lookups: a family file of its own
    QVariant CALCULARPISCOFINS(const QStringList& _AParams);
    QVariant PEGARNATUREZA(const QStringList& _AParams);
    QVariant PEGARALIQAJUSTEPIS(const QStringList& _AParams);
    QVariant PEGARALIQAJUSTECOFINS(const QStringList& _AParams);
    QVariant PEGARCODIGOCEST(const QStringList& _AParams);
    QVariant PEGARTIPOTTDSC(const QStringList& _AParams);
    QVariant PEGARGRUPOOPERACAOFISCAL(const QStringList& _AParams);
    QVariant PEGARCSTPORNCMNBS(const QStringList& _AParams);
    QVariant PEGARCLASTRIBIBSCBSPORNCMNBS(const QStringList& _AParams);

    // Option, regime and state-rule tests: a family file of its own
    // Not defined, with PEGARFUNDAMENTACAOLEGAL: the SP operation-code lists and the legal-basis
    // pairs belong with the catalogue of São Paulo other operations, which this system does not
    // hold yet; until then the engine treats these names as unknown.
    QVariant PEGARSICMSSPDETINSCR(const QStringList& _AParams);
    QVariant PEGARSICMSSPDETNUMERONF(const QStringList& _AParams);
    QVariant PEGARSICMSSPDETVISTO(const QStringList& _AParams);
    QVariant PEGARSICMSSPFUNDOLEGAL(const QStringList& _AParams);
    QVariant PROCURARDATAOPCAOSIMPLESFEDERAL(const QStringList& _AParams);
    QVariant PEGARQTDCASASDECIMAIS(const QStringList& _AParams);
    QVariant PEGARFUNDAMENTACAOLEGAL(const QStringList& _AParams);
    QVariant PEGARINSCRICAOSUFRAMA(const QStringList& _AParams);
    QVariant EHOPTANTEC170(const QStringList& _AParams);
    QVariant HABILITARREGIMEESPECIALAUTOMATIZADOMG(const QStringList& _AParams);
    QVariant HABILITAROUTRAEMPRESAEVENTOSPERIODICOS(const QStringList& _AParams);
    QVariant RETORNAVALORDEFAULT1200(const QStringList& _AParams);
    QVariant SUGERIRCODIGOIMPOSTOGPSVORB(const QStringList& _AParams);
    QVariant PEGARREGIMEESPECIALAUTOMATIZADO(const QStringList& _AParams);
    QVariant PEGARINCENTIVOSFISCAISGO(const QStringList& _AParams);
    QVariant DATAMAIORIGUAL(const QStringList& _AParams);
    QVariant PEGARREGIMEAPURACAOSIMPLESFEDERAL(const QStringList& _AParams);
    QVariant VALIDAUFSPEDC114(const QStringList& _AParams);
    QVariant DEFINIROBRIGATORIEDADECAMPOPAGAMENTO(const QStringList& _AParams);

    // Not registered: the CFOP configuration value with its own type, for program code.
    QVariant PEGARDOCUMENTOLCTO(const QStringList& _AParams);

  private:
    // Shared by the five withheld-tax tests of an exit document.
    QVariant lctoFisSaiApura(const QStringList& _AParams, const QString& configuracao);
};

// The shared instance of the library, created on first use; it lives until the process ends.
TVorbFieldExpressions& FieldExpressions();

namespace vorb::field_expressions_registry {

struct Funcao {
    const char* nome;  // upper case
    TVorbFieldExpressions::Operacao operacao;
    const char* nomeNoLog = nullptr;  // null: the function writes no call log line
};

// Registers a family's functions in the process's function table, bound to FieldExpressions();
// gives how many it registered. Called once by each family file's static initialisation.
int registrar(std::initializer_list<Funcao> funcoes);

// The names this library registered so far (upper case, in registration order).
const QStringList& nomesRegistrados();

}  // namespace vorb::field_expressions_registry
