#include "books/exit/VorbDMLctoFisSaiCompl.h"

#include "framework/app/RotinasPublicadas.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ControleSPEDFis.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;
namespace L = vorb::complementary_lines;

void campos(DescricaoModulo& d, bool consulta) {
    d.campo(u"SEQ"_s).Dicionario(u"SEQSMALLINT"_s).CaptionSeparador(u"Complementar"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .Required(true)
        .Dicionario(u"CODIGOOPERACAOFIS"_s)
        .LinkKeyFields(u"CODIGOOPERACAOFIS"_s);
    if (!consulta) {
        d.inteiroPequeno(u"ORIGEM"_s).Dicionario(u"ORIGEMDADO"_s).Visible(false).Importar(true);
        d.inteiro(u"CODIGOCFOP"_s).Dicionario(u"CODIGOCFOPCOMPLSAI"_s).MaxLength(9);
        d.decimal(u"ALIQIMPOSTO"_s, 18, 2)
            .Dicionario(u"ALIQIMPOSTOSAICFOPLCTO"_s)
            .DisplayLabel(u"Aliquota (Natureza)"_s)
            .DisplayFormat(u"#,##0.00"_s)
            .Hint(u"Informe a alíquota do Imposto para este código fiscal de operação (CFOP)"_s);
        L::DeclararProduto(d, consulta);
    }
    L::DeclararBase(d, consulta);
    if (!consulta) L::DeclararAliquota(d, consulta);
    L::DeclararValor(d, consulta);
    if (consulta) return;
    // Typed outside RS, and in RS only for operation 122535.
    L::DeclararValorOutros(d, consulta)
        .ExpressaoEnabled(
            u"OR([AND([IGUAL(CODIGOOPERACAOFIS,122535),IGUAL(EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA,"
            u"CODIGOESTAB]),\"RS\")]), DIFERENTE(EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA,CODIGOESTAB]),"
            u"\"RS\")])"_s);
    L::DeclararDescricao(d);
    d.texto(u"CODIGOAJUSTE"_s, 20)
        .DisplayLabel(u"Ajuste SPED"_s)
        .Dicionario(u"AUTOCODIGOAJUSTE"_s)
        .CaptionSeparador(u"SPED Fiscal"_s)
        .Hint(u"Códigos de Ajuste do SPED"_s);
    L::DeclararObservacao(d).LinkKeyFields(u"CodigoEmpresa;CodigoObs"_s);
    d.texto(u"CODOBS0450"_s, 6)
        .DisplayLabel(u"Observação 0450"_s)
        .CaptionSeparador(u"Tab. Inf. Complementar"_s)
        .Hint(u"Informe o código de observação para o lançamento fiscal"_s)
        .LinkKeyFields(u"CODOBS0450"_s)
        .ExpressaoEnabled(u"EXTERNO(\"HABILITARINFCOMPL0450\" , [])"_s);
    d.texto(u"COMPLOBS0450"_s, 300)
        .DisplayLabel(u"Complemento"_s)
        .Hint(u"Informe um complemento para a observação"_s);
}

const R::Declaracao Compl{
    .classe = u"TVorbDMLctoFisSaiCompl"_s,
    .consulta = u"TVorbDCLctoFisSaiCompl"_s,
    .livro = R::Livro::Saida,
    .tabela = u"LCTOFISSAICOMPL"_s,
    .caption = u"Saídas - Complementares"_s,
    .chave = {u"SEQ"_s},
    .acao = {.caption = u"Complementares"_s,
             .ordem = 30,
             .separador = true,
             .criarHTTP = true,
             .categoria = u"20 Movimentos\\20 Saídas"_s},
    .acaoConsulta = {.caption = u"Complementares"_s,
                     .ordem = 2,
                     .categoria = u"02 Movimentos\\20 Saídas\\00 Consultas"_s},
    .ordemCaption = u"Complementares"_s,
    .tipoForm = TnTipoForm::ntfCadPersonalizado,
    .campos = campos,
};

// The web client's name for the same lines: an action of its own, opened by name only.
const R::Declaracao ComplCloud = [] {
    R::Declaracao d = Compl;
    d.classe = u"TVorbDMLctoFisSaiComplCloud"_s;
    d.acao = {.caption = u"Complementares"_s,
              .ordem = 2,
              .criarHTTP = true,
              .categoria = u"02 Movimentos\\20 Saídas"_s,
              .soPorNome = true};
    d.comConsulta = false;
    return d;
}();

}  // namespace

VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiCompl, TVorbDCLctoFisSaiCompl, Compl)
VORB_REGISTRAR_DETALHE_SEM_CONSULTA(TVorbDMLctoFisSaiComplCloud, ComplCloud)

// In the web edition the browser picks the rate from the ICMS rates register, does not show the
// document key, and has the value computed as it types (the user may still change it).
void TVorbDMLctoFisSaiCompl::DataModuleCreate() {
    TnLctoFisCompl::DataModuleCreate();
    if (!Nutil::EhHttpExe()) return;
    TnClientDataSet& cds = nClientDataSet();
    if (const auto aliquota = cds.FieldByName(u"ALIQCOMPL").Definicao()) {
        aliquota->SetLinkKeyFields(u"ALIQCOMPL"_s)
            .SetLinkLookupCadastro(u"VorbDMAliquotaICMS"_s)
            .SetLinkLookupDataSetNome(u"VorbDCAliquotaICMS"_s)
            .SetLinkLookupKeyFields(u"ALIQICMS"_s);
        aliquota->DicListaProperty() << u"LinkKeyFields"_s << u"LinkLookupCadastro"_s
                                     << u"LinkLookupDataSetNome"_s << u"LinkLookupKeyFields"_s;
    }
    TnField& chave = cds.FieldByName(u"CHAVELCTOFISSAI");
    chave.SetVisible(false);
    if (const auto definicao = chave.Definicao()) {
        definicao->SetVisible(false);
        definicao->DicListaProperty() << u"Visible"_s;
    }
    if (const auto valor = cds.FieldByName(u"VALORCOMPL").Definicao()) {
        valor->Expressoes()
            .SetExpressaoValue(
                u"EXTERNO(\"CALCULARVALORIMPOSTOCOMPLEMENTAR\",[CODIGOEMPRESA,CODIGOESTAB,CODIGOCFOP,"
                u"CODIGOOPERACAOFIS,ALIQIMPOSTO,BASECALCULOCOMPL,DATALCTOFIS,CHAVELCTOFISSAI,ALIQCOMPL])"_s)
            .SetForcarValor(true)
            .SetPermiteAlterarValorCloud(true);
        valor->DicListaProperty() << u"Expressoes"_s;
    }
}

void TVorbDMLctoFisSaiCompl::ValidarAntesValores() {
    if (operacao() == 11676 && !temProduto())
        throw EnField(u"CODIGOPRODUTO"_s, u"Produto obrigatório para tipo de operação 11676!"_s);
}

namespace {

namespace C = vorb::complementary_tax;
using vorb::routines::PublicacaoRotina;

// The arguments every routine of the lines takes, in this order.
QList<ArgumentoRotina> argumentosLinha(bool comBase) {
    QList<ArgumentoRotina> lista = {
        ArgumentoRotina::inteiro("_ACodigoEmpresa"),       ArgumentoRotina::inteiro("_ACodigoEstab"),
        ArgumentoRotina::inteiro("_ACodigoProduto"),       ArgumentoRotina::inteiro("_ACodigoCFOP"),
        ArgumentoRotina::inteiro64("_ACodigoOperacaoFis"), ArgumentoRotina::numero("_AAliqImposto"),
        ArgumentoRotina::inteiro64("_AChaveLcto")};
    if (comBase) lista << ArgumentoRotina::numero("_ABaseCalculoCompl");
    return lista;
}

// The routines under the editable class and under the name the browser opens the lines by.
struct RotinasCompl {
    explicit RotinasCompl(const char* classe)
        : base(classe, "GetBASECALCULOCOMPLCloud", argumentosLinha(false),
               [](const ArgumentosRotina& a) {
                   return QJsonValue(TVorbDMLctoFisSaiCompl::GetBASECALCULOCOMPLCloud(
                       a.inteiro(0), a.inteiro(1), a.inteiro(2), a.inteiro(3), a.inteiro64(4), a.numero(5),
                       a.inteiro64(6)));
               }),
          valor(classe, "GetVALORCOMPLCloud", argumentosLinha(true),
                [](const ArgumentosRotina& a) {
                    return QJsonValue(TVorbDMLctoFisSaiCompl::GetVALORCOMPLCloud(
                        a.inteiro(0), a.inteiro(1), a.inteiro(2), a.inteiro(3), a.inteiro64(4), a.numero(5),
                        a.inteiro64(6), a.numero(7)));
                }),
          aliquota(classe, "GetAliquotaCloud", argumentosLinha(false), [](const ArgumentosRotina& a) {
              return QJsonValue(TVorbDMLctoFisSaiCompl::GetAliquotaCloud(
                  a.inteiro(0), a.inteiro(1), a.inteiro(3), a.inteiro64(4), a.numero(5)));
          }) {}
    PublicacaoRotina base;
    PublicacaoRotina valor;
    PublicacaoRotina aliquota;
};

const RotinasCompl rotinas("TVorbDMLctoFisSaiCompl");
const RotinasCompl rotinasCloud("TVorbDMLctoFisSaiComplCloud");

C::ChaveRegra chave(int empresa, int estab, int cfop, qint64 operacao, double aliquota) {
    return {empresa, estab, cfop, operacao, aliquota};
}

double numero(const QVariant& valor) {
    return Nutil::VarToFloatDef(valor, 0);
}

}  // namespace

double TVorbDMLctoFisSaiCompl::GetBASECALCULOCOMPLCloud(int _ACodigoEmpresa, int _ACodigoEstab,
                                                        int _ACodigoProduto, int _ACodigoCFOP,
                                                        qint64 _ACodigoOperacaoFis, double _AAliqImposto,
                                                        qint64 _AChaveLcto) {
    const C::ChaveRegra linha =
        chave(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP, _ACodigoOperacaoFis, _AAliqImposto);
    const QString regra = C::PegarRegra(linha, u"REGRABASECOMPL"_s);
    if (!regra.isEmpty())
        return std::max(0.0, C::ExecutarRegra(u"SAI"_s, linha, _AChaveLcto, _ACodigoProduto, regra));
    auto cursor = nDMConexao().ExecuteQuery(
        u"select D.VALORCONTABIL, (select sum(C.BASECALCULOCOMPL) from LCTOFISSAICOMPL C where "
        u"C.CODIGOEMPRESA = D.CODIGOEMPRESA and C.CODIGOESTAB = :pEstab and C.CHAVELCTOFISSAI = "
        u"D.CHAVELCTOFISSAI) from LCTOFISSAI D where D.CODIGOEMPRESA = :pEmpresa and D.CHAVELCTOFISSAI = "
        u":pChave"_s,
        {_ACodigoEstab, _ACodigoEmpresa, _AChaveLcto});
    if (!cursor->next()) return 0;
    return std::max(0.0, Nutil::RoundValor(numero(cursor->value(0)) - numero(cursor->value(1)), 2));
}

double TVorbDMLctoFisSaiCompl::GetVALORCOMPLCloud(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoProduto,
                                                  int _ACodigoCFOP, qint64 _ACodigoOperacaoFis,
                                                  double _AAliqImposto, qint64 _AChaveLcto,
                                                  double _ABaseCalculoCompl) {
    const C::ChaveRegra linha =
        chave(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP, _ACodigoOperacaoFis, _AAliqImposto);
    const QString regra = C::PegarRegra(linha, u"REGRAVALORCOMPL"_s);
    if (!regra.isEmpty())
        return std::max(0.0, C::ExecutarRegra(u"SAI"_s, linha, _AChaveLcto, _ACodigoProduto, regra));
    return C::ValorPorBaseAliquota(_ACodigoOperacaoFis, _ABaseCalculoCompl, _AAliqImposto);
}

double TVorbDMLctoFisSaiCompl::GetAliquotaCloud(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoCFOP,
                                                qint64 _ACodigoOperacaoFis, double _AAliqImposto) {
    bool ok = false;
    const double aliquota =
        C::PegarRegra(chave(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP, _ACodigoOperacaoFis, _AAliqImposto),
                      u"REGRAALIQUOTA"_s)
            .toDouble(&ok);
    return ok && aliquota > 0 ? aliquota : 0;
}

QJsonObject TVorbDMLctoFisSaiCompl::PegarJsonConfigExtra() {
    QJsonObject extra = TnLctoFisCompl::PegarJsonConfigExtra();
    const bool sped = EhOperanteSPED();
    extra.insert(u"EhOpetanteSPED"_s, sped);
    const TnParamSelecao* empresa = nDMSelecao().GetParams().FindParam(u"CodigoEmpresa"_s);
    const TnParamSelecao* estab = nDMSelecao().GetParams().FindParam(u"CodigoEstab"_s);
    QString estado;
    if (empresa && estab && !empresa->IsNull() && !estab->IsNull()) {
        auto cursor = nDMConexao().ExecuteQuery(
            u"select SIGLAESTADO from ESTAB where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"_s,
            {empresa->AsInteger(), estab->AsInteger()});
        if (cursor->next()) estado = cursor->value(0).toString().trimmed();
    }
    extra.insert(u"UFEstab"_s, estado);
    extra.insert(u"Habilita0450"_s, sped && !ControleSPEDFis().GetDesabilitaInfCompl0450());
    return extra;
}
