#include "cfop/options/VorbDMOpcaoIPI.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ConsultasOpcoes.h"
#include "framework/fiscal/ControleIPI.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMOpcaoIPI)
VORB_REGISTRAR_ACOES(TVorbDMOpcaoIPI)

namespace {
const QString apuraSim = u"IGUAL( APURAIPI , 1 )"_s;
const QString apuraNao = u"IGUAL( APURAIPI , 0 )"_s;
}  // namespace

void DeclararVorbDMOpcaoIPI(DescricaoModulo& d) {
    d.Tabela(u"OPCAOIPI"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAIPI"_s)
        .Caption(u"Optante pelo IPI"_s)
        .CadCons(u"VorbDCOpcaoIPI"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;DATAIPI"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.campoEmpresa();
    d.campoEstab().LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    d.data(u"DATAIPI"_s)
        .Required(true)
        .DisplayLabel(u"Data Opção"_s)
        .Hint(u"Informe a data de início ou término da opção pelo IPI "_s)
        .Dicionario(u"DICDATA"_s);
    d.texto(u"APURAIPI"_s, 1)
        .Required(true)
        .DisplayLabel(u"Optante do IPI"_s)
        .DefaultExpression(u"'1'"_s)
        .NomesValores({u"Sim=1"_s, u"Não=0"_s})
        .Hint(u"Informe se nesta data a empresa está optando pela apuração do IPI"_s);
    d.inteiro(u"CODIGOIMPOSTO"_s)
        .DisplayLabel(u"IPI - Imposto"_s)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkLookupDataSetNome(u"HaskDCImpostoGrupoFederaisIPI"_s)
        .LinkLookupKeyFields(u"CODIGOIMPOSTO"_s)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.inteiroPequeno(u"VARIACAOIMPOSTO"_s)
        .DisplayLabel(u"IPI - Variação Imposto"_s)
        .LinkKeyFields(u"CODIGOIMPOSTO;VARIACAOIMPOSTO"_s)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.inteiroPequeno(u"TIPOAPURACAO"_s)
        .Required(true)
        .DisplayLabel(u"Tipo Apuração"_s)
        .DefaultExpression(u"0"_s)
        .NomesValores({u"Documento Fiscal=0"_s, u"Detalhamento de Itens(Produtos e Serviços)=1"_s})
        .ExpressaoEnabled(
            u"IGUAL( EXTERNO(\"PEGARESTADOESTAB\" , [ CODIGOEMPRESA , CODIGOESTAB ]) , \"SP\" )"_s);
    d.inteiroPequeno(u"PERIODOAPUIPI"_s)
        .DisplayLabel(u"Período de apuração"_s)
        .DefaultExpression(u"3"_s)
        .NomesValores({u"Decendial=1"_s, u"Quinzenal=2"_s, u"Mensal=3"_s})
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.inteiroPequeno(u"TIPOESTABELECIMENTO"_s)
        .DisplayLabel(u"Tipo do Estabelecimento"_s)
        .Visible(false)
        .DefaultExpression(u"0"_s)
        .NomesValores({u"Único=0"_s, u"Centralizado=1"_s, u"Centralizador=2"_s})
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoValue(u"IF( IGUAL( APURAIPI , 0 ) , 0 , TIPOESTABELECIMENTO )"_s)
        .ForcarValor(true);
    d.inteiroPequeno(u"TIPOEMPDIPI"_s)
        .DisplayLabel(u"Tipo da Empresa na DIPI"_s)
        .DefaultExpression(u"1"_s)
        .NomesValores({u"Transformação=1"_s, u"Beneficiamento=2"_s, u"Montagem=3"_s,
                       u"Acondicionamento ou recondicionamento=4"_s, u"Renovação ou recondicionamento=5"_s,
                       u"Comerciantes e demais estabelecimentos equiparados=10"_s, u"Por opção=11"_s,
                       u"Importador direto=12"_s, u"Equiparados por força da Lei 7.798/89=13"_s})
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim);
    d.texto(u"OBSERVOPCAOIPI"_s, 100).DisplayLabel(u"Observação"_s);
    d.inteiroPequeno(u"TIPOLIVRO"_s)
        .DisplayLabel(u"Tipo de Livro IPI"_s)
        .Visible(false)
        .NomesValores({u"Pelo Total =1"_s, u"Pelo Detalhamento=2"_s});
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMOpcaoIPI", DeclararVorbDMOpcaoIPI);
}  // namespace

TVorbDMOpcaoIPI::TVorbDMOpcaoIPI() = default;
TVorbDMOpcaoIPI::~TVorbDMOpcaoIPI() = default;

void TVorbDMOpcaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"30 Impostos\\10 Federais\\60 IPI"_s)
        .SetCaption(u"Optante pelo IPI"_s)
        .SetMenuIndex(10)
        .SetCriarHTTP(true);
}

QString TVorbDMOpcaoIPI::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}

void TVorbDMOpcaoIPI::DataModuleCreate() {
    TVorbDMOpcaoBase::DataModuleCreate();
    FControleImposto = std::make_unique<TnControleImpostoGrupo>(u"1.03"_s);
    FControleImposto->SetCodigoImposto(u"CODIGOIMPOSTO"_s);
    FControleImposto->SetVariacaoImposto(u"VARIACAOIMPOSTO"_s);
    SetAutoInsert(false);
}

void TVorbDMOpcaoIPI::AntesConfigurar(TnFrm* form) {
    TVorbDMOpcaoBase::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"CODIGOIMPOSTO").SetDisplayLabel(u"Imposto"_s);
    nClientDataSet().FieldByName(u"VARIACAOIMPOSTO").SetDisplayLabel(u"Variação"_s);
}

void TVorbDMOpcaoIPI::GetValorImposto(QString& valores) const {
    TVorbDMOpcaoBase::GetValorImposto(valores);
    valores += u';' + textoImposto(u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s);
}

void TVorbDMOpcaoIPI::ValidarDado() {
    TVorbDMOpcaoBase::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const bool primeira = primeiraOpcao();
    const bool insercao = inserindo();
    const TnField& apura = cds.FieldByName(u"APURAIPI");
    const QString flag = apura.AsString();

    if (flag == u"1"_s && !FControleImposto->ValidarImpostoGrupo(cds))
        throw EnField(u"CODIGOIMPOSTO"_s,
                      u"Imposto (código de recolhimento e variação) incorreto para IPI."_s);
    if (!insercao && flag != apura.OldValue().toString())
        throw EnField(u"APURAIPI"_s,
                      u"Não é possível alterar optante pelo IPI. Se necessário cadastre uma nova opção."_s);
    if (primeira && flag != u"1"_s)
        throw EnField(u"APURAIPI"_s,
                      u"Esta empresa/filial ainda não é optante pelo IPI. É necessário cadastrar o item "
                      "com a opção pelo IPI antes de continuar!"_s);
    const QDate data = dataDaLinha();
    if (insercao && !primeira && flag == u"0"_s) {
        // The flag of the newest row at or before the new date: closing needs an open option.
        auto cursor = nDMConexao().ExecuteQuery(u"select max(DataIPI), ApuraIPI from OPCAOIPI where "_s +
                                                condicaoEstabDaLinha() + u" and DATAIPI <= "_s +
                                                Nutil::ValorParaSQL(data, Nutil::SqlLiteralKind::Date) +
                                                u" group by ApuraIPI order by 1 desc, 2"_s);
        if (cursor->next() && cursor->value(1).toString().trimmed() == u"0"_s)
            throw EnField(u"DATAIPI"_s,
                          u"Esta empresa/filial não pode optar por não apurar o IPI, pois não existe "
                          "nenhuma opção para apuração do IPI em aberto."_s);
    }
    if (insercao && flag == u"1"_s && existeOpcaoApuraNoMes(data))
        throw EnField(u"DATAIPI"_s,
                      u"Não é permitido inserir dois registros com Apura IPI = SIM dentro do mesmo mês."_s);
    if (!Supressao() && ValidarDataConvDOS(data)) {
        validarApuracaoPosterior(TipoImpostoIPI,
                                 u"Existem apurações em períodos posteriores a data informada."_s);
        validarPeriodoImposto(u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s,
                              cds.FieldByName(u"PERIODOAPUIPI").AsInteger());
    }
}

void TVorbDMOpcaoIPI::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetBeforeDelete(dataSet);
    validarApuracaoPosterior(
        TipoImpostoIPI,
        u"Não é possível excluir esta opção, pois existem períodos posteriores com apurações."_s);
}

// The next reading of the IPI option goes to the table.
void TVorbDMOpcaoIPI::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetAfterPost(dataSet);
    ControleIPI().LimparChave();
}

void TVorbDMOpcaoIPI::nClientDataSetAfterDelete(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetAfterDelete(dataSet);
    ControleIPI().LimparChave();
}
